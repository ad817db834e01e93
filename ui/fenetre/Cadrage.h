#pragma once

// The main window's fit: the scale of its layout, where the review goes (right of the game area,
// or below it on a narrow screen), and where the two go in the window.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace lexoba::ui {

// The toolbar's and the status bar's heights at scale 1.
inline constexpr int HauteurPanel = 49;
inline constexpr int HauteurStatut = 19;

// The window's arrangement: the scale of the layout, and whether the review goes right of the
// game area (or below it).
struct Cadrage {
    double k;
    bool bilanADroite;
};
// The largest scale, in steps of 1/8 and never below 1, at which the game area and the review
// fit a client area of this size, the review on the right or below, whichever gives the larger;
// where neither fits at scale 1, the one that comes nearer to fitting.
Cadrage Cadrer(QSize client);

// The offset that centres the game area and the review's room in a window of this size: half
// of what their block leaves over, none where it does not fit.
QPoint Decalage(QSize fenetre, const Cadrage& c);

// The scale that follows the window's size, or a scale of one's own (kept within 1 and what the
// window holds), and the review's side that goes with it.
class Ajustement {
public:
    // The arrangement for a window of this size.
    Cadrage Pour(QSize fenetre) const;
    // A scale of one's own, in steps of 1/8, within 1 and what a window of this size holds.
    void Fixer(double k, QSize fenetre);
    // The scale follows the window's size again.
    void Suivre() { ajuste_ = true; }
    bool Suit() const { return ajuste_; }

private:
    bool ajuste_ = true;  // the scale follows the window's size
    double kFixe_ = 1;
};

// The review's room in a window of this size at scale k, the game area being moved by decalage:
// right of the game area down to the status bar, or below it across the window.
QRect PlaceBilan(QSize fenetre, double k, bool aDroite, QPoint decalage = {});

}  // namespace lexoba::ui
