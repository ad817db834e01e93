#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/Hasard.h"
#include "tests/support/FenetreEssai.h"
#include "tests/support/Modales.h"
#include "ui/apparence/Echelle.h"
#include "ui/fenetre/Cadrage.h"
#include "ui/fenetre/PanneauBilan.h"
#include "ui/fenetre/TPrincipale.h"

using lexoba::essai::Cliquer;
using lexoba::essai::FenetreEssai;
using lexoba::essai::Modales;

namespace {

class Principale : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    lexoba::HasardGraine hasard{7};
    std::unique_ptr<FenetreEssai> f;
    Modales rep{5};

    QString CheminDico() const { return dossier.filePath(QStringLiteral("DICO.TXT")); }

    void EcrireDico(const QByteArray& contenu) {
        QFile fichier(CheminDico());
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(contenu);
    }

    QByteArray LireDico() const {
        QFile fichier(CheminDico());
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
    }

    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        EcrireDico("CHAT;1\r\nMAISON;1\r\nTRAIN;2\r\nABRICOTIER;3\r\n");
        // The players dialog is left with Abandon: the names stay as shown.
        rep.autre = [](QWidget* w) {
            if (w->objectName() == QLatin1String("SaisieNoms")) Cliquer(w, "BitBtn1");
        };
    }

    void TearDown() override {
        f.reset();
        QGuiApplication::restoreOverrideCursor();  // nothing left set; see the start-up test
    }

    // Shows the window at 1024 x 768 and waits for the start-up steps.
    void Demarrer(std::optional<int> profondeur = std::nullopt, int tempoMs = 20,
                  int tempoAffMs = 2) {
        f = std::make_unique<FenetreEssai>(CheminDico().toStdString(), &hasard);
        f->ReglerIntervalles(tempoMs, tempoAffMs);
        if (profondeur) f->ReglerProfondeurCouleurs(*profondeur);
        f->resize(1024, 768);
        f->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return f->Jeu().Dico().NbMotsDico() > 0 || f->fin; }));
    }

    template <class W = QWidget>
    W* C(const QString& nom) const {
        W* w = f->findChild<W*>(nom);
        EXPECT_NE(w, nullptr) << nom.toStdString();
        return w;
    }
    QLabel* L(const QString& nom) const { return C<QLabel>(nom); }
    QLabel* Lettre(int i) const { return L(QStringLiteral("Lettre%1").arg(i)); }

    void Clic(const QString& nom) { QTest::mouseClick(C(nom), Qt::LeftButton); }

    const lexoba::EtatPartie& Etat() const { return f->Jeu().Etat(); }

    // Clicks the board's letters of a word, each on a visible letter that shows it.
    void Composer(const std::string& mot) { ASSERT_TRUE(f->Composer(mot)) << mot; }

    void VerifierPlaces(double k);
};

QString TexteDe(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    return QString();
}

QString PoliceDe(QWidget* w) {
    const QFontInfo fi(w->font());
    QString d = fi.family() + QLatin1Char(' ') + QString::number(fi.pixelSize());
    if (fi.bold()) d += QStringLiteral(" g");
    if (fi.italic()) d += QStringLiteral(" i");
    return d;
}

// A control of the window as the layout places it at scale 1.
struct Ligne {
    const char* nom;
    const char* parent;
    int x, y, l, h;      // -1: not checked (sized to the text)
    const char* texte;   // nullptr: not checked
    const char* police;  // resolved face, pixel size, g(ras), i(talique); nullptr: not checked
    const char* bulle;
    bool visible, actif;
};
// The window at start-up, shown at 1024 x 768 at the layout's own size (scale 1).
const Ligne PlacesDeDepart[] = {
    {"Panel", "Principale", 0, 0, 1024, 49, nullptr, nullptr, nullptr, true, true},
    {"StatusBar", "Principale", 0, 749, 1024, 19, nullptr, nullptr, nullptr, true, true},
    {"LabStatut", "StatusBar", -1, -1, -1, -1, nullptr, "Liberation Serif 13 g", nullptr, true,
     true},
    {"PanelTirage", "Principale", 64, 64, 505, 57, nullptr, nullptr, nullptr, true, true},
    {"Label2", "Principale", 24, 160, -1, -1, "Composition du mot:", "Liberation Serif 21 i",
     nullptr, true, true},
    {"PanelMot", "Principale", 216, 152, 241, 41, nullptr, nullptr, nullptr, true, true},
    {"BtValidation", "Principale", 472, 152, 113, 41, "Validation", "Liberation Serif 19",
     "Passer au mot suivant...", true, false},
    {"JoueurActif", "Principale", 248, 208, -1, -1, "Joueur 1", "Liberation Serif 21 i", nullptr,
     true, true},
    {"Label1", "Principale", 464, 224, -1, -1, "Scores", "Liberation Serif 29 i", nullptr, true,
     true},
    {"BtSuivant", "Principale", 248, 232, 124, 25, "Au Suivant...", "Liberation Serif 19", nullptr,
     true, false},
    {"PanelMots", "Principale", 16, 208, 201, 233, nullptr, nullptr, nullptr, true, true},
    {"PanelScores", "Principale", 392, 256, 225, 89, nullptr, nullptr, nullptr, true, false},
    {"PanelFilm", "Principale", 248, 256, 124, 185, nullptr, nullptr, nullptr, true, true},
    {"Label6", "Principale", 432, 360, -1, -1, "Temps de réflexion", "Liberation Serif 19 g i",
     nullptr, true, true},
    {"DureeReflexion", "Principale", 432, 392, 153, 33, nullptr, nullptr, "Durée de réflexion...",
     true, true},
    {"Label3", "Principale", 440, 424, -1, -1, "60", "Liberation Serif 16 g", nullptr, true, true},
    {"Label5", "Principale", 496, 424, -1, -1, "120", "Liberation Serif 16 g", nullptr, true, true},
    {"Label4", "Principale", 560, 424, -1, -1, "180 sec.", "Liberation Serif 16 g", nullptr, true,
     true},
    {"LabSuper", "PanelTirage", 144, 7, 219, 36, "SUPER BONUS", "Liberation Serif 32 g i", nullptr,
     false, true},
    {"Lettre1", "PanelTirage", 16, 6, 22, 41, "A", "Liberation Mono 37 g", nullptr, false, true},
    {"Lettre8", "PanelTirage", 240, 6, 22, 41, "A", "Liberation Mono 37 g", nullptr, false, true},
    {"Lettre15", "PanelTirage", 464, 6, 22, 41, "A", "Liberation Mono 37 g", nullptr, false, true},
    {"LabComposition", "PanelMot", 16, 8, -1, -1, "", "Liberation Serif 21", nullptr, true, true},
    {"LabMot1", "PanelMots", 16, 24, -1, -1, "", "Liberation Serif 19", nullptr, true, true},
    {"LabMot5", "PanelMots", 16, 184, -1, -1, "", "Liberation Serif 19", nullptr, true, true},
    {"LabBonus1", "PanelMots", 73, 8, 44, 15, "BONUS", "Liberation Serif 13 g", nullptr, false,
     true},
    {"Labbonus2", "PanelMots", 73, 48, 44, 15, "BONUS", nullptr, nullptr, false, true},
    {"LabBonus5", "PanelMots", 73, 168, 44, 15, "BONUS", nullptr, nullptr, false, true},
    {"NomJoueur1", "PanelScores", 16, 16, -1, -1, "Joueur 1", "Liberation Serif 19", nullptr, true,
     false},
    {"NomJoueur2", "PanelScores", 16, 48, -1, -1, "Joueur 2", "Liberation Serif 19", nullptr, true,
     false},
    {"TotalJoueur1", "PanelScores", 168, 12, 41, 27, "0", "Liberation Serif 16 g", nullptr, true,
     false},
    {"TotalJoueur2", "PanelScores", 168, 48, 41, 27, "0", "Liberation Serif 16 g", nullptr, true,
     false},
    {"ImaSablier", "PanelFilm", 1, 1, 120, 181, nullptr, nullptr, nullptr, true, false},
    {"LabTempo", "PanelFilm", 54, 30, -1, -1, "0", "Liberation Serif 24 i", nullptr, true, true},
    {"BtNouvelle", "Panel", 8, 4, 41, 41, nullptr, nullptr, "Nouvelle partie", true, true},
    {"BtFacile", "Panel", 56, 4, 41, 41, nullptr, nullptr, "Niveau facile", true, true},
    {"BtNormal", "Panel", 104, 4, 41, 41, nullptr, nullptr, "Niveau Normal", true, true},
    {"BtDifficile", "Panel", 152, 4, 41, 41, nullptr, nullptr, "Niveau difficile", true, true},
    {"BtAjout", "Panel", 200, 4, 41, 41, nullptr, nullptr, "Ajouter un mot au dico", true, true},
    {"BtSon", "Panel", 248, 4, 41, 41, nullptr, nullptr, "Couper le son...", true, true},
    {"BtPasSon", "Panel", 248, 4, 41, 41, nullptr, nullptr, "Mettre le son...", false, true},
    {"BtScore", "Panel", 296, 4, 41, 41, nullptr, nullptr, "Score", true, true},
    {"BtAide", "Panel", 344, 4, 41, 41, "?", "Liberation Serif 32", "Aide", true, true},
    {"LabNiveau", "Panel", 432, 14, -1, -1, "Niveau Facile", "Liberation Serif 16 g", nullptr, true,
     true},
    {"BtQuitter", "Panel", 554, 4, 81, 41, "&Quitter", nullptr, "C'est pas clair ?", true, true},
};

// Checks every control of PlacesDeDepart at scale k, in a window k times 1024 x 768: each edge
// of its place k times that of the table, rounded to the pixel; its font k times the table's
// pixel size.
void Principale::VerifierPlaces(double k) {
    auto fois = [k](int v) { return static_cast<int>(std::lround(v * k)); };
    for (const Ligne& l : PlacesDeDepart) {
        SCOPED_TRACE(l.nom);
        QWidget* w = C(QString::fromLatin1(l.nom));
        ASSERT_NE(w, nullptr);
        // Places are from the top-left corner of the window's client area (through the game
        // area, which shares it) or of the panel named.
        const QString parent = QString::fromLatin1(l.parent);
        QWidget* cadre = parent == QLatin1String("Principale") ? f.get() : C(parent);
        ASSERT_NE(cadre, nullptr);
        if (cadre == f.get())
            EXPECT_TRUE(cadre->isAncestorOf(w));
        else
            EXPECT_EQ(w->parentWidget(), cadre);
        const QRect g(w->mapTo(cadre, QPoint(0, 0)), w->size());
        if (l.x >= 0) {
            EXPECT_EQ(g.topLeft(), QPoint(fois(l.x), fois(l.y)));
        }
        if (l.l >= 0) {
            const QSize attendue(fois(l.x + l.l) - fois(l.x), fois(l.y + l.h) - fois(l.y));
#ifdef Q_OS_WIN
            // Windows' font engine rounds glyph advances at each pixel size, so a label sized to
            // its text is not exactly k times its size at scale 1: there it fits its text, within
            // 2 % of k times.
            if (k != 1 && qobject_cast<QLabel*>(w) && g.size() == w->sizeHint()) {
                EXPECT_LE(std::abs(g.width() - attendue.width()), 1 + attendue.width() / 50);
                EXPECT_LE(std::abs(g.height() - attendue.height()), 1 + attendue.height() / 50);
            } else {
                EXPECT_EQ(g.size(), attendue);
            }
#else
            EXPECT_EQ(g.size(), attendue);
#endif
        }
        if (l.texte) {
            EXPECT_EQ(TexteDe(w), QString::fromUtf8(l.texte));
        }
        if (l.police) {
            QStringList attendue = QString::fromUtf8(l.police).split(QLatin1Char(' '));
            for (QString& mot : attendue)
                if (mot.front().isDigit()) mot = QString::number(fois(mot.toInt()));
            EXPECT_EQ(PoliceDe(w), attendue.join(QLatin1Char(' ')));
        }
        if (l.bulle) {
            EXPECT_EQ(w->toolTip(), QString::fromUtf8(l.bulle));
        }
        EXPECT_EQ(w->isVisible(), l.visible);
        EXPECT_EQ(w->isEnabled(), l.actif);
    }
}

TEST_F(Principale, ControlesAuDemarrage) {
    Demarrer();
    VerifierPlaces(1);
    EXPECT_TRUE(L(QStringLiteral("LabStatut"))->text().startsWith(QStringLiteral("LEXOBA98  ")));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("LEXOBA98"));
    EXPECT_TRUE(f->windowFlags() & Qt::FramelessWindowHint);
    auto* duree = C<QSlider>(QStringLiteral("DureeReflexion"));
    EXPECT_EQ(duree->minimum(), 60);
    EXPECT_EQ(duree->maximum(), 180);
    EXPECT_EQ(duree->value(), 60);
    EXPECT_EQ(duree->pageStep(), 10);
    EXPECT_EQ(duree->tickInterval(), 10);
    EXPECT_EQ(duree->palette().color(QPalette::Window), QColor(0, 0, 128));
    for (const char* nom : {"Tempo", "TempoAff"}) {
        auto* t = f->findChild<QTimer*>(QString::fromLatin1(nom));
        ASSERT_NE(t, nullptr);
        EXPECT_FALSE(t->isActive());
    }
}

// What is wrong with the window's look as it stands: two visible controls of one parent that
// overlap ("A / B"), a control that sticks out of its parent ("A hors de B"), a label whose text
// is wider than the label ("A coupé"), and a control over the review ("A sur PanelBilan").
QSet<QString> Defauts(QWidget* fenetre) {
    QSet<QString> defauts;
    QWidget* bilan = fenetre->findChild<QWidget*>(QStringLiteral("PanelBilan"));
    const QRect placeBilan = bilan && bilan->isVisible() ? bilan->geometry() : QRect();
    QList<QWidget*> controles;
    for (QWidget* w : fenetre->findChildren<QWidget*>()) {
        if (w->isVisible() && !w->objectName().isEmpty() && w->window() == fenetre &&
            w->objectName() != QLatin1String("qt_scrollarea_viewport"))
            controles << w;
    }
    for (QWidget* w : controles) {
        const QString nom = w->objectName();
        const QRect place(w->mapTo(fenetre, QPoint(0, 0)), w->size());
        if (bilan && w != bilan && !bilan->isAncestorOf(w) && !w->isAncestorOf(bilan) &&
            place.intersects(placeBilan))
            defauts << nom + QStringLiteral(" sur PanelBilan");
        if (QWidget* p = w->parentWidget(); p && !p->rect().contains(w->geometry()))
            defauts << nom + QStringLiteral(" hors de ") + p->objectName();
        if (auto* l = qobject_cast<QLabel*>(w);
            l && !l->text().isEmpty() && !l->wordWrap() &&
            QFontMetrics(l->font()).horizontalAdvance(l->text()) > l->contentsRect().width())
            defauts << nom + QStringLiteral(" coupé");
        for (QWidget* autre : controles) {
            if (autre->parentWidget() == w->parentWidget() && nom < autre->objectName() &&
                w->geometry().intersects(autre->geometry()))
                defauts << nom + QStringLiteral(" / ") + autre->objectName();
        }
    }
    return defauts;
}

// At scale 2, in a window twice 1024 x 768: every place, size and font of the table doubled;
// after a turn, its review right of the game with nothing over it, and nothing amiss that was
// not so at scale 1.
TEST_F(Principale, ControlesAEchelleDouble) {
    Demarrer();
    f->resize(2048, 1536);
    f->FixerEchelle(2);
    EXPECT_EQ(f->K(), 2);
    VerifierPlaces(2);
    EXPECT_EQ(C<QAbstractButton>(QStringLiteral("BtNouvelle"))->iconSize(), QSize(64, 64));
    EXPECT_EQ(C<QFrame>(QStringLiteral("PanelTirage"))->lineWidth(), 6);

    Clic(QStringLiteral("BtNouvelle"));
    Composer(Etat().Lettres[1] + Etat().Lettres[2]);
    f->Jeu().ImaSablierDblClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return C(QStringLiteral("PanelBilan"))->isVisible(); }));
    const QSet<QString> aDeux = Defauts(f.get());
    f->FixerEchelle(1);
    EXPECT_EQ(aDeux, Defauts(f.get()));
    f->FixerEchelle(2);
    EXPECT_GE(C(QStringLiteral("PanelBilan"))->x(), 2 * 650);
    for (const QString& d : aDeux)
        EXPECT_FALSE(d.endsWith(QStringLiteral("PanelBilan"))) << d.toStdString();
}

// At 13/8, places round to whole pixels: the table's edges times k, and nothing overlaps, sticks
// out or is cut that was not so at scale 1, with letters on the board, words in the grid and a
// composition under way, then with the review shown.
TEST_F(Principale, ControlesAEchelleFractionnaire) {
    constexpr double k = 1.625;
    Demarrer();
    f->resize(1664, 1248);
    f->FixerEchelle(k);
    EXPECT_EQ(f->K(), k);
    VerifierPlaces(k);

    Clic(QStringLiteral("BtNouvelle"));
    const std::string mot = Etat().Lettres[1] + Etat().Lettres[2] + Etat().Lettres[3];
    if (!f->Jeu().Dico().ChercheMot(mot)) f->Jeu().Dico().AjoutMot(mot, 1);
    Composer(mot);
    Clic(QStringLiteral("BtValidation"));
    Composer(Etat().Lettres[4] + Etat().Lettres[5]);
    const auto comparer = [&] {
        const QSet<QString> aK = Defauts(f.get());
        f->FixerEchelle(1);
        const QSet<QString> aUn = Defauts(f.get());
        f->FixerEchelle(k);
        EXPECT_EQ(aK, aUn);
        EXPECT_EQ(Defauts(f.get()), aK);
    };
    comparer();
    f->Jeu().ImaSablierDblClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return C(QStringLiteral("PanelBilan"))->isVisible(); }));
    comparer();
    for (const QString& d : Defauts(f.get()))
        EXPECT_FALSE(d.endsWith(QStringLiteral("PanelBilan"))) << d.toStdString();
}

// The fitted scale: the largest step of 1/8 at which the game and its review fit, the review on
// the right or below, whichever gives more; never below 1.
TEST(Cadrage, PlusGrandeEchelleQuiTient) {
    const struct {
        QSize client;
        double k;
        bool aDroite;
    } cas[] = {
        {{1920, 1080}, 1.875, true},                          // 1920 / 1024: the width is filled
        {{1024, 768}, 1.25, false},                           // below: 640 and 601 high at scale 1
        {{3840, 2160}, 3.75, true},  {{1024, 521}, 1, true},  // the right arrangement's least room
        {{800, 600}, 1, false},                               // too small for either: scale 1
        {{960, 540}, 1, true},       {{1280, 1024}, 1.625, false},
        {{2560, 1080}, 2, true},  // height-bound: 1080 / 521
        {{900, 600}, 1, false},   // neither fits at 1: below comes nearer (601 high, not 1024 wide)
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.client.width());
        const lexoba::ui::Cadrage r = lexoba::ui::Cadrer(c.client);
        EXPECT_EQ(r.k, c.k);
        EXPECT_EQ(r.bilanADroite, c.aDroite);
    }
}

// The fullest review, in a window of any size from 800 x 600 up at its fitted scale: between the
// toolbar and the status bar, clear of the game area, every line whole.
TEST(Cadrage, LeBilanLePlusLongResteEntierDesHuitCentsSurSixCents) {
    using namespace lexoba::ui;
    std::array<std::vector<std::string>, 3> lignes;
    lignes[0] = {"Bilan du tour de ABCDEFGHIJKLMNO", "Lettres : W A G O N S K I Y E U X Z H Q"};
    lignes[1] = {"Les mots les plus longs"};
    lignes[2] = {"ORDY en Difficile : 1234 points, SUPER BONUS"};
    for (int i = 0; i < 5; ++i) {
        lignes[0].push_back("ABRICOTIERS : 99 points");
        lignes[1].push_back("ABRICOTIERS (11 lettres)");
        lignes[2].push_back("ABRICOTIERS : 99 points");
    }
    lignes[0].push_back("Score du tour : 1234 points, SUPER BONUS");
    lignes[1].push_back("Bravo, c'est le plus long !");
    for (const QSize taille :
         {QSize(800, 600), QSize(900, 600), QSize(1000, 700), QSize(1024, 768), QSize(1280, 720),
          QSize(1366, 768), QSize(1920, 1080), QSize(2560, 1440), QSize(3840, 2160)}) {
        SCOPED_TRACE(taille.width());
        QWidget fenetre;
        fenetre.resize(taille);
        fenetre.show();
        PanneauBilan bilan(&fenetre);
        bilan.Montrer(lignes);
        const Cadrage c = Cadrer(taille);
        const QPoint decalage = Decalage(taille, c);
        bilan.Disposer(c.bilanADroite, c.k);
        bilan.Placer(PlaceBilan(taille, c.k, c.bilanADroite, decalage));
        QApplication::processEvents();
        const QRect place = bilan.geometry();
        const int haut = Mesure(c.k, HauteurPanel);
        EXPECT_TRUE(
            QRect(0, haut, taille.width(), taille.height() - haut - Mesure(c.k, HauteurStatut))
                .contains(place));
        // The game area's controls reach x = 635 and y = 443.
        EXPECT_FALSE(QRect(decalage, Taille(c.k, QSize(636, 444))).intersects(place));
        EXPECT_GE(place.height(), bilan.sizeHint().height());
        for (auto* l : bilan.findChildren<QLabel*>()) {
            EXPECT_TRUE(bilan.contentsRect().contains(l->geometry())) << l->text().toStdString();
            EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()),
                      l->contentsRect().width())
                << l->text().toStdString();
            EXPECT_GE(l->height(), l->sizeHint().height()) << l->text().toStdString();
        }
    }
}

// At the fitted scale the game area and the review are centred in the window: half of what their
// block (1024 x 521 with the review on the right, 640 x 601 with it below, at scale 1) leaves
// over on each side. At the layout's own size (Ctrl+0) every place is the layout's own again.
TEST_F(Principale, LeJeuEtSonBilanAuCentreDeLaFenetre) {
    Demarrer();
    Clic(QStringLiteral("BtNouvelle"));
    Composer(Etat().Lettres[1] + Etat().Lettres[2]);
    f->Jeu().ImaSablierDblClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return C(QStringLiteral("PanelBilan"))->isVisible(); }));
    f->AjusterALaFenetre();
    const struct {
        QSize fenetre;
        double k;
        bool aDroite;
        QPoint decalage;
    } cas[] = {
        {{2000, 1200}, 1.875, true, {40, 111}},  // a block of 1920 x 977
        {{1900, 480}, 1, true, {438, 0}},        // higher than the window
        {{1024, 768}, 1.25, false, {112, 8}},    // 800 x 751
    };
    auto place = [&](const char* nom) {
        QWidget* w = C(QString::fromLatin1(nom));
        return QRect(w->mapTo(f.get(), QPoint(0, 0)), w->size());
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fenetre.width());
        f->resize(c.fenetre);
        ASSERT_EQ(f->K(), c.k);
        auto fois = [&](int v) { return static_cast<int>(std::lround(v * c.k)); };
        EXPECT_EQ(place("PanelTirage").topLeft(), QPoint(fois(64), fois(64)) + c.decalage);
        EXPECT_EQ(place("PanelMots").topLeft(), QPoint(fois(16), fois(208)) + c.decalage);
        EXPECT_EQ(place("Panel").topLeft(), QPoint(0, 0));
        const QRect bilan = place("PanelBilan");
        if (c.aDroite)
            EXPECT_EQ(bilan.topLeft(), QPoint(fois(650), fois(64)) + c.decalage);
        else
            EXPECT_EQ(bilan.top(), fois(450) + c.decalage.y());
    }
    f->FixerEchelle(1);
    EXPECT_EQ(place("PanelTirage").topLeft(), QPoint(64, 64));
    EXPECT_EQ(place("PanelBilan").topLeft(), QPoint(650, 64));
}

// Ctrl+0 switches between scale 1 and the fitted scale, which follows the window; Ctrl+plus
// (Ctrl+=, the keypad's +) and Ctrl+minus step by 1/8 between 1 and what the window holds.
TEST_F(Principale, TouchesDEchelle) {
    Demarrer();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    auto touche = [&](Qt::Key t, Qt::KeyboardModifiers m = Qt::ControlModifier) {
        QTest::keyClick(f.get(), t, m);
        return f->K();
    };
    EXPECT_EQ(f->K(), 1);
    EXPECT_EQ(touche(Qt::Key_0), 1.25);
    f->resize(1920, 1080);
    EXPECT_EQ(f->K(), 1.875);
    EXPECT_EQ(touche(Qt::Key_Plus), 1.875);  // all the window holds
    EXPECT_EQ(touche(Qt::Key_Minus), 1.75);
    f->resize(1024, 768);
    EXPECT_EQ(f->K(), 1.25);  // a scale of one's own is kept within what the window holds
    EXPECT_EQ(touche(Qt::Key_0), 1.25);
    EXPECT_EQ(touche(Qt::Key_0), 1);
    EXPECT_EQ(touche(Qt::Key_Minus), 1);
    EXPECT_EQ(touche(Qt::Key_Plus), 1.125);
    EXPECT_EQ(touche(Qt::Key_Equal), 1.25);
    EXPECT_EQ(touche(Qt::Key_Equal), 1.25);
    EXPECT_EQ(touche(Qt::Key_Minus), 1.125);
    EXPECT_EQ(touche(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier), 1.25);
    EXPECT_EQ(touche(Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier), 1.125);
    EXPECT_EQ(L(QStringLiteral("Label1"))->font().pixelSize(), 33);  // 29 x 9/8, rounded
}

TEST_F(Principale, DemarrageUneSeuleFois) {
    Demarrer();
    EXPECT_EQ(L(QStringLiteral("LabNiveau"))->text(), QStringLiteral("Niveau Facile"));
    EXPECT_EQ(f->sons, std::vector<std::string>{"BONJOUR"});
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);  // the load's hourglass is gone
    EXPECT_EQ(f->Jeu().Dico().NbMotsDico(), 4);

    // Later showings and dialogs do not run the start-up again.
    Clic(QStringLiteral("BtNormal"));
    Clic(QStringLiteral("BtScore"));
    f->hide();
    f->show();
    QTest::qWait(30);
    EXPECT_EQ(L(QStringLiteral("LabNiveau"))->text(), QStringLiteral("Niveau Normal"));
    EXPECT_EQ(f->sons.size(), 1u);
    ASSERT_EQ(rep.messages.size(), 1u);
    EXPECT_TRUE(rep.messages[0].startsWith(QStringLiteral("Nombre de parties jouées: 0\n\n")));
    EXPECT_EQ(rep.boutons[0], QStringLiteral("OK"));

    // The sound switch: exactly one of the two buttons shows.
    Clic(QStringLiteral("BtSon"));
    EXPECT_FALSE(C(QStringLiteral("BtSon"))->isVisible());
    EXPECT_TRUE(C(QStringLiteral("BtPasSon"))->isVisible());
    Clic(QStringLiteral("BtPasSon"));
    EXPECT_TRUE(C(QStringLiteral("BtSon"))->isVisible());
    EXPECT_FALSE(C(QStringLiteral("BtPasSon"))->isVisible());
}

TEST_F(Principale, DureeArrondieAuxDizainesParLUtilisateur) {
    Demarrer();
    auto* duree = C<QSlider>(QStringLiteral("DureeReflexion"));
    const std::pair<int, int> cas[] = {{64, 60},   {65, 60},   {66, 70},
                                       {175, 170}, {176, 180}, {180, 180}};
    for (const auto& [position, arrondie] : cas) {
        duree->setValue(position);  // as a drag of the thumb would
        EXPECT_EQ(duree->value(), arrondie) << position;
        EXPECT_EQ(Etat().DureeReflexion, arrondie) << position;
    }
    QTest::keyClick(duree, Qt::Key_PageDown);
    EXPECT_EQ(Etat().DureeReflexion, 170);
}

TEST_F(Principale, TourHumainAuxClics) {
    Demarrer();
    QTest::mouseClick(C(QStringLiteral("BtNouvelle")), Qt::LeftButton);  // returns after the draw
    ASSERT_GE(rep.messages.size(), 1u);
    EXPECT_EQ(rep.messages[0], QStringLiteral("Joueur 1, préparez-vous puis cliquez sur OK !"));
    std::vector<std::string> lettres{"BONJOUR"};
    for (int i = 1; i <= 15; ++i) {
        EXPECT_TRUE(Lettre(i)->isVisible()) << i;
        EXPECT_EQ(Lettre(i)->text().toStdString(), Etat().Lettres[i]);
        lettres.push_back(Etat().Lettres[i]);
    }
    EXPECT_EQ(f->sons, lettres);  // each letter spoken as it is revealed
    EXPECT_TRUE(C(QStringLiteral("BtValidation"))->isEnabled());
    EXPECT_TRUE(C(QStringLiteral("Panel"))->isEnabled());
    EXPECT_FALSE(C(QStringLiteral("DureeReflexion"))->isEnabled());
    EXPECT_FALSE(f->findChild<QTimer*>(QStringLiteral("TempoAff"))->isActive());
    EXPECT_TRUE(f->findChild<QTimer*>(QStringLiteral("Tempo"))->isActive());

    // A word of the first three letters, made a dictionary word.
    const std::string mot = Etat().Lettres[1] + Etat().Lettres[2] + Etat().Lettres[3];
    if (!f->Jeu().Dico().ChercheMot(mot)) f->Jeu().Dico().AjoutMot(mot, 1);
    QTest::mouseClick(Lettre(1), Qt::LeftButton);
    QTest::mouseClick(Lettre(1), Qt::LeftButton);  // hidden now: nothing happens
    QTest::mouseClick(Lettre(2), Qt::LeftButton);
    QTest::mouseClick(Lettre(3), Qt::LeftButton);
    auto* composition = L(QStringLiteral("LabComposition"));
    EXPECT_EQ(composition->text().toStdString(), mot);
    QTest::mouseDClick(composition, Qt::LeftButton);  // takes the last letter back
    EXPECT_EQ(composition->text().toStdString(), mot.substr(0, 2));
    EXPECT_TRUE(Lettre(3)->isVisible());
    QTest::mouseClick(Lettre(3), Qt::LeftButton);

    // Enter presses "Validation".
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    QTest::keyClick(f.get(), Qt::Key_Return);
    EXPECT_EQ(L(QStringLiteral("LabMot1"))->text().toStdString(), mot);
    EXPECT_EQ(composition->text(), QString());

    // The hourglass reacts from the first tick; the number drawn over it never does.
    auto* sablier = C(QStringLiteral("ImaSablier"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sablier->isEnabled(); }));
    EXPECT_NE(L(QStringLiteral("LabTempo"))->text(), QStringLiteral("0"));
    QTest::mouseDClick(L(QStringLiteral("LabTempo")), Qt::LeftButton);
    EXPECT_TRUE(f->findChild<QTimer*>(QStringLiteral("Tempo"))->isActive());
    EXPECT_EQ(rep.messages.size(), 1u);

    QTest::mouseDClick(sablier, Qt::LeftButton);
    ASSERT_EQ(rep.messages.size(), 2u);
    EXPECT_EQ(rep.messages[1], QStringLiteral("Score réalisé: 3"));
    EXPECT_EQ(C<QLineEdit>(QStringLiteral("TotalJoueur1"))->text(), QStringLiteral("3"));
    EXPECT_EQ(L(QStringLiteral("JoueurActif"))->text(), QStringLiteral("Joueur 2"));
    EXPECT_EQ(L(QStringLiteral("LabTempo"))->text(), QStringLiteral("0"));
    EXPECT_TRUE(C(QStringLiteral("BtSuivant"))->isEnabled());
    EXPECT_FALSE(sablier->isEnabled());
    EXPECT_FALSE(f->findChild<QTimer*>(QStringLiteral("Tempo"))->isActive());
    EXPECT_EQ(L(QStringLiteral("LabMot1"))->text(), QString());
    for (int i = 1; i <= 15; ++i) EXPECT_FALSE(Lettre(i)->isVisible()) << i;
}

TEST_F(Principale, QuitterEnregistreLeDictionnaire) {
    Demarrer();
    bool apropos = false;
    bool saisi = false;
    rep.autre = [&](QWidget* w) {
        if (w->objectName() == QLatin1String("Ajouter") && !saisi) {
            saisi = true;
            w->findChild<QLineEdit*>(QStringLiteral("Saisie_Ajout"))
                ->setText(QStringLiteral("ZYTHUM"));
            Cliquer(w, "BtValidation");
        } else if (w->objectName() == QLatin1String("Apropos")) {
            apropos = true;
            Cliquer(w, "BtOK");
        }
    };
    Clic(QStringLiteral("BtAjout"));
    EXPECT_NE(f->Jeu().Dico().ChercheMot("ZYTHUM"), 0);
    // Written at once, before the editor's message: nothing to lose however the game ends.
    EXPECT_TRUE(LireDico().endsWith("ZYTHUM;2\r\n"));

    Clic(QStringLiteral("BtQuitter"));
    EXPECT_TRUE(LireDico().endsWith("ZYTHUM;2\r\n"));
    EXPECT_TRUE(apropos);
    EXPECT_EQ(f->sons.back(), "ABIENTOT");
    EXPECT_EQ(f->fin, 0);
}

TEST_F(Principale, FermetureEnregistreLeDictionnaire) {
    Demarrer();
    f->Jeu().Dico().AjoutMot("ZEBU", 1);
    f->close();
    EXPECT_EQ(f->fin, 0);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(LireDico().endsWith("ZEBU;1\r\n"));
}

TEST_F(Principale, FermeturePendantLeTirageAttendSaFin) {
    Demarrer();
    f->Jeu().Dico().AjoutMot("ZEBU", 1);
    int lettresAuMomentDeFermer = 0;
    bool ouverteApresDemande = false;
    f->surSon = [&](const std::string&) {
        if (f->sons.size() != 4) return;  // BONJOUR, then the third letter of the draw
        f->close();
        lettresAuMomentDeFermer = f->Jeu().Etat().NbLettresRestantes();
        ouverteApresDemande = f->isVisible() && !f->fin;
    };
    QTest::mouseClick(C(QStringLiteral("BtNouvelle")), Qt::LeftButton);
    EXPECT_EQ(lettresAuMomentDeFermer, 3);
    EXPECT_TRUE(ouverteApresDemande);
    EXPECT_EQ(f->Jeu().Etat().NbLettresRestantes(), 15);  // the draw went to its end
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->fin.has_value(); }));
    EXPECT_EQ(f->fin, 0);
    EXPECT_TRUE(LireDico().endsWith("ZEBU;1\r\n"));
}

TEST_F(Principale, PaletteTropPauvreRefusee) {
    Demarrer(8);
    ASSERT_EQ(rep.messages.size(), 1u);
    EXPECT_EQ(rep.messages[0],
              QStringLiteral("Augmentez la palette de couleurs puis relancez l'application !"));
    EXPECT_EQ(f->fin, 1);
    EXPECT_EQ(f->Jeu().Dico().NbMotsDico(), 0);  // nothing loaded, nothing greeted
    EXPECT_TRUE(f->sons.empty());
}

TEST_F(Principale, AideOuverteAuBonSujet) {
    Demarrer();
    Clic(QStringLiteral("BtAide"));
    auto* aide = f->findChild<QWidget*>(QStringLiteral("Aide"));
    ASSERT_NE(aide, nullptr);
    EXPECT_TRUE(aide->isVisible());
    EXPECT_EQ(aide->windowTitle(), QStringLiteral("Aide de LEXOBA98"));
    auto* texte = aide->findChild<QTextBrowser*>(QStringLiteral("TexteAide"));
    EXPECT_EQ(texte->source(), QUrl(QStringLiteral("qrc:/aide/jeu.html")));
    EXPECT_TRUE(texte->toPlainText().contains(QStringLiteral("But du jeu")));
    // A link between the pages, as written in them: relative to the page shown.
    texte->setSource(QUrl(QStringLiteral("dictionnaire.html")));
    EXPECT_TRUE(texte->toPlainText().startsWith(QStringLiteral("Le dictionnaire")));
    texte->backward();
    EXPECT_TRUE(texte->toPlainText().contains(QStringLiteral("But du jeu")));
    aide->close();
}

// The scale keys pressed in the help scale the help, not the game behind it: Ctrl+0 switches it
// between scale 1 and the windows' scale, Ctrl+plus and Ctrl+minus step it by 1/8; its window
// grows with its text.
TEST_F(Principale, LesTouchesDEchelleDeLAideLaMettentAEchelle) {
    Demarrer();
    f->AjusterALaFenetre();
    ASSERT_EQ(f->K(), 1.25);
    Clic(QStringLiteral("BtAide"));
    auto* aide = f->findChild<QWidget*>(QStringLiteral("Aide"));
    ASSERT_NE(aide, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(aide));
    auto* texte = aide->findChild<QTextBrowser*>(QStringLiteral("TexteAide"));
    const qreal base = QApplication::font().pointSizeF();
    auto touche = [&](Qt::Key t) {
        QTest::keyClick(texte, t, Qt::ControlModifier);
        EXPECT_EQ(f->K(), 1.25);
        return texte->font().pointSizeF() / base;
    };
    EXPECT_DOUBLE_EQ(texte->font().pointSizeF() / base, 1.25);
    const int largeur = aide->width();
    EXPECT_DOUBLE_EQ(touche(Qt::Key_0), 1);
    EXPECT_LT(aide->width(), largeur);
    EXPECT_DOUBLE_EQ(touche(Qt::Key_0), 1.25);
    EXPECT_DOUBLE_EQ(touche(Qt::Key_Plus), 1.375);
    EXPECT_DOUBLE_EQ(touche(Qt::Key_Minus), 1.25);
    EXPECT_DOUBLE_EQ(touche(Qt::Key_Minus), 1.125);
    aide->close();
}

// A scale key acts at once during the draw: the layout does not jump later as the clock starts.
TEST_F(Principale, UneToucheDEchellePendantLeTirageAgitAussitot) {
    Demarrer(std::nullopt, 20, 20);
    f->AjusterALaFenetre();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    std::vector<double> echelles;
    QTimer pendant;
    pendant.setInterval(30);
    QObject::connect(&pendant, &QTimer::timeout, [&] {
        if (Etat().PhaseEnCours() != lexoba::Phase::Tirage || !echelles.empty()) return;
        QTest::keyClick(f.get(), Qt::Key_0, Qt::ControlModifier);
        echelles.push_back(f->K());
        echelles.push_back(C(QStringLiteral("PanelTirage"))->width());
    });
    pendant.start();
    Clic(QStringLiteral("BtNouvelle"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Etat().Actives().Tempo; }));
    ASSERT_EQ(echelles.size(), 2u);
    EXPECT_EQ(echelles[0], 1);
    EXPECT_EQ(echelles[1], 505);
}

TEST_F(Principale, UnDialogueReduitRevientAvecLaFenetre) {
    Demarrer();
    // Some window managers minimise a dialog whatever its flags, and the main window with it.
    bool revenus = false;
    rep.autre = [&](QWidget* w) {
        if (w->objectName() != QLatin1String("Ajouter")) return;
        w->setWindowState(Qt::WindowMinimized);
        f->setWindowState(f->windowState() | Qt::WindowMinimized);
        revenus = QTest::qWaitFor([&] { return !w->isMinimized() && !f->isMinimized(); });
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), w);
        Cliquer(w, "BtAnnulation");
    };
    Clic(QStringLiteral("BtAjout"));
    EXPECT_TRUE(revenus);
    EXPECT_TRUE(f->isVisible());

    // Without a modal window, the player may minimise the game.
    f->setWindowState(f->windowState() | Qt::WindowMinimized);
    QTest::qWait(20);
    EXPECT_TRUE(f->isMinimized());
}

TEST_F(Principale, DureeGriseePendantUnePartie) {
    Demarrer();
    auto* duree = C<QSlider>(QStringLiteral("DureeReflexion"));
    // The handle's colour in the middle of its face, and the colours of the tick marks' row.
    auto couleurs = [&] {
        QStyleOptionSlider option;
        option.initFrom(duree);
        option.orientation = Qt::Horizontal;
        option.minimum = duree->minimum();
        option.maximum = duree->maximum();
        option.sliderPosition = duree->value();
        option.tickPosition = duree->tickPosition();
        option.tickInterval = duree->tickInterval();
        const QRect poignee = duree->style()->subControlRect(QStyle::CC_Slider, &option,
                                                             QStyle::SC_SliderHandle, duree);
        const QImage image = duree->grab().toImage();
        QSet<QRgb> reperes;
        for (int x = 0; x < image.width(); ++x)
            reperes.insert(image.pixel(x, poignee.bottom() + 3) & 0xFFFFFF);
        return std::pair(image.pixelColor(poignee.center()), reperes);
    };
    auto gris = [](const QColor& c) {
        return std::abs(c.red() - c.green()) < 12 && std::abs(c.green() - c.blue()) < 12;
    };
    const QRgb blanc = 0xFFFFFF;
    const QRgb marine = 0x000080;
    const auto [poigneeActive, reperesActifs] = couleurs();
    EXPECT_FALSE(gris(poigneeActive)) << poigneeActive.name().toStdString();
    EXPECT_EQ(reperesActifs, (QSet<QRgb>{blanc, marine}));

    Clic(QStringLiteral("BtNouvelle"));
    ASSERT_FALSE(duree->isEnabled());
    const auto [poigneeInactive, reperesInactifs] = couleurs();
    EXPECT_TRUE(gris(poigneeInactive)) << poigneeInactive.name().toStdString();
    EXPECT_EQ(reperesInactifs.size(), 2);
    for (QRgb c : reperesInactifs) {
        if (c != marine) {
            EXPECT_TRUE(gris(QColor(c))) << QColor(c).name().toStdString();
        }
    }
}

TEST_F(Principale, UnNomLongResteAGaucheDeSonTotal) {
    struct Cas {
        const char* nom;
        // Drawn smaller or elided, with the whole name as its hint: in the scores, as the
        // active player (who has more room).
        bool reduit, reduitActif;
    };
    const Cas cas[] = {
        {"PAUL", false, false}, {"MARIE-CHRISTINE", true, false}, {"WWWWWWWWWWWWWWW", true, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString nom = QString::fromLatin1(c.nom);
        rep.autre = [&](QWidget* w) {
            if (w->objectName() != QLatin1String("SaisieNoms")) return;
            w->findChild<QLineEdit*>(QStringLiteral("SaisieJ1"))->setText(nom);
            w->findChild<QLineEdit*>(QStringLiteral("SaisieJ2"))->setText(nom);
            Cliquer(w, "BtOK");
        };
        Demarrer();
        Clic(QStringLiteral("BtNouvelle"));
        const QWidget* total = C(QStringLiteral("TotalJoueur1"));
        for (const char* n : {"NomJoueur1", "NomJoueur2", "JoueurActif"}) {
            SCOPED_TRACE(n);
            QLabel* l = L(QString::fromLatin1(n));
            const QFontMetrics fm(l->font());
            EXPECT_LE(fm.horizontalAdvance(l->text()), l->width());
            const bool reduit = QByteArray(n) == "JoueurActif" ? c.reduitActif : c.reduit;
            EXPECT_EQ(l->toolTip(), reduit ? nom : QString());
            EXPECT_EQ(l->text() == nom, !reduit || fm.horizontalAdvance(nom) <= l->width());
        }
        for (const char* n : {"NomJoueur1", "NomJoueur2"}) {
            SCOPED_TRACE(n);
            QLabel* l = L(QString::fromLatin1(n));
            EXPECT_EQ(l->pos(), (QPoint(16, QByteArray(n).endsWith('1') ? 16 : 48)));
            EXPECT_LT(l->geometry().right(), total->x());
        }
        EXPECT_LT(L(QStringLiteral("JoueurActif"))->geometry().right(),
                  L(QStringLiteral("Label1"))->x());
        f.reset();
    }
}

TEST_F(Principale, AideDeLEditeurACoteDeSesBoutonsPuisDevantLaFenetre) {
    Demarrer();
    QPointer<QWidget> aide;
    rep.autre = [&](QWidget* w) {
        if (w->objectName() != QLatin1String("Ajouter")) return;
        Cliquer(w, "BitBtn1");
        aide = w->findChild<QWidget*>(QStringLiteral("Aide"));
        if (aide) {
            EXPECT_TRUE(aide->isVisible());
            const QRect cadre = aide->frameGeometry();
            EXPECT_TRUE(w->screen()->availableGeometry().contains(cadre));
            EXPECT_GE(aide->width(), 300);
            for (auto* b : w->findChildren<QPushButton*>()) {
                if (b->window() != w) continue;
                SCOPED_TRACE(b->objectName().toStdString());
                EXPECT_FALSE(cadre.intersects(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())));
            }
        }
        Cliquer(w, "BtAnnulation");
    };
    Clic(QStringLiteral("BtAjout"));
    ASSERT_TRUE(aide);
    // Still open once the editor has closed, and now the main window's.
    EXPECT_TRUE(QTest::qWaitFor([&] { return aide->parentWidget() == f.get(); }));
    EXPECT_TRUE(aide->isVisible());
    EXPECT_TRUE(aide->isWindow());

    // Asked for again, by "?" or F1: the same window, at the game's topic, hiding no button.
    aide->close();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    QTest::keyClick(f.get(), Qt::Key_F1);
    EXPECT_TRUE(aide->isVisible());
    EXPECT_EQ(f->findChildren<QWidget*>(QStringLiteral("Aide")).size(), 1);
    EXPECT_EQ(aide->findChild<QTextBrowser*>(QStringLiteral("TexteAide"))->source(),
              QUrl(QStringLiteral("qrc:/aide/jeu.html")));
    for (auto* b : f->findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || b->window() != f.get()) continue;
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_FALSE(
            aide->frameGeometry().intersects(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())));
    }
}

// Saves the window at start-up and in the middle of a turn, for the documentation.

}  // namespace
