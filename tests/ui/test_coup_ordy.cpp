// The computer's turn in the real window, followed by eye: each of its words shows in the
// composition, its letters off the board, before it goes into the grid; with a short pause the
// turn ends with the grid and score of the computer's rule.

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "tests/core/ReferenceOrdy.h"
#include "tests/support/FenetreEssai.h"
#include "tests/support/HasardImpose.h"
#include "tests/support/Modales.h"

using namespace lexoba::essai;

namespace {

constexpr const char* Tirage = "EAUSRNIOLTBCDPM";

TEST(CoupOrdy, LesMotsSeMontrentUnAUnPuisLaGrilleEtLeScoreDeLaRegle) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString dico =
        EcrireDico(dossier.path(), "SAL;1\r\nBLEU;1\r\nCROISADE;2\r\nNUL;1\r\nBUT;1\r\n");

    HasardImpose hasard{Tirage};
    Modales rep;
    std::vector<std::string> grilleAuScore;
    std::unique_ptr<FenetreEssai> f;
    rep.traiter = [&](QWidget* w) {
        if (auto* b = qobject_cast<QMessageBox*>(w)) {
            if (b->text().startsWith(QStringLiteral("Score réalisé")))
                for (int k = 1; k <= 5; ++k) grilleAuScore.push_back(f->Jeu().Etat().LabMot[k]);
            return Repondre(w, QMessageBox::Ok);
        }
        if (w->objectName() == QLatin1String("SaisieNoms")) {
            w->findChild<QLineEdit*>(QStringLiteral("SaisieJ1"))->setText(QStringLiteral("ALICE"));
            Cliquer(w, "CheckSeul");
            Cliquer(w, "BtOK");
        }
        return true;
    };

    f = DemarrerFenetre(dico, &hasard);
    f->ReglerPauseOrdy(40);
    ASSERT_EQ(f->Jeu().Dico().NbMotsDico(), 5);
    const lexoba::EtatPartie& e = f->Jeu().Etat();
    QTest::mouseClick(f->findChild<QWidget*>(QStringLiteral("BtDifficile")), Qt::LeftButton);
    QTest::mouseClick(f->findChild<QWidget*>(QStringLiteral("BtNouvelle")), Qt::LeftButton);
    ASSERT_TRUE(e.Actives().Tempo);
    f->ReglerIntervalles(5, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.Actives().ImaSablier; }));
    f->ReglerIntervalles(TempoArrete, 1);
    f->ReglerPauseOrdy(40);
    QTest::mouseDClick(f->findChild<QWidget*>(QStringLiteral("ImaSablier")), Qt::LeftButton);
    ASSERT_EQ(e.JoueurActif, "ORDY");
    grilleAuScore.clear();

    // What the window shows while the computer plays, sampled every millisecond: each word
    // once in the composition, with the grid holding the words before it.
    auto* composition = f->findChild<QLabel*>(QStringLiteral("LabComposition"));
    auto* lettre1 = f->findChild<QLabel*>(QStringLiteral("Lettre1"));
    std::vector<std::string> vus;
    std::vector<int> grilleQuandVu;
    bool lettreCacheeQuandVu = true;
    QTimer sonde;
    sonde.setInterval(1);
    QObject::connect(&sonde, &QTimer::timeout, [&] {
        const std::string mot = composition->text().toStdString();
        if (mot.empty() || (!vus.empty() && vus.back() == mot)) return;
        vus.push_back(mot);
        int lignes = 0;
        for (int k = 1; k <= 5; ++k) lignes += e.LabMot[k].empty() ? 0 : 1;
        grilleQuandVu.push_back(lignes);
        // CROISADE takes the E of position 1: it is off the board while the word shows.
        if (mot == "CROISADE") lettreCacheeQuandVu = !lettre1->isVisible();
    });
    sonde.start();
    QTest::mouseClick(f->findChild<QWidget*>(QStringLiteral("BtSuivant")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !grilleAuScore.empty(); }));
    sonde.stop();

    lexoba::PlateauOrdy p;
    for (int k = 1; k <= 15; ++k) p.lettres[k] = Tirage[k - 1], p.libres[k] = true;
    std::vector<std::string> regle;
    for (const auto& c : CoupsOrdyReference(f->Jeu().Dico(), p, lexoba::NiveauDifficile.niveau,
                                            lexoba::NiveauDifficile.limite))
        regle.push_back(c.mot);
    ASSERT_EQ(regle, (std::vector<std::string>{"CROISADE", "NUL"}));
    EXPECT_EQ(vus, regle);
    EXPECT_EQ(grilleQuandVu, (std::vector<int>{0, 1}));
    EXPECT_TRUE(lettreCacheeQuandVu);
    EXPECT_EQ(grilleAuScore, (std::vector<std::string>{"CROISADE", "NUL", "", "", ""}));
    EXPECT_EQ(rep.Compter(QStringLiteral("Score réalisé: 16")), 1);
    EXPECT_EQ(e.TotalJoueur2, 16);
    f.reset();
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

}  // namespace
