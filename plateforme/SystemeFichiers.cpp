#include "plateforme/SystemeFichiers.h"

#include <algorithm>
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

// The start of the in-place save's copy (see CopieEnPlace).
constexpr std::string_view DebutCopie =
    "\x1A"
    "LEXOBA98-DEBUT-COPIE:";
constexpr std::size_t ChiffresDecalage = 12;

std::string SommeHex(std::string_view octets) {
    char somme[17];
    std::snprintf(somme, sizeof somme, "%016llx", static_cast<unsigned long long>(Somme(octets)));
    return somme;
}

// Reads a decimal number of 1 to 12 digits ended by `fin`, and goes past `fin`.
bool LireNombre(std::string_view& s, char fin, std::size_t& n) {
    const std::size_t p = s.find(fin);
    if (p == std::string_view::npos || p == 0 || p > ChiffresDecalage) return false;
    n = 0;
    for (const char c : s.substr(0, p)) {
        if (!EstChiffre(c)) return false;
        n = n * 10 + static_cast<std::size_t>(c - '0');
    }
    s.remove_prefix(p + 1);
    return true;
}

}  // namespace

std::string CopieEnPlace(std::size_t ancien, std::string_view contenu) {
    const std::string somme = SommeHex(contenu);
    const std::string longueur = std::to_string(contenu.size());
    // The header's length does not depend on the offset, written with a fixed number of digits.
    const std::size_t entete =
        DebutCopie.size() + ChiffresDecalage + 1 + longueur.size() + 1 + somme.size() + 1;
    const std::size_t debutCopie = std::max(ancien + entete, contenu.size());
    std::string decalage = std::to_string(debutCopie - ancien - entete);
    decalage.insert(0, ChiffresDecalage - decalage.size(), '0');
    std::string copie = std::string(DebutCopie) + decalage + ":" + longueur + ":" + somme + "\x1A";
    copie.append(debutCopie - ancien - entete, CtrlZ);
    copie += contenu;
    copie += QueueDeCopie(contenu);
    return copie;
}

ContenuFichier ContenuEffectif(std::string_view octets) {
    using Etat = ContenuFichier::Etat;
    // Cut after its copy was whole (while the new content was written at the start, or before
    // the file was cut to it): the copy ends the file.
    if (const auto copie = CopieRecuperee(octets)) return {Etat::CopieReprise, *copie, {}};
    std::size_t debut = octets.rfind(DebutCopie);
    if (debut != std::string_view::npos) {
        std::string_view s = octets.substr(debut + DebutCopie.size());
        std::size_t decalage = 0, taille = 0;
        if (LireNombre(s, ':', decalage) && LireNombre(s, ':', taille) && s.size() > 16 &&
            s[16] == CtrlZ) {
            const std::string_view somme = s.substr(0, 16);
            s.remove_prefix(17);
            if (decalage <= s.size() && taille <= s.size() - decalage) {
                // A whole copy followed by more bytes: lines added by hand after it.
                const std::string_view copie = s.substr(decalage, taille);
                const std::string_view apres = s.substr(decalage + taille);
                const std::string queue = QueueDeCopie(copie);
                if (apres.substr(0, queue.size()) == queue &&
                    queue.substr(queue.size() - 17, 16) == somme)
                    return {Etat::CopieReprise, copie, apres.substr(queue.size())};
            }
        }
    } else {
        // Cut inside the header's tag (two bytes at least: a lone Ctrl-Z at the end may be an
        // old editor's end of file).
        for (std::size_t l = std::min(DebutCopie.size() - 1, octets.size()); l >= 2; --l)
            if (octets.substr(octets.size() - l) == DebutCopie.substr(0, l)) {
                debut = octets.size() - l;
                break;
            }
    }
    if (debut == std::string_view::npos) return {Etat::Simple, octets, {}};
    return {Etat::CopiePartielle, octets.substr(0, debut), {}};
}

Nettoyage NettoyageAvantCopie(std::string_view octets) {
    const ContenuFichier c = ContenuEffectif(octets);
    switch (c.etat) {
        case ContenuFichier::Etat::Simple:
            return {};
        case ContenuFichier::Etat::CopiePartielle:
            return {true, {}, c.contenu.size()};
        case ContenuFichier::Etat::CopieReprise:
            // Finishing the cut save: its copy lies past where it is written at the start.
            if (c.suite.empty() &&
                static_cast<std::size_t>(c.contenu.data() - octets.data()) >= c.contenu.size())
                return {true, c.contenu, c.contenu.size()};
            return {};
    }
    return {};
}

std::string ContenuNettoye(std::string_view octets, const Nettoyage& nettoyage) {
    if (!nettoyage.utile) return std::string(octets);
    if (!nettoyage.debut.empty()) return std::string(nettoyage.debut);
    return std::string(octets.substr(0, nettoyage.longueur));
}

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
