#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/Dictionnaire.h"
#include "dictionary/FichierDico.h"

namespace lexoba {

// The player's folder holds DICO.TXT, the copy of the shipped default it was made from
// (DICO-DEFAUT.TXT), and the file as it was before the last change made at start
// (DICO-PRECEDENT.TXT).
inline constexpr const char* NomDico = "DICO.TXT";
inline constexpr const char* NomDicoDefaut = "DICO-DEFAUT.TXT";
inline constexpr const char* NomDicoPrecedent = "DICO-PRECEDENT.TXT";

// The three-way merge of a new default with the player's changes, on bytes (Windows-1252).
// A line is WORD;DIGIT ended by CR (then LF, or the end of the file), the word at least one
// byte; a UTF-8 byte-order mark before the first line is skipped; any other line, or a Ctrl-Z,
// makes the file unreadable.
struct Fusion {
    bool lisible = true;
    std::string illisible;  // when not: "DICO.TXT, ligne 2" (the file's role, the line)
    std::string contenu;    // the new DICO.TXT, every line ended by CR LF
    int ajoutes = 0;        // the player's additions kept, at the end in their order
    int retires = 0;        // lines of the new default left out as removed by the player
    int laisses = 0;        // last lines of the new default left out to stay within the limit
};

// The player's file rebuilt on the new default: the default minus the words the player removed
// (in the origin, not in the player's file), plus the player's lines that add a word or give it
// another level than the origin, unless the new default already has them so; those come last.
// Without an origin (a folder from a version that kept none), nothing counts as removed and the
// player's words missing from the new default are carried over. When the result would pass
// `maximum` lines, the new default's last lines give way, never the player's.
Fusion FusionnerDicos(const std::string* origine, std::string_view joueur, std::string_view defaut,
                      int maximum = MaxMotsDico);

// What PreparerDicoJoueur did.
struct PreparationDico {
    enum class Issue {
        AJour,          // nothing to do: DICO.TXT is there and the default has not changed
        Copie,          // first run: the default copied
        OrigineNotee,   // an untouched copy from a version that kept no origin: origin written
        VideRemplace,   // an empty DICO.TXT replaced by the default
        Fusionne,       // merged with the new default
        LaisseTelQuel,  // not touched: unreadable, protected, or a write failed (see avis)
    };
    Issue issue = Issue::AJour;
    // Lines for the player's terminal, in French (UTF-8), without the program's name.
    std::vector<std::string> avis;
};

// Whether the folder is ready as it is: DICO.TXT holds bytes and DICO-DEFAUT.TXT is the
// default, byte for byte. Reads only; needs no lock.
bool DicoJoueurAJour(const std::filesystem::path& defaut, const std::filesystem::path& dossier);

// Prepares DICO.TXT in the player's folder from the shipped default `defaut`:
// - first run (no DICO.TXT): the default is copied, with DICO-DEFAUT.TXT;
// - an empty DICO.TXT (what an interrupted rewrite leaves) counts as none; it becomes
//   DICO-PRECEDENT.TXT, unless that one holds bytes (the only copy of the player's words
//   then), which stays;
// - a new default: the merge above, the player's file kept as DICO-PRECEDENT.TXT (never a
//   merge's own result), then DICO-DEFAUT.TXT updated last, so that a run stopped between the
//   two gives the same result again.
// Left untouched, with a line of notice: a file that FusionnerDicos cannot read, a file the
// player may not write, and anything when a write fails. Every file is written through
// FichierDico (replaced whole, never half written). The caller holds the folder's lock, so
// that no game writes its old words over the result. `ecrivain`, when set, replaces the
// low-level writer of every file written (tests).
PreparationDico PreparerDicoJoueur(const std::filesystem::path& defaut,
                                   const std::filesystem::path& dossier,
                                   const FichierDico::Ecrivain& ecrivain = {});

// Removes what writes to the folder that were stopped left behind, older than `avant` (the
// start of the running program): new files of the three dictionary files, and the temporary
// files of the former shell launcher (.DICO.<pid>.fusion, .compte, .tmp). Under the lock.
void NettoyerDossierJoueur(const std::filesystem::path& dossier,
                           std::filesystem::file_time_type avant);

}  // namespace lexoba
