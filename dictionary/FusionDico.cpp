#include "dictionary/FusionDico.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <system_error>

namespace lexoba {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view Bom = "\xEF\xBB\xBF";

// One line of a file: the word and the level digit, and the line itself up to its CR
// included, as the merge writes it back.
struct Ligne {
    std::string_view mot;
    char niveau;
    std::string_view texte;
};

// Splits a file into lines as the merge reads them; false, with the line's number, at the
// first line that is not WORD;DIGIT then CR.
bool Decouper(std::string_view octets, std::vector<Ligne>& lignes, int& fautive) {
    lignes.clear();
    if (octets.substr(0, Bom.size()) == Bom) octets.remove_prefix(Bom.size());
    int numero = 0;
    while (!octets.empty()) {
        ++numero;
        const std::size_t lf = octets.find('\n');
        const std::string_view ligne = octets.substr(0, lf);
        octets.remove_prefix(lf == std::string_view::npos ? octets.size() : lf + 1);
        const std::size_t n = ligne.size();
        if (n < 4 || ligne[n - 1] != '\r' || ligne[n - 3] != ';' || ligne[n - 2] < '0' ||
            ligne[n - 2] > '9' || ligne.substr(0, n - 1).find('\r') != std::string_view::npos ||
            ligne.find('\x1A') != std::string_view::npos) {
            fautive = numero;
            return false;
        }
        lignes.push_back({ligne.substr(0, n - 3), ligne[n - 2], ligne});
    }
    return true;
}

// Every word of the three files once, with what each file says of it: an open-addressing
// table over string views into the files' bytes, since the merge of 90 000 words must take a
// small part of the game's start.
class TableMots {
public:
    struct Etat {
        char origine = 0;       // the level in the origin, 0 when absent
        char defaut = 0;        // the level in the new default, 0 when absent
        bool joueur = false;    // in the player's file
        bool remplace = false;  // a line of the player replaces the default's
    };

    explicit TableMots(std::size_t mots) {
        std::size_t n = 1024;
        while (n < 2 * mots) n *= 2;
        cases_.assign(n, 0);
        mots_.reserve(mots);
        etats_.reserve(mots);
    }

    // The entry of a word, made when it is new.
    std::uint32_t Entree(std::string_view mot) {
        const std::size_t masque = cases_.size() - 1;
        for (std::size_t i = Hache(mot) & masque;; i = (i + 1) & masque) {
            const std::uint32_t e = cases_[i];
            if (e == 0) {
                mots_.push_back(mot);
                etats_.emplace_back();
                cases_[i] = static_cast<std::uint32_t>(mots_.size());
                return cases_[i] - 1;
            }
            if (mots_[e - 1] == mot) return e - 1;
        }
    }
    Etat& operator[](std::uint32_t entree) { return etats_[entree]; }

private:
    // FNV-1a: words are short, so a byte at a time is quick enough.
    static std::uint64_t Hache(std::string_view mot) {
        std::uint64_t h = 14695981039346656037ull;
        for (const char c : mot) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return h ^ (h >> 29);
    }

    std::vector<std::uint32_t> cases_;  // 1 + the entry's index, 0 for a free place
    std::vector<std::string_view> mots_;
    std::vector<Etat> etats_;
};

}  // namespace

Fusion FusionnerDicos(const std::string* origine, std::string_view joueur, std::string_view defaut,
                      int maximum) {
    Fusion f;
    std::vector<Ligne> lignesO, lignesJ, lignesD;
    int fautive = 0;
    const auto illisible = [&](const char* role) {
        f.lisible = false;
        f.illisible = std::string(role) + ", ligne " + std::to_string(fautive);
        return f;
    };
    if (origine && !Decouper(*origine, lignesO, fautive)) return illisible(NomDicoDefaut);
    if (!Decouper(joueur, lignesJ, fautive)) return illisible(NomDico);
    if (!Decouper(defaut, lignesD, fautive)) return illisible("dictionnaire par défaut");

    // For a word listed twice in a file, its last line's level counts, as a later line wins.
    TableMots table(std::max({lignesO.size(), lignesJ.size(), lignesD.size()}) + 1024);
    for (const Ligne& l : lignesO) table[table.Entree(l.mot)].origine = l.niveau;
    std::vector<std::uint32_t> entreesD, entreesJ;
    entreesD.reserve(lignesD.size());
    entreesJ.reserve(lignesJ.size());
    for (const Ligne& l : lignesD) {
        entreesD.push_back(table.Entree(l.mot));
        table[entreesD.back()].defaut = l.niveau;
    }
    for (const Ligne& l : lignesJ) {
        entreesJ.push_back(table.Entree(l.mot));
        table[entreesJ.back()].joueur = true;
    }

    // The player's lines that add a word, or give it again with another level: theirs, at the
    // end, and they replace the new default's line of the same word.
    std::vector<std::string_view> ajouts;
    for (std::size_t i = 0; i < lignesJ.size(); ++i) {
        TableMots::Etat& e = table[entreesJ[i]];
        const char niveau = lignesJ[i].niveau;
        const bool garde = origine ? e.origine != niveau && e.defaut != niveau : e.defaut == 0;
        if (garde) {
            ajouts.push_back(lignesJ[i].texte);
            e.remplace = true;
        }
    }
    std::vector<std::string_view> gardes;
    gardes.reserve(lignesD.size());
    for (std::size_t i = 0; i < lignesD.size(); ++i) {
        const TableMots::Etat& e = table[entreesD[i]];
        if (origine && e.origine != 0 && !e.joueur)
            ++f.retires;
        else if (!e.remplace)
            gardes.push_back(lignesD[i].texte);
    }

    // Past the limit the game reads no more: the new default gives way to the player.
    const auto place =
        static_cast<std::size_t>(std::max(0, maximum - static_cast<int>(ajouts.size())));
    if (gardes.size() > place) {
        f.laisses = static_cast<int>(gardes.size() - place);
        gardes.resize(place);
    }
    f.ajoutes = static_cast<int>(ajouts.size());

    std::size_t taille = 0;
    for (auto l : gardes) taille += l.size() + 1;
    for (auto l : ajouts) taille += l.size() + 1;
    f.contenu.reserve(taille);
    for (const auto* liste : {&gardes, &ajouts})
        for (std::string_view l : *liste) {
            f.contenu += l;
            f.contenu += '\n';
        }
    return f;
}

bool DicoJoueurAJour(const fs::path& defaut, const fs::path& dossier) {
    std::error_code ec;
    if (fs::file_size(dossier / NomDico, ec) == 0 || ec) return false;
    std::string octetsDefaut, octetsOrigine;
    return FichierDico(defaut).LireContenu(octetsDefaut) &&
           FichierDico(dossier / NomDicoDefaut).LireContenu(octetsOrigine) &&
           octetsDefaut == octetsOrigine;
}

namespace {

// Why a write failed, for a line of notice.
std::string Cause(const FichierDico& f) {
    switch (f.DernierEchec()) {
        case FichierDico::Echec::Plein:
            return "le disque, ou votre quota d'espace disque, est plein";
        case FichierDico::Echec::Protege:
            return "le fichier ou son dossier est protégé contre l'écriture";
        case FichierDico::Echec::PasUnFichier:
            return "ce n'est pas un fichier ordinaire";
        default:
            return "une erreur d'entrée-sortie s'est produite";
    }
}

class Preparation {
public:
    Preparation(const fs::path& dossier, const FichierDico::Ecrivain& ecrivain)
        : dossier_(dossier), ecrivain_(ecrivain) {}

    // Replaces the file `nom` of the folder with `contenu`; on failure, notes which file and why
    // in echec_.
    bool Ecrire(const char* nom, std::string_view contenu) {
        FichierDico f(dossier_ / nom);
        if (ecrivain_) f.RemplacerEcrivain(ecrivain_);
        // Only DICO.TXT may be a link (to a dotfile manager's copy): a link planted in the
        // place of another file is replaced, never written through.
        if (std::string_view(nom) != NomDico) f.NePasSuivreLien();
        if (f.EcrireContenu(contenu)) return true;
        echec_ = std::string(nom) + " n'a pas pu être écrit (" + Cause(f) + ")";
        return false;
    }
    const std::string& Echec() const { return echec_; }

private:
    fs::path dossier_;
    const FichierDico::Ecrivain& ecrivain_;
    std::string echec_;
};

}  // namespace

PreparationDico PreparerDicoJoueur(const fs::path& defaut, const fs::path& dossier,
                                   const FichierDico::Ecrivain& ecrivain) {
    using Issue = PreparationDico::Issue;
    PreparationDico r;
    const auto laisser = [&r](std::string avis) {
        r.issue = Issue::LaisseTelQuel;
        r.avis.push_back(std::move(avis));
        return r;
    };
    const std::string pasMisAJour =
        "DICO.TXT n'a pas été mis à jour avec le nouveau dictionnaire par défaut";

    std::string octetsDefaut;
    if (!FichierDico(defaut).LireContenu(octetsDefaut))
        return laisser("le dictionnaire par défaut (" + defaut.string() +
                       ") ne peut pas être lu : DICO.TXT n'est pas touché.");

    Preparation p(dossier, ecrivain);
    const FichierDico dico(dossier / NomDico);
    std::error_code ec;
    const bool existe = fs::exists(dico.Chemin(), ec);
    if (!existe) {
        if (!p.Ecrire(NomDico, octetsDefaut))
            return laisser("le dictionnaire par défaut n'a pas pu être copié dans " +
                           dossier.string() + " : " + p.Echec() + ".");
        r.issue = Issue::Copie;
        if (!p.Ecrire(NomDicoDefaut, octetsDefaut)) r.avis.push_back(p.Echec() + ".");
        return r;
    }

    std::string octetsJoueur;
    if (EchecLecture echec{}; !dico.LireContenu(octetsJoueur, &echec))
        return laisser(pasMisAJour + " : DICO.TXT " + TexteEchecLecture(echec) +
                       " ; il reste tel quel.");
    const fs::path cheminOrigine = dossier / NomDicoDefaut;
    std::string octetsOrigine;
    const bool avecOrigine = fs::exists(cheminOrigine, ec);
    if (avecOrigine && !FichierDico(cheminOrigine).LireContenu(octetsOrigine))
        return laisser(pasMisAJour + " (DICO-DEFAUT.TXT, lecture illisible) ; il reste tel quel.");

    if (octetsJoueur.empty()) {
        if (!dico.Modifiable())
            return laisser("DICO.TXT est vide mais protégé contre l'écriture ; il reste tel quel.");
        // The empty file is worth keeping only where it hides nothing: a DICO-PRECEDENT.TXT
        // that holds bytes may be the only copy of the player's words.
        std::string octetsPrecedent;
        const bool precedentPlein =
            FichierDico(dossier / NomDicoPrecedent).LireContenu(octetsPrecedent) &&
            !octetsPrecedent.empty();
        if (!precedentPlein && !fs::exists(dossier / NomDicoPrecedent, ec))
            p.Ecrire(NomDicoPrecedent, "");
        if (!p.Ecrire(NomDico, octetsDefaut))
            return laisser(
                "DICO.TXT est vide et le dictionnaire par défaut n'a pas pu le "
                "remplacer : " +
                p.Echec() + ".");
        p.Ecrire(NomDicoDefaut, octetsDefaut);
        r.issue = Issue::VideRemplace;
        r.avis.push_back(precedentPlein
                             ? "DICO.TXT était vide : le dictionnaire par défaut le remplace ; "
                               "DICO-PRECEDENT.TXT, qui n'est pas vide, est gardé tel quel."
                             : "DICO.TXT était vide : le dictionnaire par défaut le remplace ; le "
                               "fichier vide est gardé sous le nom DICO-PRECEDENT.TXT.");
        return r;
    }

    if (avecOrigine && octetsOrigine == octetsDefaut) return r;
    if (!avecOrigine && octetsJoueur == octetsDefaut) {
        r.issue = Issue::OrigineNotee;
        if (!p.Ecrire(NomDicoDefaut, octetsDefaut)) r.avis.push_back(p.Echec() + ".");
        return r;
    }
    if (!dico.Modifiable())
        return laisser(
            "DICO.TXT est protégé contre l'écriture : il n'a pas été mis à jour avec "
            "le nouveau dictionnaire par défaut ; il reste tel quel.");

    const Fusion f =
        FusionnerDicos(avecOrigine ? &octetsOrigine : nullptr, octetsJoueur, octetsDefaut);
    if (!f.lisible)
        return laisser(pasMisAJour + " (" + f.illisible + " illisible) ; il reste tel quel.");
    // Already the merge's result (a run stopped before it recorded the new default): the
    // previous file stays the one from before the merge.
    if (f.contenu != octetsJoueur &&
        !(p.Ecrire(NomDicoPrecedent, octetsJoueur) && p.Ecrire(NomDico, f.contenu)))
        return laisser(pasMisAJour + " : " + p.Echec() + " ; il reste tel quel.");
    r.issue = Issue::Fusionne;
    std::string avis = "nouveau dictionnaire par défaut ; " + std::to_string(f.ajoutes) +
                       " mot(s) ajouté(s) et " + std::to_string(f.retires) +
                       " retiré(s) par le joueur gardés";
    if (f.laisses > 0)
        avis += " ; " + std::to_string(f.laisses) +
                " mot(s) du nouveau défaut laissé(s) de côté pour rester sous la limite de " +
                std::to_string(MaxMotsDico) + " mots";
    r.avis.push_back(avis + " ; l'ancien fichier est DICO-PRECEDENT.TXT.");
    // Written last: until it is, the next start merges again, to the same result.
    if (!p.Ecrire(NomDicoDefaut, octetsDefaut))
        r.avis.push_back(p.Echec() + " : la mise à jour sera reprise au prochain lancement.");
    return r;
}

void NettoyerDossierJoueur(const fs::path& dossier, fs::file_time_type avant) {
    for (const char* nom : {NomDico, NomDicoDefaut, NomDicoPrecedent})
        SupprimerTemporairesAnciens(dossier / nom, avant);
    std::error_code ec;
    for (const auto& entree : fs::directory_iterator(dossier, ec)) {
        const std::string nom = entree.path().filename().string();
        // .DICO.<process id>.<role>
        const std::size_t point = nom.find('.', 6);
        if (nom.rfind(".DICO.", 0) != 0 || point == std::string::npos || point == 6 ||
            !std::all_of(nom.begin() + 6, nom.begin() + static_cast<long>(point),
                         [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const std::string role = nom.substr(point + 1);
        if (role != "fusion" && role != "compte" && role != "tmp") continue;
        std::error_code ecFichier;
        if (entree.is_regular_file(ecFichier) && entree.last_write_time(ecFichier) < avant)
            fs::remove(entree.path(), ecFichier);
    }
}

}  // namespace lexoba
