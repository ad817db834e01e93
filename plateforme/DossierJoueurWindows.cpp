/*
 * Enters the player's application-data folder, created when missing, and finds the default
 * dictionary from the environment or beside the executable.
 */
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <cstdlib>

#include "plateforme/DossierJoueur.h"

namespace lexoba::ui {

bool EntrerDossierJoueur() {
    // With the application name LEXOBA98 and no organisation: %APPDATA%\LEXOBA98.
    const QString dossier = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The steps short-circuit, so any failure leaves the working folder as it was.
    return !dossier.isEmpty() && QDir().mkpath(dossier) && QDir::setCurrent(dossier);
}

std::filesystem::path CheminDicoDefaut(const char* nom) {
    if (const wchar_t* v = ::_wgetenv(L"LEXOBA98_DICO_DEFAUT"); v && *v) return v;
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdWString()) / nom;
}

std::string StockageRefuse() { return {}; }

}  // namespace lexoba::ui
