#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/Dictionnaire.h"
#include "plateforme/SystemeFichiers.h"

namespace lexoba {

// The dictionary file DICO.TXT: one line per entry, the word, ";", the level as one digit, CR LF.
// Reading: CR LF, LF and CR each end a line; Ctrl-Z (0x1A) ends the file; the word is the line
// but its last two bytes, the level its last byte, which must be a digit; a line of one or two
// bytes (no word) is malformed; at most MaxMotsDico words are loaded.
//
// A malformed line is kept in the store's place for it (Dictionnaire::GarderLigne), byte for
// byte, and the lines after it are read. The lines after the 90000th word and everything from a
// Ctrl-Z on are kept as raw bytes and written back after the store's lines. So a damaged line or
// a stray Ctrl-Z never costs the player the rest of the file, and its words are never written
// twice. Saves write CR LF.
class FichierDico {
public:
    enum class Lecture {
        Ok,             // every line read
        Ouverture,      // the file could not be opened
        LigneInvalide,  // lines whose last byte is not a digit were kept in place, unread
        TropDeLignes,   // more than MaxMotsDico lines: the rest is kept aside
        FinDeFichier,   // a Ctrl-Z stopped the reading: it and what follows are kept aside
        Vide,           // the file holds no byte: an empty store
    };

    // The line ends the last read found (up to a Ctrl-Z).
    enum class FinsDeLigne {
        CRLF,       // CR LF only, or no line end
        LF,         // LF only (an editor converted the file)
        CR,         // CR only
        Melangees,  // more than one kind
    };

    // Why the last Ecrire failed, from the system's error number.
    enum class Echec {
        Aucun,         // the last Ecrire succeeded (or none ran)
        Plein,         // the disk or the player's quota is full
        Protege,       // the file or its folder is protected against writing
        PasUnFichier,  // the file is a FIFO, a device or a folder: never written
        EntreeSortie,  // any other input/output error
    };

    // Writes bytes to the open file (see SystemeFichiers.h). The default is EcrireTout; tests
    // inject their own to fail at a chosen byte.
    using Ecrivain = lexoba::Ecrivain;

    explicit FichierDico(std::filesystem::path chemin) : chemin_(std::move(chemin)) {}

    // Fills an empty store from the file.
    Lecture Lire(Dictionnaire& dico);
    // Writes the store's lines followed by the lines kept aside. A file the player may not write
    // is a failure, never replaced. The file is normally replaced atomically (a new file beside
    // it, flushed, then renamed over it); when its folder cannot take a new file but the file
    // itself is writable, it is rewritten in place, and its old bytes are written back if that
    // fails part-way. Returns false, with DernierEchec() and Raison() telling why, when the save
    // failed; the old file is then left as it was.
    bool Ecrire(const Dictionnaire& dico);
    Echec DernierEchec() const { return echec_; }
    // Whether the file on disk no longer holds the content the last Lire or Ecrire left (or is
    // gone): another program changed it meanwhile. Compared by content; false before the first
    // read.
    bool ModifieAilleurs() const;
    // Whether the last read found a save in place cut short (its copy taken or dropped): the
    // file should be written again clean.
    ContenuFichier::Etat CopieTrouvee() const { return copie_; }

    // The file's bytes as a read takes them: those of the file, or the whole copy a save in
    // place cut short left at its end. False when it cannot be opened or read.
    // *echec, when given, tells why it failed.
    bool LireContenu(std::string& octets, EchecLecture* echec = nullptr) const;
    // Replaces the file's bytes with `contenu`, with Ecrire's guarantees and failure report.
    bool EcrireContenu(std::string_view contenu);
    // Whether the player may write the file (true when it does not exist): the check Ecrire
    // makes first, for a caller that must know before it writes other files.
    bool Modifiable() const;

    // After Lecture::LigneInvalide: the first such line's number (from 1) and a French
    // explanation (UTF-8) of what was found and what was kept, a Ctrl-Z or lines past the limit
    // included. After Lecture::TropDeLignes or FinDeFichier: the first line not read and an
    // explanation; after Vide: 0 and an explanation; after Ouverture: 0 and no explanation.
    // After Ouverture: why, when it is more than the file missing or unreadable (a special
    // file, a huge one, the memory short), otherwise empty.
    // After a failed Ecrire: what failed and the file's full path.
    int LigneFautive() const { return ligneFautive_; }
    const std::string& Raison() const { return raison_; }
    // Raw bytes kept aside by the last read (the lines past the limit with CR LF line ends).
    const std::string& Reste() const { return reste_; }
    // The line ends the last read found; the next save writes CR LF whatever they were.
    FinsDeLigne Fins() const { return fins_; }

    // The bytes Ecrire writes, exposed for tests and benchmarks.
    std::string Contenu(const Dictionnaire& dico) const;

    // Saves replace a symbolic link at the path instead of writing its target: for every file
    // of the player folder but DICO.TXT, which a dotfile manager may link.
    void NePasSuivreLien() { suivreLien_ = false; }

    // Replaces the low-level writer (tests only).
    void RemplacerEcrivain(Ecrivain e) { ecrivainTest_ = std::move(e); }

    const std::filesystem::path& Chemin() const { return chemin_; }

private:
    bool Echouer(int erreur, bool ancienPerdu = false);

    std::filesystem::path chemin_;
    std::string reste_;
    int ligneFautive_ = 0;
    std::string raison_;
    FinsDeLigne fins_ = FinsDeLigne::CRLF;
    std::optional<std::size_t> empreinte_;  // the content as the last Lire or Ecrire left it
    ContenuFichier::Etat copie_ = ContenuFichier::Etat::Simple;
    Ecrivain ecrivainTest_;
    Echec echec_ = Echec::Aucun;
    bool suivreLien_ = true;
};

// The kind of a failed save for the system's error number: ENOSPC and EDQUOT are a full disk or
// quota, EACCES, EPERM and EROFS a protection, anything else an input/output error.
FichierDico::Echec ClasserErreur(int erreur);

// Why a dictionary file could not be read, in French, after "le fichier" / "DICO.TXT" (for
// example "n'est pas un fichier ordinaire (…)"); empty for Aucun.
std::string TexteEchecLecture(EchecLecture echec);

// The bytes of the file for a store and the lines kept aside.
std::string ContenuDico(const Dictionnaire& dico, std::string_view reste);

// Parses bytes as read from the file into the store; shared by the file reader and the fuzzer.
// *fins, when given, tells which line ends the bytes had; *copie whether they held a save in
// place cut short.
FichierDico::Lecture LireOctets(std::string_view octets, Dictionnaire& dico, std::string& reste,
                                int& ligneFautive, std::string& raison,
                                FichierDico::FinsDeLigne* fins = nullptr,
                                ContenuFichier::Etat* copie = nullptr);

}  // namespace lexoba
