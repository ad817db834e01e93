#include "ui/fenetre/TPrincipale.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "game/Annonces.h"
#include "plateforme/FermetureRetenue.h"
#include "ui/apparence/Apparence.h"
#include "ui/apparence/Echelle.h"
#include "ui/dialogues/Aide.h"
#include "ui/dialogues/TAjouter.h"
#include "ui/dialogues/TApropos.h"
#include "ui/dialogues/TComparer.h"
#include "ui/dialogues/TJouerCode.h"
#include "ui/dialogues/TSaisieNoms.h"
#include "ui/fenetre/Barres.h"
#include "ui/fenetre/Fenetres.h"
#include "ui/fenetre/PanneauBilan.h"
#include "ui/fenetre/Touches.h"
#include "ui/fenetre/ZoneJeu.h"
#include "ui/voix/Accessibilite.h"
#include "ui/voix/Annonceur.h"
#include "ui/voix/Son.h"

namespace lexoba::ui {

TPrincipale::TPrincipale(std::filesystem::path fichierDico, lexoba::Hasard* hasard, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      hasardCode_(hasard ? nullptr : std::make_unique<lexoba::HasardCode>()),
      partie_(*this, hasard ? *hasard : *hasardCode_, std::move(fichierDico)),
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

    barres_ = std::make_unique<Barres>(
        partie_, this,
        Barres::Actions{[this] { partie_.BtAjoutClick(); }, [this] { OuvrirAide(this, 1); },
                        [this] { BtQuitterClick(); }, [this] { DemanderCode(); },
                        [this] { TirageDuJour(); }, [this] { CopierResultat(); },
                        [this] { OuvrirComparaison(); }});
    zone_ = new ZoneJeu(partie_, this);
    zone_->lower();  // under the toolbar, which covers its top
    touches_ = std::make_unique<Touches>(
        partie_, *zone_, *barres_,
        Touches::Actions{[this](const std::string& texte) { Annoncer(texte); },
                         [this] { ajustement_.Suit() ? FixerEchelle(1) : AjusterALaFenetre(); },
                         [this](int pas) { FixerEchelle(K() + pas * PasEchelle); }});
    panelBilan_ = new PanneauBilan(this);
    // In the status bar: screen readers say its texts without naming their role first.
    annonceur_ = new Annonceur(barres_->BarreEtat());

    GarderFenetresVisibles(this);
    // Clicks and keys wait for the start-up steps, which follow the first paint.
    qApp->installEventFilter(this);

    Montrer();
}

TPrincipale::~TPrincipale() { Curseur(false); }

void TPrincipale::keyPressEvent(QKeyEvent* ev) {
    if (!touches_->Lettre(ev) && !touches_->Touche(ev)) QWidget::keyPressEvent(ev);
}

void TPrincipale::ReglerIntervalles(int tempoMs, int tempoAffMs) {
    tempo_.setInterval(tempoMs);
    tempoAff_.setInterval(tempoAffMs);
    pauseOrdyMs_ = std::min(tempoMs, 1000);
}

void TPrincipale::Montrer() {
    const lexoba::EtatPartie& e = partie_.Etat();
    barres_->Montrer(e);
    zone_->Montrer(e);
    MontrerBilan();
    MontrerCommandes();
}

void TPrincipale::MontrerCommandes() {
    const lexoba::EtatPartie& e = partie_.Etat();
    barres_->MontrerCommandes(e);
    zone_->MontrerCommandes(e);
    // Started only when stopped, so that a refresh does not reset the timer's phase.
    if (e.Actives().Tempo != tempo_.isActive()) e.Actives().Tempo ? tempo_.start() : tempo_.stop();
    if (e.Actives().TempoAff != tempoAff_.isActive())
        e.Actives().TempoAff ? tempoAff_.start() : tempoAff_.stop();
}

void TPrincipale::MontrerBilan() {
    panelBilan_->Montrer(lexoba::LignesBilan(partie_.Etat().Bilan));
    PlacerBilan();
}

void TPrincipale::Suivre(const lexoba::Evenement& evenement) {
    const lexoba::EtatPartie& e = partie_.Etat();
    zone_->Suivre(evenement, e);
    barres_->Suivre(evenement, e);
    // The review changes when a turn's is ready, and a new game clears it.
    if (std::holds_alternative<lexoba::ev::BilanPret>(evenement) ||
        std::holds_alternative<lexoba::ev::NouvellePartie>(evenement))
        MontrerBilan();
    // The code is also the window's description, which a screen reader gives with its name.
    if (std::holds_alternative<lexoba::ev::CodeChange>(evenement) && e.Code)
        setAccessibleDescription(
            QStringLiteral("Code de la partie : %1").arg(QString::fromStdString(e.Code->Texte())));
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

lexoba::ChoixJoueurs TPrincipale::SaisirNoms(const std::optional<lexoba::CodePartie>& code) {
    return SaisieNoms().Saisir(code);
}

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

void TPrincipale::EtatChange() { MontrerCommandes(); }

void TPrincipale::Signaler(const lexoba::Evenement& evenement) {
    Suivre(evenement);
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

void TPrincipale::FixerEchelle(double k) {
    ajustement_.Fixer(k, size());
    MettreAEchelle();
}

void TPrincipale::AjusterALaFenetre() {
    ajustement_.Suivre();
    MettreAEchelle();
}

void TPrincipale::MettreAEchelle() {
    const Cadrage c = ajustement_.Pour(size());
    const double k = c.k;
    bilanADroite_ = c.bilanADroite;
    if (k != zone_->K()) {
        ReglerEchelleFenetres(k, zone_);
        setFont(PoliceFenetre(k));
        zone_->ChangerEchelle(k);
        barres_->ChangerEchelle(k);
        // The names are fitted to their new room.
        zone_->AjusterNoms();
    } else {
        ReglerEchelleFenetres(k, zone_);
    }
    decalage_ = ajustement_.Suit() ? Decalage(size(), c) : QPoint();
    zone_->move(decalage_);
    barres_->Placer(size(), k);
    PlacerBilan();
}

void TPrincipale::PlacerBilan() {
    const double k = K();
    panelBilan_->Disposer(bilanADroite_, k);
    panelBilan_->Placer(PlaceBilan(size(), k, bilanADroite_, decalage_));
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
        return;
    }
    if (codeAuDemarrage_)
        QTimer::singleShot(0, this, [this] {
            const QString code = *codeAuDemarrage_;
            codeAuDemarrage_.reset();
            JouerCode(code);
        });
}

bool TPrincipale::JouerCode(const QString& texte) {
    if (!active_) {
        codeAuDemarrage_ = texte;
        return true;
    }
    if (!partie_.Etat().Actives().Panel || QApplication::activeModalWidget()) return false;
    const auto lu = lexoba::LireCode(texte.toStdString());
    if (const auto* erreur = std::get_if<lexoba::ErreurCode>(&lu)) {
        Message(erreur->message);
        return false;
    }
    partie_.JouerCode(std::get<lexoba::CodePartie>(lu));
    return true;
}

void TPrincipale::DemanderCode() {
    if (!jouerCode_) jouerCode_ = new TJouerCode(this);
    if (const auto code = jouerCode_->Demander()) partie_.JouerCode(*code);
}

void TPrincipale::TirageDuJour() {
    partie_.JouerCode(lexoba::CodeDuJour(lexoba::DateEnFrance(lexoba::MaintenantUtc())));
}

void TPrincipale::CopierResultat() {
    const lexoba::EtatPartie& e = partie_.Etat();
    if (e.Tours.empty()) return;
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(lexoba::TexteResultat(lexoba::ResultatDe(e))));
    Annoncer("Résultat copié : collez-le dans un message.");
}

void TPrincipale::OuvrirComparaison() {
    if (!comparer_) comparer_ = new TComparer(partie_.Dico(), this);
    const lexoba::EtatPartie& e = partie_.Etat();
    comparer_->Ouvrir(e.Tours.empty()
                          ? QString()
                          : QString::fromStdString(lexoba::TexteResultat(lexoba::ResultatDe(e))));
}

void TPrincipale::BtQuitterClick() {
    // A failed save the player did not give up goes back to the game as it was.
    if (partie_.Quitter() == lexoba::Sortie::Annulee) return;
    Apropos().exec();
    Fin(0);
}

bool TPrincipale::FermeturePossible() const {
    // Not while the draw or the computer's turn runs its nested loop, nor under a message box.
    return active_ && partie_.Etat().Actives().Panel && !QApplication::activeModalWidget();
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
    if (partie_.Garde().EnregistrerPourQuitter() == lexoba::Sortie::Annulee) return;
    Fin(0);
    hide();
}

void TPrincipale::ArretDemande() {
    if (termine_) return;
    // No window may be left to show why a change could not be saved: the error output says it,
    // and the exit code tells that something was lost.
    const std::string perte = partie_.Garde().EnregistrerAvantArret();
    DireSurErreurStandard(perte);
    // The next check of every nested loop of the turn (the draw, the computer's turn) finds its
    // turn over and returns; ending the event loop closes any box or dialog at once.
    partie_.Reinitialisation();
    Fin(perte.empty() ? 0 : 1);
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
