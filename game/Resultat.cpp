/*
 * Writes a game's result as readable text ending in one machine line, reads such lines back from
 * pasted text, and compares several results of the same game code draw by draw. TexteResultat
 * builds that line with Coder; LireResultats finds each line opening with EnteteResultat, strips
 * quoting and hands the rest to LireLigne, which splits it on spaces, dots and pluses and decodes
 * each field. Comparer keeps the results of the first result's code, makes one column per named
 * player, rebuilds each played draw from the code and recounts each turn with Verifier against the
 * dictionary. TexteCase and TexteComparaison turn that comparison into display lines.
 */
#include "game/Resultat.h"

#include <algorithm>
#include <map>
#include <set>

#include "dictionary/Windows1252.h"
#include "game/Bilan.h"

namespace lexoba {

namespace {

// Names and words on the line read back: A-Z and 0-9 as they are, any other byte as %XX; "-"
// for an empty name. So a field never holds a space, a dot or a plus.
std::string Coder(std::string_view octets) {
    // Decoder reads "-" back as an empty name; a non-empty name never encodes to "-", since '-'
    // itself becomes %2D.
    if (octets.empty()) return "-";
    static const char hex[] = "0123456789ABCDEF";
    std::string s;
    for (const char c : octets) {
        const auto b = static_cast<unsigned char>(c);
        // Only uppercase letters and digits pass unchanged: 'É' (0xC9 in Windows-1252) is written
        // %C9 and a lowercase 'a' %61.
        if ((b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9'))
            s += c;
        else
            s += {'%', hex[b >> 4], hex[b & 15]};
    }
    return s;
}

// Accepts both cases on reading, though Coder writes only uppercase; -1 marks a byte that is not a
// hex digit.
int ValeurHex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// False when the field is not in that form or decodes to more than NbLettres bytes.
bool Decoder(std::string_view champ, std::string& octets) {
    octets.clear();
    // "-" succeeds as an empty field; the callers decide whether empty is allowed (player 2 may be
    // absent, player 1 and words may not).
    if (champ == "-") return true;
    for (std::size_t i = 0; i < champ.size(); ++i) {
        const char c = champ[i];
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            octets += c;
        } else if (c == '%' && i + 2 < champ.size() && ValeurHex(champ[i + 1]) >= 0 &&
                   ValeurHex(champ[i + 2]) >= 0) {
            octets += static_cast<char>(ValeurHex(champ[i + 1]) * 16 + ValeurHex(champ[i + 2]));
            i += 2;
        } else {
            return false;
        }
        // Checked after every byte, so an overlong field stops as soon as it passes NbLettres
        // bytes.
        if (octets.size() > static_cast<std::size_t>(NbLettres)) return false;
    }
    // An empty field, such as the one between two adjacent '+', fails here, whereas "-" has
    // already succeeded above.
    return !octets.empty();
}

// A decimal number of at most six digits.
bool Entier(std::string_view s, int& n) {
    // Six digits keep n at most 999999, well inside int; signs and spaces are refused below.
    if (s.empty() || s.size() > 6) return false;
    n = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    return true;
}

// With sauterVides false, adjacent separators and the ends give empty pieces ("a..b" gives "a",
// "", "b"); with true they are dropped. The pieces are views into s, which must outlive them.
std::vector<std::string_view> Decouper(std::string_view s, char sep, bool sauterVides) {
    std::vector<std::string_view> parts;
    std::size_t debut = 0;
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == sep) {
            if (!sauterVides || i > debut) parts.push_back(s.substr(debut, i - debut));
            debut = i + 1;
        }
    }
    return parts;
}

std::string Joindre(const std::vector<std::string>& mots, const char* sep) {
    std::string s;
    // Each word is converted from Windows-1252 to UTF-8 as it is joined.
    for (const auto& m : mots) s += (s.empty() ? "" : sep) + Utf8DepuisWindows1252(m);
    return s;
}

// One result line, its first word removed; an empty string when it is read, else the problem.
std::string LireLigne(std::string_view ligne, ResultatPartie& r) {
    // Repeated spaces yield no empty field; the fields are format, code, two names, two totals,
    // then one per turn.
    const auto champs = Decouper(ligne, ' ', true);
    if (champs.size() < 6) return "la ligne est incomplète";
    // "1" is the format number TexteResultat writes after the header.
    if (champs[0] != "1") return "elle vient d'une autre version du jeu, que celle-ci ne lit pas";
    const auto code = LireCode(champs[1]);
    if (const auto* e = std::get_if<ErreurCode>(&code))
        return "son code est illisible (" + e->message.substr(0, e->message.find('\r')) + ")";
    r.code = std::get<CodePartie>(code);
    if (!Decoder(champs[2], r.noms[0]) || r.noms[0].empty())
        return "le nom du joueur 1 est illisible";
    if (!Decoder(champs[3], r.noms[1])) return "le nom du joueur 2 est illisible";
    if (!Entier(champs[4], r.totaux[0]) || !Entier(champs[5], r.totaux[1]))
        return "un total est illisible";
    // At least six fields exist here, so the subtraction cannot wrap.
    if (champs.size() - 6 > static_cast<std::size_t>(MaxTours)) return "elle a trop de tours";
    // Each (player, draw) pair may appear once; a second turn of the same player on the same draw
    // is refused.
    std::set<std::pair<int, int>> vus;
    for (std::size_t t = 6; t < champs.size(); ++t) {
        const std::string numero = "le tour n° " + std::to_string(t - 5);
        // A turn reads player.draw.words.points; the words part may be empty, as in "1.0..0", so
        // empty pieces are kept to hold the four positions.
        const auto parts = Decouper(champs[t], '.', false);
        TourJoue tour;
        if (parts.size() != 4 || !Entier(parts[0], tour.joueur) || !Entier(parts[1], tour.tirage) ||
            !Entier(parts[3], tour.points))
            return numero + " est illisible";
        // Player 2 exists only when the second name decoded to something.
        if (tour.joueur < 1 || tour.joueur > 2 || (tour.joueur == 2 && r.noms[1].empty()))
            return numero + " est celui d'un joueur qui n'existe pas";
        // Draw numbers count from 0; the readable text shows tirage + 1.
        if (tour.tirage >= MaxTours) return numero + " a un numéro de tirage trop grand";
        if (!vus.insert({tour.joueur, tour.tirage}).second)
            return numero + " reprend un tirage déjà joué";
        if (!parts[2].empty()) {
            const auto mots = Decouper(parts[2], '+', false);
            if (mots.size() > static_cast<std::size_t>(NbLignes))
                return numero + " a plus de cinq mots";
            for (const auto m : mots) {
                std::string mot;
                // Words are joined by '+'; each must decode to at least one byte.
                if (!Decoder(m, mot) || mot.empty()) return numero + " a un mot illisible";
                tour.mots.push_back(std::move(mot));
            }
        }
        r.tours.push_back(std::move(tour));
    }
    return {};
}

}  // namespace

std::string TexteResultat(const ResultatPartie& r) {
    // A game without player 2 has an empty second name.
    const bool deux = !r.noms[1].empty();
    std::string t = "LEXOBA98, partie " + r.code.Texte() + " (tours de " +
                    std::to_string(r.code.duree) + " secondes, partie en " +
                    std::to_string(r.code.points) + " points)\n";
    t += Utf8DepuisWindows1252(r.noms[0]) + " : " + TextePoints(r.totaux[0]);
    if (deux) t += " ; " + Utf8DepuisWindows1252(r.noms[1]) + " : " + TextePoints(r.totaux[1]);
    t += "\n";
    for (const auto& tour : r.tours) {
        t += "Tour " + std::to_string(tour.tirage + 1) + ", " +
             Utf8DepuisWindows1252(r.noms[tour.joueur == 2 ? 1 : 0]);
        // The letters appear only in the readable part; the machine line does not carry them, so a
        // result read back has none.
        if (!tour.lettres.empty()) t += ", lettres " + tour.lettres;
        t += " : " + (tour.mots.empty() ? std::string("aucun mot") : Joindre(tour.mots, ", ")) +
             " (" + TextePoints(tour.points) + ")\n";
    }
    // The machine line holds header, format 1, raw code, coded names, totals, then for each turn
    // e.g. "1.0.CHAT+RAT.7": player 1, draw 0, two words, 7 points.
    t += std::string(EnteteResultat) + " 1 " + r.code.Brut() + " " + Coder(r.noms[0]) + " " +
         Coder(r.noms[1]) + " " + std::to_string(r.totaux[0]) + " " + std::to_string(r.totaux[1]);
    for (const auto& tour : r.tours) {
        std::string mots;
        for (const auto& m : tour.mots) mots += (mots.empty() ? "" : "+") + Coder(m);
        t += " " + std::to_string(tour.joueur) + "." + std::to_string(tour.tirage) + "." + mots +
             "." + std::to_string(tour.points);
    }
    return t + "\n";
}

LectureResultats LireResultats(std::string_view texte) {
    LectureResultats l;
    // Text over TailleMaxCollage is refused as a whole, with sizes given in KiB.
    if (texte.size() > TailleMaxCollage) {
        l.erreurs.push_back("Le texte collé est trop long (" + std::to_string(texte.size() / 1024) +
                            " Kio) : collez au plus " + std::to_string(TailleMaxCollage / 1024) +
                            " Kio à la fois.");
        return l;
    }
    int numero = 0;
    for (auto ligne : Decouper(texte, '\n', true)) {
        // Messaging programs quote with ">" and may add spaces or a CR.
        while (!ligne.empty() &&
               (ligne.front() == ' ' || ligne.front() == '>' || ligne.front() == '\t'))
            ligne.remove_prefix(1);
        while (!ligne.empty() &&
               (ligne.back() == '\r' || ligne.back() == ' ' || ligne.back() == '\t'))
            ligne.remove_suffix(1);
        // Lines without the header are skipped; the header must end the line or be followed by a
        // space, so a longer word that merely begins with it is not taken.
        if (ligne.substr(0, EnteteResultat.size()) != EnteteResultat) continue;
        ligne.remove_prefix(EnteteResultat.size());
        if (!ligne.empty() && ligne.front() != ' ') continue;
        // Past MaxResultats, one message is added and the rest of the text is ignored.
        if (l.resultats.size() == MaxResultats) {
            l.erreurs.push_back("Au plus " + std::to_string(MaxResultats) +
                                " résultats sont comparés à la fois : les suivants sont laissés "
                                "de côté.");
            break;
        }
        // Counts every header line read, failed or not, so messages number results in the order
        // they appear.
        ++numero;
        ResultatPartie r;
        const std::string probleme = LireLigne(ligne, r);
        if (probleme.empty())
            l.resultats.push_back(std::move(r));
        else
            l.erreurs.push_back("Le résultat n° " + std::to_string(numero) +
                                " ne peut être lu : " + probleme + ".");
    }
    // This message appears only when no header line was found at all.
    if (l.resultats.empty() && l.erreurs.empty())
        l.erreurs.push_back(
            "Aucun résultat dans ce texte : collez le texte entier donné par « Copier le "
            "résultat », avec sa dernière ligne qui commence par " +
            std::string(EnteteResultat) + ".");
    return l;
}

// ---------------------------------------------------------------------------------------------
// Comparison

namespace {

// Recounts one turn: each word is tested for length, presence in the dictionary and the letters
// left on the board by the turn's earlier valid words.
CaseComparaison Verifier(const TourJoue& tour, const std::string& lettres,
                         const Dictionnaire& dico) {
    CaseComparaison c;
    c.joue = true;
    c.pointsAnnonces = tour.points;
    std::string restantes = lettres;
    for (const auto& mot : tour.mots) {
        MotCompare m;
        m.mot = mot;
        // Words of one or two letters are marked too short.
        m.tropCourt = mot.size() < 3;
        m.inconnu = dico.ChercheMot(mot) == 0;
        std::string reste = restantes;
        // Each letter of the word is removed from a copy: with draw letters holding two A's, "ABA"
        // uses both, and a third A would mark horsLettres.
        for (const char ch : mot) {
            const auto p = reste.find(ch);
            if (p == std::string::npos) {
                m.horsLettres = true;
                break;
            }
            reste.erase(p, 1);
        }
        // Only a word that counts takes its letters from the board.
        if (m.Valable()) {
            restantes = reste;
            c.pointsRecomptes += PointsMot(mot.size());
        }
        c.mots.push_back(std::move(m));
    }
    // The super bonus is recounted when the valid words used all fifteen letters.
    if (SuperBonus(static_cast<int>(restantes.size()))) c.pointsRecomptes += PointsSuperBonus;
    return c;
}

}  // namespace

Comparaison Comparer(const std::vector<ResultatPartie>& resultats, const Dictionnaire& dico) {
    Comparaison c;
    if (resultats.empty()) return c;
    // The first result's code decides which game is compared; results of any other code only raise
    // a warning.
    c.code = resultats.front().code;
    // The columns: each player of each result of this code, and where their turns are.
    std::vector<std::pair<const ResultatPartie*, int>> sources;
    std::map<std::string, int> memesNoms;
    for (const auto& r : resultats) {
        if (!(r.code == c.code)) {
            c.avertissements.push_back("Le résultat de " + Utf8DepuisWindows1252(r.noms[0]) +
                                       " est celui d'une autre partie (code " + r.code.Texte() +
                                       ") : il n'est pas comparé.");
            continue;
        }
        for (int j = 0; j < 2; ++j) {
            if (r.noms[j].empty()) continue;
            ColonneComparaison col;
            // A repeated name gets a suffix: the second column named X becomes "X (2)".
            const int n = ++memesNoms[r.noms[j]];
            col.nom = r.noms[j] + (n > 1 ? " (" + std::to_string(n) + ")" : std::string());
            col.totalAnnonce = r.totaux[j];
            c.colonnes.push_back(col);
            // sources runs parallel to colonnes: the same index names the same column.
            sources.emplace_back(&r, j + 1);
        }
    }
    // Every draw number played by any column, in increasing order as a std::set keeps them.
    std::set<int> tirages;
    for (const auto& [r, j] : sources)
        for (const auto& t : r->tours)
            if (t.joueur == j) tirages.insert(t.tirage);

    for (const int k : tirages) {
        LigneComparaison ligne;
        ligne.tirage = k;
        // The draw is rebuilt from the code; its letters sit at 1..NbLettres.
        const auto lettres = TirageDuCode(c.code, k);
        for (int i = 1; i <= NbLettres; ++i) ligne.lettres += lettres[i];
        // Every letter free, so the longest words are sought over the whole draw.
        std::array<bool, NbLettres + 1> libres{};
        libres.fill(true);
        ligne.plusLongs = PlusLongsMots(dico, PlateauPourRecherche(lettres, libres)).mots;
        for (std::size_t col = 0; col < sources.size(); ++col) {
            const auto& [r, j] = sources[col];
            // A column that did not play draw k keeps this default case, unplayed and worth no
            // points.
            CaseComparaison cas;
            for (const auto& t : r->tours)
                if (t.joueur == j && t.tirage == k) cas = Verifier(t, ligne.lettres, dico);
            c.colonnes[col].sommeAnnoncee += cas.pointsAnnonces;
            c.colonnes[col].totalRecompte += cas.pointsRecomptes;
            ligne.cases.push_back(std::move(cas));
        }
        // A valid word is common when a valid word of another column matches it.
        for (std::size_t a = 0; a < ligne.cases.size(); ++a)
            for (auto& m : ligne.cases[a].mots)
                for (std::size_t b = 0; b < ligne.cases.size() && m.Valable(); ++b)
                    if (b != a)
                        for (const auto& autre : ligne.cases[b].mots)
                            m.commun = m.commun || (autre.Valable() && autre.mot == m.mot);
        c.lignes.push_back(std::move(ligne));
    }
    for (const auto& col : c.colonnes) {
        const std::string nom = Utf8DepuisWindows1252(col.nom);
        // Two checks per column: the announced total against the sum of announced turns, then that
        // sum against the game's recount.
        if (col.totalAnnonce != col.sommeAnnoncee)
            c.avertissements.push_back(
                "Le total annoncé de " + nom + " (" + TextePoints(col.totalAnnonce) +
                ") n'est pas la somme de ses tours (" + TextePoints(col.sommeAnnoncee) + ").");
        if (col.sommeAnnoncee != col.totalRecompte)
            c.avertissements.push_back("Recompté par le jeu, " + nom + " a " +
                                       TextePoints(col.totalRecompte) + " et non " +
                                       TextePoints(col.sommeAnnoncee) + ".");
    }
    return c;
}

std::string TexteCase(const CaseComparaison& c) {
    // Each word is followed by its marks; an announced score that differs from the recount is
    // flagged.
    if (!c.joue) return "n'a pas joué ce tirage";
    std::string t;
    for (const auto& m : c.mots) {
        t += (t.empty() ? "" : ", ") + Utf8DepuisWindows1252(m.mot);
        if (m.horsLettres) t += " (impossible avec ces lettres)";
        if (m.inconnu) t += " (absent du dictionnaire)";
        if (m.tropCourt) t += " (trop court)";
        if (m.commun) t += " (trouvé aussi par un autre)";
    }
    if (t.empty()) t = "aucun mot";
    t += " ; " + TextePoints(c.pointsRecomptes);
    if (c.pointsAnnonces != c.pointsRecomptes)
        t += " (annoncé : " + TextePoints(c.pointsAnnonces) + ", faux)";
    return t;
}

std::vector<std::string> TexteComparaison(const Comparaison& c) {
    std::vector<std::string> l;
    // No column means no result of the code, and then no lines at all.
    if (c.colonnes.empty()) return l;
    l.push_back("Partie " + c.code.Texte() + ", " + std::to_string(c.colonnes.size()) +
                (c.colonnes.size() == 1 ? " joueur" : " joueurs"));
    for (const auto& ligne : c.lignes) {
        l.push_back("Tirage " + std::to_string(ligne.tirage + 1) + " : " + ligne.lettres);
        for (std::size_t k = 0; k < c.colonnes.size(); ++k)
            l.push_back(Utf8DepuisWindows1252(c.colonnes[k].nom) + " : " +
                        TexteCase(ligne.cases[k]));
        l.push_back("Plus longs mots : " + (ligne.plusLongs.empty()
                                                ? std::string("aucun")
                                                : Joindre(ligne.plusLongs, ", ")));
    }
    for (const auto& col : c.colonnes)
        l.push_back("Total de " + Utf8DepuisWindows1252(col.nom) + " : " +
                    TextePoints(col.totalRecompte) + " recomptés, " +
                    TextePoints(col.totalAnnonce) + " annoncés");
    for (const auto& a : c.avertissements) l.push_back(a);
    return l;
}

}  // namespace lexoba
