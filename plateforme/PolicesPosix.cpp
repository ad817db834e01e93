/*
 * Maps the layout's sans-serif face to Liberation Sans via Qt substitution.
 */
#include <QFont>

#include "plateforme/Polices.h"

namespace lexoba::ui {

void SubstituerSansSerif(const QString& nom) {
    QFont::insertSubstitution(nom, QStringLiteral("Liberation Sans"));
}

}  // namespace lexoba::ui
