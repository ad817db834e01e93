#pragma once

// A game's code: nine characters that fix its whole sequence of draws and the two settings that
// make two games comparable (turn length, points to reach). Draw k of a game is a pure function
// of its code and k, computed with integer arithmetic of fixed width only, so that every platform
// and compiler gives the same letters.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "game/Hasard.h"
#include "game/Regles.h"

namespace lexoba {

// 31 characters, a prime number, without look-alikes: no O/0, no I/1/L.
inline constexpr std::string_view AlphabetCode = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
inline constexpr int BaseCode = 31;
// Eight characters of value, then the check character.
inline constexpr int ChiffresCode = 8;
inline constexpr int LongueurCode = ChiffresCode + 1;

// The settings a code carries: 13 turn lengths times 9 point totals.
inline constexpr int NbDurees = (DureeMax - DureeMin) / PasDuree + 1;
inline constexpr int NbPoints = (PointsMax - PointsMin) / PasPoints + 1;
inline constexpr std::uint64_t NbReglages = NbDurees * NbPoints;
// 31^8 values: the seed is the value divided by NbReglages.
inline constexpr std::uint64_t NbValeursCode = 852891037441ULL;
inline constexpr std::uint64_t NbGraines = NbValeursCode / NbReglages;

// The day's game is played with these settings.
inline constexpr int DureeDuJour = DureeMilieu;
inline constexpr int PointsDuJour = PointsDefaut;

struct CodePartie {
    std::uint64_t graine = 0;   // 0 .. about 7.3 thousand million
    int duree = DureeMin;       // seconds, DureeMin..DureeMax by PasDuree
    int points = PointsDefaut;  // PointsMin..PointsMax by PasPoints

    // "ABC-DEF-GH9": the nine characters in three groups.
    std::string Texte() const;
    // The nine characters without separators.
    std::string Brut() const;
    bool operator==(const CodePartie&) const = default;
};

// A code with its settings brought within their bounds and steps.
CodePartie CodeDe(std::uint64_t graine, int duree, int points);

// What is wrong with a typed code.
struct ErreurCode {
    std::string message;  // French, UTF-8, "\r" for a line break
};

// Reads a code typed in any case, with or without spaces, hyphens or dots between characters.
// Any bytes are accepted; the error message names the problem: nothing typed, an unknown
// character (named, with its place), a wrong length, or a check character that does not match.
std::variant<CodePartie, ErreurCode> LireCode(std::string_view texte);

// The check character's value for eight values: the weighted sum of all nine characters, weight
// i at place i, is a multiple of 31. As 31 is prime and the weights 1..9 are distinct and
// non-zero modulo 31, any single substitution and any swap of two different neighbours changes
// that sum modulo 31.
int ValeurControle(const std::array<int, ChiffresCode>& valeurs);

// The game's generator: SplitMix64, on unsigned 64-bit integers whose wrap-around the language
// defines, so its output is the same everywhere.
class Generateur {
public:
    explicit Generateur(std::uint64_t etat) : etat_(etat) {}
    std::uint64_t Suivant();
    // A uniform integer in [0, n), n > 0: values of the top, incomplete block of 2^64 are drawn
    // again, then the remainder by n. No floating point, no library distribution.
    int Entre0Et(int n);

private:
    std::uint64_t etat_;
};

// Mixes a 64-bit value into an unrelated one (SplitMix64's finaliser).
std::uint64_t Melange(std::uint64_t x);

// The program's source of draws: draw k of a game comes from the generator started at a state
// made of the code's seed and k. A game without a code gets a fresh seed.
class HasardCode : public Hasard {
public:
    void Placer(std::uint64_t graine, int tirage) override;
    void Reinitialiser() override;
    int Aleatoire(int n) override { return gen_.Entre0Et(n); }
    // From the system's random device and the clock: only picks the code, never a draw.
    std::uint64_t NouvelleGraine() override;

private:
    std::uint64_t depart_ = 0;
    Generateur gen_{0};
};

// The fifteen letters (index 1..15) of draw k (from 0) of the game with this code.
std::array<std::string, NbLettres + 1> TirageDuCode(const CodePartie& code, int tirage);
// The same, as a 15-letter string.
std::string LettresDuCode(const CodePartie& code, int tirage);

// The date in France (Europe/Paris) at a moment given in seconds since 1970-01-01 UTC: UTC + 1
// hour, + 2 hours from 01:00 UTC on the last Sunday of March to 01:00 UTC on the last Sunday of
// October. Computed here rather than by the platform's time zone data, which some platforms lack.
struct DateCivile {
    int annee = 1970, mois = 1, jour = 1;
    bool operator==(const DateCivile&) const = default;
};
DateCivile DateEnFrance(std::int64_t secondesUtc);
// Days since 1970-01-01 of a date, and back (proleptic Gregorian calendar).
std::int64_t JoursDepuis1970(const DateCivile& d);
DateCivile DateDuJour(std::int64_t jours);

// The day's code: the same for everybody on that date in France, another the next day.
CodePartie CodeDuJour(const DateCivile& date);
// The seconds since 1970-01-01 UTC, from the system clock.
std::int64_t MaintenantUtc();

}  // namespace lexoba
