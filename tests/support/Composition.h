#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/Partie.h"

namespace lexoba::essai {

// The first visible letter of the board that shows c (1..15), or 0 when none does.
int PositionLettre(const EtatPartie& e, char c);

// Clicks, for each character of mot, the first visible letter that shows it, running `apres`
// after each click. False when a character has no visible letter (it is skipped).
bool Composer(Partie& partie, std::string_view mot, const std::function<void()>& apres = {});

// The invariant of a turn: the letters of the hidden positions are exactly the letters of the
// composition and of the grid words (as multisets). Empty when it holds; meaningful from the end
// of the draw to the end of the turn.
std::string EcartLettres(const EtatPartie& e);

}  // namespace lexoba::essai
