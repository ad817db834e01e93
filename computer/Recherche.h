#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dictionary/Bornes.h"
#include "dictionary/Dictionnaire.h"

namespace lexoba {

// The board as the computer player sees it, positions 1..15 (index 0 unused).
struct PlateauOrdy {
    std::array<char, NbLettres + 1> lettres{};  // the drawn letter of each position
    std::array<bool, NbLettres + 1> libres{};   // not yet used by the computer in this turn
};

// The word chosen by one pass and the positions it takes.
struct CoupOrdy {
    std::string mot;  // empty when no word can be formed
    std::array<bool, NbLettres + 1> positions{};
};

// What the search asks of the turn while it walks the store. Pulsation is called once per block
// of entries and handles pending window events when a few milliseconds have passed, so the
// countdown can tick meanwhile. Time only moves inside those events, so TempsEcoule is tested
// before the first entry and after every Pulsation, which is the same as before every entry.
class HorlogeOrdy {
public:
    virtual ~HorlogeOrdy() = default;
    virtual bool TempsEcoule() = 0;
    virtual void Pulsation() = 0;
    // Entries walked between two calls of Pulsation (a power of two); 1 calls it at every entry.
    int bloc = 1024;
};

// What the passes of one move share. The first pass walks the store with the tightest mask; the
// second one lists the entries whose key its free letters, its length bounds and the level allow;
// a later pass of the same move has fewer free letters, a lower bound and the same level, so its
// candidates are among them, in the same order, and it walks only that list. The store cannot
// change during a move (the controls are disabled).
struct MemoireCoup {
    std::vector<int> entrees;
    bool complete = false;  // the list covers the whole store
    int passes = 0;         // passes that walked the whole store
};

// One pass of the computer's search: walks the store in order up to the end of the words and
// returns the first of the longest words (3 <= L <= n, L < limiteLongueur, level <= niveau) that
// the free letters form, with the positions taken by the lowest-numbered free position for each
// letter. n is the number of letters on the board; with n < 3 nothing is examined. A pass that
// finds TempsEcoule stops at once and returns what it had, which the caller does not play.
// With a memoire, the second pass of a move fills it and the later ones walk it; the same
// memoire must serve only the passes of one move, in order.
CoupOrdy ChercheCoupOrdy(const Dictionnaire& dico, const PlateauOrdy& plateau, int n,
                         std::uint8_t niveau, int limiteLongueur, HorlogeOrdy& horloge,
                         MemoireCoup* memoire = nullptr);

// The positions a word takes on the board by the rule above, or false when it cannot be formed.
bool PlaceMot(std::string_view mot, const PlateauOrdy& plateau,
              std::array<bool, NbLettres + 1>& positions);

}  // namespace lexoba
