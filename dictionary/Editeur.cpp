/*
 * Turns one click of the dictionary editor into at most one change to the store. Which fields are
 * filled picks adding, removing or a refusal message; the flags tell the dialog what to empty and
 * whether to close.
 */
#include "dictionary/Editeur.h"

#include "dictionary/Windows1252.h"

namespace lexoba {

bool LettresSeules(std::string_view mot) {
    for (const char c : mot)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

ResultatEdition EditionDico(Dictionnaire& dico, const std::string& ajout, const std::string& sup,
                            int indexNiveau) {
    ResultatEdition r;
    // The refusals are tested in order: bytes outside A-Z, a full store, then a word already
    // present, so each one gets the first message that applies.
    if (ajout.size() >= LongueurMinMot && sup.empty()) {
        if (!LettresSeules(ajout)) {
            r.message =
                "Le mot ne doit comporter que des lettres, sans chiffre, espace, tiret "
                "ni apostrophe !";
        } else if (dico.NbMotsDico() >= MaxMotsDico) {
            r.message =
                // "atteind" is the message's own spelling, kept as players know it.
                "Impossible d'ajouter ce mot...\rLe dictionnaire a atteind sa limite de " +
                std::to_string(MaxMotsDico) + " mots !";
        } else if (dico.ChercheMot(ajout) != 0) {
            r.message = "Ce mot est déjà dans le dictionnaire !";
        } else {
            // The radio index 0..2 is stored as level 1..3.
            dico.AjoutMot(ajout, static_cast<std::uint8_t>(indexNiveau + 1));
            r.viderAjout = true;
            r.fermer = true;
            r.message = "Le mot \"" + Utf8DepuisWindows1252(ajout) +
                        "\" a été ajouté dans le dictionnaire.";
        }
    } else if (ajout.empty() && !sup.empty()) {
        const int k = dico.ChercheMot(sup);
        if (k == 0) {
            r.message = "Mot inconnu du dictionnaire !";
        } else {
            // The message is built before SupMot, because the removal moves the word at index k.
            r.message = "Le mot \"" + Utf8DepuisWindows1252(dico.MotsDico(k)) +
                        "\" a été enlevé du dictionnaire.";
            dico.SupMot(k);
            r.viderSup = true;
            r.fermer = true;
        }
    } else if (!ajout.empty() && !sup.empty()) {
        r.message = "Vous ne pouvez faire qu'une seule opération à la fois !";
    } else if (!ajout.empty()) {
        r.message =
            "Le mot doit comporter au moins " + std::to_string(LongueurMinMot) + " caractères !";
    } else {
        r.message = "Pour quitter sans rien modifier, cliquez sur Annulation !";
    }
    return r;
}

}  // namespace lexoba
