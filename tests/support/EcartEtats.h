#pragma once

#include <string>

#include "ui/fenetre/TPrincipale.h"

namespace lexoba::essai {

// The window's controls and timers against the game's table for its phase (CommandesDe): the
// buttons, hourglass and bar it enables, the panels that stay enabled in every phase; and a
// clear board outside a game once no box is open. Empty when everything matches.
std::string EcartEtats(ui::TPrincipale& f);

}  // namespace lexoba::essai
