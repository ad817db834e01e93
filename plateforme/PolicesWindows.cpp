#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>

#include "plateforme/Polices.h"

namespace lexoba::ui {

void SubstituerSansSerif(const QString& nom) {
    // Windows has the layout's faces; Arial stands in for MS Sans Serif where that one is
    // missing, and the Liberation faces shipped beside the program for any face missing too.
    QFont::insertSubstitutions(nom, {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    const QDir polices(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString& fichier : polices.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(polices.filePath(fichier));
}

}  // namespace lexoba::ui
