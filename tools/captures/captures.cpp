// Makes the screenshots of docs/: the window at start-up, the "Jouer un code" dialog, the players
// dialog of the day's draw of a fixed date (its points fixed by the code), a game of that code in
// progress (two words in the grid, part of a third composed, letters left on the board, the
// hourglass half run, the code in the status bar), the review of that turn once it has ended, at
// the layout's own size; then the comparison of that result with two pasted ones (a friend's, and
// a forged one that the game recounts), and the same window filling a 1920 x 1080 screen. Played
// on the offscreen platform at 1024 x 768 with the default dictionary and a fixed code, so that
// the pictures only change when the window does.
//
//   build/dev/tools/captures/captures docs
//
// With --ecran, the same game on the real screen (for instance Xvfb with a window manager): the
// window maximised at the scale that fills it, and whole-screen pictures, the window manager's
// frames included, of the start, the players dialog, the turn's score message and the review.
//
//   build/dev/tools/captures/captures --ecran /tmp/captures
//
// tools/captures/sous-wine.sh runs the Windows build of it that way under wine.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <cstdio>
#include <string>

#include "game/Bilan.h"
#include "game/CodePartie.h"
#include "game/Partie.h"
#include "game/Resultat.h"
#include "tests/support/FenetreEssai.h"
#include "tests/support/Modales.h"

using lexoba::essai::Cliquer;
using lexoba::essai::FenetreEssai;
using lexoba::essai::Modales;

namespace {

int Echec(const char* quoi) {
    std::fprintf(stderr, "captures : %s\n", quoi);
    return 1;
}

// The two longest words of the store (5 letters at most, so that letters stay on the board) that
// the drawn letters allow, played; then the first three letters of a third, or two free letters
// when there is none.
bool Jouer(FenetreEssai& f) {
    const auto& e = f.Jeu().Etat();
    const auto& dico = f.Jeu().Dico();
    std::array<int, 26> reste{};
    for (int i = 1; i <= 15; ++i) ++reste[e.Lettres[i][0] - 'A'];
    auto possible = [&](const std::string& m) {
        std::array<int, 26> n{};
        for (char c : m) {
            if (c < 'A' || c > 'Z' || ++n[c - 'A'] > reste[c - 'A']) return false;
        }
        return true;
    };
    for (int mot = 0; mot < 3; ++mot) {
        std::string meilleur;
        for (int i = 1; i <= dico.NbMotsDico(); ++i) {
            const std::string& m = dico.MotsDico(i);
            if (m.size() > meilleur.size() && m.size() <= 5 && possible(m)) meilleur = m;
        }
        if (meilleur.empty()) {
            for (int i = 1, n = 0; i <= 15 && n < 2; ++i) {
                auto* lettre = f.findChild<QWidget*>(QStringLiteral("Lettre%1").arg(i));
                if (lettre->isVisible()) QTest::mouseClick(lettre, Qt::LeftButton), ++n;
            }
            break;
        }
        for (char c : meilleur) --reste[c - 'A'];
        if (mot == 2) return f.Composer(meilleur.substr(0, 3));
        if (!f.Composer(meilleur)) return false;
        QTest::mouseClick(f.findChild<QWidget*>(QStringLiteral("BtValidation")), Qt::LeftButton);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const bool ecran = argc > 1 && QByteArray(argv[1]) == "--ecran";
    if (ecran) --argc, ++argv;
    if (!ecran && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString sortie = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    // The whole screen, as the player sees it.
    auto photo = [&](const char* nom) {
        QTest::qWait(300);
        return QGuiApplication::primaryScreen()->grabWindow(0).save(sortie + QLatin1Char('/') +
                                                                    QLatin1String(nom));
    };
    QTemporaryDir dossier;
    const QString dico = dossier.filePath(QStringLiteral("DICO.TXT"));
    if (!QFile::copy(QStringLiteral(LEXOBA_DATA_DIR "/DICO.TXT"), dico))
        return Echec("data/DICO.TXT introuvable");

    Modales rep{5};
    // The day's draw of 18 December 2026: its code, the same for every player that day.
    const lexoba::CodePartie code = lexoba::CodeDuJour({2026, 12, 18});
    // The comparison: the game's own result, a friend's with the review's longest word, and a
    // forged one (a word those letters cannot form, a total that does not add up).
    QString amis;
    // Offscreen, each dialog is pictured on its own before it is answered.
    auto dialogue = [&](QWidget* w) {
        const QString nom = w->objectName();
        if (nom == QLatin1String("JouerCode")) {
            w->findChild<QLineEdit*>(QStringLiteral("SaisieCode"))
                ->setText(QString::fromStdString(code.Texte()).toLower());
            QTest::qWait(20);
            if (!ecran) w->grab().save(sortie + QStringLiteral("/code-jouer.png"));
            Cliquer(w, "BtAnnuler");
        } else if (nom == QLatin1String("SaisieNoms")) {
            w->findChild<QLineEdit*>(QStringLiteral("SaisieJ1"))->setText(QStringLiteral("CLAIRE"));
            w->findChild<QLineEdit*>(QStringLiteral("SaisieJ2"))->setText(QStringLiteral("PAUL"));
            QTest::qWait(20);
            if (!ecran) w->grab().save(sortie + QStringLiteral("/code-joueurs.png"));
            Cliquer(w, "BtOK");
        } else if (nom == QLatin1String("Comparer")) {
            w->findChild<QPlainTextEdit*>(QStringLiteral("SaisieResultats"))->appendPlainText(amis);
            Cliquer(w, "BtComparer");
            w->resize(1180, 560);
            QTest::qWait(20);
            w->grab().save(sortie + QStringLiteral("/comparer.png"));
            if (ecran) photo("ecran-comparer.png");
            Cliquer(w, "BtFermer");
        }
    };
    rep.autre = dialogue;
    // On the real screen, each modal window is pictured once shown, then answered.
    QPointer<QWidget> vue;
    int vues = 0;
    if (ecran) {
        rep.traiter = [&](QWidget* w) {
            if (w != vue) {
                vue = w;
                // The window manager places and frames the window first.
                QTest::qWait(400);
                photo(qPrintable(QStringLiteral("ecran-modale%1.png").arg(++vues)));
                return false;
            }
            if (!qobject_cast<QMessageBox*>(w)) {
                dialogue(w);
                return true;
            }
            return lexoba::essai::Repondre(w, QMessageBox::Ok) ||
                   lexoba::essai::Repondre(w, QMessageBox::Yes);
        };
    }
    lexoba::HasardCode hasard;
    FenetreEssai f(dico.toStdString(), &hasard);
    f.ReglerIntervalles(10, 2);
    if (ecran) {
        f.AjusterALaFenetre();
        f.showMaximized();
    } else {
        f.resize(1024, 768);
        f.show();
    }
    if (!QTest::qWaitFor([&] { return f.Jeu().Dico().NbMotsDico() > 0; }))
        return Echec("le dictionnaire ne se charge pas");
    QDir().mkpath(sortie);
    if (ecran && !photo("ecran-accueil.png")) return Echec("ecran-accueil.png non écrit");
    if (!ecran && !f.grab().save(sortie + QStringLiteral("/ecran-accueil.png")))
        return Echec("ecran-accueil.png non écrit");

    // "Jouer un code" (left with "Annuler"), then the day's code as a link or --code gives it.
    QTest::mouseClick(f.findChild<QWidget*>(QStringLiteral("BtCode")), Qt::LeftButton);
    if (!f.JouerCode(QString::fromStdString(code.Texte())))
        return Echec("le code du jour n'est pas joué");
    if (!Jouer(f)) return Echec("les lettres du tirage ne forment pas les mots choisis");
    if (f.Jeu().Etat().LabMot[1].empty()) return Echec("aucun mot dans la grille");
    if (!QTest::qWaitFor([&] { return f.Jeu().Etat().TempsRestant <= 35; }))
        return Echec("le compte à rebours ne descend pas");
    f.ReglerIntervalles(3600 * 1000, 2);
    QTest::qWait(20);
    if (ecran) photo("ecran-partie.png");
    if (!ecran && !f.grab().save(sortie + QStringLiteral("/ecran-partie.png")))
        return Echec("ecran-partie.png non écrit");

    // The turn ends early; its review shows once "Score réalisé" is closed.
    f.Jeu().ImaSablierDblClick();
    if (!QTest::qWaitFor([&] { return f.Jeu().Etat().Bilan.present; }))
        return Echec("le bilan du tour ne s'affiche pas");
    {
        const auto& e = f.Jeu().Etat();
        lexoba::ResultatPartie ami, faux;
        ami.code = faux.code = code;
        ami.noms = {"MARIE", ""};
        faux.noms = {"JULES", ""};
        if (!e.Bilan.plusLongs.empty()) {
            const std::string& mot = e.Bilan.plusLongs.front();
            ami.tours = {{1, 0, "", {mot}, lexoba::PointsMot(mot.size())}};
        }
        ami.totaux[0] = ami.tours.empty() ? 0 : ami.tours[0].points;
        faux.tours = {
            {1, 0, "", {"ZYTHUMS", e.Bilan.motsJoues.empty() ? "OUI" : e.Bilan.motsJoues[0]}, 30}};
        faux.totaux[0] = 45;
        amis = QString::fromStdString(lexoba::TexteResultat(ami) + lexoba::TexteResultat(faux));
    }
    QTest::qWait(20);
    if (ecran && !photo("ecran-bilan.png")) return Echec("ecran-bilan.png non écrit");
    if (!ecran && !f.grab().save(sortie + QStringLiteral("/ecran-bilan.png")))
        return Echec("ecran-bilan.png non écrit");
    QTest::mouseClick(f.findChild<QWidget*>(QStringLiteral("BtComparer")), Qt::LeftButton);
    if (ecran) return 0;

    // The same window filling a 1920 x 1080 screen, its review on the right.
    f.AjusterALaFenetre();
    f.resize(1920, 1080);
    QTest::qWait(20);
    if (!f.grab().save(sortie + QStringLiteral("/ecran-1920x1080.png")))
        return Echec("ecran-1920x1080.png non écrit");
    return 0;
}
