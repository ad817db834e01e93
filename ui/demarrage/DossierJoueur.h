#pragma once

namespace lexoba::ui {

// The game reads and writes DICO.TXT in its working folder. On Linux the launcher has set it;
// on Windows, started from its menu entry or the zip, the game goes itself into the player's
// folder, %APPDATA%\LEXOBA98 (created when missing; the game then copies or merges into it the
// default DICO.TXT shipped beside the program, see PreparerDicoAuDemarrage). Returns false, the
// working folder left as it was, when that folder cannot be made.
bool EntrerDossierJoueur();

}  // namespace lexoba::ui
