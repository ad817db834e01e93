#pragma once

// The scale k of the program's windows. Every control is built at scale 1, in the places, sizes
// and fonts of the layout; an Echelle records those once and applies k to them: place and size,
// font pixel size, frame width and icon size, each rounded to whole pixels from its edges, so
// that controls that touch at scale 1 still touch. The scale goes in steps of 1/8 from 1.

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace lexoba::ui {

inline constexpr double PasEchelle = 0.125;

// A length, a rectangle and a font at scale k.
int Mesure(double k, int longueur);
QRect Place(double k, const QRect& place);
QSize Taille(double k, QSize taille);
QFont PoliceA(double k, const QFont& police);

class Echelle {
public:
    // Records w as it stands now, at scale 1: its place (unless a layout manages it), its fixed
    // size, its own font, its frame width and its icon size. A label sized to its text is sized
    // to it again at every scale.
    void Retenir(QWidget* w, bool place = true);
    // w and every widget inside it.
    void RetenirTout(QWidget* racine);

    // Gives every recorded widget its scale-1 figures times k.
    void Appliquer(double k);
    double K() const { return k_; }

private:
    struct Controle {
        QPointer<QWidget> w;
        bool place;
        QRect rect;
        bool fixe;     // minimum and maximum size equal
        bool auTexte;  // a label sized to its text
        bool police;   // a font of its own
        QFont font;
        int ligne = -1;   // frame line width
        int milieu = -1;  // frame middle line width
        QSize icone;      // icon size of a button with a picture
    };
    std::vector<Controle> controles_;
    double k_ = 1;
};

// The scale the program's windows take now, and the widget they open centred over (the game
// area): set by the main window whenever its scale changes.
void ReglerEchelleFenetres(double k, QWidget* centre);
double EchelleFenetres();
// Moves a window, sized and about to show, so that it is centred over the game area, kept
// inside the screen's available area.
// With `degager`, it is moved off the zone set by ReglerZoneLibre (the composition row, the word
// a question asks about): below it where the screen has room, above it otherwise.
void CentrerSurJeu(QWidget* fenetre, bool degager = false);
// The part of the game area that a window opened over it leaves in view.
void ReglerZoneLibre(QWidget* zone);

}  // namespace lexoba::ui
