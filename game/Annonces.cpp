/*
 * Turns the game into the short French UTF-8 sentences a screen reader speaks. TexteAnnonce passes
 * an event through std::visit to the one Texte overload for its alternative. The other functions
 * answer the status keys by reading EtatPartie directly. Words, letters and names are held as
 * Windows-1252 bytes, so they pass through Utf8DepuisWindows1252 before being joined to the French
 * literals. An empty result means nothing is spoken.
 */
#include "game/Annonces.h"

#include "dictionary/Windows1252.h"

namespace lexoba {

namespace {

std::string Utf8(std::string_view octets) { return Utf8DepuisWindows1252(octets); }
// A single letter is converted as a one-byte view, so a letter above 0x7F comes out as two or
// three UTF-8 bytes.
std::string Utf8(char c) { return Utf8DepuisWindows1252(std::string_view(&c, 1)); }

std::string Mot(const std::string& composition) {
    // An empty composition is said as "mot vide", for example after the last letter has been given
    // back.
    return composition.empty() ? "mot vide" : "mot : " + Utf8(composition);
}

std::string Scores(const EtatPartie& e) {
    return TexteScores(e.NomJoueur1, e.TotalJoueur1, e.NomJoueur2, e.TotalJoueur2);
}

// One overload per event, so that a new event without its text does not compile.
struct Texte {
    // The state after the event, held by reference for one visit. Only the BilanPret overload
    // reads it.
    const EtatPartie& e;

    std::string operator()(const ev::LettreRevelee& x) const {
        // The letter's recording already says it.
        return x.lue ? std::string() : Utf8(x.lettre);
    }
    std::string operator()(const ev::LettrePrise& x) const {
        return Utf8(x.lettre) + " pris, " + Mot(x.composition);
    }
    std::string operator()(const ev::LettreRendue& x) const {
        return Utf8(x.lettre) + " rendu, " + Mot(x.composition);
    }
    std::string operator()(const ev::LettreAbsente& x) const { return "pas de " + Utf8(x.lettre); }
    std::string operator()(const ev::MotAccepte& x) const {
        return Utf8(x.mot) + " accepté, " + TextePoints(x.points) + (x.bonus ? ", BONUS" : "") +
               (x.superBonus ? ", SUPER BONUS" : "");
    }
    std::string operator()(const ev::MotRefuse& x) const {
        // Any reason other than TropCourt or GrillePleine is spoken as absent from the dictionary.
        const std::string raison = x.raison == ev::Refus::TropCourt
                                       ? "moins de " + std::to_string(LongueurMinMot) + " lettres"
                                   : x.raison == ev::Refus::GrillePleine ? "grille complète"
                                                                         : "absent du dictionnaire";
        return (x.mot.empty() ? std::string("Mot vide") : Utf8(x.mot)) + " refusé, " + raison;
    }
    std::string operator()(const ev::MotRepris& x) const {
        return Utf8(x.mot) + " repris de la ligne " + std::to_string(x.ligne);
    }
    std::string operator()(const ev::TempsRestant& x) const {
        // Above five seconds the unit is said, so 12 gives "12 secondes". In the last five seconds
        // only the number is said, so 3 gives "3".
        return x.secondes > 5 ? std::to_string(x.secondes) + " secondes"
                              : std::to_string(x.secondes);
    }
    std::string operator()(const ev::ScoreTour& x) const {
        return "Fin du tour de " + Utf8(x.joueur) + " : " + TexteScore(x.score, x.superBonus);
    }
    std::string operator()(const ev::MotOrdy& x) const { return "ORDY joue " + Utf8(x.mot); }
    std::string operator()(const ev::Totaux& x) const {
        std::string t = TexteScores(x.nom1, x.total1, x.nom2, x.total2);
        // When the next name is empty, whose turn follows is left out.
        if (!x.suivant.empty()) t += " ; au tour de " + Utf8(x.suivant);
        return t;
    }
    std::string operator()(const ev::FinPartie& x) const {
        // gagnant 0 is a tie. Any other value names x.nom as the winner.
        return x.gagnant == 0 ? "Partie terminée, égalité"
                              : "Partie terminée, " + Utf8(x.nom) + " gagne";
    }
    std::string operator()(const ev::BilanPret&) const {
        // Reads the review from the state, not from the event. Only its first line, "Bilan du tour
        // de …", is spoken. Nothing is spoken when LignesBilan returns an empty turn part because
        // no review exists yet.
        const auto lignes = LignesBilan(e.Bilan);
        return lignes[0].empty() ? std::string() : lignes[0].front();
    }
    // The controls that change with it say so themselves.
    std::string operator()(const ev::PhaseChangee&) const { return {}; }
    // What only the window shows says nothing.
    std::string operator()(const ev::PlateauEfface&) const { return {}; }
    std::string operator()(const ev::LettresTirees&) const { return {}; }
    std::string operator()(const ev::NouvellePartie&) const { return {}; }
    std::string operator()(const ev::Joueurs&) const { return {}; }
    std::string operator()(const ev::Secondes&) const { return {}; }
    std::string operator()(const ev::NiveauChange&) const { return {}; }
    std::string operator()(const ev::SonChange&) const { return {}; }
    std::string operator()(const ev::DureeChangee&) const { return {}; }
    std::string operator()(const ev::CodeChange&) const { return {}; }
};

}  // namespace

std::string TexteAnnonce(const Evenement& evenement, const EtatPartie& e) {
    return std::visit(Texte{e}, evenement);
}

std::string TexteLettres(const EtatPartie& e) {
    std::string lettres;
    // Goes through positions 1..NbLettres in board order and puts a space before each visible
    // letter, giving for example "Lettres : A B E".
    for (int i = 1; i <= NbLettres; ++i)
        if (e.LettreVisible[i]) lettres += ' ' + Utf8(e.Lettres[i]);
    return lettres.empty() ? "Aucune lettre sur le plateau" : "Lettres :" + lettres;
}

std::string TexteMots(const EtatPartie& e) {
    std::string t = e.LabComposition.empty() ? "Aucun mot en cours"
                                             : "Mot en cours : " + Utf8(e.LabComposition);
    std::string grille;
    for (int k = 1; k <= NbLignes; ++k) {
        if (e.LabMot[k].empty()) continue;
        grille += (grille.empty() ? "" : ", ") + std::string("ligne ") + std::to_string(k) + " " +
                  Utf8(e.LabMot[k]) + (e.LabBonus[k] ? " BONUS" : "");
    }
    t += grille.empty() ? ". Grille vide" : ". Grille : " + grille;
    if (e.LabSuper) t += ". SUPER BONUS";
    return t;
}

std::string TexteTempsEtScores(const EtatPartie& e) {
    std::string t;
    const Phase p = e.PhaseEnCours();
    // The seconds left are spoken only while a player's turn or the computer's turn runs.
    const bool tour = TourJoueurEnCours(p) || p == Phase::TourOrdy;
    if (tour) t = std::to_string(e.TempsRestant) + " secondes. ";
    t += Scores(e);
    // Whose turn it is is also said during the draw and between turns.
    if (tour || p == Phase::Tirage || p == Phase::EntreDeuxTours)
        t += ". Au tour de " + Utf8(e.JoueurActif);
    // LabNiveau is appended without Windows-1252 conversion, just as TexteNiveau returns it.
    return t + ". " + e.LabNiveau;
}

std::string TexteNiveau(const EtatPartie& e) { return e.LabNiveau; }

std::string TexteSon(const EtatPartie& e) { return e.BtSonVisible ? "Son mis" : "Son coupé"; }

std::string NomTotal(int joueur, const std::string& nom) {
    // A player without a name is called by number, for example "Total du joueur 2".
    return nom.empty() ? "Total du joueur " + std::to_string(joueur) : "Total de " + Utf8(nom);
}

std::string TexteDuree(const EtatPartie& e) {
    return "Temps de réflexion : " + std::to_string(e.DureeReflexion) + " secondes";
}

std::string TexteBilan(const EtatPartie& e) {
    std::string t;
    for (const auto& partie : LignesBilan(e.Bilan))
        for (const auto& ligne : partie) {
            // Lines from all three parts are joined with ". ". After a line ending in '!' only a
            // space is added, so "Bravo, c'est le plus long !" gets no period.
            if (!t.empty()) t += t.back() == '!' ? " " : ". ";
            t += ligne;
        }
    if (t.empty()) t = "Pas encore de bilan";
    // The code is added only once the game has one.
    if (e.Code) t += ". " + TexteCodeDit(*e.Code);
    return t;
}

std::string TexteCodeDit(const CodePartie& code) {
    // Spelt out, in its three groups, as it is read over the phone.
    std::string t = "Code de la partie : ";
    const std::string b = code.Brut();
    for (std::size_t i = 0; i < b.size(); ++i) {
        // A comma goes before positions 3 and 6 and a space before every other position, which
        // splits the raw code into groups of three.
        if (i > 0) t += i % 3 == 0 ? ", " : " ";
        t += b[i];
    }
    return t;
}

}  // namespace lexoba
