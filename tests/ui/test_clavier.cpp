// A game played from the keyboard alone in the real window: Ctrl+N starts it, letters typed in
// either case and with accents take the board's letters, Backspace gives one back, Enter
// validates, Ctrl+Enter ends the turn, Enter then presses "Au Suivant...", F1 opens the help.

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "tests/support/FenetreEssai.h"
#include "tests/support/HasardImpose.h"
#include "tests/support/Modales.h"

using namespace lexoba::essai;

namespace {

class Clavier : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    lexoba::essai::HasardImpose hasard{"EAUSRNIOLTBCDPE"};
    std::unique_ptr<FenetreEssai> f;
    Modales rep;

    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        EcrireDico(dossier.path(), "SALE;1\r\nSEL;1\r\nTRAINEES;3\r\nBOL;1\r\n");
        // The dialogs answered with their own keys: Enter on a message box; in the players
        // dialog, ALICE typed as first name, the second emptied (she plays alone), Enter.
        rep.traiter = [](QWidget* w) {
            if (qobject_cast<QMessageBox*>(w)) {
                QTest::keyClick(w, Qt::Key_Return);
            } else if (w->objectName() == QLatin1String("SaisieNoms")) {
                auto* j1 = w->findChild<QLineEdit*>(QStringLiteral("SaisieJ1"));
                auto* j2 = w->findChild<QLineEdit*>(QStringLiteral("SaisieJ2"));
                for (auto* j : {j2, j1}) {
                    QTest::keyClick(j, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClick(j, Qt::Key_Backspace);
                }
                QTest::keyClicks(j1, QStringLiteral("alice"));
                QTest::keyClick(j1, Qt::Key_Return);
            }
            return true;
        };
    }

    void TearDown() override {
        f.reset();
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    }

    const lexoba::EtatPartie& Etat() const { return f->Jeu().Etat(); }
    QLabel* L(const QString& nom) const { return f->findChild<QLabel*>(nom); }
    QLabel* Lettre(int i) const { return L(QStringLiteral("Lettre%1").arg(i)); }
    QString Composition() const { return L(QStringLiteral("LabComposition"))->text(); }

    // The review of ALICE's turn (SALE in the grid): every line a label named by its text, in a
    // panel that takes no focus and lies over no other control, right of the game area on a
    // 1024 x 768 screen and below it on an 800 x 600 one, whole in both.
    void VerifierBilan() {
        auto* bilan = f->findChild<QWidget*>(QStringLiteral("PanelBilan"));
        ASSERT_NE(bilan, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return bilan->isVisible(); }));
        QStringList lignes;
        for (auto* l : bilan->findChildren<QLabel*>()) {
            EXPECT_EQ(l->accessibleName(), l->text());
            EXPECT_EQ(l->focusPolicy(), Qt::NoFocus);
            if (l->isVisible()) lignes << l->text();
        }
        EXPECT_EQ(bilan->focusPolicy(), Qt::NoFocus);
        for (const char* attendu :
             {"Bilan du tour de ALICE", "Lettres : E A U S R N I O L T B C D P E",
              "SALE : 4 points", "Score du tour : 4 points", "Les mots les plus longs",
              "TRAINEES (8 lettres)", "ORDY en Difficile : 16 points", "BOL : 3 points"})
            EXPECT_TRUE(lignes.contains(QString::fromUtf8(attendu))) << attendu;
        EXPECT_FALSE(lignes.contains(QStringLiteral("Bravo, c'est le plus long !")));

        for (const QSize ecran : {QSize(1024, 768), QSize(800, 600)}) {
            f->resize(ecran);
            QApplication::processEvents();
            const QRect place = bilan->geometry();
            SCOPED_TRACE(ecran.width());
            if (ecran.width() >= 1000)
                EXPECT_GE(place.left(), 650);
            else
                EXPECT_GE(place.top(), 450);
            EXPECT_TRUE(QRect(0, 49, ecran.width(), ecran.height() - 49 - 19).contains(place));
            EXPECT_GE(place.height(), bilan->sizeHint().height());
            // Every line whole: neither cut at its end nor squeezed under the next one.
            for (auto* l : bilan->findChildren<QLabel*>()) {
                EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
                EXPECT_GE(l->height(), l->sizeHint().height()) << l->text().toStdString();
            }
            // The game area's controls, in the window's coordinates.
            for (auto* c : f->findChildren<QWidget*>()) {
                if (c != bilan && !bilan->isAncestorOf(c) && !c->isAncestorOf(bilan) &&
                    c->isVisible() && !c->objectName().isEmpty() && c->window() == f.get()) {
                    EXPECT_FALSE(
                        QRect(c->mapTo(f.get(), QPoint(0, 0)), c->size()).intersects(place))
                        << c->objectName().toStdString();
                }
            }
        }
        f->resize(1024, 768);
    }

    // Shortcuts reach the active window only; the offscreen platform does not give the
    // activation back to the window when a modal box closes, as a window manager does.
    void Activer() {
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    }
};

// A name typed with markup in it is shown as typed, in the labels and in a message box alike.
TEST_F(Clavier, UnNomEstMontreTelQuIlEstTape) {
    std::vector<Qt::TextFormat> formats;
    rep.traiter = [&](QWidget* w) {
        if (auto* boite = qobject_cast<QMessageBox*>(w)) {
            formats.push_back(boite->textFormat());
            QTest::keyClick(w, Qt::Key_Return);
        } else if (w->objectName() == QLatin1String("SaisieNoms")) {
            auto* j1 = w->findChild<QLineEdit*>(QStringLiteral("SaisieJ1"));
            QTest::keyClick(j1, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(j1, Qt::Key_Backspace);
            QTest::keyClicks(j1, QStringLiteral("<b>gras</b>"));
            QTest::keyClick(j1, Qt::Key_Return);
        }
        return true;
    };
    f = DemarrerFenetre(dossier.filePath(QStringLiteral("DICO.TXT")), &hasard);
    Activer();
    QTest::keyClick(f.get(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Etat().Actives().Tempo; }));
    ASSERT_EQ(Etat().NomJoueur1, "<B>GRAS</B>");
    for (const char* nom : {"NomJoueur1", "JoueurActif"}) {
        SCOPED_TRACE(nom);
        EXPECT_EQ(L(QString::fromLatin1(nom))->text(), QStringLiteral("<B>GRAS</B>"));
        EXPECT_EQ(L(QString::fromLatin1(nom))->textFormat(), Qt::PlainText);
    }
    QTimer::singleShot(0, f.get(), [&] { f->Message("<B>GRAS</B> a gagné !"); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !formats.empty(); }));
    EXPECT_EQ(formats, std::vector<Qt::TextFormat>{Qt::PlainText});
}

TEST_F(Clavier, UnePartieAuClavierSeulement) {
    f = DemarrerFenetre(dossier.filePath(QStringLiteral("DICO.TXT")), &hasard);
    Activer();
    ASSERT_EQ(f->Jeu().Dico().NbMotsDico(), 4);

    QTest::keyClick(f.get(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Etat().Actives().Tempo; }));
    EXPECT_EQ(Etat().NomJoueur1, "ALICE");
    EXPECT_EQ(rep.Compter(QStringLiteral("ALICE, préparez-vous")), 1);
    Activer();

    // Board E A U S R N I O L T B C D P E. Z is not on it; é is the first E.
    QTest::keyClick(f.get(), 'z');
    QTest::keyClick(f.get(), 's');
    QTest::keyClick(f.get(), 'A');
    QTest::keyClick(f.get(), 'l');
    Taper(f.get(), QStringLiteral("é"));
    EXPECT_EQ(Composition(), QStringLiteral("SALE"));
    for (int i : {1, 2, 4, 9}) EXPECT_FALSE(Lettre(i)->isVisible()) << i;
    EXPECT_TRUE(Lettre(15)->isVisible());
    QTest::keyClick(f.get(), Qt::Key_Backspace);
    EXPECT_EQ(Composition(), QStringLiteral("SAL"));
    EXPECT_TRUE(Lettre(1)->isVisible());
    QTest::keyClick(f.get(), 'E');
    QTest::keyClick(f.get(), Qt::Key_Return);
    EXPECT_EQ(L(QStringLiteral("LabMot1"))->text(), QStringLiteral("SALE"));
    EXPECT_EQ(Composition(), QString());

    // Ctrl+Enter acts only once the hourglass would take a double-click: from the first tick.
    QTest::keyClick(f.get(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(Etat().Actives().Tempo);
    f->ReglerIntervalles(5, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Etat().Actives().ImaSablier; }));
    f->ReglerIntervalles(TempoArrete, 1);
    EXPECT_TRUE(f->findChild<QWidget*>(QStringLiteral("ImaSablier"))
                    ->toolTip()
                    .contains(QStringLiteral("Ctrl+Entrée")));
    QTest::keyClick(f.get(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Etat().Actives().BtSuivant; }));
    EXPECT_EQ(rep.Compter(QStringLiteral("Score réalisé: 4")), 1);
    EXPECT_EQ(Etat().TotalJoueur1, 4);
    VerifierBilan();
    Activer();

    // Between turns only Enter (on "Au Suivant..."), F1 and Ctrl+N act; a letter does nothing.
    QTest::keyClick(f.get(), 's');
    QTest::keyClick(f.get(), Qt::Key_F1);
    QWidget* aide = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Aide") && w->isVisible()) aide = w;
    ASSERT_NE(aide, nullptr);
    aide->close();
    Activer();
    QTest::keyClick(f.get(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Etat().Actives().Tempo; }));
    EXPECT_EQ(Etat().TotalJoueur1, 4);
    QTest::keyClick(f.get(), 'b');
    EXPECT_EQ(Composition(), QStringLiteral("B"));
    EXPECT_TRUE(f->findChild<QWidget*>(QStringLiteral("PanelBilan"))->isVisible());

    // The second turn's review replaces the first, every line in view and whole.
    QTest::keyClick(f.get(), Qt::Key_Backspace);
    f->ReglerIntervalles(5, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Etat().Actives().ImaSablier; }));
    f->ReglerIntervalles(TempoArrete, 1);
    QTest::keyClick(f.get(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Etat().Actives().BtSuivant; }));
    auto* bilan = f->findChild<QWidget*>(QStringLiteral("PanelBilan"));
    QStringList lignes;
    for (auto* l : bilan->findChildren<QLabel*>()) {
        EXPECT_TRUE(l->isVisible()) << l->text().toStdString();
        EXPECT_GE(l->height(), l->sizeHint().height()) << l->text().toStdString();
        lignes << l->text();
    }
    EXPECT_TRUE(lignes.contains(QStringLiteral("Aucun mot dans la grille")));
    EXPECT_FALSE(lignes.contains(QStringLiteral("SALE : 4 points")));
    EXPECT_GE(bilan->height(), bilan->sizeHint().height());
    Activer();

    // A new game clears the review.
    QTest::keyClick(f.get(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Etat().Actives().Tempo; }));
    EXPECT_FALSE(f->findChild<QWidget*>(QStringLiteral("PanelBilan"))->isVisible());
}

// Whenever a box or a dialog closes, the keys go back where they were, though the platform
// gives the activation back to no window: the editor opened from the toolbar (Ctrl+D) and from a
// refused word ("Oui"), each adding a word, then play goes on with keys sent where the keyboard
// is.
TEST_F(Clavier, LesTouchesRetrouventLeJeuApresChaqueBoiteEtLEditeur) {
    const QStringList ajouts{QStringLiteral("bols"), QStringLiteral("rue")};
    int editeur = 0;
    auto usuel = rep.traiter;
    rep.traiter = [&](QWidget* w) {
        if (w->objectName() != QLatin1String("Ajouter")) return usuel(w);
        auto* ajout = w->findChild<QLineEdit*>(QStringLiteral("Saisie_Ajout"));
        QTest::keyClicks(ajout, ajouts.value(editeur++));
        QTest::keyClick(ajout, Qt::Key_Return);
        return true;
    };
    f = DemarrerFenetre(dossier.filePath(QStringLiteral("DICO.TXT")), &hasard);
    Activer();
    // A key as the keyboard sends it: to the focused control of the active window.
    auto touche = [&](int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* cible = QApplication::focusWidget() ? QApplication::focusWidget()
                                                     : QApplication::activeWindow();
        ASSERT_NE(cible, nullptr) << "no window has the keys";
        ASSERT_EQ(cible->window(), f.get());
        QTest::keyClick(cible, static_cast<Qt::Key>(k), m);
    };

    touche(Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Etat().Actives().Tempo; }));
    QApplication::processEvents();
    touche(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(editeur, 1);
    EXPECT_GT(f->Jeu().Dico().ChercheMot("BOLS"), 0);
    QApplication::processEvents();

    // RUE is refused, added through the question and the editor, and goes into the grid.
    for (int k : {Qt::Key_R, Qt::Key_U, Qt::Key_E, Qt::Key_Return}) touche(k);
    EXPECT_EQ(editeur, 2);
    EXPECT_EQ(L(QStringLiteral("LabMot1"))->text(), QStringLiteral("RUE"));
    QApplication::processEvents();
    for (int k : {Qt::Key_S, Qt::Key_E, Qt::Key_L, Qt::Key_Return}) touche(k);
    EXPECT_EQ(L(QStringLiteral("LabMot2"))->text(), QStringLiteral("SEL"));
    EXPECT_TRUE(rep.Compter(QStringLiteral("Le mot \"RUE\" a été ajouté")) == 1);
}

// A window manager that gives the keys back to the game the moment the box "préparez-vous"
// closes, before the draw greys the toolbar: the control that had them ("Quitter") does not get
// them back for a screen reader to read over the first letters, and the keys still play.
TEST_F(Clavier, LesTouchesNeRetournentPasAUnBoutonQueLeTirageGrise) {
    auto usuel = rep.traiter;
    QStringList recus;  // the main window's controls that took the focus once the box closed
    QMetaObject::Connection suivi;
    rep.traiter = [&](QWidget* w) {
        auto* boite = qobject_cast<QMessageBox*>(w);
        if (!boite || !boite->text().contains(QStringLiteral("préparez-vous"))) return usuel(w);
        suivi = QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* n) {
            if (n && n != f.get() && n->window() == f.get()) recus << n->objectName();
        });
        QTest::keyClick(boite, Qt::Key_Return);
        // The window manager's activation, before the box's caller goes on.
        QApplication::setActiveWindow(f.get());
        return true;
    };
    f = DemarrerFenetre(dossier.filePath(QStringLiteral("DICO.TXT")), &hasard);
    Activer();
    auto* quitter = f->findChild<QWidget*>(QStringLiteral("BtQuitter"));
    quitter->setFocus();
    ASSERT_TRUE(quitter->hasFocus());
    QTest::keyClick(quitter, Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Etat().Actives().Tempo; }));
    QObject::disconnect(suivi);
    EXPECT_TRUE(recus.isEmpty()) << recus.join(QLatin1Char(' ')).toStdString();

    for (int k : {Qt::Key_S, Qt::Key_A, Qt::Key_L, Qt::Key_E, Qt::Key_Return})
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f.get(),
                        static_cast<Qt::Key>(k));
    EXPECT_EQ(L(QStringLiteral("LabMot1"))->text(), QStringLiteral("SALE"));
}

// The game's keys come to the window as ordinary key presses, which a screen reader's bridge
// sees (it echoes them, and they cut the speech they answer), not as shortcuts that Qt takes
// before any key press; and they still act.
TEST_F(Clavier, LesTouchesDuJeuSontDesAppuisOrdinaires) {
    f = DemarrerFenetre(dossier.filePath(QStringLiteral("DICO.TXT")), &hasard);
    Activer();
    struct Appuis : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* ev) override {
            if (ev->type() == QEvent::KeyPress) ++n;
            return false;
        }
    } appuis;
    qApp->installEventFilter(&appuis);
    const std::pair<Qt::Key, Qt::KeyboardModifiers> touches[] = {
        {Qt::Key_S, Qt::ControlModifier},    {Qt::Key_Up, Qt::ControlModifier},
        {Qt::Key_F2, Qt::NoModifier},        {Qt::Key_F3, Qt::NoModifier},
        {Qt::Key_F4, Qt::NoModifier},        {Qt::Key_F5, Qt::NoModifier},
        {Qt::Key_Return, Qt::NoModifier},    {Qt::Key_Backspace, Qt::NoModifier},
        {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_0, Qt::ControlModifier},
        {Qt::Key_0, Qt::ControlModifier},
    };
    for (const auto& [touche, modificateurs] : touches) {
        appuis.n = 0;
        QTest::keyClick(f.get(), touche, modificateurs);
        EXPECT_GE(appuis.n, 1) << QKeySequence(touche | modificateurs).toString().toStdString();
    }
    qApp->removeEventFilter(&appuis);
    EXPECT_FALSE(Etat().BtSonVisible);
    EXPECT_EQ(Etat().DureeReflexion, 70);
}

}  // namespace
