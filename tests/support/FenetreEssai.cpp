/*
 * Starts the test window on a dictionary file and clicks letter tiles by object name.
 * DemarrerFenetre waits on the event loop until the dictionary holds a word, so EcrireDico has to
 * write the file before the window starts.
 */
#include "tests/support/FenetreEssai.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include "tests/support/Composition.h"

namespace lexoba::essai {

std::unique_ptr<FenetreEssai> DemarrerFenetre(const QString& fichierDico, Hasard* hasard) {
    auto f = std::make_unique<FenetreEssai>(fichierDico.toStdString(), hasard);
    f->ReglerIntervalles(TempoArrete, 1);
    f->resize(1024, 768);
    f->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return f->Jeu().Dico().NbMotsDico() > 0; }))
        << "dictionnaire non charge : " << fichierDico.toStdString();
    return f;
}

QString EcrireDico(const QString& dossier, const QByteArray& contenu) {
    const QString chemin = QDir(dossier).filePath(QStringLiteral("DICO.TXT"));
    QFile fichier(chemin);
    EXPECT_TRUE(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
    fichier.write(contenu);
    return chemin;
}

bool FenetreEssai::Composer(std::string_view mot) {
    bool complet = true;
    for (char c : mot) {
        const int i = PositionLettre(Jeu().Etat(), c);
        QWidget* lettre = findChild<QWidget*>(QStringLiteral("Lettre%1").arg(i));
        // Once any character lacks a tile widget, complet stays false, but the remaining
        // characters are still clicked.
        complet = complet && lettre;
        if (lettre) QTest::mouseClick(lettre, Qt::LeftButton);
    }
    return complet;
}

}  // namespace lexoba::essai
