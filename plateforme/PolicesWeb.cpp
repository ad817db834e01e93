#include <QDir>
#include <QFont>
#include <QFontDatabase>

#include "plateforme/Polices.h"

namespace lexoba::ui {

// The page has no system fonts: the Liberation faces come with it (embedded by the build in
// /lexoba98/polices) and stand in for the layout's faces as on Linux.
void SubstituerSansSerif(const QString& nom) {
    static const bool chargees = [] {
        const QDir dossier(QStringLiteral("/lexoba98/polices"));
        for (const QString& f : dossier.entryList({QStringLiteral("*.ttf")}, QDir::Files))
            QFontDatabase::addApplicationFont(dossier.filePath(f));
        return true;
    }();
    Q_UNUSED(chargees);
    QFont::insertSubstitution(nom, QStringLiteral("Liberation Sans"));
}

}  // namespace lexoba::ui
