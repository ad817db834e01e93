#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexoba {

inline constexpr int MaxMotsDico = 90000;

// Packed summary of a word, kept beside it so that the computer player can reject almost every
// entry with one AND: bits 0-25 are the letters A-Z it holds, bit 26 any byte outside A-Z,
// bits 32-48 its length (one bit for 0..15, bit 48 for 16 and more), bits 49-58 its level 0..9
// (bit 59 for any other level value).
using CleMot = std::uint64_t;
inline constexpr int BitAutreOctet = 26;
inline constexpr int BitLongueur0 = 32;
inline constexpr int BitLongueurMax = 48;
inline constexpr int BitNiveau0 = 49;
inline constexpr int BitNiveauAutre = 59;

using ComptesLettres = std::array<std::uint8_t, 26>;

// The key and the letter counts of a word, in one pass over it. A word longer than 255 bytes
// could overflow a count, but it is never playable: its counts are left at 0.
struct ResumeMot {
    CleMot cle;
    ComptesLettres comptes;
};
ResumeMot ResumerMot(std::string_view mot, std::uint8_t niveau);

// The word store: words in file order then in the order they were added, with a level each.
// Entries are numbered from 1; every entry above NbMotsDico() is empty with level 0, and every
// scan stops at the first empty word. Words are bytes (Windows-1252) compared byte for byte;
// nothing here sorts, trims or changes case.
class Dictionnaire {
public:
    Dictionnaire();

    const std::string& MotsDico(int i) const { return mots_[i]; }
    std::uint8_t NiveauxDico(int i) const { return niveaux_[i]; }
    int NbMotsDico() const { return nbMots_; }

    // Index of the first entry equal to mot before the end of the words, or 0.
    int ChercheMot(std::string_view mot) const;
    // Appends; the caller has checked that the store is not full (a full store refuses).
    bool AjoutMot(std::string_view mot, std::uint8_t niveau);
    // Removes entry index (1..NbMotsDico), moving the later entries down by one.
    void SupMot(int index);
    // Empties every entry and drops the kept lines.
    void Vider();

    // Lines of the file that hold no entry (a damaged line), kept byte for byte in their place:
    // each block stands before entry `avant` (NbMotsDico() + 1: after the last entry read), its
    // lines each ended by CR LF. A removal moves them with the entries that follow them, so that
    // they are written back where they stood.
    struct LignesGardees {
        int avant;
        std::string octets;
    };
    // Keeps a line (without its end) before the entry that the next AjoutMot makes.
    void GarderLigne(std::string_view ligne);
    const std::vector<LignesGardees>& Gardees() const { return gardees_; }

    // Grows with every change to the store (an addition, a removal, emptying it): a keeper
    // that notes it at a save knows later whether anything is left to write.
    unsigned long Version() const { return version_; }

    // The number of entries a scan goes through: up to the first empty word, or all of them.
    int FinDesMots() const;

    CleMot Cle(int i) const { return cles_[i]; }
    const ComptesLettres& Comptes(int i) const { return comptes_[i]; }

private:
    void Poser(int i, std::string_view mot, std::uint8_t niveau);

    std::vector<std::string> mots_;  // index 0 unused
    std::vector<std::uint8_t> niveaux_;
    std::vector<CleMot> cles_;
    std::vector<ComptesLettres> comptes_;
    int nbMots_ = 0;
    unsigned long version_ = 0;
    int premierVide_ = 1;  // first entry with an empty word, MaxMotsDico + 1 when none
    std::vector<LignesGardees> gardees_;  // in the order of `avant`, one block per place
};

}  // namespace lexoba
