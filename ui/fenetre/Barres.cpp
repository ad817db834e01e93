/*
 * Builds and drives the window's tool panel and status bar. The constructor creates the buttons
 * and connects them either straight to Partie member functions or to the Actions callbacks behind
 * a check that the panel is active. It then gives the widgets to echelle_. Montrer refreshes every
 * part from an EtatPartie, while Suivre refreshes only the parts an event changed. Cliquer lets
 * shortcuts press the same buttons, so they go through the same connections and checks. Placer
 * lays both bars out at a scale.
 */
#include "ui/fenetre/Barres.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <initializer_list>
#include <utility>
#include <variant>

#include "game/Partie.h"
#include "ui/apparence/Apparence.h"
#include "ui/apparence/TexteWindows1252.h"
#include "ui/fenetre/Cadrage.h"

namespace lexoba::ui {

// partie_ is kept as a reference, so the game must outlive the bars. Both bars are created before
// echelle_ is given their widgets.
Barres::Barres(lexoba::Partie& partie, QWidget* fenetre, Actions actions)
    : partie_(partie), actions_(std::move(actions)) {
    CreerBarreOutils(fenetre);
    CreerBarreEtat(fenetre);
    echelle_.RetenirTout(panel_);
    echelle_.Retenir(statusBar_->findChild<QLabel*>(QStringLiteral("LabStatut")), false);
    echelle_.Retenir(labCode_, false);
}

void Barres::CreerBarreOutils(QWidget* fenetre) {
    // The panel starts 640 wide, and Placer later stretches it to the window's width.
    panel_ = Panneau(fenetre, QStringLiteral("Panel"), QRect(0, 0, 640, HauteurPanel),
                     QFrame::Panel | QFrame::Sunken, 1, Marine);
    // A speed button: no focus, a hint, the same name for screen readers.
    auto outil = [this](const char* nom, int x, const QString& bulle, const QString& image) {
        auto* b = Nomme(new QToolButton(panel_), QString::fromLatin1(nom));
        b->setGeometry(x, 4, 41, 41);
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolTip(bulle);
        // A trailing "..." is dropped from the accessible name, so "Couper le son..." is read as
        // "Couper le son".
        b->setAccessibleName(bulle.endsWith(QStringLiteral("...")) ? bulle.chopped(3) : bulle);
        CouleursBouton(b, Noir, Argent);
        // An empty image gives no icon. The help button uses this and shows "?" as text instead.
        if (!image.isEmpty()) {
            b->setIcon(Icone(image));
            b->setIconSize(QSize(32, 32));
        }
        return b;
    };
    btNouvelle_ =
        outil("BtNouvelle", 8, QStringLiteral("Nouvelle partie"), QStringLiteral("nouvelle"));
    btFacile_ = outil("BtFacile", 56, QStringLiteral("Niveau facile"), QStringLiteral("facile"));
    btNormal_ = outil("BtNormal", 104, QStringLiteral("Niveau Normal"), QStringLiteral("normal"));
    btDifficile_ =
        outil("BtDifficile", 152, QStringLiteral("Niveau difficile"), QStringLiteral("difficile"));
    btAjout_ =
        outil("BtAjout", 200, QStringLiteral("Ajouter un mot au dico"), QStringLiteral("ajout"));
    btSon_ = outil("BtSon", 248, QStringLiteral("Couper le son..."), QStringLiteral("son"));
    // Son and PasSon share x = 248, and MontrerSon shows only one of them at a time.
    btPasSon_ =
        outil("BtPasSon", 248, QStringLiteral("Mettre le son..."), QStringLiteral("passon"));
    btScore_ = outil("BtScore", 296, QStringLiteral("Score"), QStringLiteral("score"));
    btAide_ = outil("BtAide", 344, QStringLiteral("Aide"), QString());
    btAide_->setText(QStringLiteral("?"));
    btAide_->setFont(Police(Tnr, 32));
    CouleursBouton(btAide_, Bleu, Argent);

    // Buttons that call the game directly; the game acts only in a phase that enables them.
    const std::pair<QToolButton*, void (lexoba::Partie::*)()> appels[] = {
        {btNouvelle_, &lexoba::Partie::BtNouvelleClick},
        {btFacile_, &lexoba::Partie::BtFacileClick},
        {btNormal_, &lexoba::Partie::BtNormalClick},
        {btDifficile_, &lexoba::Partie::BtDifficileClick},
        {btSon_, &lexoba::Partie::BtSonClick},
        {btPasSon_, &lexoba::Partie::BtPasSonClick},
        {btScore_, &lexoba::Partie::BtScoreClick},
    };
    for (const auto& [bouton, appel] : appels) {
        // Each lambda holds its own member pointer and calls it on partie_. With fenetre as the
        // context, the connections end when the window is destroyed.
        QObject::connect(bouton, &QToolButton::clicked, fenetre,
                         [this, f = appel] { (partie_.*f)(); });
    }
    QObject::connect(btAjout_, &QToolButton::clicked, fenetre, [this] { actions_.ajout(); });
    QObject::connect(btAide_, &QToolButton::clicked, fenetre, [this] {
        // The action runs only in a phase whose panel is active, whatever the button's enabled
        // state.
        if (partie_.Etat().Actives().Panel) actions_.aide();
    });

    labNiveau_ = Libelle(panel_, QStringLiteral("LabNiveau"), QStringLiteral("Niveau Facile"),
                         {432, 14}, Police(Tnr, 16, true), Jaune);

    btQuitter_ =
        Nomme(new QPushButton(QStringLiteral("&Quitter"), panel_), QStringLiteral("BtQuitter"));
    btQuitter_->setGeometry(554, 4, 81, 41);
    btQuitter_->setToolTip(QStringLiteral("C'est pas clair ?"));
    btQuitter_->setIcon(Icone(QStringLiteral("quitter"), true));
    btQuitter_->setIconSize(QSize(24, 24));
    // Quitter alone takes Tab focus, because the tool buttons have NoFocus.
    btQuitter_->setFocusPolicy(Qt::TabFocus);
    CouleursBouton(btQuitter_, Noir, Argent);
    QObject::connect(btQuitter_, &QPushButton::clicked, fenetre, [this] {
        if (partie_.Etat().Actives().Panel) actions_.quitter();
    });

    // After the buttons above, which keep their places: right of "Quitter", where a window wider
    // than the game area has room (from 816 pixels at scale 1; their keys act in any case).
    btCode_ =
        outil("BtCode", 640, QStringLiteral("Jouer un code (Ctrl+K)"), QStringLiteral("code"));
    // The tooltip shows the shortcut, and the accessible name leaves it out.
    btCode_->setAccessibleName(QStringLiteral("Jouer un code"));
    btJour_ =
        outil("BtJour", 684, QStringLiteral("Tirage du jour (Ctrl+J)"), QStringLiteral("jour"));
    btJour_->setAccessibleName(QStringLiteral("Tirage du jour"));
    btCopier_ = outil("BtCopier", 728, QStringLiteral("Copier le résultat (Ctrl+Maj+C)"),
                      QStringLiteral("copier"));
    btCopier_->setAccessibleName(QStringLiteral("Copier le résultat"));
    btComparer_ = outil("BtComparer", 772, QStringLiteral("Comparer... (Ctrl+Maj+V)"),
                        QStringLiteral("comparer"));
    btComparer_->setAccessibleName(QStringLiteral("Comparer"));
    QObject::connect(btCopier_, &QToolButton::clicked, fenetre, [this] {
        // Copying also needs at least one scored turn, the same rule MontrerCommandes uses to
        // enable the button.
        if (partie_.Etat().Actives().Panel && !partie_.Etat().Tours.empty())
            actions_.copierResultat();
    });
    QObject::connect(btComparer_, &QToolButton::clicked, fenetre, [this] {
        if (partie_.Etat().Actives().Panel) actions_.comparer();
    });
    QObject::connect(btCode_, &QToolButton::clicked, fenetre, [this] {
        if (partie_.Etat().Actives().Panel) actions_.jouerCode();
    });
    QObject::connect(btJour_, &QToolButton::clicked, fenetre, [this] {
        if (partie_.Etat().Actives().Panel) actions_.tirageDuJour();
    });
}

QWidget* Barres::BarreEtat() const { return statusBar_; }

void Barres::CreerBarreEtat(QWidget* fenetre) {
    // One simple panel.
    statusBar_ = Nomme(new QStatusBar(fenetre), QStringLiteral("StatusBar"));
    statusBar_->setSizeGripEnabled(false);
    Couleurs(statusBar_, Noir, Argent);
    auto* statut =
        Nomme(new QLabel(QStringLiteral("LEXOBA98  —  jeu de lettres, projet LEXOBA98, 2026"),
                         statusBar_),
              QStringLiteral("LabStatut"));
    statut->setFont(Police(Tnr, 13, true));
    Couleurs(statut, Noir);
    statusBar_->addWidget(statut, 1);
    // The code sits at the right as a permanent widget, and it can be selected with the mouse so
    // it can be copied.
    labCode_ = Nomme(new QLabel(statusBar_), QStringLiteral("LabCode"));
    labCode_->setFont(Police(Tnr, 13, true));
    labCode_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Couleurs(labCode_, Noir);
    statusBar_->addPermanentWidget(labCode_);
}

void Barres::Montrer(const lexoba::EtatPartie& e) {
    MontrerCommandes(e);
    MontrerSon(e);
    MontrerNiveau(e);
    MontrerCode(e);
}

// Only the level, the sound and the code are updated from events. Which buttons are enabled
// changes only through Montrer.
void Barres::Suivre(const lexoba::Evenement& evenement, const lexoba::EtatPartie& e) {
    if (std::holds_alternative<lexoba::ev::NiveauChange>(evenement)) MontrerNiveau(e);
    if (std::holds_alternative<lexoba::ev::SonChange>(evenement)) MontrerSon(e);
    if (std::holds_alternative<lexoba::ev::CodeChange>(evenement)) MontrerCode(e);
}

void Barres::MontrerCommandes(const lexoba::EtatPartie& e) {
    // The buttons, which the player sees greyed; the panel and the level's label, which look the
    // same either way, stay enabled: fewer changes for screen readers at each phase change.
    const std::initializer_list<QAbstractButton*> boutons = {
        btNouvelle_, btFacile_, btNormal_,  btDifficile_, btAjout_, btSon_,     btPasSon_,
        btScore_,    btAide_,   btQuitter_, btCode_,      btJour_,  btComparer_};
    for (QAbstractButton* b : boutons) {
        // A focused button that turns grey lets the focus go, as when the whole panel was
        // disabled, rather than pass it on to the next control, which screen readers would then
        // read at length over the draw.
        if (!e.Actives().Panel && b->hasFocus()) b->clearFocus();
        b->setEnabled(e.Actives().Panel);
    }
    // A result exists once a turn of the game has been scored.
    const bool copier = e.Actives().Panel && !e.Tours.empty();
    // The same rule is used for the copy button, which also depends on Tours.
    if (!copier && btCopier_->hasFocus()) btCopier_->clearFocus();
    btCopier_->setEnabled(copier);
}

void Barres::MontrerSon(const lexoba::EtatPartie& e) {
    // Exactly one of the two sound buttons is visible at any time.
    btSon_->setVisible(e.BtSonVisible);
    btPasSon_->setVisible(!e.BtSonVisible);
}

void Barres::MontrerNiveau(const lexoba::EtatPartie& e) {
    // The level text comes in Windows-1252 and is converted before Ajuster sets it.
    Ajuster(labNiveau_, DepuisWindows1252(e.LabNiveau));
}

void Barres::MontrerCode(const lexoba::EtatPartie& e) {
    // With no code the label is empty. The two trailing spaces keep a gap at the bar's edge, and
    // the accessible name drops them.
    labCode_->setText(e.Code ? QStringLiteral("Code de la partie : %1  ")
                                   .arg(QString::fromStdString(e.Code->Texte()))
                             : QString());
    labCode_->setAccessibleName(labCode_->text().trimmed());
}

// click() emits the same signals as a mouse press, so a shortcut goes through the same lambdas and
// checks.
void Barres::Cliquer(Outil outil) {
    switch (outil) {
        case Outil::Nouvelle:
            btNouvelle_->click();
            break;
        case Outil::Facile:
            btFacile_->click();
            break;
        case Outil::Normal:
            btNormal_->click();
            break;
        case Outil::Difficile:
            btDifficile_->click();
            break;
        case Outil::Ajout:
            btAjout_->click();
            break;
        case Outil::Son:
            (btSon_->isVisible() ? btSon_ : btPasSon_)->click();
            break;
        case Outil::Score:
            btScore_->click();
            break;
        case Outil::Aide:
            btAide_->click();
            break;
        case Outil::Code:
            btCode_->click();
            break;
        case Outil::Jour:
            btJour_->click();
            break;
        case Outil::Copier:
            btCopier_->click();
            break;
        case Outil::Comparer:
            btComparer_->click();
            break;
    }
}

void Barres::Placer(QSize fenetre, double k) {
    panel_->setGeometry(0, 0, fenetre.width(), Mesure(k, HauteurPanel));
    const int statut = Mesure(k, HauteurStatut);
    // The status bar sits flush with the bottom. For example, if Mesure gives 30 in a window 480
    // high, the bar spans y 450 to 480.
    statusBar_->setGeometry(0, fenetre.height() - statut, fenetre.width(), statut);
}

}  // namespace lexoba::ui
