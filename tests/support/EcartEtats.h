#pragma once

#include <string>

#include "ui/fenetre/TPrincipale.h"

namespace lexoba::essai {

// The window's controls against the state table of a game: which controls are enabled and which
// timers run in each state. The state is the game's phase; the moments in between (a turn being
// scored, a new game asking for the players) show under a modal box and are left out. Empty when
// everything matches.
std::string EcartEtats(ui::TPrincipale& f);

}  // namespace lexoba::essai
