#pragma once

// A game's result as text to paste in a message, and the comparison of several results of one
// code. The text is read by people down to its last line, which the game reads back. A pasted text
// is never trusted: the draws are recomputed from the code, each word checked against the letters
// and the store, each score counted again.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/Dictionnaire.h"
#include "game/CodePartie.h"

namespace lexoba {

// A pasted text is read up to this size; a longer one is refused as a whole.
inline constexpr std::size_t TailleMaxCollage = 256 * 1024;
// Results read from one paste, and turns in one result.
inline constexpr std::size_t MaxResultats = 12;
inline constexpr int MaxTours = 400;

// One scored turn of a game.
struct TourJoue {
    int joueur = 1;                 // 1 or 2
    int tirage = 0;                 // the draw's number in the game, from 0
    std::string lettres;            // the fifteen letters (only in a game's own result)
    std::vector<std::string> mots;  // the grid's words, in grid order, Windows-1252
    int points = 0;
    bool operator==(const TourJoue&) const = default;
};

struct ResultatPartie {
    CodePartie code;
    std::array<std::string, 2> noms;  // Windows-1252; the second empty when player 1 was alone
    std::array<int, 2> totaux{};
    std::vector<TourJoue> tours;
    bool operator==(const ResultatPartie&) const = default;
};

// The first word of the line the game reads back.
inline constexpr std::string_view EnteteResultat = "#LEXOBA98";

// The text put on the clipboard (UTF-8): the code, each player's total, each turn's letters,
// words and points, then the line the game reads back.
std::string TexteResultat(const ResultatPartie& r);

struct LectureResultats {
    std::vector<ResultatPartie> resultats;  // in the order of the text
    std::vector<std::string> erreurs;       // French, one per line that could not be read
};

// Every result line of a pasted text (any bytes). Lines that are not result lines are skipped;
// a damaged result line gives an error naming what is wrong.
LectureResultats LireResultats(std::string_view texte);

// ---------------------------------------------------------------------------------------------
// Comparison

struct MotCompare {
    std::string mot;      // Windows-1252
    bool commun = false;  // another player found it on the same draw
    bool horsLettres =
        false;               // the draw's letters (less those of the turn's earlier words) lack it
    bool inconnu = false;    // not in this store
    bool tropCourt = false;  // under three letters
    bool Valable() const { return !horsLettres && !inconnu && !tropCourt; }
    bool operator==(const MotCompare&) const = default;
};

struct CaseComparaison {
    bool joue = false;  // this player played this draw
    std::vector<MotCompare> mots;
    int pointsAnnonces = 0;
    int pointsRecomptes = 0;  // the valid words' points, with the super bonus
    bool operator==(const CaseComparaison&) const = default;
};

struct LigneComparaison {
    int tirage = 0;
    std::string lettres;
    std::vector<CaseComparaison> cases;  // one per column
    std::vector<std::string> plusLongs;  // as the review gives them
};

struct ColonneComparaison {
    std::string nom;  // Windows-1252, numbered when two columns share it
    int totalAnnonce = 0;
    int sommeAnnoncee = 0;  // the sum of the turns' points as pasted
    int totalRecompte = 0;
};

struct Comparaison {
    CodePartie code;
    std::vector<ColonneComparaison> colonnes;
    std::vector<LigneComparaison> lignes;  // by draw number
    std::vector<std::string> avertissements;
};

// The results of the first code among them, draw by draw; results of other codes are left out
// with a warning.
Comparaison Comparer(const std::vector<ResultatPartie>& resultats, const Dictionnaire& dico);

// The comparison as French text lines (UTF-8), for the screen reader and the clipboard.
std::vector<std::string> TexteComparaison(const Comparaison& c);
// One cell's words with their marks: "MAISON (aussi trouvé), PRIME (impossible avec ces lettres)".
std::string TexteCase(const CaseComparaison& c);

}  // namespace lexoba
