#include "ui/demarrage/DossierJoueur.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace lexoba::ui {

bool EntrerDossierJoueur() {
#ifdef Q_OS_WIN
    // With the application name LEXOBA98 and no organisation: %APPDATA%\LEXOBA98.
    const QString dossier = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dossier.isEmpty() || !QDir().mkpath(dossier) || !QDir::setCurrent(dossier)) return false;
    // The first time, the default dictionary shipped beside the program.
    const QString dico = QDir(dossier).filePath(QStringLiteral("DICO.TXT"));
    if (!QFileInfo::exists(dico))
        QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/DICO.TXT"), dico);
    return true;
#else
    return true;
#endif
}

}  // namespace lexoba::ui
