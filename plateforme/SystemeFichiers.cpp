#include "plateforme/SystemeFichiers.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

// What every platform shares of the file seam: the in-place copy's trailer, the target of a
// symbolic link, and the clean-up of saves cut short.

namespace lexoba {

namespace {

constexpr char CtrlZ = 0x1A;

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

constexpr std::string_view MarqueCopie =
    "\x1A"
    "LEXOBA98-COPIE:";

// FNV-1a, 64 bits: tells a whole copy from one cut short.
std::uint64_t Somme(std::string_view octets) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const char c : octets) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ull;
    }
    return h;
}

}  // namespace

std::string QueueDeCopie(std::string_view contenu) {
    char somme[17];
    std::snprintf(somme, sizeof somme, "%016llx", static_cast<unsigned long long>(Somme(contenu)));
    return std::string(MarqueCopie) + std::to_string(contenu.size()) + ":" + somme + "\x1A";
}

std::filesystem::path Cible(const std::filesystem::path& chemin) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(chemin, ec)) return chemin;
    std::filesystem::path cible = std::filesystem::canonical(chemin, ec);
    return ec ? chemin : cible;
}

void SupprimerTemporairesAnciens(const std::filesystem::path& fichier,
                                 std::filesystem::file_time_type avant) {
    const std::filesystem::path chemin = Cible(fichier);
    std::filesystem::path dossier = chemin.parent_path();
    if (dossier.empty()) dossier = ".";
    // Compared in the system's own characters (wide on Windows).
    const std::filesystem::path::string_type prefixe =
        chemin.filename().native() + std::filesystem::path(SuffixeTemporaire).native();
    std::error_code ec;
    for (const auto& entree : std::filesystem::directory_iterator(dossier, ec)) {
        const std::filesystem::path::string_type nom = entree.path().filename().native();
        if (nom.size() != prefixe.size() + LongueurAleatoire || nom.rfind(prefixe, 0) != 0)
            continue;
        std::error_code ecFichier;
        if (!entree.is_regular_file(ecFichier)) continue;
        const auto quand = entree.last_write_time(ecFichier);
        if (!ecFichier && quand < avant) std::filesystem::remove(entree.path(), ecFichier);
    }
}

std::optional<std::string_view> CopieRecuperee(std::string_view octets) {
    if (octets.empty() || octets.back() != CtrlZ) return std::nullopt;
    const std::size_t marque = octets.rfind(MarqueCopie);
    if (marque == std::string_view::npos) return std::nullopt;
    const std::string_view queue = octets.substr(marque + MarqueCopie.size());
    const std::size_t deuxPoints = queue.find(':');
    if (deuxPoints == std::string_view::npos || deuxPoints == 0 || deuxPoints > 12)
        return std::nullopt;
    std::size_t taille = 0;
    for (const char c : queue.substr(0, deuxPoints)) {
        if (!EstChiffre(c)) return std::nullopt;
        taille = taille * 10 + static_cast<std::size_t>(c - '0');
    }
    if (taille > marque) return std::nullopt;
    const std::string_view copie = octets.substr(marque - taille, taille);
    if (QueueDeCopie(copie) != octets.substr(marque)) return std::nullopt;
    return copie;
}

}  // namespace lexoba
