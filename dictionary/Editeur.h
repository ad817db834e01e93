#pragma once

#include <string>
#include <string_view>

#include "dictionary/Bornes.h"
#include "dictionary/Dictionnaire.h"

namespace lexoba {

// What a click on "Validation" in the dictionary editor decided.
struct ResultatEdition {
    std::string message;      // shown in a message box (UTF-8)
    bool fermer = false;      // the dialog closes with OK
    bool viderAjout = false;  // the word to add is emptied
    bool viderSup = false;    // the word to remove is emptied
};

// Whether a word holds only the letters A to Z, the only words a composition can equal.
bool LettresSeules(std::string_view mot);

// The editor's operation on the store: adds `ajout` with the level of the chosen radio button
// (0 Facile, 1 Normal, 2 Difficile), or removes `sup`; both are taken as they stand, bytes in
// Windows-1252. A word to add with anything but A to Z is refused, since no composition could
// ever equal it; a word to remove may hold anything the file brought.
ResultatEdition EditionDico(Dictionnaire& dico, const std::string& ajout, const std::string& sup,
                            int indexNiveau);

}  // namespace lexoba
