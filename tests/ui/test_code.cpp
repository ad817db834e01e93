/*
 * Tests playing a game from a code: codes are typed into the Ctrl+K dialog or passed to JouerCode,
 * the day's code comes from Ctrl+J, and a turn's result is copied with Ctrl+Shift+C and recounted
 * with Ctrl+Shift+V. Each test calls Demarrer first, except one that builds its window by hand to
 * give a code before start-up. Modal windows are answered inside the key press that opens them, so
 * rep.autre must be set before that key. The key press returns only once the dialogs are done, and
 * the texts rep collected are then read with Prendre.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <deque>

#include "game/CodePartie.h"
#include "tests/support/FenetreEssai.h"
#include "tests/support/Modales.h"

using lexoba::essai::Cliquer;
using lexoba::essai::FenetreEssai;
using lexoba::essai::Modales;

namespace {

// The program's draws, by the game's code. Draw 0 of 222-227-5JM is RVPBLKTLCEAETOF.
class Code : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    // The board comes from the game's code itself, with no imposed draw, so a given code always
    // yields the same letters.
    lexoba::HasardCode hasard;
    std::unique_ptr<FenetreEssai> f;
    Modales rep{5};

    // A three-word dictionary. Its words are exactly those the comparison lists as the longest for
    // draw 0: PELLE, BRAVE and TOC.
    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        QFile fichier(dossier.filePath(QStringLiteral("DICO.TXT")));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        // The QFile closes when SetUp returns, so the words are on disk before Demarrer reads
        // them.
        fichier.write("PELLE;1\r\nTOC;1\r\nBRAVE;1\r\n");
    }
    void TearDown() override { f.reset(); }

    // The default tick of one hour keeps the clock from moving during a test. With 20 ms, a
    // 60-tick turn ends in 1.2 s.
    void Demarrer(int tempoMs = 3600 * 1000) {
        f = std::make_unique<FenetreEssai>(
            dossier.filePath(QStringLiteral("DICO.TXT")).toStdString(), &hasard);
        f->ReglerIntervalles(tempoMs, 2);
        f->resize(1024, 768);
        f->show();
        // The flag `fin` ends the wait too, so a failed load stops the wait without a found word.
        ASSERT_TRUE(QTest::qWaitFor([&] { return f->Jeu().Dico().NbMotsDico() > 0 || f->fin; }));
        // Shortcuts such as Ctrl+K go only to the active window, so activation must come before
        // any Touche.
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    }

    // A missing child is recorded as a failure naming it, and null is returned.
    template <class W = QWidget>
    W* C(QWidget* dans, const char* nom) const {
        W* w = dans->findChild<W*>(QString::fromLatin1(nom));
        EXPECT_NE(w, nullptr) << nom;
        return w;
    }
    // The board is read from index 1 to NbLettres; index 0 is not part of it.
    std::string Lettres() const {
        std::string s;
        for (int i = 1; i <= lexoba::NbLettres; ++i) s += f->Jeu().Etat().Lettres[i];
        return s;
    }
    // Sends the key to the window itself, not to the focused control.
    void Touche(Qt::Key touche, Qt::KeyboardModifiers m) { QTest::keyClick(f.get(), touche, m); }
};

// Ctrl+K asks for the code: each wrong code gets its message and the dialog stays; the right one
// opens the players dialog with the code's points fixed, then the game plays the code's draws, on
// its turn length, the code shown in the status bar and the window's description.
TEST_F(Code, JouerUnCodeAuClavier) {
    Demarrer();
    EXPECT_EQ(C<QLabel>(f.get(), "LabCode")->text(), QString());
    // Each opening of the code dialog takes the next entry. "abo" fails on its third character.
    // "ABC-DEF-GH" has 8 characters, since the dashes are not counted. "222-227-5JN" fails on its
    // last character. The last entry passes despite its spaces and lower case.
    std::deque<QString> essais{QStringLiteral("abo"), QStringLiteral("ABC-DEF-GH"),
                               QStringLiteral("222-227-5JN"), QStringLiteral(" 222 227 5jm ")};
    int joueurs = 0;
    rep.autre = [&](QWidget* w) {
        if (w->objectName() == QLatin1String("JouerCode") && !essais.empty()) {
            C<QLineEdit>(w, "SaisieCode")->setText(essais.front());
            essais.pop_front();
            Cliquer(w, "BtJouer");
        } else if (w->objectName() == QLatin1String("SaisieNoms")) {
            ++joueurs;
            auto* points = C<QComboBox>(w, "ComboPoints");
            EXPECT_FALSE(points->isEnabled());
            EXPECT_EQ(points->currentText(), QStringLiteral("20"));
            auto* code = C<QLabel>(w, "LabCode");
            EXPECT_TRUE(code->isVisible());
            EXPECT_EQ(code->text(),
                      QStringLiteral("Partie du code 222-227-5JM : 20 points, tours de 60 s"));
            C<QLineEdit>(w, "SaisieJ1")->setText(QStringLiteral("ALICE"));
            Cliquer(w, "BtOK");
        }
    };
    // The dialog stays open after each refusal, so all four entries go through this single key
    // press.
    Touche(Qt::Key_K, Qt::ControlModifier);  // returns after the draw
    const auto messages = rep.Prendre();
    // Three refusals, then the box asking ALICE to get ready.
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Le caractère « o » (n° 3 du code)")))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[1].startsWith(QStringLiteral("Ce code a 8 caractères au lieu de 9")));
    EXPECT_TRUE(messages[2].startsWith(QStringLiteral("Ce code est faux : son dernier caractère")));
    EXPECT_EQ(messages[3], QStringLiteral("ALICE, préparez-vous puis cliquez sur OK !"));
    EXPECT_EQ(joueurs, 1);
    EXPECT_EQ(Lettres(), "RVPBLKTLCEAETOF");
    EXPECT_EQ(f->Jeu().Etat().PointsPartie, 20);
    // 60 matches the "tours de 60 s" shown in the players dialog.
    EXPECT_EQ(C<QSlider>(f.get(), "DureeReflexion")->value(), 60);
    EXPECT_EQ(C<QLabel>(f.get(), "LabCode")->text().trimmed(),
              QStringLiteral("Code de la partie : 222-227-5JM"));
    EXPECT_EQ(f->accessibleDescription(), QStringLiteral("Code de la partie : 222-227-5JM"));

    // The next game without a code: the points list is the player's again.
    rep.autre = [&](QWidget* w) {
        if (w->objectName() != QLatin1String("SaisieNoms")) return;
        EXPECT_TRUE(C<QComboBox>(w, "ComboPoints")->isEnabled());
        EXPECT_EQ(C<QComboBox>(w, "ComboPoints")->currentText(), QStringLiteral("50"));
        EXPECT_FALSE(C<QLabel>(w, "LabCode")->isVisible());
        Cliquer(w, "BitBtn1");
    };
    Touche(Qt::Key_N, Qt::ControlModifier);
    // Even a game started without a code gets one, drawn by the game rather than imposed. It
    // carries the player's 50 points, and draw 0 of that code fills the board.
    ASSERT_TRUE(f->Jeu().Etat().Code);
    EXPECT_FALSE(f->Jeu().Etat().CodeImpose);
    EXPECT_EQ(Lettres(), lexoba::LettresDuCode(*f->Jeu().Etat().Code, 0));
    EXPECT_EQ(f->Jeu().Etat().Code->points, 50);
}

// The entry point for a code given as text: a wrong one is said and starts nothing; given before
// the start-up steps, the code waits for them and then opens the players dialog.
TEST_F(Code, PointDEntreeJouerCode) {
    Demarrer();
    // One character short: refused with one message, and no code is stored.
    EXPECT_FALSE(f->JouerCode(QStringLiteral("222-227-5J")));
    EXPECT_EQ(rep.Prendre().size(), 1u);
    EXPECT_FALSE(f->Jeu().Etat().Code);

    // This window is neither shown nor started, so JouerCode is called before the start-up steps.
    f.reset();
    f = std::make_unique<FenetreEssai>(dossier.filePath(QStringLiteral("DICO.TXT")).toStdString(),
                                       &hasard);
    f->ReglerIntervalles(3600 * 1000, 2);
    int joueurs = 0;
    rep.autre = [&](QWidget* w) {
        if (w->objectName() != QLatin1String("SaisieNoms")) return;
        ++joueurs;
        // The first click is refused and the dialog stays open, so the second click closes it and
        // joueurs counts one opening.
        Cliquer(w, "BtOK");  // refused: no first name
        C<QLineEdit>(w, "SaisieJ1")->setText(QStringLiteral("BOB"));
        Cliquer(w, "BtOK");
    };
    // Separators are optional and lower case is accepted.
    EXPECT_TRUE(f->JouerCode(QStringLiteral("2222275jm")));
    f->resize(1024, 768);
    f->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Lettres() == "RVPBLKTLCEAETOF"; }, 10000));
    EXPECT_EQ(joueurs, 1);
    EXPECT_TRUE(f->Jeu().Etat().CodeImpose);
}

// Ctrl+J plays the day's code in France, with the day's settings.
TEST_F(Code, TirageDuJour) {
    Demarrer();
    rep.autre = [&](QWidget* w) {
        if (w->objectName() == QLatin1String("SaisieNoms")) Cliquer(w, "BitBtn1");
    };
    // The code is computed both before and after the key, so the test still passes if the date in
    // France changes during the call.
    const auto avant = lexoba::CodeDuJour(lexoba::DateEnFrance(lexoba::MaintenantUtc()));
    Touche(Qt::Key_J, Qt::ControlModifier);
    const auto apres = lexoba::CodeDuJour(lexoba::DateEnFrance(lexoba::MaintenantUtc()));
    ASSERT_TRUE(f->Jeu().Etat().Code);
    const auto code = *f->Jeu().Etat().Code;
    EXPECT_TRUE(code == avant || code == apres);
    EXPECT_EQ(code.duree, lexoba::DureeDuJour);
    EXPECT_EQ(f->Jeu().Etat().PointsPartie, lexoba::PointsDuJour);
    EXPECT_EQ(Lettres(), lexoba::LettresDuCode(code, 0));
}

// After a turn, Ctrl+Shift+C copies the result; the comparison window recounts what is pasted,
// the game's own result and a forged one, in a table of one column per player.
TEST_F(Code, CopierPuisComparer) {
    Demarrer(20);  // a turn of 60 ticks lasts 1.2 s
    auto* copier = C<QToolButton>(f.get(), "BtCopier");
    EXPECT_FALSE(copier->isEnabled());
    rep.autre = [&](QWidget* w) {
        if (w->objectName() != QLatin1String("SaisieNoms")) return;
        C<QLineEdit>(w, "SaisieJ1")->setText(QStringLiteral("ALICE"));
        C<QLineEdit>(w, "SaisieJ2")->setText(QString());
        Cliquer(w, "BtOK");
    };
    ASSERT_TRUE(f->JouerCode(QStringLiteral("222-227-5JM")));
    // PELLE is composed and Return validates it. The turn then ends on its own timer, which adds a
    // turn to Tours.
    ASSERT_TRUE(f->Composer("PELLE"));
    Touche(Qt::Key_Return, Qt::NoModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f->Jeu().Etat().Tours.empty(); }, 10000));
    EXPECT_TRUE(copier->isEnabled());
    // Clearing first keeps clipboard text left from earlier from passing the checks.
    QGuiApplication::clipboard()->clear();
    Touche(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString copie = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copie.startsWith(QStringLiteral("LEXOBA98, partie 222-227-5JM")));
    EXPECT_TRUE(copie.endsWith(QStringLiteral("#LEXOBA98 1 2222275JM ALICE - 5 0 1.0.PELLE.5\n")))
        << copie.toStdString();

    QStringList entetes, ligne1, remarques;
    rep.autre = [&](QWidget* w) {
        if (w->objectName() != QLatin1String("Comparer")) return;
        auto* saisie = C<QPlainTextEdit>(w, "SaisieResultats");
        EXPECT_EQ(saisie->toPlainText(), copie);
        // A forged line: ZOE announces 99 in total and 8 for BRAVE+ZOO. The recount gives only
        // BRAVE's 5, because ZOO cannot be made from these letters and is not in the dictionary.
        saisie->appendPlainText(QStringLiteral("#LEXOBA98 1 2222275JM ZOE - 99 0 1.0.BRAVE+ZOO.8"));
        Cliquer(w, "BtComparer");
        auto* table = C<QTableWidget>(w, "TableComparaison");
        for (int k = 0; k < table->columnCount(); ++k) {
            entetes << table->horizontalHeaderItem(k)->text();
            // An empty cell has no item, so an empty string keeps one entry per column.
            ligne1 << (table->item(0, k) ? table->item(0, k)->text() : QString());
        }
        remarques = C<QLabel>(w, "LabRemarques")->text().split(QLatin1Char('\n'));
        Cliquer(w, "BtFermer");
    };
    // The comparison window opens holding the clipboard text, as the check on SaisieResultats
    // shows.
    Touche(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(entetes, (QStringList{QStringLiteral("Tirage"), QStringLiteral("Lettres"),
                                    QStringLiteral("ALICE"), QStringLiteral("ZOE"),
                                    QStringLiteral("Plus longs mots")}));
    ASSERT_EQ(ligne1.size(), 5);
    EXPECT_EQ(ligne1[1], QStringLiteral("RVPBLKTLCEAETOF"));
    EXPECT_EQ(ligne1[2], QStringLiteral("PELLE ; 5 points"));
    EXPECT_EQ(ligne1[3], QStringLiteral("BRAVE, ZOO (impossible avec ces lettres) (absent du "
                                        "dictionnaire) ; 5 points (annoncé : 8 points, faux)"));
    // Every dictionary word that can be made from draw 0, longest first.
    EXPECT_EQ(ligne1[4], QStringLiteral("PELLE, BRAVE, TOC"));
    EXPECT_EQ(remarques.value(0), QStringLiteral("Partie 222-227-5JM."));
    EXPECT_TRUE(remarques.contains(
        QStringLiteral("Le total annoncé de ZOE (99 points) n'est pas la somme de ses tours (8 "
                       "points).")));
}

}  // namespace
