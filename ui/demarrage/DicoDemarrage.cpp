/*
 * Prepares the player's DICO.TXT at start-up once the folder lock has been asked for, letting the
 * lock's outcome decide whether to clean, merge or leave it alone. Each notice goes out as one
 * prefixed line on the standard error. A memory shortage during the merge is caught at the outer
 * call and reported instead of ending the program.
 */
#include "ui/demarrage/DicoDemarrage.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "dictionary/FusionDico.h"

namespace lexoba::ui {

namespace {

// Flushed at once so the notice shows even if the program ends soon after.
void Avis(const std::string& ligne) {
    std::fputs(("lexoba98 : " + ligne + "\n").c_str(), stderr);
    std::fflush(stderr);
}

// The merge of start-up; PreparerDicoAuDemarrage catches a memory shortage in it.
void PreparerDico(PartieUnique::Issue issue, const std::filesystem::path& dossier,
                  const std::filesystem::path& defaut, std::filesystem::file_time_type debut);

}  // namespace

void PreparerDicoAuDemarrage(PartieUnique::Issue issue, const std::filesystem::path& dossier,
                             const std::filesystem::path& defaut,
                             std::filesystem::file_time_type debut) {
    try {
        PreparerDico(issue, dossier, defaut, debut);
    } catch (const std::bad_alloc&) {
        // Every file is replaced whole or not at all: what the merge did not finish is not on
        // disk.
        Avis(
            "la mémoire manque pour mettre DICO.TXT à jour avec le nouveau dictionnaire par "
            "défaut : il reste tel quel ; la mise à jour sera reprise au prochain lancement.");
    }
}

namespace {

void PreparerDico(PartieUnique::Issue issue, const std::filesystem::path& dossier,
                  const std::filesystem::path& defaut, std::filesystem::file_time_type debut) {
    using Issue = PartieUnique::Issue;
    // Cleaning runs only under the game's own lock, and before the up-to-date check, so it happens
    // even when no merge is needed.
    if (issue == Issue::Seule) NettoyerDossierJoueur(dossier, debut);
    // An empty default path, or a player file already up to date, leaves nothing to merge.
    if (defaut.empty() || DicoJoueurAJour(defaut, dossier)) return;
    std::error_code ec;
    // An existence check that fails counts as a first run, since exists then returns false.
    const bool premier = !std::filesystem::exists(dossier / NomDico, ec);
    switch (issue) {
        case Issue::Seule:
            break;
        case Issue::DejaOuverte:
        case Issue::Occupee:
        case Issue::Injoignable:
            Avis("une partie est ouverte dans " + dossier.string() +
                 " : DICO.TXT n'est pas touché ; la mise à jour du dictionnaire se fera au "
                 "prochain lancement.");
            return;
        case Issue::SansVerrou:
            // Goes on to the merge below only when no DICO.TXT exists yet.
            if (premier) break;
            Avis("le verrou du dossier " + dossier.string() +
                 " ne peut pas être écrit (dossier protégé contre l'écriture, ou disque plein) : "
                 "DICO.TXT n'est pas mis à jour avec le nouveau dictionnaire par défaut ; la mise "
                 "à jour se fera à un prochain lancement.");
            return;
    }
    // Each notice line returned by the merge goes out as its own prefixed line.
    for (const std::string& ligne : PreparerDicoJoueur(defaut, dossier).avis) Avis(ligne);
}

}  // namespace

}  // namespace lexoba::ui
