/*
 * Builds the review of a finished turn and its text. CalculeBilan puts the fifteen letters on a
 * board with every position free and records the grid's words and score. It then asks
 * PlusLongsMots for the longest formable words and CoupDifficile for the computer's whole move at
 * level Difficile, and scores that move as a grid. LignesBilan turns the resulting BilanTour into
 * three parts of UTF-8 lines. The point and score helpers are shared with the spoken
 * announcements.
 */
#include "game/Bilan.h"

#include <algorithm>

#include "computer/FiltreLettres.h"
#include "dictionary/Windows1252.h"

namespace lexoba {

namespace {

int NombreLibres(const PlateauOrdy& plateau) {
    int n = 0;
    for (int k = 1; k <= NbLettres; ++k) n += plateau.libres[k] ? 1 : 0;
    return n;
}

// The review's searches run to their end: no countdown, no events.
class SansCompteARebours : public HorlogeOrdy {
public:
    SansCompteARebours() { bloc = 1 << 20; }
    // Never reporting the time as up lets each search run to completion.
    bool TempsEcoule() override { return false; }
    void Pulsation() override {}
};

}  // namespace

PlusLongs PlusLongsMots(const Dictionnaire& dico, const PlateauOrdy& plateau) {
    constexpr int Groupes = 3;
    // Levels 0 and 1 share group 0, level 2 is group 1 and level 3 is group 2.
    auto groupe = [](std::uint8_t niveau) { return niveau <= 1 ? 0 : niveau - 1; };
    const FiltreLettres filtre(dico, plateau);
    // No word can be longer than the number of free positions.
    const int longueurMax = std::min(NombreLibres(plateau), NbLettres);
    // For each group, the first LignesPlusLongs formable entries of each length, in store order.
    std::array<std::array<std::vector<int>, NbLettres + 1>, Groupes> parLongueur;
    // Once a group's lengths from m up hold enough words to fill the lines, a later word of that
    // group of length m or less can no longer be shown: it would come in a later round.
    std::array<int, Groupes> utile{3, 3, 3};
    PlusLongs resultat;
    CleMot masque = filtre.Masque(3, longueurMax, 3);
    // One past the last word's index, since words are numbered from 1.
    const int fin = dico.FinDesMots() + 1;
    for (int i = filtre.Prochaine(1, fin, masque); i < fin;
         i = filtre.Prochaine(i + 1, fin, masque)) {
        const int l = static_cast<int>(dico.MotsDico(i).size());
        const int g = groupe(dico.NiveauxDico(i));
        // The cheap length test runs before Forme checks the letters. A word shorter than its
        // group's useful length is skipped.
        if (l < utile[g] || !filtre.Forme(i)) continue;
        // The longest formable length is recorded even when that length's list is already full,
        // because the grid's words are compared against it.
        resultat.longueur = std::max(resultat.longueur, static_cast<std::size_t>(l));
        auto& liste = parLongueur[g][l];
        if (liste.size() >= LignesPlusLongs) continue;
        liste.push_back(i);
        int cumul = 0;
        for (int m = longueurMax; m >= utile[g]; --m) {
            cumul += static_cast<int>(parLongueur[g][m].size());
            if (cumul >= static_cast<int>(LignesPlusLongs)) {
                // Example: with six lines, longueurMax 9, and group 0 holding two 9-letter words
                // and four 8-letter words, the running count reaches 6 at m = 8. utile[0] becomes
                // 9, so later 8-letter words of that group are skipped. The mask is then rebuilt
                // from the smallest useful length of the three groups.
                utile[g] = m + 1;
                masque =
                    filtre.Masque(*std::min_element(utile.begin(), utile.end()), longueurMax, 3);
                break;
            }
        }
    }
    // The rounds: suivante[g] is the length group g gives in the coming round.
    std::array<int, Groupes> suivante{longueurMax, longueurMax, longueurMax};
    auto& mots = resultat.mots;
    // The rounds stop when the lines are full or when no group has a length left to give.
    for (bool reste = true; reste && mots.size() < LignesPlusLongs;) {
        reste = false;
        for (int g = 0; g < Groupes; ++g) {
            int& l = suivante[g];
            while (l >= LongueurMinMot && parLongueur[g][l].empty()) --l;
            // A group with no words of LongueurMinMot letters or more sits out every later round.
            if (l < LongueurMinMot) continue;
            for (int i : parLongueur[g][l])
                if (mots.size() < LignesPlusLongs) mots.push_back(dico.MotsDico(i));
            --l;
            reste = true;
        }
    }
    return resultat;
}

std::vector<std::string> CoupDifficile(const Dictionnaire& dico, const PlateauOrdy& depart) {
    // Works on a copy of the board. Each move found marks its positions as taken, and the search
    // repeats on the remaining letters until it returns an empty word.
    PlateauOrdy plateau = depart;
    SansCompteARebours horloge;
    MemoireCoup memoire;
    std::vector<std::string> mots;
    for (;;) {
        const CoupOrdy coup =
            ChercheCoupOrdy(dico, plateau, NombreLibres(plateau), NiveauDifficile.niveau,
                            NiveauDifficile.limite, horloge, &memoire);
        if (coup.mot.empty()) return mots;
        for (int k = 1; k <= NbLettres; ++k)
            if (coup.positions[k]) plateau.libres[k] = false;
        mots.push_back(coup.mot);
    }
}

PlateauOrdy PlateauPourRecherche(const std::array<std::string, NbLettres + 1>& lettres,
                                 const std::array<bool, NbLettres + 1>& libres) {
    PlateauOrdy plateau;
    for (int k = 1; k <= NbLettres; ++k) {
        // Only the first byte of each position's string is used. An empty position becomes '\0'.
        plateau.lettres[k] = lettres[k].empty() ? '\0' : lettres[k][0];
        plateau.libres[k] = libres[k];
    }
    return plateau;
}

BilanTour CalculeBilan(const Dictionnaire& dico,
                       const std::array<std::string, NbLettres + 1>& lettres,
                       const std::array<std::string, NbLignes + 1>& grille, int lettresRestantes) {
    BilanTour b;
    b.present = true;
    std::array<bool, NbLettres + 1> toutes;
    // Every letter is free, because the review judges the turn's whole draw, not what was left at
    // its end.
    toutes.fill(true);
    PlateauOrdy plateau = PlateauPourRecherche(lettres, toutes);
    for (int k = 1; k <= NbLettres; ++k) b.lettres += lettres[k];
    for (int k = 1; k <= NbLignes; ++k)
        if (!grille[k].empty()) b.motsJoues.push_back(grille[k]);
    b.score = ScoreGrille(grille, lettresRestantes);
    b.superBonus = SuperBonus(lettresRestantes);

    const PlusLongs plusLongs = PlusLongsMots(dico, plateau);
    b.plusLongs = plusLongs.mots;
    // Set when any grid word is at least as long as the longest formable word. It stays false when
    // the letters form no word at all.
    if (plusLongs.longueur > 0)
        for (const auto& m : b.motsJoues)
            b.plusLongTrouve = b.plusLongTrouve || m.size() >= plusLongs.longueur;

    b.motsOrdy = CoupDifficile(dico, plateau);
    std::array<std::string, NbLignes + 1> grilleOrdy;
    // The computer's leftover letters start from all fifteen and drop by each word's length, so
    // words of 7 and 5 letters leave 3. Only the first NbLignes words fit in its grid.
    int restantes = NbLettres;
    for (std::size_t j = 0; j < b.motsOrdy.size() && j < NbLignes; ++j) {
        grilleOrdy[j + 1] = b.motsOrdy[j];
        restantes -= static_cast<int>(b.motsOrdy[j].size());
    }
    b.scoreOrdy = ScoreGrille(grilleOrdy, restantes);
    b.superBonusOrdy = SuperBonus(restantes);
    return b;
}

namespace {

std::string LigneMot(const std::string& mot) {
    // A word's points depend only on its length, through PointsMot.
    return Utf8DepuisWindows1252(mot) + " : " + TextePoints(PointsMot(mot.size()));
}

}  // namespace

// Only counts above one take the plural, so 0 gives "0 point".
std::string TextePoints(int n) { return std::to_string(n) + (n > 1 ? " points" : " point"); }

std::string TexteScore(int points, bool superBonus) {
    return TextePoints(points) + (superBonus ? ", SUPER BONUS" : "");
}

std::string TexteScores(const std::string& nom1, int total1, const std::string& nom2, int total2) {
    // An empty second name gives the one-player form.
    std::string t = (nom2.empty() ? "Score : " : "Scores : ") + Utf8DepuisWindows1252(nom1) + " " +
                    std::to_string(total1);
    if (!nom2.empty()) t += ", " + Utf8DepuisWindows1252(nom2) + " " + std::to_string(total2);
    return t;
}

std::array<std::vector<std::string>, 3> LignesBilan(const BilanTour& b) {
    std::array<std::vector<std::string>, 3> l;
    // When there is no review, all three parts stay empty.
    if (!b.present) return l;

    auto& tour = l[0];
    tour.push_back("Bilan du tour de " + Utf8DepuisWindows1252(b.joueur));
    std::string lettres = "Lettres :";
    for (char c : b.lettres) lettres += ' ' + Utf8DepuisWindows1252(std::string_view(&c, 1));
    tour.push_back(lettres);
    if (b.motsJoues.empty()) tour.push_back("Aucun mot dans la grille");
    for (const auto& m : b.motsJoues) tour.push_back(LigneMot(m));
    tour.push_back("Score du tour : " + TexteScore(b.score, b.superBonus));

    auto& longs = l[1];
    longs.push_back("Les mots les plus longs");
    // When no word is suggested, a line says so instead.
    if (b.plusLongs.empty())
        longs.push_back("Aucun mot de " + std::to_string(LongueurMinMot) + " lettres ou plus");
    for (const auto& m : b.plusLongs)
        longs.push_back(Utf8DepuisWindows1252(m) + " (" + std::to_string(m.size()) + " lettres)");
    if (b.plusLongTrouve) longs.push_back("Bravo, c'est le plus long !");

    auto& ordy = l[2];
    ordy.push_back("ORDY en Difficile : " + TexteScore(b.scoreOrdy, b.superBonusOrdy));
    if (b.motsOrdy.empty()) ordy.push_back("Aucun mot");
    for (const auto& m : b.motsOrdy) ordy.push_back(LigneMot(m));
    return l;
}

}  // namespace lexoba
