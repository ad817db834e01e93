#pragma once

#include <filesystem>
#include <string>

namespace lexoba::ui {

// Where the game keeps the player's words, one file per platform: DossierJoueurPosix.cpp,
// DossierJoueurWindows.cpp, DossierJoueurWeb.cpp (the browser: a folder kept in IndexedDB, the
// default dictionary embedded in the program).

// The game reads and writes DICO.TXT in its working folder. On Linux the launcher has set it;
// on Windows, started from its menu entry or the zip, the game goes itself into the player's
// folder, %APPDATA%\LEXOBA98 (created when missing; the game then copies or merges into it the
// default DICO.TXT shipped beside the program, see PreparerDicoAuDemarrage). Returns false, the
// working folder left as it was, when that folder cannot be made.
bool EntrerDossierJoueur();

// Where the shipped default dictionary lives: the file named by the environment variable
// LEXOBA98_DICO_DEFAUT (set by the launcher on Linux), or on Windows the file `nom` beside the
// executable. Empty when there is none: the folder's DICO.TXT is then used as it is.
std::filesystem::path CheminDicoDefaut(const char* nom);

// Why the player's folder cannot keep its files beyond this run, in French: in the browser, when
// it refuses its storage to the page. Empty when the files are kept (always on the desktop).
std::string StockageRefuse();

}  // namespace lexoba::ui
