#include "ui/fenetre/ZoneJeu.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTextDocument>
#include <variant>

#include "game/Annonces.h"
#include "game/Partie.h"
#include "ui/apparence/Apparence.h"
#include "ui/apparence/TexteWindows1252.h"
#include "ui/controles/BarreDuree.h"
#include "ui/controles/Etiquette.h"
#include "ui/controles/Sablier.h"

namespace lexoba::ui {

namespace {

// The players' names, and the room each has before the control on its right: the total's edit
// box for the scores, "Scores" for the active player.
QFont PoliceNom() { return Police(Tnr, 19); }
QFont PoliceJoueurActif() { return Police(Tnr, 21, false, true); }
constexpr int LargeurNom = 168 - 16 - 4;
constexpr int LargeurJoueurActif = 464 - 248 - 8;

// Shows a name in its place and font when it fits in `largeur` pixels; a longer one (up to 15
// wide capitals) is drawn smaller, down to 13 pixels, and elided past that, on the same line,
// with the whole name as its hint. All figures are at scale 1 and take k.
void AjusterNom(QLabel* l, const QString& nom, double k, const QFont& base, int largeurBase) {
    const QFont police = PoliceA(k, base);
    const int largeur = Mesure(k, largeurBase);
    const int plusPetite = Mesure(k, 13);
    QFont f = police;
    while (f.pixelSize() > plusPetite && QFontMetrics(f).horizontalAdvance(nom) > largeur)
        f.setPixelSize(f.pixelSize() - 1);
    const QFontMetrics fm(f);
    const QString texte = fm.elidedText(nom, Qt::ElideRight, largeur);
    l->setFont(f);
    l->setText(texte);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->resize(fm.horizontalAdvance(texte), QFontMetrics(police).height());
    // The hint shows the name as typed: a name that looks like markup is given as the markup of
    // its plain text, never read as markup itself.
    l->setToolTip(f == police                ? QString()
                  : Qt::mightBeRichText(nom) ? Qt::convertFromPlainText(nom, Qt::WhiteSpaceNormal)
                                             : nom);
}

}  // namespace

ZoneJeu::ZoneJeu(lexoba::Partie& partie, QWidget* parent) : QWidget(parent), partie_(partie) {
    setObjectName(QStringLiteral("ZoneJeu"));
    resize(TailleBase);
    CreerPlateau();
    CreerComposition();
    CreerGrille();
    CreerScores();
    CreerSablier();
    CreerDureeReflexion();
    echelle_.RetenirTout(this);
}

void ZoneJeu::ChangerEchelle(double k) {
    if (k != echelle_.K()) echelle_.Appliquer(k);
}

void ZoneJeu::CreerPlateau() {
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
    for (int i = 1; i <= lexoba::NbLettres; ++i) {
        auto* l = Nomme(new Etiquette(QStringLiteral("A"), panelTirage_),
                        QStringLiteral("Lettre%1").arg(i));
        l->setGeometry(16 + 32 * (i - 1), 6, 22, 41);
        l->setFixedSize(22, 41);
        l->setFont(Police(Courier, 37, true));
        l->setAlignment(Qt::AlignCenter);
        Couleurs(l, Rouge, fondLettre);
        l->hide();
        connect(l, &Etiquette::clic, this, [this, i] { partie_.LettreClick(i); });
        lettres_[i] = l;
    }
}

void ZoneJeu::CreerComposition() {
    Libelle(this, QStringLiteral("Label2"), QStringLiteral("Composition du mot:"), {24, 160},
            Police(Tnr, 21, false, true), Noir);
    panelMot_ = Panneau(this, QStringLiteral("PanelMot"), QRect(216, 152, 241, 41),
                        QFrame::Panel | QFrame::Sunken, 1, Argent);
    // Message boxes leave the word being composed in view.
    ReglerZoneLibre(panelMot_);
    labComposition_ = Libelle<Etiquette>(panelMot_, QStringLiteral("LabComposition"), QString(),
                                         {16, 8}, Police(Tnr, 21), Rouge);
    connect(labComposition_, &Etiquette::doubleClic, this,
            [this] { partie_.LabCompositionDblClick(); });

    btValidation_ =
        Nomme(new QPushButton(QStringLiteral("Validation"), this), QStringLiteral("BtValidation"));
    btValidation_->setGeometry(472, 152, 113, 41);
    btValidation_->setToolTip(QStringLiteral("Passer au mot suivant..."));
    btValidation_->setFont(Police(Tnr, 19));
    btValidation_->setIcon(Icone(QStringLiteral("valider"), true));
    btValidation_->setIconSize(QSize(24, 24));
    btValidation_->setDefault(true);
    CouleursBouton(btValidation_, Bleu, Argent);
    connect(btValidation_, &QPushButton::clicked, this, [this] { partie_.BtValidationClick(); });

    joueurActif_ = Libelle(this, QStringLiteral("JoueurActif"), QStringLiteral("Joueur 1"),
                           {248, 208}, PoliceJoueurActif(), Blanc);
    btSuivant_ =
        Nomme(new QPushButton(QStringLiteral("Au Suivant..."), this), QStringLiteral("BtSuivant"));
    btSuivant_->setGeometry(248, 232, 124, 25);
    btSuivant_->setFont(Police(Tnr, 19));
    CouleursBouton(btSuivant_, Noir, Argent);
    connect(btSuivant_, &QPushButton::clicked, this, [this] { partie_.BtSuivantClick(); });
}

void ZoneJeu::CreerGrille() {
    panelMots_ = Panneau(this, QStringLiteral("PanelMots"), QRect(16, 208, 201, 233), QFrame::Box,
                         1, Bordeaux);
    for (int k = 1; k <= lexoba::NbLignes; ++k) {
        labMots_[k] = Libelle<Etiquette>(panelMots_, QStringLiteral("LabMot%1").arg(k), QString(),
                                         {16, 24 + 40 * (k - 1)}, Police(Tnr, 19), Jaune);
        connect(labMots_[k], &Etiquette::doubleClic, this,
                [this, k] { partie_.LabMotDblClick(k); });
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

void ZoneJeu::CreerScores() {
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

void ZoneJeu::CreerSablier() {
    panelFilm_ = Panneau(this, QStringLiteral("PanelFilm"), QRect(248, 256, 124, 185),
                         QFrame::Panel | QFrame::Sunken, 1, Argent);
    imaSablier_ = Nomme(new Sablier(panelFilm_), QStringLiteral("ImaSablier"));
    imaSablier_->move(1, 1);
    imaSablier_->setEnabled(false);
    imaSablier_->setToolTip(QStringLiteral(
        "Double-cliquez sur le sablier, ou appuyez sur Ctrl+Entrée, pour finir votre tour"));
    connect(imaSablier_, &Sablier::doubleClic, this, [this] { partie_.ImaSablierDblClick(); });
    // Over the upper bulb, created after the hourglass so that it lies above it; it takes its
    // own clicks, so a double-click on the number does not reach the hourglass.
    labTempo_ = Libelle<Etiquette>(panelFilm_, QStringLiteral("LabTempo"), QStringLiteral("0"),
                                   {54, 30}, Police(Tnr, 24, false, true), Rouge);
}

void ZoneJeu::CreerDureeReflexion() {
    Libelle(this, QStringLiteral("Label6"), QStringLiteral("Temps de réflexion"), {432, 360},
            Police(Tnr, 19, true, true), Marine);
    dureeReflexion_ = Nomme(new BarreDuree(Qt::Horizontal, this), QStringLiteral("DureeReflexion"));
    dureeReflexion_->setGeometry(432, 392, 153, 33);
    dureeReflexion_->setRange(lexoba::DureeMin, lexoba::DureeMax);
    dureeReflexion_->setValue(lexoba::DureeMin);
    dureeReflexion_->setSingleStep(lexoba::PasDuree);
    dureeReflexion_->setPageStep(lexoba::PasDuree);
    dureeReflexion_->setTickPosition(QSlider::TicksBelow);
    dureeReflexion_->setTickInterval(lexoba::PasDuree);
    dureeReflexion_->setToolTip(QStringLiteral("Durée de réflexion..."));
    dureeReflexion_->setAccessibleName(QStringLiteral("Temps de réflexion"));
    // Raised only by the user: positions set from the game's state are set under a blocker.
    connect(dureeReflexion_, &QSlider::valueChanged, this,
            [this](int position) { partie_.DureeReflexionChange(position); });
    const struct {
        const char* nom;
        QString texte;
        int x;
    } reperes[] = {{"Label3", QString::number(lexoba::DureeMin), 440},
                   {"Label5", QString::number(lexoba::DureeMilieu), 496},
                   {"Label4", QString::number(lexoba::DureeMax) + QStringLiteral(" sec."), 560}};
    for (const auto& r : reperes)
        Libelle(this, QString::fromLatin1(r.nom), r.texte, {r.x, 424}, Police(Tnr, 16, true),
                Blanc);
}

void ZoneJeu::PrendreLettre(int i) { partie_.LettreClick(i); }

void ZoneJeu::RendreLettre() { partie_.LabCompositionDblClick(); }

void ZoneJeu::Valider() { btValidation_->click(); }

void ZoneJeu::AuSuivant() { btSuivant_->click(); }

void ZoneJeu::FinirTour() { partie_.ImaSablierDblClick(); }

void ZoneJeu::ChangerDuree(int sens) {
    if (partie_.Etat().Actives().DureeReflexion)
        dureeReflexion_->triggerAction(sens > 0 ? QAbstractSlider::SliderSingleStepAdd
                                                : QAbstractSlider::SliderSingleStepSub);
}

void ZoneJeu::ColorerDureeReflexion() {
    // Navy behind the bar, light tick marks on it.
    QPalette fond = dureeReflexion_->palette();
    fond.setColor(QPalette::Window, Marine);
    fond.setColor(QPalette::WindowText, Blanc);
    fond.setColor(QPalette::Text, Blanc);
    dureeReflexion_->setPalette(fond);
    dureeReflexion_->setAutoFillBackground(true);
}

void ZoneJeu::Montrer(const lexoba::EtatPartie& e) {
    MontrerPlateau(e);
    MontrerComposition(e);
    for (int k = 1; k <= lexoba::NbLignes; ++k) MontrerLigne(k, e);
    MontrerJoueurs({true, true, true, true, true}, e);
    MontrerSecondes(0, e.ImageSablier, e.TempsReflexion);  // "0" until the first tick
    MontrerDuree(e.DureeReflexion);
    MontrerCommandes(e);
}

namespace {

// What each event changes in the area; the rest stays as it is.
struct Suivi {
    ZoneJeu& zone;
    const lexoba::EtatPartie& e;

    void operator()(const lexoba::ev::LettreRevelee& x) const { zone.MontrerLettre(x.position, e); }
    void operator()(const lexoba::ev::LettrePrise& x) const {
        zone.MontrerLettre(x.position, e);
        zone.MontrerComposition(e);
    }
    void operator()(const lexoba::ev::LettreRendue& x) const {
        if (x.position > 0) zone.MontrerLettre(x.position, e);
        zone.MontrerComposition(e);
    }
    void operator()(const lexoba::ev::MotAccepte& x) const {
        zone.MontrerComposition(e);
        zone.MontrerLigne(x.ligne, e);
        zone.MontrerSuperBonus(e);
    }
    // The refused word's letters are back on the board.
    void operator()(const lexoba::ev::MotRefuse&) const {
        zone.MontrerPlateau(e);
        zone.MontrerComposition(e);
    }
    void operator()(const lexoba::ev::MotRepris& x) const {
        zone.MontrerComposition(e);
        zone.MontrerLigne(x.ligne, e);
    }
    void operator()(const lexoba::ev::MotOrdy&) const {
        zone.MontrerPlateau(e);
        zone.MontrerComposition(e);
    }
    void operator()(const lexoba::ev::PlateauEfface&) const {
        zone.MontrerPlateau(e);
        zone.MontrerComposition(e);
        for (int k = 1; k <= lexoba::NbLignes; ++k) zone.MontrerLigne(k, e);
    }
    void operator()(const lexoba::ev::LettresTirees&) const { zone.MontrerPlateau(e); }
    void operator()(const lexoba::ev::Joueurs& x) const { zone.MontrerJoueurs(x, e); }
    void operator()(const lexoba::ev::Secondes& x) const {
        zone.MontrerSecondes(x.secondes, x.image, x.duree);
    }
    void operator()(const lexoba::ev::DureeChangee& x) const { zone.MontrerDuree(x.duree); }
    // Nothing of the area: said, or shown elsewhere.
    template <class Autre>
    void operator()(const Autre&) const {}
};

}  // namespace

void ZoneJeu::Suivre(const lexoba::Evenement& evenement, const lexoba::EtatPartie& e) {
    std::visit(Suivi{*this, e}, evenement);
}

void ZoneJeu::MontrerLettre(int i, const lexoba::EtatPartie& e) {
    lettres_[i]->setText(DepuisWindows1252(e.Lettres[i]));
    lettres_[i]->setVisible(e.LettreVisible[i]);
}

void ZoneJeu::MontrerPlateau(const lexoba::EtatPartie& e) {
    for (int i = 1; i <= lexoba::NbLettres; ++i) MontrerLettre(i, e);
    MontrerSuperBonus(e);
}

void ZoneJeu::MontrerSuperBonus(const lexoba::EtatPartie& e) { labSuper_->setVisible(e.LabSuper); }

void ZoneJeu::MontrerComposition(const lexoba::EtatPartie& e) {
    Ajuster(labComposition_, DepuisWindows1252(e.LabComposition));
}

void ZoneJeu::MontrerLigne(int k, const lexoba::EtatPartie& e) {
    Ajuster(labMots_[k], DepuisWindows1252(e.LabMot[k]));
    labBonus_[k]->setVisible(e.LabBonus[k]);
}

void ZoneJeu::MontrerJoueurs(const lexoba::ev::Joueurs& x, const lexoba::EtatPartie& e) {
    const double k = echelle_.K();
    // A name, fitted to its room, and the names screen readers give it and its total.
    auto nom = [&](QLabel* l, QLineEdit* total, int joueur, const std::string& n) {
        AjusterNom(l, DepuisWindows1252(n), k, PoliceNom(), LargeurNom);
        l->setAccessibleName(DepuisWindows1252(n));
        total->setAccessibleName(QString::fromStdString(lexoba::NomTotal(joueur, n)));
    };
    if (x.nom1) nom(nomJoueur1_, totalJoueur1_, 1, e.NomJoueur1);
    if (x.nom2) nom(nomJoueur2_, totalJoueur2_, 2, e.NomJoueur2);
    if (x.actif) {
        AjusterNom(joueurActif_, DepuisWindows1252(e.JoueurActif), k, PoliceJoueurActif(),
                   LargeurJoueurActif);
        joueurActif_->setAccessibleName(DepuisWindows1252(e.JoueurActif));
    }
    if (x.total1) totalJoueur1_->setText(QString::number(e.TotalJoueur1));
    if (x.total2) totalJoueur2_->setText(QString::number(e.TotalJoueur2));
}

void ZoneJeu::AjusterNoms() {
    const lexoba::EtatPartie& e = partie_.Etat();
    const double k = echelle_.K();
    AjusterNom(joueurActif_, DepuisWindows1252(e.JoueurActif), k, PoliceJoueurActif(),
               LargeurJoueurActif);
    AjusterNom(nomJoueur1_, DepuisWindows1252(e.NomJoueur1), k, PoliceNom(), LargeurNom);
    AjusterNom(nomJoueur2_, DepuisWindows1252(e.NomJoueur2), k, PoliceNom(), LargeurNom);
}

void ZoneJeu::MontrerSecondes(int secondes, int image, int duree) {
    Ajuster(labTempo_, QString::number(secondes));
    imaSablier_->MontrerImage(image);
    imaSablier_->MontrerTemps(secondes, duree);
}

void ZoneJeu::MontrerDuree(int duree) {
    const QSignalBlocker bloque(dureeReflexion_);
    dureeReflexion_->setValue(duree);
}

void ZoneJeu::MontrerCommandes(const lexoba::EtatPartie& e) {
    // The letter board, the composition and the grid look the same in every phase, and the game
    // takes their clicks only in a phase that enables them: they stay enabled, so that a phase
    // change does not tell screen readers of every letter and word (Orca falls silent behind
    // such a burst). Only the controls the player sees greyed change.
    btValidation_->setEnabled(e.Actives().BtValidation);
    btSuivant_->setEnabled(e.Actives().BtSuivant);
    imaSablier_->setEnabled(e.Actives().ImaSablier);
    dureeReflexion_->setEnabled(e.Actives().DureeReflexion);
}

}  // namespace lexoba::ui
