// The POSIX side of the dictionary file: open, write, fsync and rename.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "plateforme/SystemeFichiers.h"

namespace lexoba {

namespace {

Enregistrement Echoue(int erreur) { return {false, erreur, false}; }

// Reads an open file from its current offset to its end into octets; false (with the error)
// when a read fails, or (EFBIG) once more than `limite` bytes came.
bool LireTout(int fd, std::string& octets, int& erreur,
              std::size_t limite = static_cast<std::size_t>(-1)) {
    struct stat st {};
    std::size_t taille = 0;
    if (::fstat(fd, &st) == 0 && st.st_size > 0) taille = static_cast<std::size_t>(st.st_size);
    // One byte more than announced so that a file grown meanwhile is noticed and read on.
    octets.resize(taille + 1);
    std::size_t lus = 0;
    for (;;) {
        if (lus == octets.size()) octets.resize(octets.size() * 2);
        const ssize_t r = ::read(fd, octets.data() + lus, octets.size() - lus);
        if (r < 0) {
            if (errno == EINTR) continue;
            erreur = errno;
            octets.clear();
            return false;
        }
        if (r == 0) break;
        lus += static_cast<std::size_t>(r);
        if (lus > limite) {
            erreur = EFBIG;
            octets.clear();
            return false;
        }
    }
    octets.resize(lus);
    return true;
}

// Notes the error of a step that failed; a failure that left errno at 0 (a writer that stopped
// without saying why) counts as an input/output error.
bool Etape(bool reussi, int& erreur) {
    if (!reussi && erreur == 0) erreur = errno != 0 ? errno : EIO;
    return reussi;
}

// Whether the player may write the existing file. access() judges by the real user, which is
// what matters; but root passes it whatever the mode, so for root the write bit that applies
// to it as owner, group member or other decides, and a file made read-only stays protected.
bool EcritureAutorisee(const std::filesystem::path& chemin, const struct stat& st, int& erreur) {
    if (::geteuid() != 0) {
        if (::access(chemin.c_str(), W_OK) == 0) return true;
        erreur = errno;
        return false;
    }
    mode_t bit = S_IWOTH;
    if (st.st_uid == ::geteuid()) {
        bit = S_IWUSR;
    } else {
        bool membre = st.st_gid == ::getegid();
        const int n = ::getgroups(0, nullptr);
        if (!membre && n > 0) {
            std::vector<gid_t> groupes(static_cast<std::size_t>(n));
            const int lus = ::getgroups(n, groupes.data());
            for (int i = 0; i < lus && !membre; ++i)
                membre = groupes[static_cast<std::size_t>(i)] == st.st_gid;
        }
        if (membre) bit = S_IWGRP;
    }
    if (st.st_mode & bit) return true;
    erreur = EACCES;
    return false;
}

// Writes through the given writer, with errno cleared first so that a writer that fails
// without saying why is noticed.
bool EcrireOctets(const Ecrivain& ecrire, int fd, std::string_view octets) {
    errno = 0;
    return ecrire(fd, octets);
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
    int erreur = 0;
    const int fd = ::open(chemin.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return Echoue(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Echoue(ErreurPasUnFichier);
    }
    std::string ancien;
    if (!LireTout(fd, ancien, erreur)) {
        ::close(fd);
        return Echoue(erreur);
    }
    // A copy left by an earlier save cut short is dealt with first (the whole one written at
    // the start, a partial one cut off), so that this save's copy never hides it.
    const Nettoyage nettoyage = NettoyageAvantCopie(ancien);
    if (nettoyage.utile) {
        bool ok =
            nettoyage.debut.empty() || (Etape(::lseek(fd, 0, SEEK_SET) == 0, erreur) &&
                                        Etape(EcrireOctets(ecrire, fd, nettoyage.debut), erreur) &&
                                        Etape(::fsync(fd) == 0, erreur));
        ok = ok && Etape(::ftruncate(fd, static_cast<off_t>(nettoyage.longueur)) == 0, erreur);
        ok = ok && Etape(::fsync(fd) == 0, erreur);
        if (!ok) {
            ::close(fd);
            return Echoue(erreur);
        }
        ancien = ContenuNettoye(ancien, nettoyage);
    }
    const std::size_t a = ancien.size();
    const std::size_t n = contenu.size();

    // The copy starts past the old content and past where the new one will be written.
    const std::string copie = CopieEnPlace(a, contenu);
    bool ok = Etape(::lseek(fd, static_cast<off_t>(a), SEEK_SET) == static_cast<off_t>(a), erreur);
    ok = ok && Etape(EcrireOctets(ecrire, fd, copie), erreur);
    ok = ok && Etape(::fsync(fd) == 0, erreur);
    if (!ok) {
        // The old bytes were not touched: cutting the copy off gives the old file back.
        const bool remis = ::ftruncate(fd, static_cast<off_t>(a)) == 0 && ::fsync(fd) == 0;
        ::close(fd);
        return {false, erreur, !remis};
    }

    ok = Etape(::lseek(fd, 0, SEEK_SET) == 0, erreur);
    ok = ok && Etape(EcrireOctets(ecrire, fd, contenu), erreur);
    ok = ok && Etape(::fsync(fd) == 0, erreur);
    ok = ok && Etape(::ftruncate(fd, static_cast<off_t>(n)) == 0, erreur);
    ok = ok && Etape(::fsync(fd) == 0, erreur);
    if (ok) {
        // fsync has put the bytes on disk: a late error from close changes nothing.
        ::close(fd);
        return {};
    }

    // The old bytes were kept in memory and end before the copy: put them back, then cut the
    // file to them.
    const bool remis = ::lseek(fd, 0, SEEK_SET) == 0 && EcrireTout(fd, ancien) &&
                       ::ftruncate(fd, static_cast<off_t>(a)) == 0 && ::fsync(fd) == 0;
    ::close(fd);
    return {false, erreur, !remis};
}

}  // namespace

bool EcritureAutorisee(const std::filesystem::path& chemin) {
    struct stat st {};
    int erreur = 0;
    return ::stat(chemin.c_str(), &st) != 0 || EcritureAutorisee(chemin, st, erreur);
}

EchecLecture LireFichier(const std::filesystem::path& chemin, std::string& octets) {
    octets.clear();
    // A FIFO, a device or a folder is not even opened (a device's open may act), and the open
    // never waits (a FIFO put in the file's place since): the descriptor is checked again.
    struct stat st {};
    if (::stat(chemin.c_str(), &st) != 0) return EchecLecture::Ouverture;
    if (!S_ISREG(st.st_mode)) return EchecLecture::PasUnFichier;
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return EchecLecture::Ouverture;
    EchecLecture r = EchecLecture::Aucun;
    if (::fstat(fd, &st) != 0) {
        r = EchecLecture::Ouverture;
    } else if (!S_ISREG(st.st_mode)) {
        r = EchecLecture::PasUnFichier;
    } else if (static_cast<std::uintmax_t>(st.st_size) > TailleMaxFichier) {
        r = EchecLecture::TropGrand;
    } else {
        try {
            int erreur = 0;
            if (!LireTout(fd, octets, erreur, TailleMaxFichier))
                r = erreur == EFBIG ? EchecLecture::TropGrand : EchecLecture::Ouverture;
        } catch (const std::bad_alloc&) {
            std::string().swap(octets);
            r = EchecLecture::Memoire;
        }
    }
    ::close(fd);
    return r;
}

Enregistrement RemplacerFichier(const std::filesystem::path& fichier, std::string_view contenu,
                                const Ecrivain& ecrire, bool suivreLien) {
    const std::filesystem::path chemin = suivreLien ? Cible(fichier) : fichier;
    struct stat st {};
    bool existe = (suivreLien ? ::stat(chemin.c_str(), &st) : ::lstat(chemin.c_str(), &st)) == 0;
    // A link not to be followed is replaced like a missing file: the rename puts the new file
    // in its place, and its target is never opened.
    if (existe && S_ISLNK(st.st_mode)) existe = false;
    int erreur = 0;
    if (existe && !S_ISREG(st.st_mode)) return Echoue(ErreurPasUnFichier);
    if (existe && !EcritureAutorisee(chemin, st, erreur)) return Echoue(erreur);

    // The new file is written beside the old one and renamed over it only once it is complete
    // and on disk, so a failure at any step leaves the old file whole.
    // mkostemp puts random characters in place of the X.
    std::string temporaire =
        chemin.string() + std::string(SuffixeTemporaire) + std::string(LongueurAleatoire, 'X');
    const int fd = ::mkostemp(temporaire.data(), O_CLOEXEC);
    if (fd < 0) {
        erreur = errno;
        // A folder that takes no new file may still hold a file the player can write.
        if ((erreur == EACCES || erreur == EPERM) && existe && S_ISREG(st.st_mode))
            return EcrireEnPlace(chemin, contenu, ecrire);
        return Echoue(erreur);
    }

    // Keep the old file's permissions (mkostemp creates the file readable by its owner only).
    const mode_t mode = existe ? (st.st_mode & 07777) : 0644;
    bool ok = Etape(::fchmod(fd, mode) == 0, erreur);
    ok = ok && Etape(EcrireOctets(ecrire, fd, contenu), erreur);
    ok = ok && Etape(::fsync(fd) == 0, erreur);
    ok = Etape(::close(fd) == 0, erreur) && ok;
    ok = ok && Etape(::rename(temporaire.c_str(), chemin.c_str()) == 0, erreur);
    if (!ok) {
        ::unlink(temporaire.c_str());
        return Echoue(erreur);
    }

    // Make the rename itself durable. The new file is already in place, so a failure here
    // does not undo the save.
    std::filesystem::path dossier = chemin.parent_path();
    if (dossier.empty()) dossier = ".";
    const int fdDossier = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdDossier >= 0) {
        ::fsync(fdDossier);
        ::close(fdDossier);
    }
    return {};
}

bool EcrireTout(int fd, std::string_view octets) {
    while (!octets.empty()) {
        const ssize_t r = ::write(fd, octets.data(), octets.size());
        if (r < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (r == 0) {
            errno = EIO;
            return false;
        }
        octets.remove_prefix(static_cast<std::size_t>(r));
    }
    return true;
}

}  // namespace lexoba
