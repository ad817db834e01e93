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
    // to write; otherwise why, in French, for the error output.
    //
    // A file another program changed since the game last read or wrote it is never written
    // over by any of these saves: the game reads it again and makes the player's own additions
    // and removals on it, so that both are kept; when that cannot be done, the file is left as
    // it is and the game's dictionary is written beside it (DICO-DU-JEU.TXT), and the player is
    // told where.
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

    // What a save does when another program changed the file since the game last read or wrote
    // it: never writes over that change. See Reconcilier.
    struct Reconciliation {
        bool ecrit = false;    // kept beside the file: nothing is left to write
        bool aEcrire = false;  // the store now holds both changes: to be written to the file
        std::string message;   // what happened and what was kept, for the player; may be empty
    };
    Reconciliation Reconcilier();
    // A save that first reconciles with another program's change, then writes, under the
    // hourglass cursor when `ecran`. True once nothing is left to write; *message receives what
    // the player is to be told: what the reconciliation did, or why the save failed.
    bool EcrireSansEcraser(std::string* message, bool ecran);
    // Writes the store, without the cursor; notes what was written.
    bool Ecrire();

    unsigned long versionEcrite_ = 0;  // the store's Version() as the file holds it
    // Something must be written although the store's version says otherwise: the file holds a
    // save cut short that could not be written clean, or the store was rebuilt from another
    // program's version of the file and that is not written yet.
    bool reecrire_ = false;
    // The file's content as the game last read or wrote it: the base from which the player's
    // own additions and removals are told apart from another program's.
    std::string base_;
    // Where the game's own dictionary was kept beside a file it could not reconcile with (empty
    // until then); it is the game's file, written again at the next such save.
    std::filesystem::path cote_;
    std::string sansEnregistrement_;  // why saving is off; empty while it is on
    std::string annonceSansEnregistrement_;
};

}  // namespace lexoba
