// What a screen reader gets of the window: the announcements of a game played from the keyboard
// against ORDY with the sound off, in order, as the accessibility layer hands them to the
// platform; and the roles and names of the controls a player reaches.

#include <gtest/gtest.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

#include "tests/support/FenetreEssai.h"
#include "tests/support/HasardImpose.h"
#include "tests/support/Modales.h"
#include "ui/voix/Accessibilite.h"
#include "ui/voix/Annonceur.h"
#include "ui/voix/Son.h"

using namespace lexoba::essai;

namespace {

// What reached the platform's accessibility: the announcer's texts, and how many times each other
// object's name or value was said to change.
struct Ecoute {
    std::vector<std::string> annonces;
    std::vector<QObject*> voix;  // the object that said each announcement
    std::map<std::string, int> changements;
    // The state changes (enabled, disabled) told while each phase lasted, a phase a line, with
    // the phase's name; `phase` reads the game's phase as each is told.
    std::function<int()> phase;
    std::vector<std::pair<int, int>> etatsParPhase;
};
Ecoute* ecoute = nullptr;

void Ecouter(QAccessibleEvent* ev) {
    if (!ecoute || !ev->object()) return;
    const QString nom = ev->object()->objectName();
    // The announcer's voices; Qt 6.8's announcement event comes from the announcer itself.
    if (nom == QLatin1String("Annonce") || nom == QLatin1String("Annonceur")) {
        // Its first showing, with the window, says nothing.
        const QString texte = ev->accessibleInterface()->text(QAccessible::Name);
        if (ev->type() == QAccessible::ObjectShow && !texte.isEmpty()) {
            ecoute->annonces.push_back(texte.toStdString());
            ecoute->voix.push_back(ev->object());
        }
    } else if (ev->type() == QAccessible::NameChanged || ev->type() == QAccessible::ValueChanged) {
        ++ecoute->changements[nom.toStdString()];
    } else if (ev->type() == QAccessible::StateChanged && ecoute->phase) {
        const int phase = ecoute->phase();
        if (ecoute->etatsParPhase.empty() || ecoute->etatsParPhase.back().first != phase)
            ecoute->etatsParPhase.emplace_back(phase, 0);
        ++ecoute->etatsParPhase.back().second;
    }
}

class Accessibilite : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    HasardImpose hasard{"EAUSRNIOLTBCDPE"};
    std::unique_ptr<FenetreEssai> f;
    Modales rep;
    Ecoute e;

    void SetUp() override {
        // As a screen reader's bridge would: the events reach the handler only while active.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QAccessible::installUpdateHandler(Ecouter);
        ecoute = &e;
        ASSERT_TRUE(dossier.isValid());
        rep.traiter = [](QWidget* w) {
            if (qobject_cast<QMessageBox*>(w)) {
                QTest::keyClick(w, Qt::Key_Return);
            } else if (w->objectName() == QLatin1String("SaisieNoms")) {
                auto* j1 = w->findChild<QLineEdit*>(QStringLiteral("SaisieJ1"));
                QTest::keyClick(j1, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(j1, QStringLiteral("alice"));
                Cliquer(w, "CheckSeul");
                QTest::keyClick(j1, Qt::Key_Return);
            }
            return true;
        };
        f = DemarrerFenetre(EcrireDico(dossier.path(), "SALE;1\r\nDUR;1\r\nPIC;1\r\n"), &hasard);
        f->ReglerPauseOrdy(5);
        Activer();
    }

    void TearDown() override {
        f.reset();
        ecoute = nullptr;
        QAccessible::installUpdateHandler(nullptr);
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    }

    const lexoba::EtatPartie& Etat() const { return f->Jeu().Etat(); }
    void Activer() {
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    }
    // Everything said since the last call, once the announcer has sent what it gathers: the
    // announcements joined as the announcer joins texts, so that how they were grouped does not
    // matter, but every text and its order do.
    std::string Prendre() {
        auto* annonceur = f->findChild<lexoba::ui::Annonceur*>();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !annonceur->EnAttente(); }));
        QString dit;
        for (const auto& a : std::exchange(e.annonces, {}))
            lexoba::ui::Annonceur::Joindre(dit, QString::fromStdString(a));
        return dit.toStdString();
    }
    // A key, and the pass of the event loop that follows it, as typed keys come one by one.
    void Touche(int touche, Qt::KeyboardModifiers modificateurs = Qt::NoModifier) {
        QTest::keyClick(f.get(), static_cast<Qt::Key>(touche), modificateurs);
        QCoreApplication::processEvents();
    }
};

// The texts, in order, as they are heard.
std::string Q(std::initializer_list<const char*> textes) {
    QString dit;
    for (const char* t : textes) lexoba::ui::Annonceur::Joindre(dit, QString::fromUtf8(t));
    return dit.toStdString();
}

TEST_F(Accessibilite, UnTourAuClavierContreOrdySansSon) {
    QTest::keyClick(f.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Prendre(), Q({"Son coupé"}));
    QTest::keyClick(f.get(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(Prendre(), Q({"Temps de réflexion : 70 secondes"}));
    QTest::keyClick(f.get(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Etat().Actives().Tempo; }));
    EXPECT_EQ(Etat().TempsReflexion, 70);
    Activer();
    EXPECT_EQ(Prendre(),
              Q({"E", "A", "U", "S", "R", "N", "I", "O", "L", "T", "B", "C", "D", "P", "E"}));

    for (int c :
         {Qt::Key_Z, Qt::Key_S, Qt::Key_A, Qt::Key_L, Qt::Key_E, Qt::Key_Return, Qt::Key_F3})
        Touche(c);
    EXPECT_EQ(Prendre(), Q({"pas de Z", "S pris, mot : S", "A pris, mot : SA", "L pris, mot : SAL",
                            "E pris, mot : SALE", "SALE accepté, 4 points",
                            "Aucun mot en cours. Grille : ligne 1 SALE"}));

    // The countdown runs down to 30, 10 and the last five seconds, then the turn's end.
    f->ReglerIntervalles(2, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Etat().Actives().BtSuivant; }, 5000));
    f->ReglerIntervalles(TempoArrete, 1);
    Activer();
    EXPECT_EQ(Prendre(), Q({"30 secondes", "10 secondes", "5", "4", "3", "2", "1",
                            "Fin du tour de ALICE : 4 points",
                            "Bilan du tour de ALICE. Scores : ALICE 4, ORDY 0 ; au tour de ORDY"}));
    // The hourglass told nothing of its own through the seconds: its value is read when asked.
    EXPECT_EQ(e.changements.count("ImaSablier"), 0u);

    // ORDY's turn follows its draw, as soon as "Au Suivant..." is pressed.
    QTest::keyClick(f.get(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Etat().Actives().BtSuivant; }, 5000));
    Activer();
    EXPECT_EQ(Prendre(), Q({"E",
                            "A",
                            "U",
                            "S",
                            "R",
                            "N",
                            "I",
                            "O",
                            "L",
                            "T",
                            "B",
                            "C",
                            "D",
                            "P",
                            "E",
                            "ORDY joue SALE",
                            "SALE accepté, 4 points",
                            "ORDY joue DUR",
                            "DUR accepté, 3 points",
                            "ORDY joue PIC",
                            "PIC accepté, 3 points",
                            "Fin du tour de ORDY : 10 points",
                            "Bilan du tour de ORDY",
                            "Scores : ALICE 4, ORDY 10 ; au tour de ALICE"}));
    QTest::keyClick(f.get(), Qt::Key_F4);
    EXPECT_EQ(Prendre(), Q({"Scores : ALICE 4, ORDY 10. Au tour de ALICE. Niveau Facile"}));

    // A refresh that changes nothing tells nothing: names and values only when they change.
    e.changements.clear();
    for (int n = 0; n < 5; ++n) f->EtatChange();
    EXPECT_EQ(e.changements, (std::map<std::string, int>{}));
}

// A phase change tells screen readers only what the player sees change: the toolbar's buttons,
// "Validation", "Au Suivant...", the hourglass and the turn-length bar, not every letter, word
// and label of the panels (some 60 state changes at once, behind which Orca fell silent).
TEST_F(Accessibilite, UnChangementDePhaseNeChangeQueLesCommandesVisibles) {
    e.phase = [this] { return static_cast<int>(Etat().PhaseEnCours()); };
    QTest::keyClick(f.get(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Etat().Actives().Tempo; }));
    Activer();
    f->ReglerIntervalles(2, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Etat().Actives().BtSuivant; }, 5000));
    Activer();
    // From the toolbar's "Quitter", where the keys come back after a box: the button turns grey
    // and lets the focus go, without passing it on to another control for screen readers to read.
    auto* quitter = f->findChild<QWidget*>(QStringLiteral("BtQuitter"));
    quitter->setFocus();
    ASSERT_TRUE(quitter->hasFocus());
    QStringList recus;  // the controls that took the focus in the draw
    const auto suivi =
        QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* w) {
            if (w && Etat().PhaseEnCours() == lexoba::Phase::Tirage)
                recus << QString::fromLatin1(w->metaObject()->className()) + w->objectName();
        });
    QTest::keyClick(f.get(), Qt::Key_Return);  // ORDY's turn, then "Au Suivant..." again
    ASSERT_TRUE(QTest::qWaitFor([&] { return Etat().Actives().BtSuivant; }, 5000));
    e.phase = nullptr;
    QObject::disconnect(suivi);
    EXPECT_TRUE(recus.isEmpty()) << recus.join(QLatin1Char(' ')).toStdString();
    ASSERT_GE(e.etatsParPhase.size(), 6u);
    std::string detail;
    int plus = 0;
    for (const auto& [phase, n] : e.etatsParPhase) {
        detail += std::to_string(phase) + ":" + std::to_string(n) + " ";
        plus = std::max(plus, n);
    }
    EXPECT_LE(plus, 15) << detail;
}

// With the sound on but no audio output, no recording says the letters: the screen reader does.
TEST_F(Accessibilite, LesLettresSontDitesQuandAucunEnregistrementNeSEntend) {
    auto* son = f->findChild<lexoba::ui::Son*>();
    ASSERT_NE(son, nullptr);
    son->DefinirSortieAudio([] { return false; });
    ASSERT_TRUE(Etat().BtSonVisible);
    QTest::keyClick(f.get(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Etat().Actives().Tempo; }));
    Activer();
    EXPECT_EQ(Prendre(),
              Q({"E", "A", "U", "S", "R", "N", "I", "O", "L", "T", "B", "C", "D", "P", "E"}));
}

// Texts a few milliseconds apart, over several passes of the event loop, are said as one
// announcement: a screen reader that reads the name late still hears each of them, in order.
TEST(Annonceur, RassembleLesTextesProchesEnUneAnnonce) {
    lexoba::ui::InstallerAccessibilite();  // the announcer's accessible role and name
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QAccessible::installUpdateHandler(Ecouter);
    Ecoute e;
    ecoute = &e;
    QWidget fenetre;
    auto* annonceur = new lexoba::ui::Annonceur(&fenetre, 300);
    fenetre.show();
    annonceur->Annoncer(QStringLiteral("ABSENT accepté, 6 points"));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    annonceur->Annoncer(QStringLiteral("ORDY joue AINEE"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !annonceur->EnAttente(); }));
    EXPECT_EQ(e.annonces, (std::vector<std::string>{"ABSENT accepté, 6 points. ORDY joue AINEE"}));
    EXPECT_EQ(annonceur->Texte(), QStringLiteral("ABSENT accepté, 6 points. ORDY joue AINEE"));
    // Once said, a later text is an announcement of its own.
    annonceur->Annoncer(QStringLiteral("Son coupé"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !annonceur->EnAttente(); }));
    EXPECT_EQ(e.annonces,
              (std::vector<std::string>{"ABSENT accepté, 6 points. ORDY joue AINEE", "Son coupé"}));
    // Announcements in a row come from different objects, each keeping its own text: a screen
    // reader that handles the first late reads it, not the second, and does not take it for a
    // repeat of the second.
    for (int n = 0; n < 4; ++n) {
        annonceur->Annoncer(QString::number(n));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !annonceur->EnAttente(); }));
    }
    ASSERT_EQ(e.voix.size(), 6u);
    for (std::size_t n = 1; n < e.voix.size(); ++n) EXPECT_NE(e.voix[n], e.voix[n - 1]);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(e.voix[4])->text(QAccessible::Name),
              QStringLiteral("2"));
    ecoute = nullptr;
    QAccessible::installUpdateHandler(nullptr);
}

TEST_F(Accessibilite, RolesEtNomsDeLArbre) {
    using R = QAccessible::Role;
    const struct {
        const char* objet;
        R role;
        const char* nom;
    } arbre[] = {
        {"Panel", R::Grouping, "Barre d'outils"},
        {"ZoneJeu", R::Grouping, "Jeu"},
        {"PanelTirage", R::Grouping, "Lettres"},
        {"PanelMot", R::Grouping, "Mot en cours"},
        {"PanelMots", R::Grouping, "Grille"},
        {"PanelScores", R::Grouping, "Scores"},
        {"PanelFilm", R::Grouping, "Sablier"},
        {"PanelBilan", R::Grouping, "Bilan du tour"},
        {"Annonce", R::Notification, ""},
        {"StatusBar", R::StatusBar, ""},
        {"ImaSablier", R::StaticText, "Sablier"},
        {"DureeReflexion", R::Slider, "Temps de réflexion"},
        {"TotalJoueur1", R::EditableText, "Total de Joueur 1"},
        {"TotalJoueur2", R::EditableText, "Total de Joueur 2"},
        {"BtNouvelle", R::Button, "Nouvelle partie"},
        {"BtFacile", R::Button, "Niveau facile"},
        {"BtAjout", R::Button, "Ajouter un mot au dico"},
        {"BtSon", R::Button, "Couper le son"},
        {"BtScore", R::Button, "Score"},
        {"BtAide", R::Button, "Aide"},
        {"BtQuitter", R::Button, "Quitter"},
        {"BtValidation", R::Button, "Validation"},
        {"BtSuivant", R::Button, "Au Suivant..."},
    };
    for (const auto& a : arbre) {
        SCOPED_TRACE(a.objet);
        auto* w = f->findChild<QWidget*>(QString::fromLatin1(a.objet));
        ASSERT_NE(w, nullptr);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->role(), a.role);
        EXPECT_EQ(i->text(QAccessible::Name), QString::fromUtf8(a.nom));
    }
    // The voices are in the status bar, where Orca says their texts without their role's name.
    for (auto* voix : f->findChildren<lexoba::ui::Voix*>()) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(voix);
        while (i && i->role() != QAccessible::StatusBar) i = i->parent();
        EXPECT_NE(i, nullptr);
    }
    // Every panel of the window is a named group: none is left to read as a frame, which Orca
    // takes for a top-level window.
    for (auto* w : f->findChildren<QFrame*>()) {
        if (std::string(w->metaObject()->className()) != "QFrame") continue;
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        EXPECT_EQ(i->role(), QAccessible::Grouping) << w->objectName().toStdString();
        EXPECT_FALSE(i->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
    }
    // The hourglass's value: the seconds left of the turn's length.
    auto* valeur = QAccessible::queryAccessibleInterface(f->findChild<QWidget*>("ImaSablier"))
                       ->valueInterface();
    ASSERT_NE(valeur, nullptr);
    EXPECT_EQ(valeur->maximumValue().toInt(), 60);
    EXPECT_EQ(valeur->minimumValue().toInt(), 0);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f->findChild<QWidget*>("ImaSablier"))
                  ->text(QAccessible::Value),
              QStringLiteral("0 secondes sur 60"));

    // The dialogs' fields are named by their labels, the points list by what it chooses.
    struct Champ {
        const char* dialogue;
        const char* objet;
        const char* nom;
    };
    const Champ champs[] = {
        {"SaisieNoms", "SaisieJ1", "Nom du premier joueur"},
        {"SaisieNoms", "SaisieJ2", "Nom du deuxième joueur"},
        {"SaisieNoms", "ComboPoints", "Points de la partie"},
        {"SaisieNoms", "CheckSeul", "Seul contre l'Ordinateur"},
        {"Ajouter", "Saisie_Ajout", "Ajouter le mot..."},
        {"Ajouter", "Saisie_Sup", "Supprimer le mot..."},
    };
    for (const auto& c : champs) {
        SCOPED_TRACE(c.objet);
        QWidget* d = nullptr;
        for (auto* w : f->findChildren<QWidget*>(QString::fromLatin1(c.dialogue))) d = w;
        ASSERT_NE(d, nullptr);
        auto* w = d->findChild<QWidget*>(QString::fromLatin1(c.objet));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name),
                  QString::fromUtf8(c.nom));
    }
}

}  // namespace
