// Quitting while the dictionary cannot be saved: the player is told why and where, and chooses
// to try again, to play on, or to quit without saving. The fault is real: the file is made
// read-only, which the save respects even under root.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <memory>

#include "game/Hasard.h"
#include "tests/support/FenetreEssai.h"
#include "tests/support/Modales.h"

using namespace lexoba::essai;

namespace {

const QByteArray Ancien = "CHAT;1\r\nMAISON;1\r\nTRAIN;2\r\nABRICOTIER;3\r\n";

class Enregistrement : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    lexoba::HasardGraine hasard{5};
    std::unique_ptr<FenetreEssai> f;
    Modales rep;
    // The buttons to click, by object name, in the boxes of a failed save.
    std::deque<const char*> choix;
    // The messages that say what failed; of each question that follows: its text; its buttons'
    // texts, then its default and escape buttons.
    std::vector<QString> raisons, echecs, boutons;
    int aproposOuverts = 0;

    QString CheminDico() const { return dossier.filePath(QStringLiteral("DICO.TXT")); }
    QByteArray LireDico() const {
        QFile fichier(CheminDico());
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
    }
    void Proteger(bool oui) {
        QFile::setPermissions(CheminDico(),
                              oui ? QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther
                                  : QFile::ReadOwner | QFile::WriteOwner);
    }

    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        QFile fichier(CheminDico());
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(Ancien);
        fichier.close();
        rep.traiter = [this](QWidget* w) {
            auto* boite = qobject_cast<QMessageBox*>(w);
            if (boite && boite->findChild<QAbstractButton*>(QStringLiteral("BtReessayer"))) {
                echecs.push_back(boite->text());
                QStringList textes;
                for (auto* b : boite->buttons()) textes << b->text();
                textes.sort();
                boutons.push_back(textes.join(QLatin1Char('/')) + QStringLiteral(" | ") +
                                  boite->defaultButton()->text() + QStringLiteral(" | ") +
                                  boite->escapeButton()->text());
                // A box nobody expected goes back to the game; the counts show it.
                Cliquer(w, choix.empty() ? "BtContinuer" : choix.front());
                if (!choix.empty()) choix.pop_front();
            } else if (w->objectName() == QLatin1String("SaisieNoms")) {
                Cliquer(w, "BitBtn1");
            } else if (w->objectName() == QLatin1String("Apropos")) {
                ++aproposOuverts;
                Cliquer(w, "BtOK");
            } else {
                if (boite && boite->text().startsWith(QStringLiteral("Le dictionnaire n'a pas")))
                    raisons.push_back(boite->text());
                Repondre(w, QMessageBox::Ok);
            }
            return true;
        };
    }

    void TearDown() override {
        f.reset();
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    }

    void Demarrer() {
        f = DemarrerFenetre(CheminDico(), &hasard);
        f->Jeu().Dico().AjoutMot("ZEBU", 1);
    }

    const lexoba::EtatPartie& Etat() const { return f->Jeu().Etat(); }

    QString RaisonAttendue() const {
        return QStringLiteral(
                   "Le dictionnaire n'a pas pu être enregistré : le fichier ou son dossier est "
                   "protégé contre l'écriture.\nFichier : ") +
               QDir::toNativeSeparators(
                   QDir::cleanPath(QFileInfo(CheminDico()).absoluteFilePath()));
    }
    static QString QuestionAttendue() {
        return QStringLiteral(
            "Voulez-vous réessayer (après avoir libéré de la place ou levé la protection), "
            "continuer à jouer, ou quitter sans enregistrer ?\nSi vous quittez sans enregistrer, "
            "les mots ajoutés ou supprimés depuis le dernier enregistrement réussi seront "
            "perdus.");
    }
    // Checks that each of the n failures showed its message, then its question.
    void VerifierEchecs(size_t n) const {
        EXPECT_EQ(raisons, std::vector<QString>(n, RaisonAttendue()));
        EXPECT_EQ(echecs, std::vector<QString>(n, QuestionAttendue()));
    }
};

const QString BoutonsAttendus = QStringLiteral(
    "Continuer à jouer/Quitter sans enregistrer/Réessayer | Réessayer | Continuer à jouer");

// The whole quit during a turn: the save fails, trying again fails too, the player plays on and
// finds the turn as it was; with the fault removed, Alt+Q saves and ends with code 0.
TEST_F(Enregistrement, EchecPuisRetourAuJeuPuisQuitterEnregistre) {
    Demarrer();
    QTest::mouseClick(f->findChild<QWidget*>(QStringLiteral("BtNouvelle")), Qt::LeftButton);
    ASSERT_TRUE(Etat().Actives().Tempo);
    for (int i : {1, 2})
        QTest::mouseClick(f->findChild<QWidget*>(QStringLiteral("Lettre%1").arg(i)),
                          Qt::LeftButton);
    const lexoba::EtatPartie avant = Etat();
    const unsigned long tour = f->Jeu().Tour();
    ASSERT_EQ(avant.LabComposition.size(), 2u);

    Proteger(true);
    choix = {"BtReessayer", "BtContinuer"};
    QTest::mouseClick(f->findChild<QWidget*>(QStringLiteral("BtQuitter")), Qt::LeftButton);
    VerifierEchecs(2);
    EXPECT_EQ(boutons, (std::vector<QString>{BoutonsAttendus, BoutonsAttendus}));
    EXPECT_TRUE(choix.empty());
    EXPECT_FALSE(f->fin.has_value());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(aproposOuverts, 0);
    EXPECT_TRUE(f->sons.empty() || f->sons.back() != "ABIENTOT");
    EXPECT_EQ(LireDico(), Ancien);
    // The turn goes on where it was: same letters, same composition, nothing drawn again.
    EXPECT_EQ(f->Jeu().Tour(), tour);
    EXPECT_EQ(Etat().Lettres, avant.Lettres);
    EXPECT_EQ(Etat().LettreVisible, avant.LettreVisible);
    EXPECT_EQ(Etat().LabComposition, avant.LabComposition);
    EXPECT_TRUE(Etat().Actives().Tempo);
    EXPECT_TRUE(f->findChild<QTimer*>(QStringLiteral("Tempo"))->isActive());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    Proteger(false);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    QTest::keyClick(f.get(), Qt::Key_Q, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->fin.has_value(); }, 2000));
    EXPECT_EQ(f->fin, 0);
    EXPECT_EQ(echecs.size(), 2u);
    EXPECT_EQ(aproposOuverts, 1);
    EXPECT_EQ(f->sons.back(), "ABIENTOT");
    EXPECT_EQ(LireDico(), Ancien + "ZEBU;1\r\n");
}

// "Quitter sans enregistrer" is the player's choice: the quit goes on and ends with code 0, and
// the old file stays as it was.
TEST_F(Enregistrement, QuitterSansEnregistrerGardeLAncienFichier) {
    Demarrer();
    Proteger(true);
    choix = {"BtQuitterSansEnregistrer"};
    QTest::mouseClick(f->findChild<QWidget*>(QStringLiteral("BtQuitter")), Qt::LeftButton);
    VerifierEchecs(1);
    EXPECT_EQ(aproposOuverts, 1);
    EXPECT_EQ(f->sons.back(), "ABIENTOT");
    EXPECT_EQ(f->fin, 0);
    EXPECT_EQ(LireDico(), Ancien);
}

// A close request from the system while the save fails is refused when the player plays on: the
// window stays. The next one, with "Quitter sans enregistrer", ends with code 0.
TEST_F(Enregistrement, FermetureRefuseeTantQueLEnregistrementEchoue) {
    Demarrer();
    Proteger(true);
    choix = {"BtContinuer"};
    EXPECT_FALSE(f->close());
    VerifierEchecs(1);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->fin.has_value());
    EXPECT_EQ(LireDico(), Ancien);
    QTest::qWait(100);  // nothing retries the refused request behind the player's back
    EXPECT_EQ(echecs.size(), 1u);
    EXPECT_EQ(raisons.size(), 1u);
    EXPECT_TRUE(f->isVisible());

    choix = {"BtQuitterSansEnregistrer"};
    f->close();
    VerifierEchecs(2);
    EXPECT_EQ(f->fin, 0);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(LireDico(), Ancien);
}

}  // namespace
