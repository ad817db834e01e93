// The nested loops of the real window: modal boxes and dialogs left open while the countdown
// runs out, the computer's move and the draw under a hail of clicks, a new game in the middle of
// a turn. After each, the turn must have been scored once, the board cleared, no letter lost or
// doubled, and the next turn must play as usual.

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/Hasard.h"
#include "tests/support/Composition.h"
#include "tests/support/EcartEtats.h"
#include "tests/support/FenetreEssai.h"
#include "tests/support/Modales.h"

using namespace lexoba::essai;
using namespace std::chrono_literals;

namespace {

constexpr int TempoRapide = 5;  // ms per countdown tick when time is to run out

const QString ScoreRealise = QStringLiteral("Score réalisé: ");

class Boucles : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    lexoba::HasardGraine hasard{11};
    std::unique_ptr<FenetreEssai> f;
    Modales rep;
    // Tried first for every modal window: nullopt leaves it to the usual answers, true means it
    // was answered, false leaves it open until the next poll.
    std::function<std::optional<bool>(QWidget*)> special;
    bool seulContreOrdy = false;
    int editeurs = 0;  // dictionary editors closed by the usual answer

    QString CheminDico() const { return dossier.filePath(QStringLiteral("DICO.TXT")); }

    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        QFile fichier(CheminDico());
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write("CHAT;1\r\nMAISON;1\r\nTRAIN;2\r\nABRICOTIER;3\r\n");
        fichier.close();
        rep.traiter = [this](QWidget* w) { return Repondre(w); };
    }

    void TearDown() override {
        f.reset();
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    }

    // The usual answers: OK, "Non" to the question, Abandon to the players dialog (or the
    // solo game against the computer), Annulation in the editor, OK in the about box.
    bool Repondre(QWidget* w) {
        if (special) {
            if (const auto r = special(w)) return *r;
        }
        if (lexoba::essai::Repondre(w, QMessageBox::Ok) ||
            lexoba::essai::Repondre(w, QMessageBox::No))
            return true;
        const QString nom = w->objectName();
        if (nom == QLatin1String("SaisieNoms")) {
            if (seulContreOrdy) {
                w->findChild<QLineEdit*>(QStringLiteral("SaisieJ1"))
                    ->setText(QStringLiteral("ALICE"));
                Cliquer(w, "CheckSeul");
                Cliquer(w, "BtOK");
            } else {
                Cliquer(w, "BitBtn1");
            }
        } else if (nom == QLatin1String("Ajouter")) {
            ++editeurs;
            Cliquer(w, "BtAnnulation");
        } else if (nom == QLatin1String("Apropos")) {
            Cliquer(w, "BtOK");
        }
        return true;
    }

    void Demarrer(const QString& dico = QString()) {
        if (!dico.isEmpty()) {
            QFile::remove(CheminDico());
            ASSERT_TRUE(QFile::copy(dico, CheminDico()));
        }
        f = DemarrerFenetre(CheminDico(), &hasard);
    }

    const lexoba::EtatPartie& Etat() const { return f->Jeu().Etat(); }
    lexoba::EtatPartie& EtatModifiable() { return f->Jeu().EtatPourTests(); }

    QWidget* C(const char* nom) const {
        QWidget* w = f->findChild<QWidget*>(QString::fromLatin1(nom));
        EXPECT_NE(w, nullptr) << nom;
        return w;
    }
    QWidget* Lettre(int i) const {
        return f->findChild<QWidget*>(QStringLiteral("Lettre%1").arg(i));
    }
    void Clic(const char* nom) { QTest::mouseClick(C(nom), Qt::LeftButton); }
    void Vite() { f->ReglerIntervalles(TempoRapide, 1); }
    void Lent() { f->ReglerIntervalles(TempoArrete, 1); }
    int Total(int joueur) const { return joueur == 1 ? Etat().TotalJoueur1 : Etat().TotalJoueur2; }

    // The word of the letters at these positions; made a dictionary word or not one.
    std::string Mot(std::initializer_list<int> positions, bool dansLeDico) {
        std::string mot;
        for (int i : positions) mot += Etat().Lettres[i];
        auto& dico = f->Jeu().Dico();
        if (dansLeDico && !dico.ChercheMot(mot)) dico.AjoutMot(mot, 1);
        while (!dansLeDico && dico.ChercheMot(mot)) dico.SupMot(dico.ChercheMot(mot));
        return mot;
    }
    void ClicLettres(std::initializer_list<int> positions) {
        for (int i : positions) QTest::mouseClick(Lettre(i), Qt::LeftButton);
    }

    // Starts a game and returns once its first draw is over, the countdown stopped in effect.
    void NouvellePartie() {
        Clic("BtNouvelle");
        ASSERT_TRUE(Etat().Actives().Tempo);
        for (int i = 1; i <= 15; ++i) ASSERT_TRUE(Lettre(i)->isVisible()) << i;
    }

    // Validates the word of positions 1, 2, 3 as the first word of the grid.
    void PremierMot() {
        const std::string mot = Mot({1, 2, 3}, true);
        ClicLettres({1, 2, 3});
        Clic("BtValidation");
        ASSERT_EQ(Etat().LabMot[1], mot);
    }

    // What must hold once a turn has ended: scored once with `score` for `joueur`, whose total
    // went from `avant` to `avant + score`; the board clear; the cursor back to normal.
    void TourTermine(int joueur, int avant, int score) {
        EXPECT_EQ(rep.Compter(ScoreRealise), 1);
        EXPECT_EQ(rep.Compter(ScoreRealise + QString::number(score)), 1)
            << (rep.messages.empty() ? std::string() : rep.messages.back().toStdString());
        EXPECT_EQ(Total(joueur), avant + score);
        EXPECT_FALSE(Etat().Actives().Tempo);
        EXPECT_FALSE(Etat().PauseChrono);
        EXPECT_EQ(EcartEtats(*f), "");
        for (int i = 1; i <= 15; ++i) EXPECT_FALSE(Lettre(i)->isVisible()) << i;
        EXPECT_FALSE(C("LabSuper")->isVisible());
        EXPECT_EQ(Etat().LabComposition, "");
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(Etat().LabMot[k], "") << k;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }

    // The next turn as a human plays it: "Au Suivant...", a word validated, the hourglass
    // double-clicked; scored once with that word.
    void TourSuivantNormal() {
        ASSERT_TRUE(C("BtSuivant")->isEnabled());
        rep.messages.clear();
        special = nullptr;
        Lent();
        const int joueur = Etat().NumJoueurActif;
        const int avant = Total(joueur);
        Clic("BtSuivant");
        ASSERT_TRUE(Etat().Actives().Tempo);
        EXPECT_EQ(EcartEtats(*f), "");
        EXPECT_EQ(EcartLettres(Etat()), "");
        PremierMot();
        EXPECT_EQ(EcartLettres(Etat()), "");
        EXPECT_FALSE(C("LabSuper")->isVisible());
        Vite();
        ASSERT_TRUE(QTest::qWaitFor([&] { return C("ImaSablier")->isEnabled(); }));
        QTest::mouseDClick(C("ImaSablier"), Qt::LeftButton);
        TourTermine(joueur, avant, 3);
    }
};

// A modal window is open when the countdown reaches 0: the turn ends under it, and whatever the
// window's handler does next must leave the cleared board alone.
TEST_F(Boucles, LeTempsSEcouleSousUneFenetreModale) {
    struct Cas {
        const char* nom;
        // Sets up the board, then opens the window (returns once it is closed).
        std::function<void()> ouvrir;
        // The window that stays open until the turn has ended.
        std::function<bool(QWidget*)> cible;
        // Closes it once the turn has ended.
        std::function<void(QWidget*)> fermer;
        // Messages that must not show.
        std::vector<QString> absents;
        bool sansEditeur = false;  // the dictionary editor must not open
        bool aZero = false;        // the count stands paused at 0, as the tick before left it
    };
    auto texte = [](const QString& t) {
        return [t](QWidget* w) {
            auto* b = qobject_cast<QMessageBox*>(w);
            return b && b->text().startsWith(t);
        };
    };
    auto nomme = [](const char* nom) {
        return [nom](QWidget* w) { return w->objectName() == QLatin1String(nom); };
    };
    auto ok = [](QWidget* w) { lexoba::essai::Repondre(w, QMessageBox::Ok); };
    std::string compose;  // the word composed by a case, for the editor's answer
    auto ajouterCompose = [&](QWidget* w) {
        w->findChild<QLineEdit*>(QStringLiteral("Saisie_Ajout"))
            ->setText(QString::fromStdString(compose));
        Cliquer(w, "BtValidation");
    };
    const QString question =
        QStringLiteral("Le mot n'est pas dans le dictionnaire !\nSouhaitez-vous l'ajouter ?");
    const QString pasAjoute = QStringLiteral("Vous n'avez pas ajouter le mot au dictionnaire !");

    const Cas cas[] = {
        {"moins de trois lettres",
         [&] {
             PremierMot();
             ClicLettres({4, 5});
             Clic("BtValidation");
         },
         texte(QStringLiteral("Le mot doit comporter au moins 3 lettres !")),
         ok,
         {}},
        {"grille complete",
         [&] {
             PremierMot();
             for (auto positions : {std::initializer_list<int>{4, 5, 6}, {7, 8, 9}, {10, 11, 12}}) {
                 Mot(positions, true);
                 ClicLettres(positions);
                 Clic("BtValidation");
             }
             EtatModifiable().LabMot[5] = "XYZ";  // a fifth word, which fifteen letters cannot give
             Mot({13, 14, 15}, true);
             ClicLettres({13, 14, 15});
             Clic("BtValidation");
         },
         texte(QStringLiteral("La grille de mots est complète !")),
         ok,
         {}},
        {"statistiques",
         [&] {
             PremierMot();
             Clic("BtScore");
         },
         texte(QStringLiteral("Nombre de parties jouées")),
         ok,
         {}},
        {"editeur ouvert depuis la barre",
         [&] {
             PremierMot();
             compose = "ZOZOTE";
             Clic("BtAjout");
             EXPECT_NE(f->Jeu().Dico().ChercheMot("ZOZOTE"), 0);  // added after the turn's end
         },
         nomme("Ajouter"),
         ajouterCompose,
         {}},
        {"question, le compte a zero pendant la pause",
         [&] {
             PremierMot();
             compose = Mot({4, 5, 6}, false);
             ClicLettres({4, 5, 6});
             Clic("BtValidation");
         },
         texte(QStringLiteral("Le mot n'est pas")),
         [](QWidget* w) { lexoba::essai::Repondre(w, QMessageBox::Yes); },
         {pasAjoute},
         true,
         true},
        {"editeur ouvert par la validation, le compte a zero pendant la pause",
         [&] {
             PremierMot();
             compose = Mot({4, 5, 6}, false);
             ClicLettres({4, 5, 6});
             special = [&, suite = special](QWidget* w) -> std::optional<bool> {
                 if (texte(QStringLiteral("Le mot n'est pas"))(w))
                     return lexoba::essai::Repondre(w, QMessageBox::Yes);
                 return suite(w);
             };
             Clic("BtValidation");
             // Added to the dictionary, not to the grid of a turn that is over.
             EXPECT_NE(f->Jeu().Dico().ChercheMot(compose), 0);
         },
         nomme("Ajouter"),
         ajouterCompose,
         {pasAjoute},
         false,
         true},
    };

    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Demarrer();
        NouvellePartie();
        const unsigned long tour = f->Jeu().Tour();
        std::optional<int> attendu;
        bool sousLaFenetre = false;  // the turn ended while the window was open
        special = [&](QWidget* w) -> std::optional<bool> {
            if (!c.cible(w)) return std::nullopt;
            if (f->Jeu().Tour() == tour) {
                if (!attendu) {
                    attendu = f->Jeu().Etat().CalculScore();
                    if (c.aZero) EtatModifiable().TempsRestant = 0;
                    Vite();
                }
                return false;
            }
            sousLaFenetre = true;
            c.fermer(w);
            return true;
        };
        c.ouvrir();
        EXPECT_TRUE(sousLaFenetre);
        ASSERT_TRUE(attendu.has_value());
        TourTermine(1, 0, *attendu);
        for (const QString& m : c.absents) EXPECT_EQ(rep.Compter(m), 0) << m.toStdString();
        if (c.sansEditeur) {
            EXPECT_EQ(editeurs, 0);
        }
        TourSuivantNormal();
        f.reset();
        rep.messages.clear();
        special = nullptr;
        editeurs = 0;
    }
}

// The question and the editor it opens stop the count; it resumes once they are dealt with.
TEST_F(Boucles, LaQuestionEtLEditeurSuspendentLeDecompte) {
    for (const bool ajouter : {false, true}) {
        SCOPED_TRACE(ajouter ? "mot ajoute" : "Non");
        Demarrer();
        NouvellePartie();
        PremierMot();
        const std::string mot = Mot({4, 5, 6, 7}, false);
        ClicLettres({4, 5, 6, 7});
        Vite();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Etat().TempsRestant < 55; }));
        std::optional<int> arret;
        bool edite = false;
        auto arreteDepuis = [&](QWidget* w) {
            // The count stands still through ten ticks while the window is open.
            if (!arret) arret = Etat().TempsRestant;
            QTest::qWait(10 * TempoRapide);
            EXPECT_EQ(Etat().TempsRestant, *arret) << w->objectName().toStdString();
            EXPECT_TRUE(Etat().PauseChrono);
            EXPECT_TRUE(Etat().Actives().Tempo);
        };
        special = [&](QWidget* w) -> std::optional<bool> {
            auto* b = qobject_cast<QMessageBox*>(w);
            if (b && b->text().startsWith(QStringLiteral("Le mot n'est pas"))) {
                arreteDepuis(w);
                return lexoba::essai::Repondre(w, ajouter ? QMessageBox::Yes : QMessageBox::No);
            }
            if (w->objectName() == QLatin1String("Ajouter")) {
                arreteDepuis(w);
                edite = true;
                w->findChild<QLineEdit*>(QStringLiteral("Saisie_Ajout"))
                    ->setText(QString::fromStdString(mot));
                Cliquer(w, "BtValidation");
                return true;
            }
            return std::nullopt;
        };
        Clic("BtValidation");
        EXPECT_EQ(edite, ajouter);
        ASSERT_TRUE(arret.has_value());
        EXPECT_FALSE(Etat().PauseChrono);
        EXPECT_EQ(Etat().LabComposition, "");
        EXPECT_EQ(Etat().LabMot[2], ajouter ? mot : "");
        EXPECT_EQ(EcartLettres(Etat()), "");
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // The count goes on from where it stood, and ends the turn.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return Etat().TempsRestant < *arret || !Etat().Actives().Tempo; }));
        ASSERT_TRUE(QTest::qWaitFor([&] { return C("BtSuivant")->isEnabled(); }));
        TourTermine(1, 0, ajouter ? 7 : 3);
        TourSuivantNormal();
        f.reset();
        rep.messages.clear();
        special = nullptr;
        editeurs = 0;
    }
}

// "Au Suivant..." for the computer, then nothing from the player but clicks on everything: the
// draw and the move run their nested loops, and no click may reach the game.
TEST_F(Boucles, LOrdinateurJoueSansLeJoueur) {
    for (const bool derniereSeconde : {false, true}) {
        SCOPED_TRACE(derniereSeconde ? "le coup finit dans la derniere seconde"
                                     : "le coup finit seul");
        seulContreOrdy = true;
        Demarrer(QStringLiteral(LEXOBA_DATA_DIR "/DICO.TXT"));
        // Events between two entries of the store once a millisecond, the clicking timer's
        // interval: more often would add no click, only event passes, and those cost about 85 us
        // each under wine (2 us on Linux), too many to end the move within the countdown.
        f->Jeu().ReglerCadenceOrdy(1, 1ms);
        NouvellePartie();
        ASSERT_EQ(Etat().NomJoueur2, "ORDY");
        Vite();
        ASSERT_TRUE(QTest::qWaitFor([&] { return C("ImaSablier")->isEnabled(); }));
        QTest::mouseDClick(C("ImaSablier"), Qt::LeftButton);
        ASSERT_EQ(Etat().JoueurActif, "ORDY");
        f->ReglerIntervalles(50, 1);  // the move has time to end by itself
        rep.messages.clear();

        // Clicks every control from inside the nested loops, and checks that the game is not
        // touched: only the computer hides letters and fills the grid.
        int clics = 0;
        bool pendantLeCoup = false;
        std::vector<std::string> ecarts;
        const std::string niveau = Etat().LabNiveau;
        const bool son = Etat().BtSonVisible;
        QTimer mitraille;
        mitraille.setInterval(1);
        QObject::connect(&mitraille, &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget() ||
                (!Etat().Actives().Tempo && !Etat().Actives().TempoAff))
                return;
            if (Etat().Actives().Tempo && !pendantLeCoup) {
                pendantLeCoup = true;
                if (derniereSeconde) {
                    // The countdown all but stops at one second left: the move runs to its end
                    // without ending the turn, and the ticks must do it afterwards.
                    Lent();
                    EtatModifiable().TempsRestant = 1;
                }
            }
            const std::string avant = EcartEtats(*f);
            if (!avant.empty()) ecarts.push_back(avant);
            const std::string composition = Etat().LabComposition;
            const auto grille = Etat().LabMot;
            const int restantes = f->Jeu().Etat().NbLettresRestantes();
            const int total1 = Etat().TotalJoueur1;
            const char* boutons[] = {"BtNouvelle",   "BtFacile", "BtDifficile", "BtAjout",
                                     "BtSon",        "BtScore",  "BtAide",      "BtQuitter",
                                     "BtValidation", "BtSuivant"};
            for (const char* b : boutons) QTest::mouseClick(C(b), Qt::LeftButton);
            for (int i = 1; i <= 15; ++i) QTest::mouseClick(Lettre(i), Qt::LeftButton);
            QTest::mouseDClick(C("LabComposition"), Qt::LeftButton);
            for (int k = 1; k <= 5; ++k)
                QTest::mouseDClick(f->findChild<QWidget*>(QStringLiteral("LabMot%1").arg(k)),
                                   Qt::LeftButton);
            QTest::mouseDClick(C("ImaSablier"), Qt::LeftButton);
            QTest::keyClick(f.get(), Qt::Key_Return);
            ++clics;
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            EXPECT_EQ(Etat().LabComposition, composition);
            EXPECT_EQ(Etat().LabMot, grille);
            EXPECT_EQ(f->Jeu().Etat().NbLettresRestantes(), restantes);
            EXPECT_EQ(Etat().TotalJoueur1, total1);
            EXPECT_EQ(Etat().LabNiveau, niveau);
            EXPECT_EQ(Etat().BtSonVisible, son);
            EXPECT_FALSE(f->fin.has_value());
            if (Etat().Actives().Tempo) {
                EXPECT_EQ(EcartLettres(Etat()), "");
            }
        });
        mitraille.start();
        std::optional<int> attendu;
        special = [&](QWidget* w) -> std::optional<bool> {
            auto* b = qobject_cast<QMessageBox*>(w);
            if (b && b->text().startsWith(ScoreRealise)) attendu = f->Jeu().Etat().CalculScore();
            return std::nullopt;
        };
        const int avant = Etat().TotalJoueur2;
        Clic("BtSuivant");  // the draw, then the whole move
        if (derniereSeconde) {
            // The move is over, the turn is not: the controls stay out of reach.
            EXPECT_TRUE(Etat().Actives().Tempo);
            EXPECT_EQ(Etat().TempsRestant, 1);
            QTest::qWait(20);
            f->ReglerIntervalles(TempoRapide, 1);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return !Etat().Actives().Tempo && !QApplication::activeModalWidget(); }));
        }
        mitraille.stop();
        EXPECT_TRUE(pendantLeCoup);
        EXPECT_GT(clics, 10);
        EXPECT_EQ(ecarts, std::vector<std::string>{});
        ASSERT_TRUE(attendu.has_value());
        TourTermine(2, avant, *attendu);
        EXPECT_EQ(Etat().JoueurActif, "ALICE");
        TourSuivantNormal();
        f.reset();
        rep.messages.clear();
        special = nullptr;
        editeurs = 0;
    }
}

// A new game in the middle of a human turn drops that turn without a score and starts again.
TEST_F(Boucles, NouvellePartiePendantUnTour) {
    Demarrer();
    NouvellePartie();
    PremierMot();
    ClicLettres({4, 5});
    rep.messages.clear();
    Vite();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Etat().TempsRestant < 50; }));
    Lent();
    Clic("BtNouvelle");
    EXPECT_EQ(rep.Compter(ScoreRealise), 0);
    EXPECT_EQ(rep.Compter(QStringLiteral("Joueur 1, préparez-vous")), 1);
    EXPECT_EQ(Etat().TotalJoueur1, 0);
    EXPECT_EQ(Etat().TotalJoueur2, 0);
    EXPECT_EQ(Etat().JoueurActif, "Joueur 1");
    EXPECT_EQ(Etat().TempsRestant, 60);
    EXPECT_EQ(Etat().LabComposition, "");
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(Etat().LabMot[k], "");
    for (int i = 1; i <= 15; ++i) EXPECT_TRUE(Lettre(i)->isVisible()) << i;
    EXPECT_EQ(EcartEtats(*f), "");
    rep.messages.clear();
    PremierMot();
    Vite();
    ASSERT_TRUE(QTest::qWaitFor([&] { return C("ImaSablier")->isEnabled(); }));
    QTest::mouseDClick(C("ImaSablier"), Qt::LeftButton);
    TourTermine(1, 0, 3);
    TourSuivantNormal();
}

}  // namespace
