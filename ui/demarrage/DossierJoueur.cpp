#include "ui/demarrage/DossierJoueur.h"

#include <QDir>
#include <QStandardPaths>

namespace lexoba::ui {

bool EntrerDossierJoueur() {
#ifdef Q_OS_WIN
    // With the application name LEXOBA98 and no organisation: %APPDATA%\LEXOBA98.
    const QString dossier = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return !dossier.isEmpty() && QDir().mkpath(dossier) && QDir::setCurrent(dossier);
#else
    return true;
#endif
}

}  // namespace lexoba::ui
