#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "dictionary/Dictionnaire.h"
#include "dictionary/FichierDico.h"
#include "game/Ecran.h"

namespace lexoba {

// How a quit ended: the store saved, the player chose to quit without saving, or the player
// went back to the game after a failed save.
enum class Sortie { Enregistre, SansEnregistrer, Annulee };

// The player's dictionary over a run: the word store, its file, the load at start-up and the
// saves, with what the player is told and asked when the file cannot be read or written. Every
// change to the store is written at once (Enregistrer), so that no way of ending the program
// loses it; a change whose save failed stays in memory and is written again at the next change
// and at quit. The file work is FichierDico's; only the questions go through the screen.
class GardeDico {
public:
    GardeDico(Ecran& ecran, std::filesystem::path chemin);

    // The store (90 000 entries, some 6 MB) is made when first needed, the dictionary's load at
    // start-up, so that the window is shown before it is filled.
    Dictionnaire& Dico() const;

    // Fills the store from the file, under the hourglass cursor, which it leaves set; tells the
    // player about a file it could read only in part, or an empty one. False when the file
    // cannot be opened.
    bool LectDico();
    // Writes the store to the file under the hourglass cursor; false when the save failed.
    bool EcritDico();

    // Writes the store after a change. When that fails, tells the player why and asks whether
    // to try again or to go on (the default); going on keeps the change in memory. True once
    // nothing is left to write.
    bool Enregistrer();
    // The save of the quit sequence: nothing to do when nothing changed since the last save.
    // When the save fails, tells the player why and asks whether to try again, to go back to the
    // game, or to quit without saving, until the save succeeds or the player chooses one of the
    // last two. Nothing ends the program without the player's choice.
    Sortie EnregistrerPourQuitter();
    // The save of a quit without questions (the system asks the program to end): one attempt
    // when something is left to write; true when nothing is left.
    bool EnregistrerSansQuestion();
    // The save of an end the player did not choose (a stop signal, the display lost): no
    // screen, no question; a second attempt when the first fails. Empty once nothing is left
    // to write; otherwise why, in French, for the error output. A file another program changed
    // is not written over.
    std::string EnregistrerAvantArret();
    // A change of the store that is not in the file yet.
    bool EnAttente() const;

    // Saving off for the run: the game could not take the player folder's lock, so another copy
    // may write the same file. The load tells `annonce`; changes stay in memory, and the quit
    // (or the error output, at an end without questions) tells `rappel` when some are pending.
    void SansEnregistrement(std::string annonce, std::string rappel) {
        annonceSansEnregistrement_ = std::move(annonce);
        sansEnregistrement_ = std::move(rappel);
    }

    const FichierDico& Fichier() const { return fichier_; }
    FichierDico& Fichier() { return fichier_; }

private:
    Ecran& ecran_;
    mutable std::unique_ptr<Dictionnaire> dico_;  // see Dico()
    FichierDico fichier_;
    bool EcraserAutorise(bool pourQuitter);

    unsigned long versionEcrite_ = 0;  // the store's Version() as the file holds it
    bool reecrire_ = false;  // the file holds a save cut short that could not be written clean
    std::string sansEnregistrement_;  // why saving is off; empty while it is on
    std::string annonceSansEnregistrement_;
};

}  // namespace lexoba
