/*
 * Builds the game's main window at fixed pixel positions and passes every click, key and timer
 * tick to the lexoba::Partie it owns. The game talks back through Message, Question, EtatChange
 * and the other callbacks, and Actualiser then resets every widget from partie_.Etat(), so the
 * screen mirrors the game's state. Start-up runs once, after the first paint: the dialogs are
 * created, the application-wide filter that blocks input is removed, then FormActivate checks the
 * colour depth and calls Demarrage. Quitting and closing both go through the game's save, and Fin
 * queues the application's exit.
 */
#include "ui/TPrincipale.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QStatusBar>
#include <QToolButton>

#include "ui/Aide.h"
#include "ui/Apparence.h"
#include "ui/BarreDuree.h"
#include "ui/Etiquette.h"
#include "ui/Fenetres.h"
#include "ui/PanneauBilan.h"
#include "ui/Sablier.h"
#include "ui/Son.h"
#include "ui/TAjouter.h"
#include "ui/TApropos.h"
#include "ui/TSaisieNoms.h"
#include "ui/TexteWindows1252.h"

namespace lexoba::ui {

namespace {

// Height of the toolbar panel; resizeEvent and PlacerBilan both measure from it.
constexpr int HauteurPanel = 49;
// Height of the status bar pinned to the bottom edge by resizeEvent.
constexpr int HauteurStatut = 19;

// The players' names, and the room each has before the control on its right: the total's edit
// box for the scores, "Scores" for the active player.
QFont PoliceNom() { return Police(Tnr, 19); }
QFont PoliceJoueurActif() { return Police(Tnr, 21, false, true); }
// The total's edit box sits at x 168 and the name at x 16, and 4 pixels are left between them,
// which gives 148. The active player sits at x 248 and "Scores" at x 464, with 8 pixels between,
// which gives 208.
constexpr int LargeurNom = 168 - 16 - 4;
constexpr int LargeurJoueurActif = 464 - 248 - 8;

// Shows a name in its place and font when it fits in `largeur` pixels; a longer one (up to 15
// wide capitals) is drawn smaller, down to 13 pixels, and elided past that, on the same line,
// with the whole name as its hint.
void AjusterNom(QLabel* l, const QString& nom, const QFont& police, int largeur) {
    // Example: a 19-pixel name 180 pixels wide with 148 pixels of room loses one pixel of size per
    // pass until it fits, or stops at 13. If it is still too wide at 13, it is elided.
    QFont f = police;
    while (f.pixelSize() > 13 && QFontMetrics(f).horizontalAdvance(nom) > largeur)
        f.setPixelSize(f.pixelSize() - 1);
    const QFontMetrics fm(f);
    const QString texte = fm.elidedText(nom, Qt::ElideRight, largeur);
    l->setFont(f);
    l->setText(texte);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The height comes from the unshrunk font, so a shrunk name keeps the label's height and its
    // vertical place.
    l->resize(fm.horizontalAdvance(texte), QFontMetrics(police).height());
    // The hint is set only when the font had to change, that is, when the name did not fit as it
    // was.
    l->setToolTip(f == police ? QString() : nom);
    l->setAccessibleName(nom);
}

}  // namespace

// hasardHorloge_ must exist before partie_ is built, because partie_ dereferences it whenever no
// hasard is given.
TPrincipale::TPrincipale(std::filesystem::path fichierDico, lexoba::Hasard* hasard, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      hasardHorloge_(hasard ? nullptr : std::make_unique<lexoba::HasardHorloge>()),
      partie_(*this, hasard ? *hasard : *hasardHorloge_, std::move(fichierDico)),
      tempo_(this),
      tempoAff_(this),
      fermeture_(this) {
    PreparerApplication();
    setObjectName(QStringLiteral("Principale"));
    setWindowTitle(QStringLiteral("LEXOBA98"));
    setFont(Police(SansSerif, 11));
    Couleurs(this, Noir, Vert);
    // 640 pixels is the width of the toolbar; 450 is where the summary panel starts below the game
    // area, plus the status bar.
    setMinimumSize(640, HauteurStatut + 450);

    tempo_.setObjectName(QStringLiteral("Tempo"));
    tempoAff_.setObjectName(QStringLiteral("TempoAff"));
    // Both game timers tick each second until ReglerIntervalles changes them; Actualiser alone
    // starts and stops them, following the game's state.
    tempo_.setInterval(1000);
    tempoAff_.setInterval(1000);
    connect(&tempo_, &QTimer::timeout, this, [this] { partie_.TempoTimer(); });
    connect(&tempoAff_, &QTimer::timeout, this, [this] { partie_.TempoAffTimer(); });
    // Polling interval used by closeEvent to wait for a moment when the window can be closed.
    fermeture_.setInterval(50);
    connect(&fermeture_, &QTimer::timeout, this, [this] {
        if (FermeturePossible()) FermerMaintenant();
    });

    // Creation order decides stacking among siblings; the summary panel, created last, lies above
    // the rest.
    CreerBarreOutils();
    CreerBarreEtat();
    CreerPlateau();
    CreerComposition();
    CreerGrille();
    CreerScores();
    CreerSablier();
    CreerDureeReflexion();
    CreerRaccourcis();
    panelBilan_ = new PanneauBilan(this);

    GarderFenetresVisibles(this);
    // Clicks and keys wait for the start-up steps, which follow the first paint.
    qApp->installEventFilter(this);

    // Runs last, because it writes to every widget the Creer steps made.
    Actualiser();
}

// Releases a wait cursor still pushed, so that the application's override-cursor stack stays
// balanced.
TPrincipale::~TPrincipale() { Curseur(false); }

void TPrincipale::CreerBarreOutils() {
    panel_ = Panneau(this, QStringLiteral("Panel"), QRect(0, 0, 640, HauteurPanel),
                     QFrame::Panel | QFrame::Sunken, 1, Marine);
    // A speed button: no focus, a hint, the same name for screen readers.
    auto outil = [this](const char* nom, int x, const QString& bulle, const QString& image) {
        auto* b = Nomme(new QToolButton(panel_), QString::fromLatin1(nom));
        b->setGeometry(x, 4, 41, 41);
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolTip(bulle);
        // "Couper le son..." is read out as "Couper le son".
        b->setAccessibleName(bulle.endsWith(QStringLiteral("...")) ? bulle.chopped(3) : bulle);
        CouleursBouton(b, Noir, Argent);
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
    // btSon_ and btPasSon_ share x 248; Actualiser always shows exactly one of them.
    btSon_ = outil("BtSon", 248, QStringLiteral("Couper le son..."), QStringLiteral("son"));
    btPasSon_ =
        outil("BtPasSon", 248, QStringLiteral("Mettre le son..."), QStringLiteral("passon"));
    btScore_ = outil("BtScore", 296, QStringLiteral("Score"), QStringLiteral("score"));
    btAide_ = outil("BtAide", 344, QStringLiteral("Aide"), QString());
    btAide_->setText(QStringLiteral("?"));
    btAide_->setFont(Police(Tnr, 32));
    CouleursBouton(btAide_, Bleu, Argent);

    // Buttons that call the game directly; a click reaching a hidden or disabled one does
    // nothing.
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
        // b and f are captured by value, so each connection calls its own member of Partie through
        // the pointer-to-member f.
        connect(bouton, &QToolButton::clicked, this, [this, b = bouton, f = appel] {
            if (b->isEnabled() && b->isVisible() && panel_->isEnabled()) (partie_.*f)();
        });
    }
    connect(btAjout_, &QToolButton::clicked, this, [this] {
        if (btAjout_->isEnabled() && panel_->isEnabled()) BtAjoutClick();
    });
    connect(btAide_, &QToolButton::clicked, this, [this] {
        // Help opens even when the button's own state is not checked; only the toolbar being
        // enabled matters.
        if (panel_->isEnabled()) OuvrirAide(this, 1);
    });

    labNiveau_ = Libelle(panel_, QStringLiteral("LabNiveau"), QStringLiteral("Niveau Facile"),
                         {432, 14}, Police(Tnr, 16, true), Jaune);

    btQuitter_ =
        Nomme(new QPushButton(QStringLiteral("&Quitter"), panel_), QStringLiteral("BtQuitter"));
    btQuitter_->setGeometry(554, 4, 81, 41);
    btQuitter_->setToolTip(QStringLiteral("C'est pas clair ?"));
    btQuitter_->setIcon(Icone(QStringLiteral("quitter"), true));
    btQuitter_->setIconSize(QSize(24, 24));
    // Unlike the tool buttons, Quitter can be reached with Tab.
    btQuitter_->setFocusPolicy(Qt::TabFocus);
    CouleursBouton(btQuitter_, Noir, Argent);
    connect(btQuitter_, &QPushButton::clicked, this, [this] {
        if (btQuitter_->isEnabled() && panel_->isEnabled()) BtQuitterClick();
    });
}

void TPrincipale::CreerBarreEtat() {
    // One simple panel.
    statusBar_ = Nomme(new QStatusBar(this), QStringLiteral("StatusBar"));
    statusBar_->setSizeGripEnabled(false);
    Couleurs(statusBar_, Noir, Argent);
    auto* statut =
        Nomme(new QLabel(QStringLiteral("LEXOBA98  —  jeu de lettres, projet LEXOBA98, 2026"),
                         statusBar_),
              QStringLiteral("LabStatut"));
    statut->setFont(Police(Tnr, 13, true));
    Couleurs(statut, Noir);
    statusBar_->addWidget(statut, 1);
}

void TPrincipale::CreerPlateau() {
    panelTirage_ = Panneau(this, QStringLiteral("PanelTirage"), QRect(64, 64, 505, 57),
                           QFrame::Panel | QFrame::Sunken, 3, Argent);
    labSuper_ =
        Nomme(new QLabel(QStringLiteral("SUPER BONUS"), panelTirage_), QStringLiteral("LabSuper"));
    labSuper_->setGeometry(144, 7, 219, 36);
    labSuper_->setFont(Police(Tnr, 32, true, true));
    Couleurs(labSuper_, Citron);
    labSuper_->hide();
    // The letters are created after "SUPER BONUS", so they lie above it.
    const QColor fondLettre = QApplication::palette().color(QPalette::ToolTipBase);
    // Letters are indexed 1 to 15 in lettres_, matching the game's numbering passed to
    // LettreClick.
    for (int i = 1; i <= 15; ++i) {
        auto* l = Nomme(new Etiquette(QStringLiteral("A"), panelTirage_),
                        QStringLiteral("Lettre%1").arg(i));
        // Example: letter 1 is at x 16 and letter 15 at x 464, ending at 486 inside the 505-pixel
        // panel.
        l->setGeometry(16 + 32 * (i - 1), 6, 22, 41);
        l->setFixedSize(22, 41);
        l->setFont(Police(Courier, 37, true));
        l->setAlignment(Qt::AlignCenter);
        Couleurs(l, Rouge, fondLettre);
        l->hide();
        // i is captured by value, so each label reports its own position to the game.
        connect(l, &Etiquette::clic, this, [this, i, l] {
            if (l->isVisible() && panelTirage_->isEnabled()) partie_.LettreClick(i);
        });
        lettres_[i] = l;
    }
}

void TPrincipale::CreerComposition() {
    Libelle(this, QStringLiteral("Label2"), QStringLiteral("Composition du mot:"), {24, 160},
            Police(Tnr, 21, false, true), Noir);
    panelMot_ = Panneau(this, QStringLiteral("PanelMot"), QRect(216, 152, 241, 41),
                        QFrame::Panel | QFrame::Sunken, 1, Argent);
    labComposition_ = Libelle<Etiquette>(panelMot_, QStringLiteral("LabComposition"), QString(),
                                         {16, 8}, Police(Tnr, 21), Rouge);
    // A double-click on the word being composed hands a letter back; Backspace reaches the same
    // call through Clavier.
    connect(labComposition_, &Etiquette::doubleClic, this, [this] {
        if (panelMot_->isEnabled()) partie_.LabCompositionDblClick();
    });

    btValidation_ =
        Nomme(new QPushButton(QStringLiteral("Validation"), this), QStringLiteral("BtValidation"));
    btValidation_->setGeometry(472, 152, 113, 41);
    btValidation_->setToolTip(QStringLiteral("Passer au mot suivant..."));
    btValidation_->setFont(Police(Tnr, 19));
    btValidation_->setIcon(Icone(QStringLiteral("valider"), true));
    btValidation_->setIconSize(QSize(24, 24));
    btValidation_->setDefault(true);
    CouleursBouton(btValidation_, Bleu, Argent);
    // Goes through Valider, which checks that the button is enabled, as Enter does.
    connect(btValidation_, &QPushButton::clicked, this, &TPrincipale::Valider);

    joueurActif_ = Libelle(this, QStringLiteral("JoueurActif"), QStringLiteral("Joueur 1"),
                           {248, 208}, PoliceJoueurActif(), Blanc);
    btSuivant_ =
        Nomme(new QPushButton(QStringLiteral("Au Suivant..."), this), QStringLiteral("BtSuivant"));
    btSuivant_->setGeometry(248, 232, 124, 25);
    btSuivant_->setFont(Police(Tnr, 19));
    CouleursBouton(btSuivant_, Noir, Argent);
    connect(btSuivant_, &QPushButton::clicked, this, [this] {
        if (btSuivant_->isEnabled()) partie_.BtSuivantClick();
    });
}

void TPrincipale::CreerGrille() {
    panelMots_ = Panneau(this, QStringLiteral("PanelMots"), QRect(16, 208, 201, 233), QFrame::Box,
                         1, Bordeaux);
    // Five rows, 40 pixels apart: words at y 24, 64, ... 184, each with its BONUS tag 16 pixels
    // above it.
    for (int k = 1; k <= 5; ++k) {
        labMots_[k] = Libelle<Etiquette>(panelMots_, QStringLiteral("LabMot%1").arg(k), QString(),
                                         {16, 24 + 40 * (k - 1)}, Police(Tnr, 19), Jaune);
        connect(labMots_[k], &Etiquette::doubleClic, this, [this, k] {
            if (panelMots_->isEnabled()) partie_.LabMotDblClick(k);
        });
        // The second one is spelt so in the layout.
        labBonus_[k] =
            Nomme(new QLabel(QStringLiteral("BONUS"), panelMots_),
                  k == 2 ? QStringLiteral("Labbonus2") : QStringLiteral("LabBonus%1").arg(k));
        labBonus_[k]->setGeometry(73, 8 + 40 * (k - 1), 44, 15);
        labBonus_[k]->setFont(Police(Tnr, 13, true));
        Couleurs(labBonus_[k], Citron);
        labBonus_[k]->hide();
    }
}

void TPrincipale::CreerScores() {
    Libelle(this, QStringLiteral("Label1"), QStringLiteral("Scores"), {464, 224},
            Police(Tnr, 29, false, true), Jaune);
    // Disabled, so that nothing in it takes the focus.
    panelScores_ = Panneau(this, QStringLiteral("PanelScores"), QRect(392, 256, 225, 89),
                           QFrame::Panel | QFrame::Sunken, 1, Sarcelle);
    panelScores_->setEnabled(false);
    nomJoueur1_ = Libelle(panelScores_, QStringLiteral("NomJoueur1"), QStringLiteral("Joueur 1"),
                          {16, 16}, PoliceNom(), Noir);
    nomJoueur2_ = Libelle(panelScores_, QStringLiteral("NomJoueur2"), QStringLiteral("Joueur 2"),
                          {16, 48}, PoliceNom(), Noir);
    // Read-only boxes; Actualiser writes the totals in them.
    auto total = [this](const QString& nom, int y) {
        auto* t = Nomme(new QLineEdit(QStringLiteral("0"), panelScores_), nom);
        t->setGeometry(168, y, 41, 27);
        t->setReadOnly(true);
        t->setFont(Police(Tnr, 16, true));
        Couleurs(t, Rouge, Blanc);
        return t;
    };
    totalJoueur1_ = total(QStringLiteral("TotalJoueur1"), 12);
    totalJoueur2_ = total(QStringLiteral("TotalJoueur2"), 48);
}

void TPrincipale::CreerSablier() {
    panelFilm_ = Panneau(this, QStringLiteral("PanelFilm"), QRect(248, 256, 124, 185),
                         QFrame::Panel | QFrame::Sunken, 1, Argent);
    // Disabled until the game's state enables it, so a double-click before then does nothing.
    imaSablier_ = Nomme(new Sablier(panelFilm_), QStringLiteral("ImaSablier"));
    imaSablier_->move(1, 1);
    imaSablier_->setEnabled(false);
    imaSablier_->setToolTip(QStringLiteral(
        "Double-cliquez sur le sablier, ou appuyez sur Ctrl+Entrée, pour finir votre tour"));
    connect(imaSablier_, &Sablier::doubleClic, this, [this] {
        if (imaSablier_->isEnabled()) partie_.ImaSablierDblClick();
    });
    // Over the upper bulb, created after the hourglass so that it lies above it; it takes its
    // own clicks, so a double-click on the number does not reach the hourglass.
    labTempo_ = Libelle<Etiquette>(panelFilm_, QStringLiteral("LabTempo"), QStringLiteral("0"),
                                   {54, 30}, Police(Tnr, 24, false, true), Rouge);
}

void TPrincipale::CreerDureeReflexion() {
    Libelle(this, QStringLiteral("Label6"), QStringLiteral("Temps de réflexion"), {432, 360},
            Police(Tnr, 19, true, true), Marine);
    dureeReflexion_ = Nomme(new BarreDuree(Qt::Horizontal, this), QStringLiteral("DureeReflexion"));
    dureeReflexion_->setGeometry(432, 392, 153, 33);
    // 60 to 180 seconds in steps of 10, with a tick every 10; the three labels below mark 60, 120
    // and 180.
    dureeReflexion_->setRange(60, 180);
    dureeReflexion_->setValue(60);
    dureeReflexion_->setSingleStep(10);
    dureeReflexion_->setPageStep(10);
    dureeReflexion_->setTickPosition(QSlider::TicksBelow);
    dureeReflexion_->setTickInterval(10);
    dureeReflexion_->setToolTip(QStringLiteral("Durée de réflexion..."));
    // Raised only by the user: positions set from the game's state are set under a blocker.
    connect(dureeReflexion_, &QSlider::valueChanged, this,
            [this](int position) { partie_.DureeReflexionChange(position); });
    const struct {
        const char* nom;
        const char* texte;
        int x;
    } reperes[] = {{"Label3", "60", 440}, {"Label5", "120", 496}, {"Label4", "180 sec.", 560}};
    for (const auto& r : reperes)
        Libelle(this, QString::fromLatin1(r.nom), QString::fromLatin1(r.texte), {r.x, 424},
                Police(Tnr, 16, true), Blanc);
}

void TPrincipale::CreerRaccourcis() {
    // Wherever the focus is in the window; letters come through keyPressEvent. Enter presses the
    // default button "Validation" (or "Au Suivant..." between turns).
    const std::pair<QKeySequence, lexoba::Touche> raccourcis[] = {
        {QKeySequence(Qt::Key_Return), lexoba::Touche::Entree},
        {QKeySequence(Qt::Key_Enter), lexoba::Touche::Entree},
        {QKeySequence(Qt::CTRL | Qt::Key_Return), lexoba::Touche::FinDeTour},
        {QKeySequence(Qt::CTRL | Qt::Key_Enter), lexoba::Touche::FinDeTour},
        {QKeySequence(Qt::Key_Backspace), lexoba::Touche::Retour},
        {QKeySequence(QKeySequence::HelpContents), lexoba::Touche::Aide},  // F1, as "?" does
        {QKeySequence(Qt::CTRL | Qt::Key_N), lexoba::Touche::NouvellePartie},
    };
    for (const auto& [sequence, touche] : raccourcis) {
        auto* r = new QShortcut(sequence, this);
        // The key is captured by value; Clavier is called with no letter.
        connect(r, &QShortcut::activated, this, [this, t = touche] { Clavier(t); });
    }
}

void TPrincipale::keyPressEvent(QKeyEvent* ev) {
    const QString texte = ev->text();
    // Shift and the keypad flag are ignored, so a capital counts as its letter; Ctrl or Alt with a
    // letter go to the base handler instead.
    const auto modificateurs = ev->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const char lettre = modificateurs == Qt::NoModifier && texte.size() == 1
                            ? lexoba::LettreTapee(texte.front().unicode())
                            : 0;
    // lexoba::LettreTapee yields 0 for any character that is not a letter; such keys go on to
    // QWidget.
    if (lettre == 0) {
        QWidget::keyPressEvent(ev);
        return;
    }
    ev->accept();
    Clavier(lexoba::Touche::Lettre, lettre);
}

void TPrincipale::Clavier(lexoba::Touche touche, char lettre) {
    using lexoba::ActionClavier;
    // Whether a dialog is open is passed to lexoba::ActionTouche, which chooses the action from it
    // and from the game's state.
    const bool modale = QApplication::activeModalWidget() != nullptr;
    switch (lexoba::ActionTouche(partie_.Etat(), modale, touche, lettre)) {
        case ActionClavier::Aucune:
            break;
        case ActionClavier::PrendreLettre: {
            // As a click on that letter.
            const int i = lexoba::PositionTapee(partie_.Etat(), lettre);
            if (lettres_[i]->isVisible() && panelTirage_->isEnabled()) partie_.LettreClick(i);
            break;
        }
        case ActionClavier::RendreLettre:
            if (panelMot_->isEnabled()) partie_.LabCompositionDblClick();
            break;
        case ActionClavier::Valider:
            // click() does nothing on a disabled button, and the slot behind it checks the enabled
            // state again.
            btValidation_->click();
            break;
        case ActionClavier::AuSuivant:
            btSuivant_->click();
            break;
        case ActionClavier::FinirTour:
            if (imaSablier_->isEnabled()) partie_.ImaSablierDblClick();
            break;
        case ActionClavier::OuvrirAide:
            btAide_->click();
            break;
        case ActionClavier::NouvellePartie:
            btNouvelle_->click();
            break;
    }
}

void TPrincipale::ReglerIntervalles(int tempoMs, int tempoAffMs) {
    tempo_.setInterval(tempoMs);
    tempoAff_.setInterval(tempoAffMs);
    // The computer's word stays on screen for at most one second: a 1500 ms tempo gives 1000, a
    // 200 ms tempo gives 200.
    pauseOrdyMs_ = std::min(tempoMs, 1000);
}

// Rebuilds the whole screen from the state each time it is called, so it can be called repeatedly
// without changing anything that already matches.
void TPrincipale::Actualiser() {
    const lexoba::EtatPartie& e = partie_.Etat();

    panel_->setEnabled(e.PanelActif);
    btSon_->setVisible(e.BtSonVisible);
    btPasSon_->setVisible(!e.BtSonVisible);
    // The game's strings are Windows-1252 bytes and are converted for display here; messages
    // further down are decoded as UTF-8 instead.
    Ajuster(labNiveau_, DepuisWindows1252(e.LabNiveau));

    panelTirage_->setEnabled(e.PanelTirageActif);
    for (int i = 1; i <= 15; ++i) {
        lettres_[i]->setText(DepuisWindows1252(e.Lettres[i]));
        lettres_[i]->setVisible(e.LettreVisible[i]);
    }
    labSuper_->setVisible(e.LabSuper);

    panelMot_->setEnabled(e.PanelMotActif);
    Ajuster(labComposition_, DepuisWindows1252(e.LabComposition));
    panelMots_->setEnabled(e.PanelMotsActif);
    for (int k = 1; k <= 5; ++k) {
        Ajuster(labMots_[k], DepuisWindows1252(e.LabMot[k]));
        labBonus_[k]->setVisible(e.LabBonus[k]);
    }

    btValidation_->setEnabled(e.BtValidationActif);
    btSuivant_->setEnabled(e.BtSuivantActif);
    AjusterNom(joueurActif_, DepuisWindows1252(e.JoueurActif), PoliceJoueurActif(),
               LargeurJoueurActif);
    AjusterNom(nomJoueur1_, DepuisWindows1252(e.NomJoueur1), PoliceNom(), LargeurNom);
    AjusterNom(nomJoueur2_, DepuisWindows1252(e.NomJoueur2), PoliceNom(), LargeurNom);
    totalJoueur1_->setText(QString::number(e.TotalJoueur1));
    totalJoueur2_->setText(QString::number(e.TotalJoueur2));

    Ajuster(labTempo_, DepuisWindows1252(e.LabTempo));
    imaSablier_->MontrerImage(e.ImageSablier);
    imaSablier_->setEnabled(e.ImaSablierActif);

    dureeReflexion_->setEnabled(e.DureeReflexionActif);
    // The value is written under a blocker and only when it differs, so the game's own position is
    // never echoed back to DureeReflexionChange.
    if (dureeReflexion_->value() != e.DureeReflexion) {
        const QSignalBlocker bloque(dureeReflexion_);
        dureeReflexion_->setValue(e.DureeReflexion);
    }

    panelBilan_->Montrer(lexoba::LignesBilan(e.Bilan));
    // Placed after Montrer, because the panel's size hint depends on the lines it now holds.
    PlacerBilan();

    // Started only when stopped, so that a refresh does not reset the timer's phase.
    if (e.TempoActif != tempo_.isActive()) e.TempoActif ? tempo_.start() : tempo_.stop();
    if (e.TempoAffActif != tempoAff_.isActive())
        e.TempoAffActif ? tempoAff_.start() : tempoAff_.stop();
}

// ---------------------------------------------------------------------------------------------
// What the game asks of the screen

void TPrincipale::Message(const std::string& texte) {
    MessageLexoba(this, QString::fromUtf8(texte));
}

bool TPrincipale::Question(const std::string& texte) {
    return QuestionLexoba(this, QString::fromUtf8(texte));
}

lexoba::ChoixEchecEnregistrement TPrincipale::EchecEnregistrement(const std::string& texte) {
    using lexoba::ChoixEchecEnregistrement;
    // Enter tries again; Escape and the close box go back to the game: losing the words takes a
    // deliberate click.
    const int choix = ChoixLexoba(
        this, QString::fromUtf8(texte),
        {{QStringLiteral("BtReessayer"), QStringLiteral("Réessayer")},
         {QStringLiteral("BtContinuer"), QStringLiteral("Continuer à jouer")},
         {QStringLiteral("BtQuitterSansEnregistrer"), QStringLiteral("Quitter sans enregistrer")}},
        0, 1);
    // Choice 0 tries again and 2 quits without saving; 1, and anything else the box returns, goes
    // back to the game.
    return choix == 0   ? ChoixEchecEnregistrement::Reessayer
           : choix == 2 ? ChoixEchecEnregistrement::QuitterSansEnregistrer
                        : ChoixEchecEnregistrement::ContinuerAJouer;
}

// Modal: the game's call returns only once the editor is closed.
void TPrincipale::OuvrirEditeurDico() { Ajouter().exec(); }

lexoba::ChoixJoueurs TPrincipale::SaisirNoms() { return SaisieNoms().Saisir(); }

void TPrincipale::JouerSon(const std::string& nom, bool asynchrone) {
    Sons().JouerSon(QString::fromUtf8(nom), asynchrone);
}

// Handles the pending events and returns at once; AttendreMessages blocks until at least one event
// arrives.
void TPrincipale::TraiterMessages() { QCoreApplication::processEvents(); }

void TPrincipale::AttendreMessages() {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void TPrincipale::MontrerMotOrdy(const std::function<bool()>& assez) {
    // A timer of its own wakes the wait at the end; the countdown's ticks wake it meanwhile.
    const QDeadlineTimer fin(pauseOrdyMs_);
    QTimer reveil;
    reveil.setSingleShot(true);
    // Ends as soon as assez() holds or pauseOrdyMs_ has passed.
    while (!fin.hasExpired() && !assez()) {
        // Restarted on each pass with the time left, so the last wait wakes at the deadline even
        // when nothing else happens; with 1000 ms and a wake at 300, the timer is set to 700.
        reveil.start(static_cast<int>(fin.remainingTime()));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void TPrincipale::Curseur(bool sablier) {
    // The flag means repeated calls push the wait cursor only once and pop it only once.
    if (sablier == curseurSablier_) return;
    curseurSablier_ = sablier;
    if (sablier)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

// Any change the game reports leads to a full refresh.
void TPrincipale::EtatChange() { Actualiser(); }

// ---------------------------------------------------------------------------------------------
// Handlers of the window

void TPrincipale::Valider() {
    if (btValidation_->isEnabled()) partie_.BtValidationClick();
}

void TPrincipale::BtAjoutClick() {
    // The countdown goes on while the editor is open from the toolbar.
    Ajouter().exec();
}

void TPrincipale::paintEvent(QPaintEvent*) {
    // The start-up steps run once, right after the window is first painted, so that the player
    // sees it at once and any message box of start-up comes over it.
    if (!dessine_) {
        dessine_ = true;
        // Deferred with a zero delay, so the steps run after this paint has returned to the event
        // loop.
        QTimer::singleShot(0, this, &TPrincipale::ApresPremierDessin);
    }
    QPainter p(this);
    const int l = width();
    const int h = height();
    // Horizontal stripes get darker downwards. With a height of 469, stripes are 8 pixels tall, 59
    // are drawn and the last has green 81.
    const int s = h / 64 + 1;
    for (int n = 0; n * s < h; ++n) p.fillRect(0, n * s, l, s, QColor(0, 255 - 3 * n, 0));
}

void TPrincipale::resizeEvent(QResizeEvent* ev) {
    // With no layout, the toolbar is widened and the status bar moved to the bottom by hand on
    // each resize.
    panel_->setGeometry(0, 0, width(), HauteurPanel);
    statusBar_->setGeometry(0, height() - HauteurStatut, width(), HauteurStatut);
    PlacerBilan();
    QWidget::resizeEvent(ev);
}

void TPrincipale::PlacerBilan() {
    // The game area's controls reach x = 635 and y = 443.
    constexpr int Droite = 650, Dessous = 450, Marge = 8;
    // At 1000 pixels or more the summary goes right of the game area; below that it goes under it.
    const bool aDroite = width() >= 1000;
    panelBilan_->Disposer(aDroite);
    const QSize voulu = panelBilan_->sizeHint();
    if (aDroite) {
        const int bas = height() - HauteurStatut - Marge;
        // Example: at width 1200 the panel is min(542, 366) = 366 wide, starting at x 650 and y
        // 64. Its height is clipped to what is left above the status bar.
        panelBilan_->setGeometry(Droite, HauteurPanel + 15, std::min(width() - Droite - Marge, 366),
                                 std::min(voulu.height(), bas - HauteurPanel - 15));
    } else {
        const int bas = height() - HauteurStatut - 2;
        // Example: at width 800 the panel runs from x 8 over 784 pixels. At height 700 it gets at
        // most 679 - 450 = 229 pixels.
        panelBilan_->setGeometry(Marge, Dessous, width() - 2 * Marge,
                                 std::min(voulu.height(), bas - Dessous));
    }
}

void TPrincipale::ApresPremierDessin() {
    // The dialogs and the sound object are created before input is let through, so no click can
    // reach one half built.
    Ajouter();
    SaisieNoms();
    Apropos();
    Sons();
    active_ = true;
    // Input reaches the window only from here on; active_ also lets FermeturePossible allow a
    // close.
    qApp->removeEventFilter(this);
    FormActivate();
}

TAjouter& TPrincipale::Ajouter() {
    // Created once, on first use, with this window as parent, so Qt deletes it with the window;
    // later calls return the same dialog.
    if (!ajouter_) ajouter_ = new TAjouter(partie_.Dico(), this);
    return *ajouter_;
}

TSaisieNoms& TPrincipale::SaisieNoms() {
    if (!saisieNoms_) saisieNoms_ = new TSaisieNoms(this);
    return *saisieNoms_;
}

TApropos& TPrincipale::Apropos() {
    if (!apropos_) apropos_ = new TApropos(this);
    return *apropos_;
}

Son& TPrincipale::Sons() {
    if (!son_) son_ = new Son(this);
    return *son_;
}

// Installed on the application, so it sees events bound for every object; only widgets inside this
// window are blocked, and returning true drops the event.
bool TPrincipale::eventFilter(QObject* objet, QEvent* ev) {
    // Until the start-up steps have run, the window's controls take no click nor key.
    switch (ev->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
            if (auto* w = qobject_cast<QWidget*>(objet); !active_ && w && w->window() == this)
                return true;
            break;
        default:
            break;
    }
    return QWidget::eventFilter(objet, ev);
}

void TPrincipale::FormActivate() {
    const QScreen* ecran = screen();
    // A forced depth wins over the screen's; with no screen, 32 is assumed.
    const int bits = profondeurForcee_ ? *profondeurForcee_ : (ecran ? ecran->depth() : 32);
    // Below 16 bits the game stops with exit code 1 after telling the player.
    if (bits < 16) {
        Message("Augmentez la palette de couleurs puis relancez l'application !");
        Fin(1);
        return;
    }
    // Navy behind the bar, light tick marks on it.
    QPalette fond = dureeReflexion_->palette();
    fond.setColor(QPalette::Window, Marine);
    fond.setColor(QPalette::WindowText, Blanc);
    fond.setColor(QPalette::Text, Blanc);
    dureeReflexion_->setPalette(fond);
    dureeReflexion_->setAutoFillBackground(true);
    // A failed start-up restores the cursor first, then quits with code 1.
    if (!partie_.Demarrage()) {
        Curseur(false);
        Fin(1);
    }
}

void TPrincipale::BtQuitterClick() {
    // A failed save the player did not give up goes back to the game as it was.
    if (partie_.Quitter() == lexoba::Sortie::Annulee) return;
    Apropos().exec();
    Fin(0);
}

bool TPrincipale::FermeturePossible() const {
    // Not while the draw or the computer's turn runs its nested loop, nor under a message box.
    return active_ && partie_.Etat().PanelActif && !QApplication::activeModalWidget();
}

void TPrincipale::closeEvent(QCloseEvent* ev) {
    // Set by Fin, so the close that follows the end of the game is let through.
    if (termine_) {
        ev->accept();
        return;
    }
    // A close request from the system saves the words instead of losing them, once no nested
    // loop would be cut in the middle; it is refused when the save fails and the player goes
    // back to the game.
    ev->ignore();
    // Closes at once when possible; otherwise the 50 ms timer retries until FermeturePossible
    // holds.
    if (FermeturePossible())
        FermerMaintenant();
    else
        fermeture_.start();
}

void TPrincipale::FermerMaintenant() {
    // Polling stops first; if the save is then cancelled, the window stays open and the timer
    // stays stopped until the next close request.
    fermeture_.stop();
    if (partie_.EnregistrerPourQuitter() == lexoba::Sortie::Annulee) return;
    Fin(0);
    hide();
}

void TPrincipale::Fin(int code) {
    // The flag is set and both timers stopped before the exit is queued, so no tick reaches the
    // game in between.
    termine_ = true;
    tempo_.stop();
    tempoAff_.stop();
    Terminer(code);
}

void TPrincipale::Terminer(int code) {
    // Queued, so the exit is carried out by the event loop once the current handlers have
    // returned.
    QMetaObject::invokeMethod(
        qApp, [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
}

}  // namespace lexoba::ui
