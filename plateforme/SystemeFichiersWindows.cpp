// The Windows side of the dictionary file: CreateFileW, WriteFile, FlushFileBuffers, then
// ReplaceFileW or MoveFileExW. Paths go to the system as wide characters, so that a folder such
// as C:\Users\Hélène works whatever the code page. Files are opened in binary: CR LF stay as
// they are.

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <new>
#include <string>

#include "plateforme/SystemeFichiers.h"

namespace lexoba {

namespace {

Enregistrement Echoue(int erreur) { return {false, erreur, false}; }

// The errno value for a Windows error, so that the file code classifies both systems alike.
int ErrnoDe(DWORD code) {
    switch (code) {
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        case ERROR_WRITE_PROTECT:
            return EROFS;
        case ERROR_ACCESS_DENIED:
        case ERROR_PRIVILEGE_NOT_HELD:
            return EACCES;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_DIRECTORY:
            return ENOENT;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return EBUSY;
        default:
            return EIO;
    }
}

// The errno of the last failed call of this thread.
int DerniereErreur() { return ErrnoDe(::GetLastError()); }

// Notes the error of a step that failed; a failure that left errno at 0 (a writer that stopped
// without saying why) counts as an input/output error.
bool Etape(bool reussi, int& erreur) {
    if (!reussi && erreur == 0) erreur = errno != 0 ? errno : EIO;
    return reussi;
}

// Steps that fail with a Windows error: errno is set from it first.
bool EtapeSysteme(bool reussi, int& erreur) {
    if (!reussi) errno = DerniereErreur();
    return Etape(reussi, erreur);
}

// Closes the handle on every path.
class Fichier {
public:
    explicit Fichier(HANDLE h) : h_(h) {}
    ~Fichier() { Fermer(); }
    Fichier(const Fichier&) = delete;
    Fichier& operator=(const Fichier&) = delete;
    bool Ouvert() const { return h_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return h_; }
    bool Fermer() {
        if (!Ouvert()) return true;
        const bool ok = ::CloseHandle(h_) != 0;
        h_ = INVALID_HANDLE_VALUE;
        return ok;
    }

private:
    HANDLE h_;
};

// Reads an open file from its current offset to its end into octets; false (with errno set)
// when a read fails.
bool LireTout(HANDLE h, std::string& octets) {
    LARGE_INTEGER taille{};
    std::size_t attendus = 0;
    if (::GetFileSizeEx(h, &taille) && taille.QuadPart > 0)
        attendus = static_cast<std::size_t>(taille.QuadPart);
    // One byte more than announced so that a file grown meanwhile is noticed and read on.
    octets.resize(attendus + 1);
    std::size_t lus = 0;
    for (;;) {
        if (lus == octets.size()) octets.resize(octets.size() * 2);
        const std::size_t place = octets.size() - lus;
        const DWORD demande = place > 0x40000000 ? 0x40000000 : static_cast<DWORD>(place);
        DWORD r = 0;
        if (!::ReadFile(h, octets.data() + lus, demande, &r, nullptr)) {
            errno = DerniereErreur();
            octets.clear();
            return false;
        }
        if (r == 0) break;
        lus += r;
    }
    octets.resize(lus);
    return true;
}

// Whether the player may write the existing file: the read-only attribute, the file's access
// list and a folder in its place all refuse an opening for writing, which changes nothing.
bool EcritureAutorisee(const std::filesystem::path& chemin, int& erreur) {
    // The attribute is also read on its own: wine run by root opens a read-only file anyway.
    const DWORD attributs = ::GetFileAttributesW(chemin.c_str());
    if (attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_READONLY) &&
        !(attributs & FILE_ATTRIBUTE_DIRECTORY)) {
        erreur = EACCES;
        return false;
    }
    Fichier f(::CreateFileW(chemin.c_str(), GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (f.Ouvert()) return true;
    erreur = DerniereErreur();
    return false;
}

// Writes through the given writer, with errno cleared first so that a writer that fails
// without saying why is noticed.
bool EcrireOctets(const Ecrivain& ecrire, HANDLE h, std::string_view octets) {
    errno = 0;
    return ecrire(h, octets);
}

bool AllerA(HANDLE h, std::size_t position) {
    LARGE_INTEGER p{};
    p.QuadPart = static_cast<LONGLONG>(position);
    return ::SetFilePointerEx(h, p, nullptr, FILE_BEGIN) != 0;
}

// Cuts the file to `longueur` bytes.
bool Couper(HANDLE h, std::size_t longueur) {
    return AllerA(h, longueur) && ::SetEndOfFile(h) != 0;
}

// Rewrites the file in place, for a folder that takes no new file. The file never holds less
// than one whole dictionary, whenever the program dies: the new content is first added as a
// copy after the old one (CopieEnPlace: its header marks it from its first byte, and the old
// content still reads as it was); then it is written at the start, and the file is cut to its
// length. A read takes the copy once it is whole, and drops it while it is not
// (ContenuEffectif).
// Puts the old bytes back when a step fails.
Enregistrement EcrireEnPlace(const std::filesystem::path& chemin, std::string_view contenu,
                             const Ecrivain& ecrire) {
    Fichier f(::CreateFileW(chemin.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!f.Ouvert()) return Echoue(DerniereErreur());
    if (::GetFileType(f.get()) != FILE_TYPE_DISK) return Echoue(ErreurPasUnFichier);
    std::string ancien;
    if (!LireTout(f.get(), ancien)) return Echoue(errno);
    int erreur = 0;
    // A copy left by an earlier save cut short is dealt with first (the whole one written at
    // the start, a partial one cut off), so that this save's copy never hides it.
    const Nettoyage nettoyage = NettoyageAvantCopie(ancien);
    if (nettoyage.utile) {
        bool ok = nettoyage.debut.empty() ||
                  (EtapeSysteme(AllerA(f.get(), 0), erreur) &&
                   Etape(EcrireOctets(ecrire, f.get(), nettoyage.debut), erreur) &&
                   EtapeSysteme(::FlushFileBuffers(f.get()) != 0, erreur));
        ok = ok && EtapeSysteme(Couper(f.get(), nettoyage.longueur), erreur);
        ok = ok && EtapeSysteme(::FlushFileBuffers(f.get()) != 0, erreur);
        if (!ok) return Echoue(erreur);
        ancien = ContenuNettoye(ancien, nettoyage);
    }
    const std::size_t a = ancien.size();
    const std::size_t n = contenu.size();

    // The copy starts past the old content and past where the new one will be written.
    const std::string copie = CopieEnPlace(a, contenu);
    bool ok = EtapeSysteme(AllerA(f.get(), a), erreur);
    ok = ok && Etape(EcrireOctets(ecrire, f.get(), copie), erreur);
    ok = ok && EtapeSysteme(::FlushFileBuffers(f.get()) != 0, erreur);
    if (!ok) {
        // The old bytes were not touched: cutting the copy off gives the old file back.
        const bool remis = Couper(f.get(), a) && ::FlushFileBuffers(f.get()) != 0;
        return {false, erreur, !remis};
    }

    ok = EtapeSysteme(AllerA(f.get(), 0), erreur);
    ok = ok && Etape(EcrireOctets(ecrire, f.get(), contenu), erreur);
    ok = ok && EtapeSysteme(::FlushFileBuffers(f.get()) != 0, erreur);
    ok = ok && EtapeSysteme(Couper(f.get(), n), erreur);
    ok = ok && EtapeSysteme(::FlushFileBuffers(f.get()) != 0, erreur);
    if (ok) return {};

    // The old bytes were kept in memory and end before the copy: put them back, then cut the
    // file to them.
    const bool remis = AllerA(f.get(), 0) && EcrireTout(f.get(), ancien) && Couper(f.get(), a) &&
                       ::FlushFileBuffers(f.get()) != 0;
    return {false, erreur, !remis};
}

// Six characters for the name of a new file, different from one call to the next.
std::wstring Aleatoire() {
    static LONG compteur = 0;
    LARGE_INTEGER t{};
    ::QueryPerformanceCounter(&t);
    std::uint64_t x =
        static_cast<std::uint64_t>(t.QuadPart) ^
        (static_cast<std::uint64_t>(::GetCurrentProcessId()) << 32) ^
        (static_cast<std::uint64_t>(::InterlockedIncrement(&compteur)) * 0x9E3779B97F4A7C15u);
    constexpr const wchar_t* chiffres = L"abcdefghijklmnopqrstuvwxyz0123456789";
    std::wstring s;
    for (std::size_t i = 0; i < LongueurAleatoire; ++i) {
        x ^= x >> 29;
        x *= 0xBF58476D1CE4E5B9u;
        s += chiffres[x % 36];
    }
    return s;
}

// Creates a new file beside `chemin` that no one else has, returns it open for writing and its
// name.
HANDLE CreerTemporaire(const std::filesystem::path& chemin, std::wstring& nom) {
    for (int essai = 0; essai < 100; ++essai) {
        nom = chemin.native() + std::filesystem::path(SuffixeTemporaire).native() + Aleatoire();
        const HANDLE h = ::CreateFileW(nom.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS) return h;
    }
    return INVALID_HANDLE_VALUE;
}

// Puts the new file in the old one's place. ReplaceFileW keeps the old file's attributes and
// access list, as the POSIX side keeps its mode; MoveFileExW with write-through serves for a
// file that did not exist, and finishes a replacement that removed the old file but could not
// rename the new one.
bool MettreEnPlace(const std::wstring& nouveau, const std::filesystem::path& chemin, bool existe) {
    constexpr DWORD Deplacement = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    if (!existe) return ::MoveFileExW(nouveau.c_str(), chemin.c_str(), Deplacement) != 0;
    if (::ReplaceFileW(chemin.c_str(), nouveau.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                       nullptr, nullptr))
        return true;
    if (::GetLastError() == ERROR_UNABLE_TO_MOVE_REPLACEMENT)
        return ::MoveFileExW(nouveau.c_str(), chemin.c_str(), Deplacement) != 0;
    return false;
}

}  // namespace

bool EcritureAutorisee(const std::filesystem::path& chemin) {
    std::error_code ec;
    if (!std::filesystem::exists(chemin, ec)) return true;
    int erreur = 0;
    return EcritureAutorisee(chemin, erreur);
}

EchecLecture LireFichier(const std::filesystem::path& chemin, std::string& octets) {
    octets.clear();
    // A folder does not open without FILE_FLAG_BACKUP_SEMANTICS; a device or a pipe opened by
    // its name is refused by its type before any read.
    const DWORD attributs = ::GetFileAttributesW(chemin.c_str());
    if (attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY))
        return EchecLecture::PasUnFichier;
    Fichier f(::CreateFileW(chemin.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!f.Ouvert()) return EchecLecture::Ouverture;
    if (::GetFileType(f.get()) != FILE_TYPE_DISK) return EchecLecture::PasUnFichier;
    LARGE_INTEGER taille{};
    if (!::GetFileSizeEx(f.get(), &taille)) return EchecLecture::Ouverture;
    if (static_cast<unsigned long long>(taille.QuadPart) > TailleMaxFichier)
        return EchecLecture::TropGrand;
    try {
        if (!LireTout(f.get(), octets)) return EchecLecture::Ouverture;
    } catch (const std::bad_alloc&) {
        std::string().swap(octets);
        return EchecLecture::Memoire;
    }
    // Grown past the bound while it was read.
    if (octets.size() > TailleMaxFichier) {
        std::string().swap(octets);
        return EchecLecture::TropGrand;
    }
    return EchecLecture::Aucun;
}

Enregistrement RemplacerFichier(const std::filesystem::path& nom, std::string_view contenu,
                                const Ecrivain& ecrire, bool suivreLien) {
    // Full paths: wine's ReplaceFileW refuses relative ones (ERROR_DIRECTORY).
    const std::filesystem::path cible = suivreLien ? Cible(nom) : nom;
    std::error_code ec;
    std::filesystem::path chemin = std::filesystem::absolute(cible, ec);
    if (ec) chemin = cible;
    const DWORD attributs = ::GetFileAttributesW(chemin.c_str());
    // A link not to be followed (a reparse point) is replaced like a missing file: the move
    // puts the new file in its place, and its target is never opened.
    const bool existe = attributs != INVALID_FILE_ATTRIBUTES &&
                        (suivreLien || !(attributs & FILE_ATTRIBUTE_REPARSE_POINT));
    int erreur = 0;
    if (existe && (attributs & FILE_ATTRIBUTE_DIRECTORY)) return Echoue(ErreurPasUnFichier);
    if (existe && !EcritureAutorisee(chemin, erreur)) return Echoue(erreur);

    // The new file is written beside the old one and put in its place only once it is complete
    // and on disk, so a failure at any step leaves the old file whole.
    std::wstring temporaire;
    Fichier f(CreerTemporaire(chemin, temporaire));
    if (!f.Ouvert()) {
        erreur = DerniereErreur();
        // A folder that takes no new file may still hold a file the player can write.
        if (erreur == EACCES && existe && !(attributs & FILE_ATTRIBUTE_DIRECTORY))
            return EcrireEnPlace(chemin, contenu, ecrire);
        return Echoue(erreur);
    }

    bool ok = Etape(EcrireOctets(ecrire, f.get(), contenu), erreur);
    ok = ok && EtapeSysteme(::FlushFileBuffers(f.get()) != 0, erreur);
    ok = EtapeSysteme(f.Fermer(), erreur) && ok;
    ok = ok && EtapeSysteme(MettreEnPlace(temporaire, chemin, existe), erreur);
    if (!ok) {
        ::DeleteFileW(temporaire.c_str());
        return Echoue(erreur);
    }
    return {};
}

bool EcrireTout(Descripteur fichier, std::string_view octets) {
    while (!octets.empty()) {
        const DWORD demande =
            octets.size() > 0x40000000 ? 0x40000000 : static_cast<DWORD>(octets.size());
        DWORD ecrits = 0;
        if (!::WriteFile(fichier, octets.data(), demande, &ecrits, nullptr)) {
            errno = DerniereErreur();
            return false;
        }
        if (ecrits == 0) {
            errno = EIO;
            return false;
        }
        octets.remove_prefix(ecrits);
    }
    return true;
}

}  // namespace lexoba
