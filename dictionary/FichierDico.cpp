#include "dictionary/FichierDico.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "dictionary/Windows1252.h"
#include "plateforme/SystemeFichiers.h"

namespace lexoba {

namespace {

constexpr char CtrlZ = 0x1A;
constexpr std::size_t LongueurExtrait = 40;  // characters of a faulty line shown to the player

// The start of a line as UTF-8 for a message: control bytes and the bytes Windows-1252 leaves
// undefined become '?'.
std::string Extrait(std::string_view ligne) {
    std::string octets(ligne.substr(0, LongueurExtrait));
    for (char& c : octets) {
        const auto o = static_cast<unsigned char>(c);
        if (o < 0x20 || o == 0x7F || o == 0x81 || o == 0x8D || o == 0x8F || o == 0x90 || o == 0x9D)
            c = '?';
    }
    std::string s = Utf8DepuisWindows1252(octets);
    if (ligne.size() > LongueurExtrait) s += "…";
    return s;
}

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

// A file's full path in UTF-8 on every system (string() would use the code page on Windows).
std::string NomComplet(const std::filesystem::path& chemin) {
    std::error_code ec;
    std::filesystem::path complet = std::filesystem::absolute(chemin, ec);
    if (ec) complet = chemin;
    const std::u8string nom = complet.lexically_normal().u8string();
    return std::string(nom.begin(), nom.end());
}

}  // namespace

std::string TexteEchecLecture(EchecLecture echec) {
    switch (echec) {
        case EchecLecture::Aucun:
            return {};
        case EchecLecture::Ouverture:
            return "ne peut pas être ouvert ou lu";
        case EchecLecture::PasUnFichier:
            return "n'est pas un fichier ordinaire (c'est un tube, un périphérique ou un dossier)";
        case EchecLecture::TropGrand:
            return "dépasse " + std::to_string(TailleMaxFichier / (1024 * 1024)) +
                   " Mo, bien plus que tout dictionnaire du jeu";
        case EchecLecture::Memoire:
            return "ne peut pas être lu : la mémoire manque";
    }
    return {};
}

FichierDico::Lecture LireOctets(std::string_view octets, Dictionnaire& dico, std::string& reste,
                                int& ligneFautive, std::string& raison,
                                FichierDico::FinsDeLigne* fins, ContenuFichier::Etat* copie) {
    dico.Vider();
    reste.clear();
    ligneFautive = 0;
    raison.clear();
    if (fins) *fins = FichierDico::FinsDeLigne::CRLF;
    // A save in place cut short: its whole copy is the content (followed by any lines added
    // after it), a partial one is dropped. One level only.
    const ContenuFichier effectif = ContenuEffectif(octets);
    if (copie) *copie = effectif.etat;
    std::string joint;
    if (effectif.suite.empty()) {
        octets = effectif.contenu;
    } else {
        joint.reserve(effectif.contenu.size() + effectif.suite.size());
        joint.append(effectif.contenu).append(effectif.suite);
        octets = joint;
    }
    if (octets.empty()) {
        raison = "Le dictionnaire est vide : le jeu ne connaît aucun mot.";
        return FichierDico::Lecture::Vide;
    }

    // Ctrl-Z ends the file wherever it stands; what follows it is kept aside, byte for byte.
    const char* const finFichier = octets.data() + octets.size();
    const auto* z = static_cast<const char*>(std::memchr(octets.data(), CtrlZ, octets.size()));
    const char* p = octets.data();
    const char* const fin = z ? z : finFichier;
    // CR LF, LF and CR each end a line, as editors on every system write them.
    const auto finDeLigne = [fin](const char* c) {
        while (c < fin && *c != '\r' && *c != '\n') ++c;
        return c;
    };
    bool vuCrLf = false, vuLf = false, vuCr = false;
    const auto passerFin = [&](const char* c) {
        if (c == fin) return c;
        if (*c == '\n') {
            vuLf = true;
            return c + 1;
        }
        if (c + 1 < fin && c[1] == '\n') {
            vuCrLf = true;
            return c + 2;
        }
        vuCr = true;
        return c + 1;
    };
    int ligne = 0;
    int illisibles = 0;
    FichierDico::Lecture suite = FichierDico::Lecture::Ok;  // what stopped the reading, if anything
    int ligneSuite = 0;
    while (p < fin) {
        if (dico.NbMotsDico() == MaxMotsDico) {
            // The lines not loaded go back after the store's, with CR LF ends.
            for (const char* c = p; c < fin;) {
                const char* f = finDeLigne(c);
                reste.append(c, f);
                if (f < fin) reste += "\r\n";
                c = passerFin(f);
            }
            suite = FichierDico::Lecture::TropDeLignes;
            ligneSuite = ligne + 1;
            break;
        }
        ++ligne;
        const char* finLigne = finDeLigne(p);
        const auto longueur = static_cast<std::size_t>(finLigne - p);
        // A line of one or two bytes would give an empty word, which ends every scan of the
        // store: it is damaged, as a line without its level digit is. It stays in its place in
        // the file, and the lines after it are read.
        if (longueur <= 2 || !EstChiffre(finLigne[-1])) {
            if (illisibles++ == 0) {
                ligneFautive = ligne;
                const std::string debut = "La ligne " + std::to_string(ligne) + " du dictionnaire ";
                if (longueur == 0)
                    raison = debut + "est vide.";
                else if (EstChiffre(finLigne[-1]))
                    raison = debut + "n'a pas de mot avant son niveau : « " +
                             Extrait({p, longueur}) + " ».";
                else
                    raison = debut + "ne se termine pas par un chiffre de niveau : « " +
                             Extrait({p, longueur}) + " ».";
            }
            dico.GarderLigne({p, longueur});
        } else {
            // The word is the line but its last two bytes: the separator (not checked) and the
            // level.
            dico.AjoutMot(std::string_view(p, longueur - 2),
                          static_cast<std::uint8_t>(finLigne[-1] - '0'));
        }
        p = passerFin(finLigne);
    }
    if (z) reste.append(z, finFichier);
    // Kept bytes that hold the tag of an in-place save's copy header (only crafted bytes do)
    // would be taken for a cut copy by the next read once written back: they are dropped from
    // the tag on, as that read would drop them.
    constexpr std::string_view TagCopie =
        "\x1A"
        "LEXOBA98-DEBUT-COPIE:";
    if (const std::size_t t = reste.find(TagCopie); t != std::string::npos) reste.resize(t);
    // Likewise a start of the tag at the end, as often as it comes back.
    for (bool coupe = true; coupe;) {
        coupe = false;
        for (std::size_t l = std::min(TagCopie.size() - 1, reste.size()); l >= 2 && !coupe; --l)
            if (std::string_view(reste).substr(reste.size() - l) == TagCopie.substr(0, l)) {
                reste.resize(reste.size() - l);
                coupe = true;
            }
    }
    if (ligne == 0 && reste.empty()) {
        raison = "Le dictionnaire est vide : le jeu ne connaît aucun mot.";
        return FichierDico::Lecture::Vide;
    }
    if (!reste.empty() && suite == FichierDico::Lecture::Ok) {
        suite = FichierDico::Lecture::FinDeFichier;
        ligneSuite = ligne + 1;
    }
    if (fins) {
        const int sortes = vuCrLf + vuLf + vuCr;
        *fins = sortes > 1 ? FichierDico::FinsDeLigne::Melangees
                : vuLf     ? FichierDico::FinsDeLigne::LF
                : vuCr     ? FichierDico::FinsDeLigne::CR
                           : FichierDico::FinsDeLigne::CRLF;
    }

    std::string texteSuite;
    if (suite == FichierDico::Lecture::TropDeLignes)
        texteSuite = "Le dictionnaire compte plus de " + std::to_string(MaxMotsDico) +
                     " mots : seuls les " + std::to_string(MaxMotsDico) +
                     " premiers sont chargés.\rLes lignes suivantes sont gardées telles quelles à "
                     "la fin du fichier à chaque enregistrement.";
    else if (suite == FichierDico::Lecture::FinDeFichier)
        texteSuite = "Le dictionnaire contient après sa ligne " + std::to_string(ligne) +
                     " un caractère de fin de fichier (Ctrl-Z) : la suite du fichier n'est pas "
                     "lue.\rLes mots qui précèdent sont chargés ; la partie non lue est gardée "
                     "telle quelle à la fin du fichier à chaque enregistrement.";
    if (illisibles == 0) {
        ligneFautive = ligneSuite;
        raison = texteSuite;
        return suite;
    }
    if (illisibles > 1)
        raison += "\rLe dictionnaire compte " + std::to_string(illisibles) +
                  " lignes illisibles en tout : elles restent telles quelles à leur place dans le "
                  "fichier ; les mots de toutes les autres lignes sont chargés.";
    else
        raison +=
            "\rCette ligne reste telle quelle à sa place dans le fichier ; les mots de "
            "toutes les autres lignes sont chargés.";
    if (!texteSuite.empty()) raison += "\r" + texteSuite;
    return FichierDico::Lecture::LigneInvalide;
}

FichierDico::Echec ClasserErreur(int erreur) {
    switch (erreur) {
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return FichierDico::Echec::Plein;
        case EACCES:
        case EPERM:
        case EROFS:
            return FichierDico::Echec::Protege;
        case ErreurPasUnFichier:
            return FichierDico::Echec::PasUnFichier;
        default:
            return FichierDico::Echec::EntreeSortie;
    }
}

namespace {

// The content a file's bytes stand for, as a read takes it, and its fingerprint.
std::size_t EmpreinteDe(std::string_view octets) {
    const ContenuFichier c = ContenuEffectif(octets);
    if (c.suite.empty()) return std::hash<std::string_view>{}(c.contenu);
    std::string joint(c.contenu);
    joint += c.suite;
    return std::hash<std::string>{}(joint);
}

}  // namespace

FichierDico::Lecture FichierDico::Lire(Dictionnaire& dico) {
    std::string octets;
    copie_ = ContenuFichier::Etat::Simple;
    if (const EchecLecture echec = LireFichier(chemin_, octets); echec != EchecLecture::Aucun) {
        // The game shows its own fixed message for a file it cannot open; a special file, a
        // huge one or the memory short is said first.
        dico.Vider();
        reste_.clear();
        ligneFautive_ = 0;
        raison_.clear();
        if (echec != EchecLecture::Ouverture)
            raison_ = "Le dictionnaire " + TexteEchecLecture(echec) +
                      ".\rIl n'est ni chargé ni modifié.\rFichier : " + NomComplet(chemin_);
        fins_ = FinsDeLigne::CRLF;
        empreinte_.reset();
        return Lecture::Ouverture;
    }
    empreinte_ = EmpreinteDe(octets);
    return LireOctets(octets, dico, reste_, ligneFautive_, raison_, &fins_, &copie_);
}

bool FichierDico::Ecrire(const Dictionnaire& dico) { return EcrireContenu(Contenu(dico)); }

bool FichierDico::EcrireContenu(std::string_view contenu) {
    echec_ = Echec::Aucun;
    const Enregistrement r =
        RemplacerFichier(chemin_, contenu, ecrivainTest_ ? ecrivainTest_ : EcrireTout, suivreLien_);
    // A failed save leaves the old content (or says it could not): what the game last read or
    // wrote stays its reference, so that restored bytes never count as another program's change.
    if (!r.reussi) return Echouer(r.erreur, r.ancienPerdu);
    // Said saved only once the platform keeps it (the browser's storage written).
    if (const int erreur = Persister(); erreur != 0) return Echouer(erreur, false);
    empreinte_ = EmpreinteDe(contenu);
    copie_ = ContenuFichier::Etat::Simple;
    return true;
}

bool FichierDico::ModifieAilleurs() const {
    if (!empreinte_) return false;
    // By content, not by size and time: an edit that keeps the size and restores the time
    // (touch -r, cp -p, rsync -t, a coarse clock) is still another program's change.
    std::string octets;
    if (LireFichier(chemin_, octets) != EchecLecture::Aucun) return true;
    return EmpreinteDe(octets) != *empreinte_;
}

bool FichierDico::LireContenu(std::string& octets, EchecLecture* echec) const {
    const EchecLecture e = LireFichier(chemin_, octets);
    if (echec) *echec = e;
    if (e != EchecLecture::Aucun) return false;
    const ContenuFichier c = ContenuEffectif(octets);
    if (c.etat != ContenuFichier::Etat::Simple) {
        std::string effectif(c.contenu);
        effectif += c.suite;
        octets.swap(effectif);
    }
    return true;
}

bool FichierDico::Modifiable() const { return EcritureAutorisee(chemin_); }

std::string FichierDico::Contenu(const Dictionnaire& dico) const {
    return ContenuDico(dico, reste_);
}

std::string ContenuDico(const Dictionnaire& dico, std::string_view reste_) {
    const int n = dico.NbMotsDico();
    const auto& gardees = dico.Gardees();
    std::size_t taille = reste_.size() + 2;
    for (int i = 1; i <= n; ++i) taille += dico.MotsDico(i).size() + 4;
    for (const auto& g : gardees) taille += g.octets.size();
    std::string s;
    s.reserve(taille);
    // The damaged lines kept in their places, between the entries.
    auto g = gardees.begin();
    for (int i = 1; i <= n; ++i) {
        for (; g != gardees.end() && g->avant <= i; ++g) s += g->octets;
        s += dico.MotsDico(i);
        s += ';';
        // The file holds one digit: a level above 9 (never read from a file) is saved as 9.
        const int niveau = dico.NiveauxDico(i);
        s += static_cast<char>('0' + (niveau > 9 ? 9 : niveau));
        s += "\r\n";
    }
    for (; g != gardees.end(); ++g) s += g->octets;
    // The lines kept aside go back unchanged. When they stop without a line end, one is added
    // so that words appended to the file by hand later do not join the last kept line; not
    // after a Ctrl-Z, since nothing after it is ever read.
    s += reste_;
    if (!reste_.empty() && reste_.back() != '\r' && reste_.back() != '\n' &&
        reste_.find(CtrlZ) == std::string_view::npos)
        s += "\r\n";
    // Kept bytes may end like a save cut short once the lines before them are written again:
    // a line end after them keeps the next read from taking them for a copy of the file.
    else if (CopieRecuperee(s))
        s += "\r\n";
    return s;
}

bool FichierDico::Echouer(int erreur, bool ancienPerdu) {
    echec_ = ClasserErreur(erreur);
    raison_ = "Le dictionnaire n'a pas pu être enregistré : ";
    switch (echec_) {
        case Echec::Plein:
            raison_ += "le disque, ou votre quota d'espace disque, est plein.";
            break;
        case Echec::Protege:
            raison_ += "le fichier ou son dossier est protégé contre l'écriture.";
            break;
        case Echec::PasUnFichier:
            raison_ += TexteEchecLecture(EchecLecture::PasUnFichier) + " : rien n'y est écrit.";
            break;
        default:
            raison_ += "une erreur d'entrée-sortie s'est produite.";
            break;
    }
    raison_ += "\rFichier : " + NomComplet(chemin_);
    if (ancienPerdu)
        raison_ += "\rAttention : l'ancien contenu du fichier n'a pas pu être rétabli.";
    return false;
}

}  // namespace lexoba
