#pragma once

// The look shared by every window of the program, and the small helpers that build its
// controls: the named colours and faces of the layout, fonts by pixel height, colours of a
// control, named panels and labels, icons with their greyed variant, and the program's message
// boxes.

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <string>
#include <vector>

class QFrame;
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
inline const QColor Gris{128, 128, 128};
inline const QColor Argent{192, 192, 192};  // the face colour of panels and buttons
inline const QColor Noir{0, 0, 0};
inline const QColor Blanc{255, 255, 255};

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

// An SVG picture rendered to a pixmap of the given size (in device-independent pixels) at a
// screen's pixel ratio.
QPixmap ImageSvg(const QString& chemin, QSize taille, qreal ratio = 1);

// The picture ":/images/<nom>.svg" as an icon; with `grise`, ":/images/<nom>_gris.svg" is what
// shows while the control is disabled.
QIcon Icone(const QString& nom, bool grise = false);

// Gives a widget its name in the layout, which tests and accessibility tools find it by.
template <class W>
W* Nomme(W* w, const QString& nom) {
    w->setObjectName(nom);
    return w;
}

// A framed panel of the layout (`forme` as QFrame::setFrameStyle) with its background colour.
QFrame* Panneau(QWidget* parent, const QString& nom, const QRect& place, int forme, int lignes,
                const QColor& fond);

// A transparent label sized to its text.
template <class L = QLabel>
L* Libelle(QWidget* parent, const QString& nom, const QString& texte, QPoint place,
           const QFont& police, const QColor& couleur) {
    auto* l = Nomme(new L(texte, parent), nom);
    // A player's name is shown as typed, never read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setFont(police);
    Couleurs(l, couleur);
    l->move(place);
    l->adjustSize();
    return l;
}

// Sets a label's text and fits the label to it.
void Ajuster(QLabel* l, const QString& texte);

// The program's message box: title "LEXOBA98", one button "OK", "\r" shown as a line break.
void MessageLexoba(QWidget* parent, const QString& texte);

// Writes a French text (UTF-8) on the error output, its "\r" breaks as lines: what the game
// says when no window is left to show it. Nothing for an empty text.
void DireSurErreurStandard(const std::string& texte);

// The program's Yes/No question, "Oui" the default; true for "Oui".
bool QuestionLexoba(QWidget* parent, const QString& texte);

// A button of ChoixLexoba: its object name and its text.
struct BoutonChoix {
    QString nom;
    QString texte;
};

// The program's question with buttons of its own, a warning: `defaut` is pressed by Enter,
// `echap` by Escape and the close box. Returns the index of the button pressed.
int ChoixLexoba(QWidget* parent, const QString& texte, const std::vector<BoutonChoix>& boutons,
                int defaut, int echap);

}  // namespace lexoba::ui
