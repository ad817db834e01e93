/*
 * The players dialog's rules as plain functions: each builds a ReponseNoms from the fields it is
 * given and leaves unset every optional it does not change, so the dialog applies only what is
 * returned.
 */
#include "game/NomsJoueurs.h"

#include <algorithm>

#include "game/Partie.h"

namespace lexoba {

ReponseNoms NomsCaseSeul(bool coche) {
    ReponseNoms r;
    r.nom2 = coche ? NomOrdy : "";
    return r;
}

ReponseNoms NomsSortieJoueur1(const ChampsNoms& champs) {
    ReponseNoms r;
    if (champs.nom1 == NomOrdy) r.messages.push_back(MessageOrdy);
    return r;
}

ReponseNoms NomsToucheRelachee(const ChampsNoms& champs, int joueur, bool espace) {
    ReponseNoms r;
    if (espace) {
        r.messages.push_back(MessageEspaces);
        std::string nom = joueur == 1 ? champs.nom1 : champs.nom2;
        // Every space is removed, not only the one just typed, and the cleaned name is written
        // back to the field that was edited.
        nom.erase(std::remove(nom.begin(), nom.end(), ' '), nom.end());
        (joueur == 1 ? r.nom1 : r.nom2) = nom;
    }
    if (joueur == 2 && champs.seul) r.seul = false;
    return r;
}

ReponseNoms NomsOK(const ChampsNoms& champs, const ChampsNoms& aLOuverture) {
    ReponseNoms r;
    if (champs.nom1.empty()) r.messages.push_back(MessageNomVide);
    if (champs.nom1 == NomOrdy || (champs.nom2 == NomOrdy && !champs.seul))
        r.messages.push_back(MessageOrdy);
    // Compared with the names shown at opening, so this is set even when messages keep the dialog
    // open.
    r.statistiquesAZero = champs.nom1 != aLOuverture.nom1 || champs.nom2 != aLOuverture.nom2;
    r.fermer = r.messages.empty();
    return r;
}

}  // namespace lexoba
