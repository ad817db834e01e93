#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "dictionary/Dictionnaire.h"

namespace lexoba {

// The dictionary file DICO.TXT: one line per entry, the word, ";", the level as one digit, CR LF.
// Reading: a CR ends a line and a LF right after it belongs to that end; a bare LF is an ordinary
// byte; Ctrl-Z (0x1A) ends the file; the word is the line but its last two bytes, the level its
// last byte, which must be a digit; at most MaxMotsDico lines are read.
//
// Lines that are not loaded (from a malformed line on, or after the 90000th) are kept as raw
// bytes and written back unchanged after the store's lines, so that a damaged line never costs
// the player the rest of the file.
class FichierDico {
public:
    enum class Lecture {
        Ok,             // every line read
        Ouverture,      // the file could not be opened
        LigneInvalide,  // stopped at a line whose last byte is not a digit
        TropDeLignes,   // more than MaxMotsDico lines: the rest is kept aside
    };

    // Writes bytes to the open file descriptor fd, returns false on failure. The default is
    // EcrireTout; tests inject their own to fail at a chosen byte.
    using Ecrivain = std::function<bool(int fd, std::string_view octets)>;

    explicit FichierDico(std::filesystem::path chemin) : chemin_(std::move(chemin)) {}

    // Fills an empty store from the file.
    Lecture Lire(Dictionnaire& dico);
    // Replaces the file atomically (a new file beside it, flushed, then renamed over it) with the
    // store's lines followed by the lines kept aside. Returns false, leaving the old file whole,
    // when any step fails.
    bool Ecrire(const Dictionnaire& dico) const;

    // After Lecture::LigneInvalide: the line's number (from 1) and a French explanation (UTF-8).
    // After Lecture::TropDeLignes: MaxMotsDico + 1 and an explanation; after Ouverture: 0 and
    // no explanation.
    int LigneFautive() const { return ligneFautive_; }
    const std::string& Raison() const { return raison_; }
    // Raw bytes kept aside by the last read.
    const std::string& Reste() const { return reste_; }

    // The bytes Ecrire writes, exposed for tests and benchmarks.
    std::string Contenu(const Dictionnaire& dico) const;

    // Replaces the low-level writer (tests only).
    void RemplacerEcrivain(Ecrivain e) { ecrivainTest_ = std::move(e); }

    const std::filesystem::path& Chemin() const { return chemin_; }

private:
    std::filesystem::path chemin_;
    std::string reste_;
    int ligneFautive_ = 0;
    std::string raison_;
    Ecrivain ecrivainTest_;
};

// Writes every byte to fd, going on after short writes; false on any error (a full disk too).
bool EcrireTout(int fd, std::string_view octets);

// The bytes of the file for a store and the lines kept aside.
std::string ContenuDico(const Dictionnaire& dico, std::string_view reste);

// Parses bytes as read from the file into the store; shared by the file reader and the fuzzer.
FichierDico::Lecture LireOctets(std::string_view octets, Dictionnaire& dico, std::string& reste,
                                int& ligneFautive, std::string& raison);

}  // namespace lexoba
