#pragma once

#include <filesystem>

#include "plateforme/PartieUnique.h"

namespace lexoba::ui {

// Prepares the player's DICO.TXT in `dossier` from the default (see PreparerDicoJoueur) once
// the game has asked for the folder's lock, whose answer is `issue`, so that the merge never
// runs while a game runs there: under the lock, the folder is cleaned of what stopped writes
// left (older than `debut`, the program's start) and prepared; while another game holds it,
// nothing is touched. Without a lock (a folder that takes no file, a full disk) only a first
// run's copy is tried, since no game can be playing a file that is not there. Lines of notice
// go to the standard error, as "lexoba98 : ..." in French.
void PreparerDicoAuDemarrage(PartieUnique::Issue issue, const std::filesystem::path& dossier,
                             const std::filesystem::path& defaut,
                             std::filesystem::file_time_type debut);

}  // namespace lexoba::ui
