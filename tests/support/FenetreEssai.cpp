#include "tests/support/FenetreEssai.h"

#include <QTest>

#include "tests/support/Composition.h"

namespace lexoba::essai {

bool FenetreEssai::Composer(std::string_view mot) {
    bool complet = true;
    for (char c : mot) {
        const int i = PositionLettre(Jeu().Etat(), c);
        QWidget* lettre = findChild<QWidget*>(QStringLiteral("Lettre%1").arg(i));
        complet = complet && lettre;
        if (lettre) QTest::mouseClick(lettre, Qt::LeftButton);
    }
    return complet;
}

}  // namespace lexoba::essai
