// The players dialog and the dictionary editor, driven through their widgets.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/Dictionnaire.h"
#include "tests/support/Modales.h"
#include "ui/apparence/Apparence.h"
#include "ui/apparence/Echelle.h"
#include "ui/dialogues/TAjouter.h"
#include "ui/dialogues/TApropos.h"
#include "ui/dialogues/TSaisieNoms.h"

using lexoba::ui::TAjouter;
using lexoba::ui::TApropos;
using lexoba::ui::TSaisieNoms;

// Readable QString values in failure messages.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using lexoba::essai::Taper;

// Answers every message box that opens: notes its text ("\r" for a line break, as the program
// writes it, through Prendre), runs `pendant` while the box is open, then clicks its single "OK"
// button.
struct Repondeur {
    lexoba::essai::Modales modales{5};
    std::function<void()> pendant;

    Repondeur() {
        modales.traiter = [this](QWidget* w) {
            auto* boite = qobject_cast<QMessageBox*>(w);
            if (!boite) return false;
            EXPECT_EQ(boite->windowTitle(), QStringLiteral("LEXOBA98"));
            const auto boutons = boite->buttons();
            EXPECT_EQ(boutons.size(), 1);
            EXPECT_EQ(boutons.value(0)->text(), QStringLiteral("OK"));
            if (pendant) pendant();
            boutons.value(0)->click();
            return true;
        };
    }

    // The texts noted since the last call.
    std::vector<QString> Prendre() { return modales.Prendre(); }
};

template <class T>
T* Enfant(QWidget& parent, const char* nom) {
    T* w = parent.findChild<T*>(QLatin1String(nom));
    if (!w) ADD_FAILURE() << "no child " << nom;
    return w;
}

const QString MessageOrdy = QStringLiteral("Pour qui vous prenez-vous ?\rORDY, c'est MON nom !!!");
const QString MessageNomVide =
    QStringLiteral("Il faut obligatoirement saisir un nom ou cliquer sur Abandon !");
const QString MessageEspaces = QStringLiteral("Les espaces sont interdits dans le nom !");

// ---------------------------------------------------------------------------------------------
// Players dialog

class SaisieNoms : public ::testing::Test {
protected:
    TSaisieNoms d;
    Repondeur repondeur;
    QLineEdit* j1 = Enfant<QLineEdit>(d, "SaisieJ1");
    QLineEdit* j2 = Enfant<QLineEdit>(d, "SaisieJ2");
    QCheckBox* seul = Enfant<QCheckBox>(d, "CheckSeul");
    QComboBox* points = Enfant<QComboBox>(d, "ComboPoints");
    QPushButton* ok = Enfant<QPushButton>(d, "BtOK");
    QPushButton* abandon = Enfant<QPushButton>(d, "BitBtn1");

    // Shows the dialog and runs `actions` inside it; they must close it.
    lexoba::ChoixJoueurs Saisir(const std::function<void()>& actions) {
        QTimer::singleShot(0, &d, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            actions();
            if (d.isVisible()) {
                ADD_FAILURE() << "the dialog is still open";
                abandon->click();
            }
        });
        return d.Saisir();
    }
};

TEST_F(SaisieNoms, NomsEnMajusculesDeQuinzeCaracteresAuPlusEnWindows1252) {
    const auto choix = Saisir([&] {
        Taper(j1, QStringLiteral("éricœ"));
        // A character that Windows-1252 cannot hold is not taken.
        Taper(j1, QStringLiteral("ą"));
        EXPECT_EQ(j1->text(), QStringLiteral("ÉRICŒ"));
        Taper(j2, QStringLiteral("abcdefghijklmnopq"));
        EXPECT_EQ(j2->text(), QStringLiteral("ABCDEFGHIJKLMNO"));
        QTest::keyClick(j2, Qt::Key_Return);
    });
    EXPECT_TRUE(choix.ok);
    EXPECT_EQ(choix.nom1, "\xC9RIC\x8C");
    EXPECT_EQ(choix.nom2, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(choix.points, 50);
    EXPECT_TRUE(repondeur.Prendre().empty());
}

TEST_F(SaisieNoms, UnEspaceTapeEstEnleveAvecSonMessage) {
    const auto choix = Saisir([&] {
        Taper(j1, QStringLiteral("jean pierre"));
        EXPECT_EQ(repondeur.Prendre(), std::vector<QString>{MessageEspaces});
        Taper(j2, QStringLiteral("a b"));
        EXPECT_EQ(repondeur.Prendre(), std::vector<QString>{MessageEspaces});
        ok->click();
    });
    EXPECT_TRUE(choix.ok);
    EXPECT_EQ(choix.nom1, "JEANPIERRE");
    EXPECT_EQ(choix.nom2, "AB");
}

TEST_F(SaisieNoms, OrdyNEstPasUnNomDeJoueurSaufParLaCase) {
    const auto choix = Saisir([&] {
        Taper(j1, QStringLiteral("ordy"));
        QTest::keyClick(j1, Qt::Key_Return);
        EXPECT_EQ(repondeur.Prendre(), std::vector<QString>{MessageOrdy});
        EXPECT_TRUE(d.isVisible());

        // Leaving the first name while it is "ORDY": the message, the focus moved on. (The
        // offscreen platform does not give the activation back after a message box.)
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        j1->setFocus();
        QTest::keyClick(j1, Qt::Key_Tab);
        QTest::qWait(50);
        EXPECT_EQ(repondeur.Prendre(), std::vector<QString>{MessageOrdy});
        EXPECT_EQ(d.focusWidget(), seul);  // Tab goes in reading order
        EXPECT_EQ(j1->text(), QStringLiteral("ORDY"));

        // An empty first name and "ORDY" typed as second name: both messages, in order.
        j1->clear();
        Taper(j2, QStringLiteral("ordy"));
        ok->click();
        EXPECT_EQ(repondeur.Prendre(), (std::vector<QString>{MessageNomVide, MessageOrdy}));

        Taper(j1, QStringLiteral("paul"));
        ok->click();
        EXPECT_EQ(repondeur.Prendre(), std::vector<QString>{MessageOrdy});
        EXPECT_TRUE(d.isVisible());

        seul->click();
        ok->click();
    });
    EXPECT_TRUE(choix.ok);
    EXPECT_EQ(choix.nom1, "PAUL");
    EXPECT_EQ(choix.nom2, "ORDY");
    EXPECT_TRUE(repondeur.Prendre().empty());
}

TEST_F(SaisieNoms, LaCaseRemplitEtVideLeDeuxiemeNomEtUneToucheLaDecoche) {
    const auto choix = Saisir([&] {
        Taper(j1, QStringLiteral("paul"));
        Taper(j2, QStringLiteral("marc"));
        seul->click();
        EXPECT_EQ(j2->text(), QStringLiteral("ORDY"));
        seul->click();
        EXPECT_EQ(j2->text(), QString());

        // Any key released in the second name unticks the box, the key just typed included.
        seul->setChecked(true);
        QTest::keyClick(j2, Qt::Key_A);
        EXPECT_FALSE(seul->isChecked());
        EXPECT_EQ(j2->text(), QString());

        // A key that only brings the focus in (Tab, Shift+Tab) is released there but is not
        // typing: the box stays ticked and ORDY stays.
        seul->setChecked(true);
        seul->setFocus();
        QTest::keyPress(seul, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), j2);
        QTest::keyRelease(j2, Qt::Key_Tab);
        EXPECT_TRUE(seul->isChecked());
        EXPECT_EQ(j2->text(), QStringLiteral("ORDY"));
        points->setFocus();
        QTest::keyPress(points, Qt::Key_Shift);
        QTest::keyPress(points, Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), j2);
        QTest::keyRelease(j2, Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyRelease(j2, Qt::Key_Shift);
        EXPECT_TRUE(seul->isChecked());
        // A Tab pressed in the field and released after the focus came back is not typing either.
        QTest::keyPress(j2, Qt::Key_Tab);
        j2->setFocus();
        QTest::keyRelease(j2, Qt::Key_Tab);
        EXPECT_TRUE(seul->isChecked());
        // The next key typed there still unticks the box.
        QTest::keyClick(j2, Qt::Key_B);
        EXPECT_FALSE(seul->isChecked());
        EXPECT_EQ(j2->text(), QString());

        // Tab goes in reading order: first name, the box, second name, points, OK, Abandon.
        j1->setFocus();
        for (QWidget* suivant : std::initializer_list<QWidget*>{seul, j2, points, ok, abandon}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), suivant) << suivant->objectName().toStdString();
        }

        // Only the two buttons close the dialog.
        QTest::keyClick(j1, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        ok->click();
    });
    EXPECT_TRUE(choix.ok);
    EXPECT_EQ(choix.nom2, "");
    EXPECT_TRUE(repondeur.Prendre().empty());
}

TEST_F(SaisieNoms, PointsGardesEtStatistiquesRemisesAZeroSiUnNomChange) {
    // First showing: "50"; "80" chosen and Abandon, without any OK: no reset.
    auto choix = Saisir([&] {
        EXPECT_EQ(points->currentText(), QStringLiteral("50"));
        Taper(j1, QStringLiteral("paul"));
        points->setCurrentIndex(points->findText(QStringLiteral("80")));
        abandon->click();
    });
    EXPECT_FALSE(choix.ok);
    EXPECT_EQ(choix.points, 80);
    EXPECT_FALSE(choix.statistiquesAZero);

    // Names as they were at opening: no reset.
    choix = Saisir([&] {
        EXPECT_EQ(points->currentText(), QStringLiteral("80"));
        EXPECT_EQ(j1->text(), QStringLiteral("PAUL"));
        ok->click();
    });
    EXPECT_TRUE(choix.ok);
    EXPECT_EQ(choix.points, 80);
    EXPECT_FALSE(choix.statistiquesAZero);

    // A changed name pressed at OK resets, although a message keeps the dialog open and it is
    // left with Abandon; changing it back afterwards does not undo it.
    choix = Saisir([&] {
        Taper(j2, QStringLiteral("ordy"));
        ok->click();
        EXPECT_EQ(repondeur.Prendre(), std::vector<QString>{MessageOrdy});
        j2->clear();
        abandon->click();
    });
    EXPECT_FALSE(choix.ok);
    EXPECT_TRUE(choix.statistiquesAZero);

    // A change typed but never pressed at OK does not reset.
    choix = Saisir([&] {
        Taper(j2, QStringLiteral("luc"));
        abandon->click();
    });
    EXPECT_FALSE(choix.statistiquesAZero);
}

TEST_F(SaisieNoms, ChaqueAffichageCommenceDansLePremierNomSelectionne) {
    Saisir([&] {
        EXPECT_EQ(d.focusWidget(), j1);
        Taper(j1, QStringLiteral("paul"));
        // The focus left on Abandon when it closes the dialog.
        abandon->setFocus();
        QTest::keyClick(abandon, Qt::Key_Space);
    });
    const auto choix = Saisir([&] {
        EXPECT_EQ(d.focusWidget(), j1);
        EXPECT_EQ(j1->selectedText(), QStringLiteral("PAUL"));
        // Typing replaces the name; Enter presses OK, not the button last used.
        Taper(j1, QStringLiteral("luc"));
        QTest::keyClick(j1, Qt::Key_Return);
    });
    EXPECT_TRUE(choix.ok);
    EXPECT_EQ(choix.nom1, "LUC");
}

// The rows of a picture where some pixel is not the background colour.
int LignesEncrees(const QImage& image, const QColor& fond) {
    int lignes = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != fond) {
                ++lignes;
                break;
            }
        }
    }
    return lignes;
}

TEST_F(SaisieNoms, LesLibellesMontrentLeursJambages) {
    // Each label keeps its height and its 21-pixel face, and shows every row of its text: the
    // tails of "j" and "p" ("jouera") included.
    for (const char* nom : {"Label1", "Label2", "Label3", "Label4"}) {
        SCOPED_TRACE(nom);
        auto* l = Enfant<QLabel>(d, nom);
        EXPECT_EQ(l->height(), 23);
        EXPECT_EQ(QFontInfo(l->font()).pixelSize(), 21);
        const QColor fond = l->palette().color(l->backgroundRole());
        QImage texte(l->width() + 40, 80, QImage::Format_ARGB32_Premultiplied);
        texte.fill(fond);
        {
            QPainter p(&texte);
            p.setFont(l->font());
            p.setPen(l->palette().color(l->foregroundRole()));
            p.drawText(20, 50, l->text());
        }
        EXPECT_EQ(LignesEncrees(l->grab().toImage(), fond), LignesEncrees(texte, fond));
    }
}

TEST(Dialogues, TitresExactsEtNiBoutonReduireNiAgrandir) {
    lexoba::Dictionnaire dico;
    TSaisieNoms noms;
    TAjouter ajouter(dico);
    TApropos apropos;
    const std::pair<QDialog*, const char*> lignes[] = {
        {&noms, "Entrez le nom des joueurs "},
        {&ajouter, "Ajout ou suppression d'un mot dans le dictionnaire..."},
        {&apropos, "A propos"},
    };
    for (const auto& [dialogue, titre] : lignes) {
        SCOPED_TRACE(titre);
        EXPECT_EQ(dialogue->windowTitle(), QString::fromUtf8(titre));
        const Qt::WindowFlags f = dialogue->windowFlags();
        EXPECT_TRUE(f & Qt::CustomizeWindowHint);
        EXPECT_TRUE(f & Qt::WindowTitleHint);
        EXPECT_FALSE(f & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint));
    }
}

// The program's message box at the windows' scale: a line is as wide as its text needs, past
// the 500 pixels (and the screen less 480) where Qt wraps whatever the font; a line wider than
// the screen wraps, and the box stays inside the screen; a short text still leaves its title
// room.
TEST(Boites, UneLigneAussiLargeQueSonTexteDansLEcran) {
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    const QString court = QStringLiteral("ALICE, préparez-vous puis cliquez sur OK !");
    const QString large = QStringLiteral("Le mot ABRICOTIER n'est pas dans le dictionnaire, ") +
                          QStringLiteral("voulez-vous l'y ajouter maintenant ou plus tard ?");
    const struct {
        double k;
        QString texte;
        bool uneLigne;
    } cas[] = {{1, court, true},
               {2, court, true},
               {2, large, false},
               {1, QStringLiteral("Score réalisé: 11"), true}};
    // Every box leaves room for its title beside the window manager's buttons.
    QFont gras = QApplication::font();
    gras.setBold(true);
    const int pourTitre = QFontMetrics(gras).horizontalAdvance(QStringLiteral("LEXOBA98")) + 160;
    // The window the boxes open over, as the game area is.
    QWidget jeu;
    jeu.setGeometry(ecran);
    jeu.show();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.k);
        lexoba::ui::ReglerEchelleFenetres(c.k, &jeu);
        const QFontMetrics mesure(lexoba::ui::PoliceA(c.k, QApplication::font()));
        ASSERT_EQ(c.uneLigne, mesure.horizontalAdvance(c.texte) < ecran.width() - 40);
        lexoba::essai::Modales modales{5};
        bool vue = false;
        modales.traiter = [&](QWidget* w) {
            auto* texte = w->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (!texte) return false;
            vue = true;
            const int lignes = texte->height() / mesure.lineSpacing();
            EXPECT_EQ(lignes == 1, c.uneLigne) << lignes;
            EXPECT_GE(lignes, 1);
            EXPECT_TRUE(ecran.contains(w->frameGeometry())) << w->width();
            EXPECT_GE(w->width(), pourTitre);
            for (QAbstractButton* b : static_cast<QMessageBox*>(w)->buttons())
                EXPECT_TRUE(b->icon().isNull());
            w->close();
            return true;
        };
        lexoba::ui::MessageLexoba(&jeu, c.texte);
        EXPECT_TRUE(vue);
    }
    lexoba::ui::ReglerEchelleFenetres(1, nullptr);
}

// The widest run of pixels of exactly that colour on one line (horizontal) or one column of a
// picture.
int PlusLongueSuite(const QImage& image, const QColor& couleur, bool horizontale) {
    const int lignes = horizontale ? image.height() : image.width();
    const int long_ = horizontale ? image.width() : image.height();
    int meilleure = 0;
    for (int a = 0; a < lignes; ++a) {
        int suite = 0;
        for (int b = 0; b < long_; ++b) {
            const QColor c = horizontale ? image.pixelColor(b, a) : image.pixelColor(a, b);
            suite = c.rgb() == couleur.rgb() ? suite + 1 : 0;
            meilleure = std::max(meilleure, suite);
        }
    }
    return meilleure;
}

// The thickness of a field's focus frame (yellow or blue), across its left side.
int EpaisseurCadre(QWidget* saisie) {
    const QImage image = saisie->grab().toImage();
    int x = 0;
    while (x < image.width() && (image.pixelColor(x, image.height() / 2) == lexoba::ui::Bleu ||
                                 image.pixelColor(x, image.height() / 2) == lexoba::ui::Jaune))
        ++x;
    return x;
}

// The style's small parts at the windows' scale k: the text caret, a slider's groove, a combo
// box's arrow and the focus frame of a dialog's field are k times their size at scale 1.
TEST(Style, LesPetitesPartiesSuiventLEchelle) {
    lexoba::ui::PreparerApplication();
    QStyle* style = QApplication::style();
    QSlider barre(Qt::Horizontal);
    barre.resize(459, 99);
    QStyleOptionSlider option;
    option.initFrom(&barre);
    option.orientation = Qt::Horizontal;
    option.maximum = 10;
    option.tickPosition = QSlider::TicksBelow;
    option.subControls = QStyle::SC_All;
    QComboBox combo;
    combo.addItem(QStringLiteral("50"));
    combo.resize(246, 126);
    QDialog dialogue;
    auto* saisie = new QLineEdit(&dialogue);
    saisie->setGeometry(20, 20, 300, 90);
    dialogue.resize(340, 130);
    dialogue.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogue));
    saisie->setFocus();
    const QColor fleche = combo.palette().color(QPalette::ButtonText);

    lexoba::ui::ReglerEchelleFenetres(1, nullptr);
    const int caret = style->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, saisie);
    const int sillon =
        style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, &barre).height();
    const int cadre = EpaisseurCadre(saisie);
    lexoba::ui::ReglerEchelleFenetres(3, nullptr);
    EXPECT_EQ(style->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, saisie), 3 * caret);
    EXPECT_EQ(
        style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, &barre).height(),
        3 * sillon);
    // 8 pixels wide at scale 1, less the antialiased ends.
    EXPECT_GE(PlusLongueSuite(combo.grab().toImage(), fleche, true), 3 * 8 - 4);
    EXPECT_EQ(EpaisseurCadre(saisie), 3 * cadre);
    EXPECT_GE(cadre, 2);
    lexoba::ui::ReglerEchelleFenetres(1, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Dictionary editor

using Mots = std::vector<std::pair<std::string, int>>;

void Remplir(lexoba::Dictionnaire& d, const Mots& mots) {
    for (const auto& [mot, niveau] : mots) d.AjoutMot(mot, static_cast<std::uint8_t>(niveau));
}

Mots Contenu(const lexoba::Dictionnaire& d) {
    Mots mots;
    for (int i = 1; i <= d.NbMotsDico(); ++i) mots.emplace_back(d.MotsDico(i), d.NiveauxDico(i));
    return mots;
}

// Clicks Validation, checking the busy state (hourglass, button disabled) while its message is
// shown, and that both are restored afterwards.
void CliquerValidation(QPushButton* validation, Repondeur& repondeur) {
    bool occupe = false;
    repondeur.pendant = [&] {
        occupe = QGuiApplication::overrideCursor() &&
                 QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor &&
                 !validation->isEnabled();
    };
    QTest::mouseClick(validation, Qt::LeftButton);
    repondeur.pendant = nullptr;
    EXPECT_TRUE(occupe);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(validation->isEnabled());
}

class Editeur : public ::testing::Test {
protected:
    lexoba::Dictionnaire dico;
    TAjouter d{dico};
    Repondeur repondeur;
    QLineEdit* ajout = Enfant<QLineEdit>(d, "Saisie_Ajout");
    QLineEdit* sup = Enfant<QLineEdit>(d, "Saisie_Sup");
    QPushButton* validation = Enfant<QPushButton>(d, "BtValidation");
    QPushButton* annulation = Enfant<QPushButton>(d, "BtAnnulation");

    QRadioButton* Niveau(int i) {
        static const char* noms[] = {"Facile", "Normal", "Difficile"};
        return Enfant<QRadioButton>(d, noms[i]);
    }

    // Shows the dialog and runs `actions` inside it; closes it with Annulation if they leave it
    // open. Returns the dialog's result.
    int Ouvrir(const std::function<void()>& actions) {
        QTimer::singleShot(0, &d, [&] {
            EXPECT_EQ(d.focusWidget(), ajout);
            actions();
            if (d.isVisible()) annulation->click();
        });
        return d.exec();
    }

    void Valider() { CliquerValidation(validation, repondeur); }
};

TEST_F(Editeur, LesSixCas) {
    struct Cas {
        const char* nom;
        Mots avant;
        QString ajout, sup;
        int niveau;  // radio button clicked, -1 for the one chosen at creation
        const char* message;
        Mots apres;
        bool ferme;
        QString ajoutApres, supApres;
    };
    const Mots base{{"CHAT", 1}, {"CHIEN", 2}, {"CHAT", 3}};
    const Cas cas[] = {
        {"ajout, Normal a la creation",
         base,
         "zoo",
         "",
         -1,
         "Le mot \"ZOO\" a été ajouté dans le dictionnaire.",
         {{"CHAT", 1}, {"CHIEN", 2}, {"CHAT", 3}, {"ZOO", 2}},
         true,
         "",
         ""},
        {"ajout d'un mot deja la", base, "chien", "", 2, "Ce mot est déjà dans le dictionnaire !",
         base, false, "CHIEN", ""},
        {"suppression de la premiere entree d'un mot en double",
         base,
         "",
         "chat",
         -1,
         "Le mot \"CHAT\" a été enlevé du dictionnaire.",
         {{"CHIEN", 2}, {"CHAT", 3}},
         true,
         "",
         ""},
        {"suppression d'un mot inconnu", base, "", "chats", -1, "Mot inconnu du dictionnaire !",
         base, false, "", "CHATS"},
        // Level 4, which the default dictionary gives to slurs: the editor neither adds the word
        // again nor minds its level when removing it.
        {"ajout d'un mot de niveau 4 deja la",
         {{"CHAT", 1}, {"ZUT", 4}},
         "zut",
         "",
         0,
         "Ce mot est déjà dans le dictionnaire !",
         {{"CHAT", 1}, {"ZUT", 4}},
         false,
         "ZUT",
         ""},
        {"suppression d'un mot de niveau 4",
         {{"ZUT", 4}, {"CHAT", 1}},
         "",
         "zut",
         -1,
         "Le mot \"ZUT\" a été enlevé du dictionnaire.",
         {{"CHAT", 1}},
         true,
         "",
         ""},
        {"suppression d'un mot de deux lettres",
         {{"LA", 1}, {"CHAT", 1}},
         "",
         "la",
         -1,
         "Le mot \"LA\" a été enlevé du dictionnaire.",
         {{"CHAT", 1}},
         true,
         "",
         ""},
        {"les deux a la fois", base, "ab", "chat", -1,
         "Vous ne pouvez faire qu'une seule opération à la fois !", base, false, "AB", "CHAT"},
        {"trop court", base, "ab", "", -1, "Le mot doit comporter au moins 3 caractères !", base,
         false, "AB", ""},
        {"rien", base, "", "", -1, "Pour quitter sans rien modifier, cliquez sur Annulation !",
         base, false, "", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        lexoba::Dictionnaire store;
        Remplir(store, c.avant);
        TAjouter dlg(store);
        auto* a = Enfant<QLineEdit>(dlg, "Saisie_Ajout");
        auto* s = Enfant<QLineEdit>(dlg, "Saisie_Sup");
        auto* v = Enfant<QPushButton>(dlg, "BtValidation");
        bool ferme = false;
        QString ajoutApres, supApres;
        QTimer::singleShot(0, &dlg, [&] {
            Taper(a, c.ajout);
            Taper(s, c.sup);
            if (c.niveau >= 0) {
                static const char* noms[] = {"Facile", "Normal", "Difficile"};
                Enfant<QRadioButton>(dlg, noms[c.niveau])->click();
            }
            CliquerValidation(v, repondeur);
            ferme = !dlg.isVisible();
            ajoutApres = a->text();
            supApres = s->text();
            if (dlg.isVisible()) {
                // The refused text is selected in its field, so the next word typed replaces it.
                QLineEdit* champ = c.ajout.isEmpty() && !c.sup.isEmpty() ? s : a;
                EXPECT_EQ(dlg.focusWidget(), champ);
                Taper(dlg.focusWidget(), QStringLiteral("maison"));
                EXPECT_EQ(champ->text(), QStringLiteral("MAISON"));
                dlg.done(QDialog::Rejected);
            }
        });
        const int resultat = dlg.exec();
        EXPECT_EQ(repondeur.Prendre(), std::vector<QString>{QString::fromUtf8(c.message)});
        EXPECT_EQ(Contenu(store), c.apres);
        EXPECT_EQ(ferme, c.ferme);
        EXPECT_EQ(resultat, c.ferme ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(ajoutApres, c.ajoutApres);
        EXPECT_EQ(supApres, c.supApres);
    }
}

// The word to add is folded to A-Z in the edit itself, as keyboard play folds letters; a word
// that still holds anything else is refused with its message and not added.
TEST_F(Editeur, LettresPlieesDansLaSaisieEtAutresCaracteresRefuses) {
    const struct {
        QString tape, vu;
        bool ajoute;
    } cas[] = {
        {QStringLiteral("cherché"), QStringLiteral("CHERCHE"), true},
        {QStringLiteral("cœur"), QStringLiteral("COEUR"), true},
        {QStringLiteral("Ægide"), QStringLiteral("AEGIDE"), true},
        {QStringLiteral("garçon"), QStringLiteral("GARCON"), true},
        {QStringLiteral("NOËL"), QStringLiteral("NOEL"), true},
        // Ligatures and combining accents fold as the dictionary's words do.
        {QStringLiteral("ﬁnal"), QStringLiteral("FINAL"), true},
        {QStringLiteral("ﬂu\u0302te"), QStringLiteral("FLUTE"), true},
        {QStringLiteral("e\u0301te\u0301"), QStringLiteral("ETE"), true},
        {QStringLiteral("a2b"), QStringLiteral("A2B"), false},
        {QStringLiteral(" ete"), QStringLiteral(" ETE"), false},
        {QStringLiteral("porte-clé"), QStringLiteral("PORTE-CLE"), false},
        {QStringLiteral("l'été"), QStringLiteral("L'ETE"), false},
        {QStringLiteral("straße"), QStringLiteral("STRAßE"), false},
    };
    const QString refus = QStringLiteral(
        "Le mot ne doit comporter que des lettres, sans chiffre, espace, tiret ni apostrophe !");
    for (const auto& c : cas) {
        SCOPED_TRACE(c.tape.toStdString());
        lexoba::Dictionnaire store;
        TAjouter dlg(store);
        auto* a = Enfant<QLineEdit>(dlg, "Saisie_Ajout");
        QString vu;
        QTimer::singleShot(0, &dlg, [&] {
            Taper(a, c.tape);
            vu = a->text();
            CliquerValidation(Enfant<QPushButton>(dlg, "BtValidation"), repondeur);
            if (dlg.isVisible()) dlg.done(QDialog::Rejected);
        });
        dlg.exec();
        EXPECT_EQ(vu, c.vu);
        EXPECT_EQ(repondeur.Prendre(),
                  std::vector<QString>{c.ajoute ? QStringLiteral("Le mot \"%1\" a été ajouté dans "
                                                                 "le dictionnaire.")
                                                      .arg(c.vu)
                                                : refus});
        EXPECT_EQ(store.NbMotsDico(), c.ajoute ? 1 : 0);
        if (c.ajoute) EXPECT_EQ(store.MotsDico(1), c.vu.toStdString());
    }
}

// A character that folds to nothing the file can hold is not taken, and the player is told which
// one, once the keystroke is handled; the letters around it stay.
TEST_F(Editeur, UnCaractereImpossibleEstDitEtPasPerdu) {
    Ouvrir([&] {
        Taper(ajout, QStringLiteral("a☺b"));
        QTest::qWait(20);
        EXPECT_EQ(ajout->text(), QStringLiteral("AB"));
        EXPECT_EQ(repondeur.Prendre(),
                  std::vector<QString>{QStringLiteral(
                      "Le caractère « ☺ » ne peut pas s'écrire dans un mot du dictionnaire : il "
                      "n'a pas été ajouté au mot.")});
        EXPECT_EQ(d.focusWidget(), ajout);
    });
}

// Validation clicked with the mouse holds the focus when it is disabled for its work: after a
// refused word the focus is in the field that holds the word, with the word selected, before
// the message and after it, so that the next word typed replaces it and Enter validates it.
TEST_F(Editeur, ApresUnRefusALaSourisLeFocusEstDansLeChamp) {
    const struct {
        QString ajout, sup;
        bool dansSup;
    } cas[] = {
        {QStringLiteral("chat"), {}, false},                    // already there
        {QStringLiteral("ab"), {}, false},                      // too short
        {{}, QStringLiteral("zebu"), true},                     // unknown
        {QStringLiteral("ab"), QStringLiteral("chat"), false},  // both
    };
    for (const auto& c : cas) {
        SCOPED_TRACE((c.ajout + "/" + c.sup).toStdString());
        lexoba::Dictionnaire store;
        store.AjoutMot("CHAT", 1);
        TAjouter dlg(store);
        auto* a = Enfant<QLineEdit>(dlg, "Saisie_Ajout");
        auto* s = Enfant<QLineEdit>(dlg, "Saisie_Sup");
        auto* v = Enfant<QPushButton>(dlg, "BtValidation");
        QLineEdit* champ = c.dansSup ? s : a;
        QWidget* pendantMessage = nullptr;
        QTimer::singleShot(0, &dlg, [&] {
            Taper(a, c.ajout);
            Taper(s, c.sup);
            // A mouse press gives the button the focus, as on the screen.
            v->setFocus(Qt::MouseFocusReason);
            repondeur.pendant = [&] { pendantMessage = dlg.focusWidget(); };
            QTest::mouseClick(v, Qt::LeftButton);
            repondeur.pendant = nullptr;
            EXPECT_EQ(repondeur.Prendre().size(), 1u);
            EXPECT_EQ(pendantMessage, champ);
            EXPECT_EQ(dlg.focusWidget(), champ);
            EXPECT_EQ(champ->selectedText(), champ->text());
            if (c.ajout.isEmpty() || c.sup.isEmpty()) {
                // The next word replaces the refused one, and Enter adds or removes it.
                Taper(dlg.focusWidget(),
                      c.dansSup ? QStringLiteral("chat") : QStringLiteral("zoo"));
                QTest::keyClick(dlg.focusWidget(), Qt::Key_Return);
                EXPECT_EQ(repondeur.Prendre().size(), 1u);
            }
            if (dlg.isVisible()) dlg.done(QDialog::Rejected);
        });
        dlg.exec();
        if (c.ajout.isEmpty() || c.sup.isEmpty()) {
            EXPECT_EQ(Contenu(store), c.dansSup ? Mots{} : (Mots{{"CHAT", 1}, {"ZOO", 2}}));
        }
    }
}

TEST_F(Editeur, DictionnairePleinRefuseLAjoutMaisPasLaSuppression) {
    for (int i = 0; i < lexoba::MaxMotsDico; ++i) dico.AjoutMot("M" + std::to_string(i), 1);
    Ouvrir([&] {
        Taper(ajout, QStringLiteral("zoo"));
        Valider();
    });
    EXPECT_EQ(repondeur.Prendre(), std::vector<QString>{QStringLiteral(
                                       "Impossible d'ajouter ce mot...\rLe dictionnaire a "
                                       "atteind sa limite de 90000 mots !")});
    EXPECT_EQ(dico.NbMotsDico(), lexoba::MaxMotsDico);

    EXPECT_EQ(Ouvrir([&] {
                  Taper(sup, QStringLiteral("m5"));
                  Valider();
              }),
              QDialog::Accepted);
    EXPECT_EQ(dico.NbMotsDico(), lexoba::MaxMotsDico - 1);
    EXPECT_EQ(dico.ChercheMot("M5"), 0);
    EXPECT_EQ(dico.MotsDico(6), "M6");
}

TEST_F(Editeur, LeNiveauChoisiResteDUneOuvertureALAutre) {
    EXPECT_TRUE(Niveau(1)->isChecked());
    Ouvrir([&] {
        Niveau(2)->click();
        Taper(ajout, QStringLiteral("zoo"));
        Valider();
    });
    Ouvrir([&] {
        EXPECT_TRUE(Niveau(2)->isChecked());
        Taper(ajout, QStringLiteral("zen"));
        Valider();
    });
    EXPECT_EQ(Contenu(dico), (Mots{{"ZOO", 3}, {"ZEN", 3}}));
}

TEST_F(Editeur, LeGroupeDesNiveauxMontreTroisBoutonsEntiers) {
    auto* groupe = Enfant<QGroupBox>(d, "GroupeNiveau");
    EXPECT_EQ(groupe->geometry(), QRect(16, 80, 209, 33));
    EXPECT_EQ(groupe->title(), QStringLiteral(" Niveau du Mot "));
    // The caption on the frame's top line, the three buttons below it, side by side, each
    // wide and high enough for its mark and its text.
    const int ligneDuCadre = QFontMetrics(groupe->font()).height() / 2;
    QStyleOptionButton option;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QRadioButton* r = Niveau(i);
        EXPECT_EQ(r->parentWidget(), groupe);
        EXPECT_GT(r->y(), ligneDuCadre);
        EXPECT_TRUE(groupe->rect().adjusted(1, 0, -1, -1).contains(r->geometry()));
        EXPECT_GE(r->width(), r->sizeHint().width());
        option.initFrom(r);
        const QRect marque =
            r->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, r);
        EXPECT_TRUE(r->rect().contains(marque));
        EXPECT_LE(QFontMetrics(r->font()).height(), r->height());
        if (i > 0) {
            EXPECT_LE(Niveau(i - 1)->geometry().right(), r->x());
        }
    }
}

TEST_F(Editeur, TabArriveSurLeNiveauChoisi) {
    Ouvrir([&] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        for (int choisi : {1, 2, 0}) {
            SCOPED_TRACE(choisi);
            Niveau(choisi)->click();
            ajout->setFocus();
            QTest::keyClick(ajout, Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), Niveau(choisi));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), sup);
            QTest::keyClick(sup, Qt::Key_Backtab);
            EXPECT_EQ(QApplication::focusWidget(), Niveau(choisi));
        }
        // The arrow keys move the choice within the group.
        QTest::keyClick(Niveau(0), Qt::Key_Right);
        EXPECT_TRUE(Niveau(1)->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), Niveau(1));
    });
}

TEST_F(Editeur, AnnulationEtEchapVidentLesDeuxSaisies) {
    Remplir(dico, {{"CHAT", 1}});
    for (bool echap : {false, true}) {
        SCOPED_TRACE(echap ? "Echap" : "Annulation");
        const int resultat = Ouvrir([&] {
            Taper(ajout, QStringLiteral("abc"));
            Taper(sup, QStringLiteral("chat"));
            if (echap)
                QTest::keyClick(sup, Qt::Key_Escape);
            else
                annulation->click();
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(resultat, QDialog::Rejected);
        EXPECT_EQ(ajout->text(), QString());
        EXPECT_EQ(sup->text(), QString());
        EXPECT_EQ(Contenu(dico), (Mots{{"CHAT", 1}}));
        EXPECT_TRUE(repondeur.Prendre().empty());
    }
}

}  // namespace
