// A seeded random player against the real window: clicks, double-clicks, toolbar commands,
// answers to every box and dialog, and pauses, with fast timers, so that its events fall inside
// the nested loops (the draw, the computer's move, the modal windows). After every event the turn
// invariant, the totals, the grid and the controls are checked; at the end it quits through
// "Quitter" and the written dictionary must hold exactly the words the editor left.
//
// LEXOBA_SINGE_EVENEMENTS sets the number of events, LEXOBA_SINGE_GRAINE another seed (1998 by
// default, so that every run of the test command plays the same game).

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <random>
#include <sstream>

#include "game/Hasard.h"
#include "tests/support/Composition.h"
#include "tests/support/EcartEtats.h"
#include "tests/support/FenetreEssai.h"
#include "tests/support/Modales.h"
#include "ui/apparence/TexteWindows1252.h"

using namespace lexoba::essai;

namespace {

int Entier(const char* variable, int defaut) {
    const char* v = std::getenv(variable);
    return v && *v ? static_cast<int>(std::strtoul(v, nullptr, 10)) : defaut;
}

class Chimpanze {
public:
    Chimpanze(FenetreEssai& f, unsigned graine, int evenements, std::vector<std::string> lignes)
        : f_(f), gen_(graine), graine_(graine), max_(evenements), lignes_(std::move(lignes)) {
        pouls_.setInterval(1);
        QObject::connect(&pouls_, &QTimer::timeout, [this] { Pulsation(); });
        pouls_.start();
        // A player who can no longer act means a loop that nothing ends: report it with the
        // seed and stop, rather than hang the test run.
        garde_.setInterval(20 * 1000);
        QObject::connect(&garde_, &QTimer::timeout, [this] {
            if (n_ != nGarde_ || Fini()) {
                nGarde_ = n_;
                return;
            }
            Echec("plus aucun evenement possible depuis 20 s");
            std::cerr << std::flush;
            std::abort();
        });
        garde_.start();
    }

    bool EnEchec() const { return echec_; }
    // Past the number of events: only safe answers to the windows that open, until the end.
    bool Fini() const { return n_ >= max_ || echec_; }
    const std::vector<std::string>& Lignes() const { return lignes_; }

    void Echec(const std::string& quoi) {
        if (echec_) return;
        echec_ = true;
        std::ostringstream t;
        t << "graine " << graine_ << " (LEXOBA_SINGE_GRAINE=" << graine_
          << " pour rejouer), evenement " << n_ << ": " << quoi << "\nderniers evenements:\n";
        for (const auto& e : journal_) t << "  " << e << "\n";
        ADD_FAILURE() << t.str();
    }

    // The checks after every event.
    void Verifier() {
        if (echec_) return;
        const lexoba::EtatPartie& e = f_.Jeu().Etat();
        if (const std::string ecart = EcartEtats(f_); !ecart.empty()) Echec("etats: " + ecart);
        if (e.Actives().Tempo) {
            if (const std::string ecart = EcartLettres(e); !ecart.empty()) Echec("tour: " + ecart);
        }
        for (int i = 1; i <= 15; ++i)
            if (Lettre(i)->isVisible() != e.LettreVisible[i])
                Echec("Lettre" + std::to_string(i) + " mal affichee");
        for (int k = 1; k <= 5; ++k)
            if (Mot(k)->text() != QString::fromLatin1(e.LabMot[k].c_str()))
                Echec("LabMot mal affiche");
        if (f_.fin) Echec("fin du programme sans Quitter");
        const bool coupOrdy = e.Actives().Tempo && e.TourOrdy();
        if (coupOrdy && !coupOrdy_) ++coupsOrdy_;
        coupOrdy_ = coupOrdy;

        // Totals only grow within a game; a new game shows the players dialog first.
        if (saisieNoms_->isVisible()) {
            base1_ = base2_ = 0;
            score_.reset();
        }
        if (e.TotalJoueur1 < base1_ || e.TotalJoueur2 < base2_)
            Echec("un total a baisse: " + std::to_string(e.TotalJoueur1) + "/" +
                  std::to_string(e.TotalJoueur2));
        base1_ = e.TotalJoueur1;
        base2_ = e.TotalJoueur2;
        // A shown score is credited once the box is closed.
        if (score_ && !boiteScore_) {
            const int total = score_->joueur == 1 ? e.TotalJoueur1 : e.TotalJoueur2;
            if (total != score_->avant + score_->points)
                Echec("score " + std::to_string(score_->points) + " mal credite au joueur " +
                      std::to_string(score_->joueur) + ": " + std::to_string(score_->avant) +
                      " -> " + std::to_string(total));
            score_.reset();
        }
        // The busy cursor only while a handler runs: the computer's move, a handler waiting under
        // a box, or one that this player's action started and that has not returned yet (its
        // nested loop, or the tail of a box's loop, may deliver this call).
        if (actions_ == 0 && !QApplication::activeModalWidget() &&
            !(e.Actives().Tempo && e.TourOrdy()) && QGuiApplication::overrideCursor())
            Echec("curseur sablier hors traitement");
    }

private:
    struct Score {
        int joueur, avant, points;
    };

    template <class W = QWidget>
    W* C(const char* nom) const {
        return f_.findChild<W*>(QString::fromLatin1(nom));
    }
    QWidget* Lettre(int i) const {
        return f_.findChild<QWidget*>(QStringLiteral("Lettre%1").arg(i));
    }
    QLabel* Mot(int k) const { return f_.findChild<QLabel*>(QStringLiteral("LabMot%1").arg(k)); }

    int Tirer(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen_); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(gen_) < p; }

    void Noter(const std::string& quoi) {
        journal_.push_back("#" + std::to_string(n_) + " " + quoi);
        if (journal_.size() > 40) journal_.pop_front();
    }

    // Acts from a posted call, as the answerer of the other tests does, so that a window opened
    // by an action gets its own events.
    void Pulsation() {
        if (occupe_) return;
        occupe_ = true;
        // The call is tied to the pulse timer, so that none outlives the monkey.
        QTimer::singleShot(0, &pouls_, [this] {
            occupe_ = false;
            // A pause holds back the clicks on the window, not the answer to a box that the
            // countdown opens meanwhile.
            if (pause_ && !QApplication::activeModalWidget()) return;
            Agir();
        });
    }

    void Agir() {
        Verifier();
        QWidget* m = QApplication::activeModalWidget();
        if (m && !m->isVisible()) return;
        if (m) {
            if (std::find(enCours_.begin(), enCours_.end(), m) != enCours_.end()) return;
            enCours_.push_back(m);
            const QPointer<QWidget> fenetre(m);
            if (!Fini() && Chance(0.25)) {
                // The player takes time over the answer: the countdown may end the turn
                // meanwhile, with its own box over this one.
                const int ms = 5 + Tirer(150);
                Noter("hesite " + std::to_string(ms) + " ms devant " +
                      m->objectName().toStdString());
                pause_ = true;
                QTest::qWait(ms);
                pause_ = false;
            }
            if (!fenetre || !fenetre->isVisible() || fenetre != QApplication::activeModalWidget()) {
                // Answered meanwhile? Nothing else may close it.
                if (fenetre && fenetre->isVisible())
                    Echec("fenetre modale recouverte et pas rendue");
            } else if (Fini())
                RepondreSagement(m);
            else
                RepondreModale(m);
            enCours_.erase(std::find(enCours_.begin(), enCours_.end(), m));
            // A closed window hands back to the code that opened it only once this call returns:
            // the next event's checks see where it went on.
            ++n_;
        } else if (!Fini()) {
            ++actions_;
            AgirFenetre();
            --actions_;
            ++n_;
            Verifier();
        }
    }

    // -----------------------------------------------------------------------------------------
    // The main window

    void AgirFenetre() {
        struct Action {
            double poids;
            void (Chimpanze::*faire)();
        };
        static const Action actions[] = {
            {20, &Chimpanze::ClicLettre},  {5, &Chimpanze::ComposerMot},
            {10, &Chimpanze::Valider},     {4, &Chimpanze::CorrigerCompo},
            {4, &Chimpanze::ReprendreMot}, {3, &Chimpanze::Sablier},
            {8, &Chimpanze::Suivant},      {0.7, &Chimpanze::Nouvelle},
            {2, &Chimpanze::Niveau},       {1, &Chimpanze::BasculerSon},
            {1, &Chimpanze::Statistiques}, {2, &Chimpanze::Editeur},
            {0.2, &Chimpanze::Aide},       {1, &Chimpanze::Entree},
            {6, &Chimpanze::Attendre},     {1, &Chimpanze::Duree},
            {0.5, &Chimpanze::ClicTempo},
        };
        double total = 0;
        for (const auto& a : actions) total += a.poids;
        double r = std::uniform_real_distribution<double>(0, total)(gen_);
        for (const auto& a : actions) {
            if ((r -= a.poids) < 0) {
                (this->*a.faire)();
                return;
            }
        }
    }

    void Clic(const char* nom) {
        Noter(std::string("clic ") + nom);
        QTest::mouseClick(C(nom), Qt::LeftButton);
    }
    void DoubleClic(QWidget* w, const std::string& nom) {
        Noter("double-clic " + nom);
        QTest::mouseDClick(w, Qt::LeftButton);
    }

    void ClicLettre() {
        const int i = 1 + Tirer(15);
        Noter("clic Lettre" + std::to_string(i));
        QTest::mouseClick(Lettre(i), Qt::LeftButton);
    }
    // The letters of a dictionary word that the board still shows, when there is one.
    void ComposerMot() {
        const auto& e = f_.Jeu().Etat();
        const auto& dico = f_.Jeu().Dico();
        std::array<int, 256> libres{};
        for (int i = 1; i <= 15; ++i)
            if (e.LettreVisible[i]) ++libres[static_cast<unsigned char>(e.Lettres[i][0])];
        const int nb = dico.NbMotsDico();
        if (nb == 0) return;
        const int depart = 1 + Tirer(nb);
        for (int j = 0; j < nb; ++j) {
            const std::string& m = dico.MotsDico(1 + (depart - 1 + j) % nb);
            if (m.size() < 3) continue;
            std::array<int, 256> n = libres;
            bool possible = true;
            for (char c : m) possible = possible && --n[static_cast<unsigned char>(c)] >= 0;
            if (!possible) continue;
            Noter("compose " + m);
            f_.Composer(m);
            return;
        }
        Noter("compose: aucun mot possible");
    }
    void Valider() { Clic("BtValidation"); }
    void CorrigerCompo() { DoubleClic(C("LabComposition"), "LabComposition"); }
    void ReprendreMot() {
        const int k = 1 + Tirer(5);
        DoubleClic(Mot(k), "LabMot" + std::to_string(k));
    }
    void Sablier() { DoubleClic(C("ImaSablier"), "ImaSablier"); }
    void ClicTempo() { DoubleClic(C("LabTempo"), "LabTempo"); }
    void Suivant() { Clic("BtSuivant"); }
    void Nouvelle() {
        // Every game at its own pace of the countdown.
        const int tempo = 2 + Tirer(7);
        f_.ReglerIntervalles(tempo, 1);
        // How often the computer's search lets events in: at every entry of the store, as a
        // slow machine would, or in blocks.
        const int bloc = std::array{1, 16, 256}[Tirer(3)];
        f_.Jeu().ReglerCadenceOrdy(bloc, std::chrono::microseconds(0));
        Noter("tempo " + std::to_string(tempo) + " ms, cadence de l'ordinateur " +
              std::to_string(bloc));
        Clic("BtNouvelle");
    }
    void Niveau() {
        const char* noms[] = {"BtFacile", "BtNormal", "BtDifficile"};
        Clic(noms[Tirer(3)]);
    }
    void BasculerSon() { Clic(C("BtSon")->isVisible() ? "BtSon" : "BtPasSon"); }
    void Statistiques() { Clic("BtScore"); }
    void Editeur() { Clic("BtAjout"); }
    void Aide() { Clic("BtAide"); }
    void Entree() {
        Noter("touche Entree");
        QTest::keyClick(&f_, Qt::Key_Return);
    }
    void Duree() {
        Noter("barre de duree");
        QTest::keyClick(C("DureeReflexion"), Chance(0.5) ? Qt::Key_PageUp : Qt::Key_PageDown);
    }
    // Time passes, a few ticks of the countdown, with no action meanwhile.
    void Attendre() {
        const int ms = 1 + Tirer(25);
        Noter("attente " + std::to_string(ms) + " ms");
        pause_ = true;
        QTest::qWait(ms);
        pause_ = false;
    }

    // -----------------------------------------------------------------------------------------
    // Modal windows

    QString TexteAuHasard(int longueurMax) {
        static const QString lettres =
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz   éèàçôÉ-1");
        if (Chance(0.1)) return QStringLiteral("ORDY");
        QString t;
        const int n = Tirer(longueurMax + 1);
        for (int i = 0; i < n; ++i) t += lettres[Tirer(static_cast<int>(lettres.size()))];
        return t;
    }

    void RepondreModale(QWidget* m) {
        if (auto* boite = qobject_cast<QMessageBox*>(m)) {
            NoterBoite(boite);
            const auto boutons = boite->buttons();
            auto* b = boutons.value(Tirer(static_cast<int>(boutons.size())));
            Noter("boite \"" + boite->text().left(40).toStdString() +
                  "\": " + b->text().toStdString());
            b->click();
        } else if (m == saisieNoms_) {
            SaisirNoms(m);
        } else if (m->objectName() == QLatin1String("Ajouter")) {
            Editer(m);
        } else {
            RepondreSagement(m);
        }
    }

    void RepondreSagement(QWidget* m) {
        if (auto* boite = qobject_cast<QMessageBox*>(m)) {
            NoterBoite(boite);
            Noter("boite \"" + boite->text().left(40).toStdString() + "\": reponse sage");
            if (!Repondre(m, QMessageBox::Ok)) Repondre(m, QMessageBox::No);
        } else if (m == saisieNoms_) {
            Noter("joueurs: Abandon");
            Cliquer(m, "BitBtn1");
        } else if (m->objectName() == QLatin1String("Ajouter")) {
            Noter("editeur: Annulation");
            Cliquer(m, "BtAnnulation");
        } else if (m->objectName() == QLatin1String("Apropos")) {
            Noter("a propos: OK");
            Cliquer(m, "BtOK");
        } else {
            Echec("fenetre modale inconnue " + m->objectName().toStdString());
            if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
        }
    }

    // Notes what a message box tells the checks: a score shown, an edit of the dictionary.
    void NoterBoite(QMessageBox* boite) {
        const QString t = boite->text();
        dernierMessage_ = t;
        if (t.startsWith(QStringLiteral("Le mot n'est pas")) && boite != boiteVue_) ++questions_;
        boiteVue_ = boite;
        if (!t.startsWith(QStringLiteral("Score réalisé: ")) || boite == boiteScore_) return;
        boiteScore_ = boite;
        // The turn ended under another window (a box, the editor, the statistics).
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != boite && w->isVisible() && w->isModal()) {
                ++sousUneFenetre_;
                break;
            }
        const auto& e = f_.Jeu().Etat();
        const unsigned long tour = f_.Jeu().Tour();
        if (std::find(toursNotes_.begin(), toursNotes_.end(), tour) != toursNotes_.end())
            Echec("le meme tour est score deux fois");
        toursNotes_.push_back(tour);
        const int points = t.mid(15).toInt();
        if (points != f_.Jeu().Etat().CalculScore()) Echec("score affiche different de la grille");
        score_ = Score{e.NumJoueurActif, e.NumJoueurActif == 1 ? e.TotalJoueur1 : e.TotalJoueur2,
                       points};
    }

    void SaisirNoms(QWidget* m) {
        auto* j1 = m->findChild<QLineEdit*>(QStringLiteral("SaisieJ1"));
        auto* j2 = m->findChild<QLineEdit*>(QStringLiteral("SaisieJ2"));
        switch (Tirer(9)) {
            case 8: {
                // A valid game against the computer.
                j1->setText(QStringLiteral("JOUEUR%1").arg(Tirer(3)));
                auto* seul = m->findChild<QCheckBox*>(QStringLiteral("CheckSeul"));
                if (!seul->isChecked()) seul->click();
                Noter("contre ORDY: OK");
                Cliquer(m, "BtOK");
                if (!m->isVisible()) ++parties_;
                break;
            }
            case 0:
            case 1: {
                const QString t = TexteAuHasard(8);
                Noter("joueur 1: " + t.toStdString());
                if (Chance(0.7)) j1->clear();
                Taper(j1, t);
                break;
            }
            case 2: {
                const QString t = TexteAuHasard(8);
                Noter("joueur 2: " + t.toStdString());
                if (Chance(0.7)) j2->clear();
                Taper(j2, t);
                break;
            }
            case 3:
                Noter("Seul contre l'Ordinateur");
                Cliquer(m, "CheckSeul");
                break;
            case 4: {
                auto* points = m->findChild<QComboBox*>(QStringLiteral("ComboPoints"));
                const int i = Tirer(points->count());
                Noter("points " + points->itemText(i).toStdString());
                points->setCurrentIndex(i);
                break;
            }
            case 5:
                Noter("joueurs: Abandon");
                Cliquer(m, "BitBtn1");
                ++parties_;
                break;
            default:
                Noter("joueurs: OK");
                Cliquer(m, "BtOK");
                if (!m->isVisible()) ++parties_;
                break;
        }
    }

    void Editer(QWidget* m) {
        auto* ajout = m->findChild<QLineEdit*>(QStringLiteral("Saisie_Ajout"));
        auto* sup = m->findChild<QLineEdit*>(QStringLiteral("Saisie_Sup"));
        const auto& e = f_.Jeu().Etat();
        switch (Tirer(9)) {
            case 0:
            case 1: {
                // A random word, or the one on the board.
                QString t = TexteAuHasard(7);
                if (Chance(0.5)) {
                    t = QString::fromLatin1(e.LabComposition.c_str());
                    for (int k = 1; k <= 5 && t.isEmpty(); ++k)
                        t = QString::fromLatin1(e.LabMot[k].c_str());
                }
                Noter("ajouter: " + t.toStdString());
                ajout->clear();
                Taper(ajout, t);
                if (Chance(0.7)) sup->clear();
                break;
            }
            case 2: {
                // A word of the dictionary, a word just added, or one that is not there.
                QString t = TexteAuHasard(5);
                if (!lignes_.empty() && Chance(0.8)) {
                    const std::string& l = Chance(0.5) || ajoutes_.empty()
                                               ? lignes_[Tirer(static_cast<int>(lignes_.size()))]
                                               : ajoutes_[Tirer(static_cast<int>(ajoutes_.size()))];
                    t = QString::fromLatin1(l.substr(0, l.rfind(';')).c_str());
                }
                Noter("enlever: " + t.toStdString());
                sup->setText(t);
                if (Chance(0.7)) ajout->clear();
                break;
            }
            case 3: {
                const char* niveaux[] = {"Facile", "Normal", "Difficile"};
                const char* n = niveaux[Tirer(3)];
                Noter(std::string("niveau du mot ") + n);
                Cliquer(m, n);
                break;
            }
            case 4:
                Noter("editeur: Annulation");
                Cliquer(m, "BtAnnulation");
                break;
            case 5:
                Noter("editeur: Echap");
                QTest::keyClick(m, Qt::Key_Escape);
                break;
            default: {
                const std::string motAjout = lexoba::ui::VersWindows1252(ajout->text());
                const std::string motSup = lexoba::ui::VersWindows1252(sup->text());
                const auto* groupe = m->findChild<QRadioButton*>(QStringLiteral("Facile"))->group();
                const int niveau = groupe->checkedId() + 1;
                Noter("editeur: Validation (" + motAjout + " / " + motSup + ")");
                dernierMessage_.clear();
                Cliquer(m, "BtValidation");
                // The editor's answer tells what became of the store.
                if (dernierMessage_.contains(QStringLiteral("a été ajouté"))) {
                    lignes_.push_back(motAjout + ";" + std::to_string(niveau));
                    ajoutes_.push_back(lignes_.back());
                    ++ajouts_;
                } else if (dernierMessage_.contains(QStringLiteral("a été enlevé"))) {
                    auto it = std::find_if(
                        lignes_.begin(), lignes_.end(),
                        [&](const std::string& l) { return l.substr(0, l.rfind(';')) == motSup; });
                    if (it == lignes_.end())
                        Echec("enleve un mot absent: " + motSup);
                    else
                        lignes_.erase(it);
                    ++retraits_;
                }
                break;
            }
        }
    }

    FenetreEssai& f_;
    QWidget* saisieNoms_ = f_.findChild<QWidget*>(QStringLiteral("SaisieNoms"));
    std::mt19937 gen_;
    unsigned graine_;
    int max_;
    int n_ = 0;
    std::vector<std::string> lignes_;   // the dictionary file as it must be written
    std::vector<std::string> ajoutes_;  // lines added, to remove some again
    QTimer pouls_;
    QTimer garde_;
    int nGarde_ = -1;
    bool occupe_ = false;
    bool pause_ = false;
    int actions_ = 0;  // actions on the main window whose handlers are still running
    bool echec_ = false;
    std::vector<QWidget*> enCours_;
    std::deque<std::string> journal_;
    QString dernierMessage_;
    int base1_ = 0, base2_ = 0;
    std::optional<Score> score_;
    QPointer<QMessageBox> boiteScore_;
    std::vector<unsigned long> toursNotes_;
    int parties_ = 0, ajouts_ = 0, retraits_ = 0;
    int coupsOrdy_ = 0, questions_ = 0, sousUneFenetre_ = 0;
    bool coupOrdy_ = false;
    QPointer<QMessageBox> boiteVue_;

public:
    std::string Bilan() const {
        return std::to_string(n_) + " evenements, " + std::to_string(parties_) + " parties, " +
               std::to_string(toursNotes_.size()) + " tours scores dont " +
               std::to_string(sousUneFenetre_) + " sous une autre fenetre, " +
               std::to_string(coupsOrdy_) + " coups d'ORDY, " + std::to_string(questions_) +
               " questions, " + std::to_string(ajouts_) + " mots ajoutes, " +
               std::to_string(retraits_) + " enleves";
    }
};

TEST(Singe, JoueurAuHasardContreLaVraieFenetre) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("DICO.TXT"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(LEXOBA_DATA_DIR "/DICO.TXT"), chemin));
    QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner);
    QByteArray initial;
    {
        QFile fichier(chemin);
        ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
        initial = fichier.readAll();
    }
    std::vector<std::string> lignes;
    std::string relu;
    for (const QByteArray& l : initial.split('\n')) {
        if (l.isEmpty()) continue;
        lignes.push_back(l.chopped(1).toStdString());  // without "\r"
        relu += lignes.back() + "\r\n";
    }
    ASSERT_EQ(relu, initial.toStdString());  // the file is what the store will write back

    const unsigned graine = static_cast<unsigned>(Entier("LEXOBA_SINGE_GRAINE", 1998));
    const int evenements = Entier("LEXOBA_SINGE_EVENEMENTS", 4000);
    std::cout << "[ singe    ] graine " << graine << ", " << evenements << " evenements"
              << std::endl;
    RecordProperty("graine", static_cast<int>(graine));

    lexoba::HasardGraine hasard(graine);
    FenetreEssai f(chemin.toStdString(), &hasard);
    f.ReglerIntervalles(4, 1);
    f.resize(1024, 768);
    f.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.Jeu().Dico().NbMotsDico() > 0; }));

    QElapsedTimer chrono;
    chrono.start();
    Chimpanze singe(f, graine, evenements, lignes);
    ASSERT_TRUE(QTest::qWaitFor([&] { return singe.Fini(); }, 600 * 1000));

    // The end: nothing left open, no nested loop running, then "Quitter".
    auto calme = [&] {
        return !QApplication::activeModalWidget() && f.Jeu().Etat().Actives().Panel &&
               !f.Jeu().Etat().Actives().TempoAff;
    };
    ASSERT_TRUE(QTest::qWaitFor(calme, 60 * 1000)) << "graine " << graine;
    singe.Verifier();
    QTest::mouseClick(f.findChild<QWidget*>(QStringLiteral("BtQuitter")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return f.fin.has_value() && !QApplication::activeModalWidget();
    })) << "graine "
        << graine;
    EXPECT_EQ(f.fin, 0);

    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray ecrit = fichier.readAll();
    std::string attendu;
    for (const auto& l : singe.Lignes()) attendu += l + "\r\n";
    EXPECT_TRUE(ecrit.toStdString() == attendu)
        << "graine " << graine << ": le dictionnaire ecrit differe (" << ecrit.count('\n')
        << " lignes, " << singe.Lignes().size() << " attendues)";
    std::cout << "[ singe    ] " << singe.Bilan() << ", " << chrono.elapsed() << " ms" << std::endl;
    EXPECT_FALSE(singe.EnEchec());
}

}  // namespace
