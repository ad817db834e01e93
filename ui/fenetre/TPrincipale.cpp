#include "ui/fenetre/TPrincipale.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "game/Annonces.h"
#include "ui/apparence/Apparence.h"
#include "ui/apparence/Echelle.h"
#include "ui/apparence/TexteWindows1252.h"
#include "ui/dialogues/Aide.h"
#include "ui/dialogues/TAjouter.h"
#include "ui/dialogues/TApropos.h"
#include "ui/dialogues/TSaisieNoms.h"
#include "ui/fenetre/Fenetres.h"
#include "ui/fenetre/FermetureRetenue.h"
#include "ui/fenetre/PanneauBilan.h"
#include "ui/fenetre/ZoneJeu.h"
#include "ui/voix/Accessibilite.h"
#include "ui/voix/Annonceur.h"
#include "ui/voix/Son.h"

namespace lexoba::ui {

namespace {

constexpr int HauteurPanel = 49;
constexpr int HauteurStatut = 19;

// The review's room at scale 1: right of the game area from x = 650, below it from y = 450,
// each with a margin of 8. Its height on the right is that of its longest content.
constexpr int BilanDroite = 650;
constexpr int BilanDessous = 450;
constexpr int MargeBilan = 8;
constexpr int LargeurBilan = 366;
constexpr int HauteurBilanADroite = 430;
constexpr int HauteurBilanDessous = 130;
constexpr QSize BlocADroite(BilanDroite + LargeurBilan + MargeBilan,
                            std::max(BilanDessous,
                                     HauteurPanel + 15 + HauteurBilanADroite + MargeBilan) +
                                HauteurStatut);
constexpr QSize BlocDessous(ZoneJeu::TailleBase.width(),
                            BilanDessous + HauteurBilanDessous + 2 + HauteurStatut);

double EnPas(double k) { return std::floor(k / PasEchelle + 1e-9) * PasEchelle; }

double KPour(QSize client, QSize bloc) {
    return std::min(double(client.width()) / bloc.width(), double(client.height()) / bloc.height());
}

}  // namespace

Cadrage Cadrer(QSize client) {
    const double aDroite = KPour(client, BlocADroite);
    const double dessous = KPour(client, BlocDessous);
    const bool droite = EnPas(aDroite) >= EnPas(dessous);
    return {std::max(1.0, EnPas(droite ? aDroite : dessous)), droite};
}

TPrincipale::TPrincipale(std::filesystem::path fichierDico, lexoba::Hasard* hasard, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      hasardHorloge_(hasard ? nullptr : std::make_unique<lexoba::HasardHorloge>()),
      partie_(*this, hasard ? *hasard : *hasardHorloge_, std::move(fichierDico)),
      tempo_(this),
      tempoAff_(this),
      fermeture_(this) {
    PreparerApplication();
    InstallerAccessibilite();
    setObjectName(QStringLiteral("Principale"));
    setWindowTitle(QStringLiteral("LEXOBA98"));
    setFont(PoliceFenetre(1));
    Couleurs(this, Noir, Vert);
    setMinimumSize(640, HauteurStatut + 450);

    tempo_.setObjectName(QStringLiteral("Tempo"));
    tempoAff_.setObjectName(QStringLiteral("TempoAff"));
    tempo_.setInterval(1000);
    tempoAff_.setInterval(1000);
    connect(&tempo_, &QTimer::timeout, this, [this] { partie_.TempoTimer(); });
    connect(&tempoAff_, &QTimer::timeout, this, [this] { partie_.TempoAffTimer(); });
    fermeture_.setInterval(50);
    connect(&fermeture_, &QTimer::timeout, this, [this] {
        if (FermeturePossible()) FermerMaintenant();
    });
    // A close request that comes while a box or a dialog is open waits for it to close.
    fermetureRetenue_ = std::make_unique<FermetureRetenue>(this, [this] { fermeture_.start(); });

    CreerBarreOutils();
    CreerBarreEtat();
    zone_ = new ZoneJeu(partie_, this);
    zone_->lower();  // under the toolbar, which covers its top
    CreerRaccourcis();
    panelBilan_ = new PanneauBilan(this);
    annonceur_ = new Annonceur(this);
    echelleBarres_.RetenirTout(panel_);
    echelleBarres_.Retenir(statusBar_->findChild<QLabel*>(QStringLiteral("LabStatut")), false);

    GarderFenetresVisibles(this);
    // Clicks and keys wait for the start-up steps, which follow the first paint.
    qApp->installEventFilter(this);

    Actualiser();
}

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
        connect(bouton, &QToolButton::clicked, this, [this, b = bouton, f = appel] {
            if (b->isEnabled() && b->isVisible() && panel_->isEnabled()) (partie_.*f)();
        });
    }
    connect(btAjout_, &QToolButton::clicked, this, [this] {
        if (btAjout_->isEnabled() && panel_->isEnabled()) BtAjoutClick();
    });
    connect(btAide_, &QToolButton::clicked, this, [this] {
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
        {QKeySequence(Qt::CTRL | Qt::Key_1), lexoba::Touche::Facile},
        {QKeySequence(Qt::CTRL | Qt::Key_2), lexoba::Touche::Normal},
        {QKeySequence(Qt::CTRL | Qt::Key_3), lexoba::Touche::Difficile},
        {QKeySequence(Qt::CTRL | Qt::Key_S), lexoba::Touche::Son},
        {QKeySequence(Qt::CTRL | Qt::Key_T), lexoba::Touche::Statistiques},
        {QKeySequence(Qt::CTRL | Qt::Key_D), lexoba::Touche::Editeur},
        {QKeySequence(Qt::CTRL | Qt::Key_Up), lexoba::Touche::DureePlus},
        {QKeySequence(Qt::CTRL | Qt::Key_Down), lexoba::Touche::DureeMoins},
        {QKeySequence(Qt::Key_F2), lexoba::Touche::DireLettres},
        {QKeySequence(Qt::Key_F3), lexoba::Touche::DireMots},
        {QKeySequence(Qt::Key_F4), lexoba::Touche::DireTempsScores},
        {QKeySequence(Qt::Key_F5), lexoba::Touche::DireBilan},
    };
    for (const auto& [sequence, touche] : raccourcis) {
        auto* r = new QShortcut(sequence, this);
        connect(r, &QShortcut::activated, this, [this, t = touche] { Clavier(t); });
    }

    // The window's scale, at any time: Ctrl+0 switches between the layout's own size and the
    // size that fills the window; Ctrl+plus (Ctrl+= where the plus needs Shift, or the keypad's)
    // and Ctrl+minus step it by 1/8 within what the window holds. A key of the keypad reaches
    // the shortcut of the same key without it.
    const std::pair<QKeySequence, int> echelles[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_0), 0},
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), -1},
    };
    for (const auto& [sequence, pas] : echelles) {
        auto* r = new QShortcut(sequence, this);
        connect(r, &QShortcut::activated, this, [this, p = pas] {
            if (p == 0)
                ajuste_ ? FixerEchelle(1) : AjusterALaFenetre();
            else
                FixerEchelle(K() + p * PasEchelle);
        });
    }
}

void TPrincipale::keyPressEvent(QKeyEvent* ev) {
    const QString texte = ev->text();
    const auto modificateurs = ev->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const char lettre = modificateurs == Qt::NoModifier && texte.size() == 1
                            ? lexoba::LettreTapee(texte.front().unicode())
                            : 0;
    if (lettre == 0) {
        QWidget::keyPressEvent(ev);
        return;
    }
    ev->accept();
    Clavier(lexoba::Touche::Lettre, lettre);
}

void TPrincipale::Clavier(lexoba::Touche touche, char lettre) {
    using lexoba::ActionClavier;
    const bool modale = QApplication::activeModalWidget() != nullptr;
    const ActionClavier action = lexoba::ActionTouche(partie_.Etat(), modale, touche, lettre);
    switch (action) {
        case ActionClavier::Aucune:
            break;
        case ActionClavier::PrendreLettre:
            // As a click on that letter.
            zone_->PrendreLettre(lexoba::PositionTapee(partie_.Etat(), lettre));
            break;
        case ActionClavier::RendreLettre:
            zone_->RendreLettre();
            break;
        case ActionClavier::Valider:
            zone_->Valider();
            break;
        case ActionClavier::AuSuivant:
            zone_->AuSuivant();
            break;
        case ActionClavier::FinirTour:
            zone_->FinirTour();
            break;
        case ActionClavier::OuvrirAide:
            btAide_->click();
            break;
        case ActionClavier::NouvellePartie:
            btNouvelle_->click();
            break;
        case ActionClavier::LettreAbsente:
            partie_.LettreAbsente(lettre);
            break;
        case ActionClavier::NiveauFacile:
            btFacile_->click();
            Annoncer(partie_.Etat().LabNiveau);
            break;
        case ActionClavier::NiveauNormal:
            btNormal_->click();
            Annoncer(partie_.Etat().LabNiveau);
            break;
        case ActionClavier::NiveauDifficile:
            btDifficile_->click();
            Annoncer(partie_.Etat().LabNiveau);
            break;
        case ActionClavier::BasculerSon:
            (btSon_->isVisible() ? btSon_ : btPasSon_)->click();
            Annoncer(partie_.Etat().BtSonVisible ? "Son mis" : "Son coupé");
            break;
        case ActionClavier::Statistiques:
            btScore_->click();
            break;
        case ActionClavier::Editeur:
            btAjout_->click();
            break;
        case ActionClavier::DureePlus:
        case ActionClavier::DureeMoins:
            zone_->ChangerDuree(action == ActionClavier::DureePlus ? 1 : -1);
            Annoncer(lexoba::TexteDuree(partie_.Etat()));
            break;
        case ActionClavier::DireLettres:
            Annoncer(lexoba::TexteLettres(partie_.Etat()));
            break;
        case ActionClavier::DireMots:
            Annoncer(lexoba::TexteMots(partie_.Etat()));
            break;
        case ActionClavier::DireTempsScores:
            Annoncer(lexoba::TexteTempsEtScores(partie_.Etat()));
            break;
        case ActionClavier::DireBilan:
            Annoncer(lexoba::TexteBilan(partie_.Etat()));
            break;
    }
}

void TPrincipale::ReglerIntervalles(int tempoMs, int tempoAffMs) {
    tempo_.setInterval(tempoMs);
    tempoAff_.setInterval(tempoAffMs);
    pauseOrdyMs_ = std::min(tempoMs, 1000);
}

void TPrincipale::Actualiser() {
    const lexoba::EtatPartie& e = partie_.Etat();

    panel_->setEnabled(e.PanelActif);
    btSon_->setVisible(e.BtSonVisible);
    btPasSon_->setVisible(!e.BtSonVisible);
    Ajuster(labNiveau_, DepuisWindows1252(e.LabNiveau));

    zone_->Actualiser(e);

    panelBilan_->Montrer(lexoba::LignesBilan(e.Bilan));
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
    return choix == 0   ? ChoixEchecEnregistrement::Reessayer
           : choix == 2 ? ChoixEchecEnregistrement::QuitterSansEnregistrer
                        : ChoixEchecEnregistrement::ContinuerAJouer;
}

bool TPrincipale::ReessayerEnregistrement(const std::string& texte) {
    // Going on keeps the change in memory: the safe default, for Enter, Escape and the close box.
    return ChoixLexoba(this, QString::fromUtf8(texte),
                       {{QStringLiteral("BtReessayer"), QStringLiteral("Réessayer")},
                        {QStringLiteral("BtContinuer"), QStringLiteral("Continuer à jouer")}},
                       1, 1) == 0;
}

void TPrincipale::OuvrirEditeurDico() { Ajouter().exec(); }

lexoba::ChoixJoueurs TPrincipale::SaisirNoms() { return SaisieNoms().Saisir(); }

void TPrincipale::JouerSon(const std::string& nom, bool asynchrone) {
    Sons().JouerSon(QString::fromUtf8(nom), asynchrone);
}

void TPrincipale::TraiterMessages() { QCoreApplication::processEvents(); }

void TPrincipale::AttendreMessages() {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void TPrincipale::MontrerMotOrdy(const std::function<bool()>& assez) {
    // A timer of its own wakes the wait at the end; the countdown's ticks wake it meanwhile.
    const QDeadlineTimer fin(pauseOrdyMs_);
    QTimer reveil;
    reveil.setSingleShot(true);
    while (!fin.hasExpired() && !assez()) {
        reveil.start(static_cast<int>(fin.remainingTime()));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void TPrincipale::Curseur(bool sablier) {
    if (sablier == curseurSablier_) return;
    curseurSablier_ = sablier;
    if (sablier)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void TPrincipale::EtatChange() { Actualiser(); }

void TPrincipale::Signaler(const lexoba::Evenement& evenement) {
    // A letter whose recording cannot be heard (no audio output) is said by the screen reader.
    if (const auto* lettre = std::get_if<lexoba::ev::LettreRevelee>(&evenement);
        lettre && lettre->lue && !Sons().Audible(QString(QLatin1Char(lettre->lettre)))) {
        auto muette = *lettre;
        muette.lue = false;
        Annoncer(lexoba::TexteAnnonce(muette, partie_.Etat()));
        return;
    }
    Annoncer(lexoba::TexteAnnonce(evenement, partie_.Etat()));
}

void TPrincipale::Annoncer(const std::string& texte) {
    if (!texte.empty()) annonceur_->Annoncer(QString::fromUtf8(texte));
}

// ---------------------------------------------------------------------------------------------
// Handlers of the window

void TPrincipale::BtAjoutClick() {
    // The countdown goes on while the editor is open from the toolbar.
    Ajouter().exec();
}

void TPrincipale::paintEvent(QPaintEvent*) {
    // The start-up steps run once, right after the window is first painted, so that the player
    // sees it at once and any message box of start-up comes over it.
    if (!dessine_) {
        dessine_ = true;
        QTimer::singleShot(0, this, &TPrincipale::ApresPremierDessin);
    }
    QPainter p(this);
    const int l = width();
    const int h = height();
    const int s = h / 64 + 1;
    for (int n = 0; n * s < h; ++n) p.fillRect(0, n * s, l, s, QColor(0, 255 - 3 * n, 0));
}

void TPrincipale::resizeEvent(QResizeEvent* ev) {
    MettreAEchelle();
    QWidget::resizeEvent(ev);
}

QFont TPrincipale::PoliceFenetre(double k) { return PoliceA(k, Police(SansSerif, 11)); }

double TPrincipale::K() const { return zone_ ? zone_->K() : 1; }

double TPrincipale::KMax() const { return Cadrer(size()).k; }

void TPrincipale::FixerEchelle(double k) {
    kFixe_ = std::clamp(EnPas(k), 1.0, std::max(1.0, KMax()));
    ajuste_ = false;
    MettreAEchelle();
}

void TPrincipale::AjusterALaFenetre() {
    ajuste_ = true;
    MettreAEchelle();
}

void TPrincipale::MettreAEchelle() {
    const Cadrage c = Cadrer(size());
    // A scale of one's own never goes past what the window holds.
    const double k = ajuste_ ? c.k : std::min(kFixe_, c.k);
    // At a scale of one's own, the review goes right of the game where it has its room.
    bilanADroite_ = ajuste_ ? c.bilanADroite
                            : width() >= Mesure(k, BlocADroite.width()) &&
                                  height() >= Mesure(k, BlocADroite.height());
    if (k != zone_->K()) {
        ReglerEchelleFenetres(k, zone_);
        setFont(PoliceFenetre(k));
        zone_->ChangerEchelle(k);
        echelleBarres_.Appliquer(k);
        // The names are fitted to their new room.
        Actualiser();
    } else {
        ReglerEchelleFenetres(k, zone_);
    }
    panel_->setGeometry(0, 0, width(), Mesure(k, HauteurPanel));
    const int statut = Mesure(k, HauteurStatut);
    statusBar_->setGeometry(0, height() - statut, width(), statut);
    PlacerBilan();
}

void TPrincipale::PlacerBilan() {
    // The game area's controls reach x = 635 and y = 443.
    const double k = K();
    panelBilan_->Disposer(bilanADroite_, k);
    const QSize voulu = panelBilan_->sizeHint();
    const int marge = Mesure(k, MargeBilan);
    const int statut = Mesure(k, HauteurStatut);
    if (bilanADroite_) {
        const int gauche = Mesure(k, BilanDroite);
        const int haut = Mesure(k, HauteurPanel + 15);
        const int bas = height() - statut - marge;
        panelBilan_->setGeometry(gauche, haut,
                                 std::min(width() - gauche - marge, Mesure(k, LargeurBilan)),
                                 std::min(voulu.height(), bas - haut));
    } else {
        const int haut = Mesure(k, BilanDessous);
        const int bas = height() - statut - Mesure(k, 2);
        panelBilan_->setGeometry(marge, haut, width() - 2 * marge,
                                 std::min(voulu.height(), bas - haut));
    }
}

void TPrincipale::ApresPremierDessin() {
    Ajouter();
    SaisieNoms();
    Apropos();
    Sons();
    active_ = true;
    qApp->removeEventFilter(this);
    FormActivate();
}

TAjouter& TPrincipale::Ajouter() {
    if (!ajouter_) {
        ajouter_ = new TAjouter(partie_.Dico(), this);
        ajouter_->ApresChangement([this] { partie_.Garde().Enregistrer(); });
    }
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
    const int bits = profondeurForcee_ ? *profondeurForcee_ : (ecran ? ecran->depth() : 32);
    if (bits < 16) {
        Message("Augmentez la palette de couleurs puis relancez l'application !");
        Fin(1);
        return;
    }
    zone_->ColorerDureeReflexion();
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
    if (termine_) {
        ev->accept();
        return;
    }
    // A close request from the system saves the words instead of losing them, once no nested
    // loop would be cut in the middle; it is refused when the save fails and the player goes
    // back to the game.
    ev->ignore();
    if (FermeturePossible())
        FermerMaintenant();
    else
        fermeture_.start();
}

void TPrincipale::FermerMaintenant() {
    fermeture_.stop();
    if (partie_.EnregistrerPourQuitter() == lexoba::Sortie::Annulee) return;
    Fin(0);
    hide();
}

void TPrincipale::ArretDemande() {
    if (termine_) return;
    partie_.Garde().EnregistrerSansQuestion();
    // The next check of every nested loop of the turn (the draw, the computer's turn) finds its
    // turn over and returns; ending the event loop closes any box or dialog at once.
    partie_.Reinitialisation();
    Fin(0);
}

void TPrincipale::PremierPlan() {
    if (isMinimized()) showMaximized();
    raise();
    activateWindow();
    if (QWidget* modale = QApplication::activeModalWidget()) {
        modale->raise();
        modale->activateWindow();
    }
}

void TPrincipale::Fin(int code) {
    termine_ = true;
    tempo_.stop();
    tempoAff_.stop();
    Terminer(code);
}

void TPrincipale::Terminer(int code) {
    QMetaObject::invokeMethod(
        qApp, [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
}

}  // namespace lexoba::ui
