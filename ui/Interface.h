#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QSlider>
#include <QString>

class QWidget;

namespace lexoba::ui {

// Colours of the window's look.
inline const QColor Marine{0, 0, 128};
inline const QColor Sarcelle{0, 128, 128};
inline const QColor Bordeaux{128, 0, 0};
inline const QColor Jaune{255, 255, 0};
inline const QColor Citron{0, 255, 0};
inline const QColor Rouge{255, 0, 0};
inline const QColor Bleu{0, 0, 255};
inline const QColor Aqua{0, 255, 255};
inline const QColor Vert{0, 128, 0};
inline const QColor Argent{192, 192, 192};  // the face colour of panels and buttons

inline const QString Tnr = QStringLiteral("Times New Roman");
inline const QString Courier = QStringLiteral("Courier New");
inline const QString SansSerif = QStringLiteral("MS Sans Serif");

// Application-wide settings, made once: font substitutes for the three faces of the layout,
// aqua hints that wake up after 200 ms. Safe to call again.
void PreparerApplication();

// A font of a given pixel height, so that the fixed layout fits whatever the screen density.
QFont Police(const QString& famille, int pixels, bool gras = false, bool italique = false,
             bool souligne = false);

// Text (and, when valid, background) colour of a widget in every state, so that a control of a
// disabled panel still reads as it did.
void Couleurs(QWidget* w, const QColor& texte, const QColor& fond = QColor());

// The background of a widget, painted whole; its children keep their own text and edit colours.
void Fond(QWidget* w, const QColor& fond);

// Text and face colour of a button; its text still greys out when it is disabled.
void CouleursBouton(QWidget* w, const QColor& texte, const QColor& face);

// An SVG picture rendered to a pixmap of the given size.
QPixmap ImageSvg(const QString& chemin, QSize taille);

// The turn-length bar, with tick marks that show on a dark background.
class BarreDuree : public QSlider {
    Q_OBJECT
public:
    using QSlider::QSlider;

protected:
    void paintEvent(QPaintEvent* ev) override;
};

// A label that reports clicks and double-clicks, and swallows them so that nothing behind it
// reacts.
class Etiquette : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

Q_SIGNALS:
    void clic();
    void doubleClic();

protected:
    void mousePressEvent(QMouseEvent* ev) override;
    void mouseReleaseEvent(QMouseEvent* ev) override;
    void mouseDoubleClickEvent(QMouseEvent* ev) override;
};

}  // namespace lexoba::ui
