#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lexoba {

// The rules of the players dialog, apart from the widgets: each event of the dialog gives the
// fields as they stand and gets back what to show and what to change. Names are Windows-1252
// bytes; messages are UTF-8, "\r" for a line break.

inline constexpr const char* MessageOrdy = "Pour qui vous prenez-vous ?\rORDY, c'est MON nom !!!";
inline constexpr const char* MessageEspaces = "Les espaces sont interdits dans le nom !";
inline constexpr const char* MessageNomVide =
    "Il faut obligatoirement saisir un nom ou cliquer sur Abandon !";

// The fields of the dialog.
struct ChampsNoms {
    std::string nom1, nom2;
    bool seul = false;  // "Seul contre l'Ordinateur"
};

// What the dialog does: show the messages in order, then set the fields given, then close with
// OK when asked to.
struct ReponseNoms {
    std::vector<std::string> messages;
    std::optional<std::string> nom1, nom2;
    std::optional<bool> seul;
    bool fermer = false;
    bool statistiquesAZero = false;  // a name differs from the one shown at opening
};

// "Seul contre l'Ordinateur" checked or unchecked: player 2 becomes ORDY, or nobody.
ReponseNoms NomsCaseSeul(bool coche);

// The focus leaves the first name: ORDY is refused at once.
ReponseNoms NomsSortieJoueur1(const ChampsNoms& champs);

// A key released in the edit of player 1 or 2: a space is refused and taken out of the name;
// typing player 2's name unchecks "Seul contre l'Ordinateur".
ReponseNoms NomsToucheRelachee(const ChampsNoms& champs, int joueur, bool espace);

// "OK": a first name is required, ORDY is reserved for the computer (as player 2 only, through
// the check box); the statistics are reset when a name differs from the one shown at opening,
// whether the dialog then closes or not.
ReponseNoms NomsOK(const ChampsNoms& champs, const ChampsNoms& aLOuverture);

}  // namespace lexoba
