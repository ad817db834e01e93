#pragma once

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lexoba {

// What the dictionary file asks of the system: reading a whole file, replacing it without ever
// leaving it half written, and cleaning up after a save that was cut short. One implementation
// per platform, chosen by the build: SystemeFichiersPosix.cpp (also the browser's, on
// Emscripten's file system), SystemeFichiersWindows.cpp.
// Errors are told as errno values on both, so that the file code classifies them once.

// An open file as the system gives it: a descriptor on POSIX, a HANDLE on Windows.
#ifdef _WIN32
using Descripteur = void*;
#else
using Descripteur = int;
#endif

// Writes bytes to an open file; false on failure, with errno telling why (0 if it cannot say).
using Ecrivain = std::function<bool(Descripteur, std::string_view)>;

// The largest file read: far more than any dictionary of the game (some 1 MB), so that a
// file that is not one is refused before it fills the memory.
inline constexpr std::size_t TailleMaxFichier = std::size_t{64} * 1024 * 1024;

// Why a read failed.
enum class EchecLecture {
    Aucun,         // read
    Ouverture,     // the file cannot be opened or read (missing, protected, an error)
    PasUnFichier,  // not a regular file (a FIFO, a device, a folder): never opened to read
    TropGrand,     // larger than TailleMaxFichier
    Memoire,       // the memory ran out
};

// Reads the whole file: only a regular file, opened so that the open never waits (a FIFO with
// no writer), of at most TailleMaxFichier bytes. `octets` is empty after a failure.
EchecLecture LireFichier(const std::filesystem::path& chemin, std::string& octets);

// The errno value a save gives for a file that is not a regular file (a FIFO, a device, a
// folder): it is never written.
inline constexpr int ErreurPasUnFichier = EISDIR;

// Whether the player may write the existing file, as RemplacerFichier judges it before it
// writes; true when the file does not exist.
bool EcritureAutorisee(const std::filesystem::path& chemin);

// How a save ended.
struct Enregistrement {
    bool reussi = true;
    int erreur = 0;            // errno of the step that failed
    bool ancienPerdu = false;  // a failed rewrite in place could not put the old bytes back
};

// Replaces the file's content with `contenu`, written through `ecrire`. A file the player may
// not write is a failure, never replaced. The file is normally replaced atomically (a new file
// beside it, flushed, then renamed over it); when its folder cannot take a new file but the
// file itself is writable, it is rewritten in place, and its old bytes are written back if that
// fails part-way. A failure leaves the old file as it was.
// A symbolic link at `chemin` is followed (its target gets the content) only when `suivreLien`;
// otherwise the link itself is replaced by the new file and its target is left untouched.
Enregistrement RemplacerFichier(const std::filesystem::path& chemin, std::string_view contenu,
                                const Ecrivain& ecrire, bool suivreLien = true);

// Makes the files written so far outlast the program where the platform keeps them in memory
// first: in the browser, the player's folder is written to IndexedDB, and this returns once the
// browser has it. 0, or an errno value (ENOSPC when the storage is full). Nothing to do on the
// desktop: PersistanceDisque.cpp, PersistanceWeb.cpp.
int Persister();

// The trailer that a save in place writes after its copy of the new content: Ctrl-Z, a tag,
// the copy's length and its FNV-1a sum, Ctrl-Z. Shared by every platform, in SystemeFichiers.cpp.
std::string QueueDeCopie(std::string_view contenu);
// The copy of the new content at the end of a file whose save in place was cut short (it ends
// with a trailer that matches the bytes before it); nullopt for any other file.
std::optional<std::string_view> CopieRecuperee(std::string_view octets);

// What a save in place appends after the `ancien` bytes of the old content: a header that marks
// the game's copy from its first byte (Ctrl-Z, a tag, where the copy starts, its length and its
// sum), Ctrl-Z bytes up to where the new content will end once written at the start, the new
// content, and its trailer (QueueDeCopie).
std::string CopieEnPlace(std::size_t ancien, std::string_view contenu);

// What a file's bytes hold, the save in place's copy taken into account. One level only, and
// linear in the size, whatever the bytes.
struct ContenuFichier {
    enum class Etat {
        Simple,          // no copy: the bytes as they are
        CopieReprise,    // a save cut once its copy was whole: the copy is the content
        CopiePartielle,  // a save cut while writing its copy: the old content before it
    };
    Etat etat = Etat::Simple;
    std::string_view contenu;
    // After a whole copy, the bytes found after its trailer (lines added by hand since): they
    // follow the copy.
    std::string_view suite;
};
ContenuFichier ContenuEffectif(std::string_view octets);

// What a save in place does first to a file that holds a copy, so that its own copy never
// hides an earlier one: writes the earlier whole copy at the start (`debut`, when not empty)
// and cuts the file to `longueur`; nothing when `utile` is false. Each step leaves a file that
// reads the same.
struct Nettoyage {
    bool utile = false;
    std::string_view debut;
    std::size_t longueur = 0;
};
Nettoyage NettoyageAvantCopie(std::string_view octets);
// The file's bytes once `nettoyage`, computed from `octets`, is done: what the save in place
// then keeps in memory as the old content.
std::string ContenuNettoye(std::string_view octets, const Nettoyage& nettoyage);

// A save's new file is named beside the file: the file's name, this suffix, then
// LongueurAleatoire random characters.
inline constexpr std::string_view SuffixeTemporaire = ".nouveau-";
inline constexpr std::size_t LongueurAleatoire = 6;

// The file a save replaces: the target of a symbolic link (a dotfile manager's), so that the
// link stays and its target gets the words. Shared by every platform, in SystemeFichiers.cpp.
std::filesystem::path Cible(const std::filesystem::path& chemin);

// Writes every byte to the file, going on after short writes; false on any error (a full disk
// too).
bool EcrireTout(Descripteur fichier, std::string_view octets);

// Removes the new files that saves of `chemin` left behind (a game killed between writing one
// and renaming it) and that are older than `avant`, the start of the running program. The caller
// makes sure that no other program saves the same file meanwhile. Shared by every platform, in
// SystemeFichiers.cpp.
void SupprimerTemporairesAnciens(const std::filesystem::path& chemin,
                                 std::filesystem::file_time_type avant);

}  // namespace lexoba
