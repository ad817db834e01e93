#pragma once

#include <filesystem>
#include <memory>

#include "dictionary/Dictionnaire.h"
#include "dictionary/FichierDico.h"
#include "game/Ecran.h"

namespace lexoba {

// How a quit ended: the store saved, the player chose to quit without saving, or the player
// went back to the game after a failed save.
enum class Sortie { Enregistre, SansEnregistrer, Annulee };

// The player's dictionary over a run: the word store, its file, the load at start-up and the
// saves, with what the player is told and asked when the file cannot be read or written. The
// file work is FichierDico's; only the questions to the player go through the screen.
class GardeDico {
public:
    GardeDico(Ecran& ecran, std::filesystem::path chemin);

    // The store (90 000 entries, some 6 MB) is made when first needed, the dictionary's load at
    // start-up, so that the window is shown before it is filled.
    Dictionnaire& Dico() const;

    // Fills the store from the file, under the hourglass cursor, which it leaves set; tells the
    // player about a file it could read only in part. False when the file cannot be opened.
    bool LectDico();
    // Writes the store to the file under the hourglass cursor; false when the save failed.
    bool EcritDico();
    // Saves the store; when that fails, tells the player why and asks whether to try again, to
    // go back to the game, or to quit without saving, until the save succeeds or the player
    // chooses one of the last two. Nothing ends the program without the player's choice.
    Sortie EnregistrerPourQuitter();

    const FichierDico& Fichier() const { return fichier_; }

private:
    Ecran& ecran_;
    mutable std::unique_ptr<Dictionnaire> dico_;  // see Dico()
    FichierDico fichier_;
};

}  // namespace lexoba
