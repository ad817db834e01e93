/*
 * Runs a game: the draw of letters, words composed from them, their check against the dictionary,
 * the scoring, and the countdown that ends each turn. Partie keeps its state in EtatPartie (e_)
 * and reports each change to the display through Signaler and Changement, while Ecran shows
 * messages and asks questions. A call into the screen may process pending events, and a countdown
 * tick can then end the turn. Reinitialisation increments tour_ at each turn's end and at a new
 * game, so methods that wait on the screen save tour_ first and stop once it has changed. A game
 * goes from NouvellePartie to Tirage and the turn, then to AffScores, which switches players and
 * calls Fin.
 */
#include "game/Partie.h"

#include <chrono>

#include "dictionary/Windows1252.h"

namespace lexoba {

Partie::Partie(Ecran& ecran, Hasard& hasard, std::filesystem::path fichierDico)
    : ecran_(ecran), hasard_(hasard), garde_(ecran, std::move(fichierDico)) {}

// ---------------------------------------------------------------------------------------------
// Start-up and quit

bool Partie::Demarrage() {
    // A file that cannot be opened stops start-up before any level is set or any sound is played.
    if (!garde_.LectDico()) return false;
    // The game starts on the easy level, the first entry of NiveauxJeu.
    BtFacileClick();
    e_.PauseChrono = false;
    // LectDico leaves the hourglass cursor set, so it is cleared here.
    ecran_.Curseur(false);
    if (e_.BtSonVisible) ecran_.JouerSon("BONJOUR", true);
    return true;
}

Sortie Partie::Quitter() {
    const Sortie s = garde_.EnregistrerPourQuitter();
    // No farewell sound when the player went back to the game after a failed save.
    if (s != Sortie::Annulee && e_.BtSonVisible) ecran_.JouerSon("ABIENTOT", true);
    return s;
}

// ---------------------------------------------------------------------------------------------
// Turn flow

void Partie::Reinitialisation() {
    // Each increment tells callers that saved tour_ before waiting on the screen that the turn is
    // over.
    ++tour_;
    e_.LettreVisible.fill(false);
    e_.LabComposition.clear();
    for (int k = 1; k <= NbLignes; ++k) {
        e_.LabMot[k].clear();
        e_.LabBonus[k] = false;
    }
    e_.LabSuper = false;
    // Only NouvellePartie refreshes TempsReflexion, so every turn of a game lasts the length fixed
    // when the game started.
    e_.TempsRestant = e_.TempsReflexion;
    Signaler(ev::PlateauEfface{});
}

void Partie::ChangerPhase(Phase p) {
    // Changement runs on every call, but PhaseChangee is signalled only when the phase really
    // differs.
    const bool nouvelle = p != e_.phase_;
    e_.phase_ = p;
    Changement();
    if (nouvelle) Signaler(ev::PhaseChangee{p});
}

Phase Partie::PhaseScore() const {
    const Phase p = e_.PhaseEnCours();
    // A computer turn is scored in its own phase, ScoreOrdy; any other phase is scored as the
    // player's.
    return p == Phase::TourOrdy || p == Phase::ScoreOrdy ? Phase::ScoreOrdy : Phase::ScoreJoueur;
}

void Partie::BtNouvelleClick() { NouvellePartie(std::nullopt); }

void Partie::JouerCode(const CodePartie& code) { NouvellePartie(code); }

void Partie::NouvellePartie(const std::optional<CodePartie>& code) {
    if (!e_.Actives().Panel) return;
    Reinitialisation();
    // Read before the totals are zeroed, so the Joueurs signal below flags only the totals that
    // were not already zero.
    const bool totaux[] = {e_.TotalJoueur1 != 0, e_.TotalJoueur2 != 0};
    e_.TotalJoueur1 = 0;
    e_.TotalJoueur2 = 0;
    e_.Bilan = BilanTour{};
    e_.Tours.clear();
    e_.NumTirage = 0;
    e_.CodeImpose = code.has_value();
    // Computed before DureeReflexion is overwritten, so DureeChangee is signalled only for an
    // imposed code with a different length.
    const bool dureeChangee = code && code->duree != e_.DureeReflexion;
    if (code) e_.DureeReflexion = code->duree;
    e_.LabTempo = "0";
    e_.ImageSablier = 7;
    // The duration chosen on the slider becomes the turn length only here.
    e_.TempsReflexion = e_.DureeReflexion;
    e_.TempsRestant = e_.DureeReflexion;
    // The countdown stops; the hourglass, the turn-length bar and the validation wait for the
    // draw. Between turns "Au Suivant..." stays enabled until the players are chosen.
    if (e_.PhaseEnCours() == Phase::EntreDeuxTours)
        Changement();
    else
        ChangerPhase(Phase::NouvellePartie);
    Signaler(ev::NouvellePartie{});
    Signaler(ev::Joueurs{false, false, false, totaux[0], totaux[1]});
    Signaler(ev::Secondes{0, e_.ImageSablier, e_.TempsReflexion});
    if (dureeChangee) Signaler(ev::DureeChangee{e_.DureeReflexion});

    // The dialog may process events. Its names are applied only when OK was pressed, but the
    // statistics are reset whenever it asks for that.
    const ChoixJoueurs choix = ecran_.SaisirNoms(code);
    if (choix.statistiquesAZero) {
        e_.PartiesGagneesJ1 = 0;
        e_.PartiesGagneesJ2 = 0;
    }
    // Compared before the names are replaced, so each flag is set only when OK gave that player a
    // new name.
    const ev::Joueurs noms{choix.ok && choix.nom1 != e_.NomJoueur1,
                           choix.ok && choix.nom2 != e_.NomJoueur2, false, false, false};
    const std::string actif = e_.JoueurActif;
    if (choix.ok) {
        e_.NomJoueur1 = choix.nom1;
        e_.NomJoueur2 = choix.nom2;
    }
    // Zero or fewer points keep the previous target, and an imposed code's points override the
    // dialog's.
    if (choix.points > 0) e_.PointsPartie = choix.points;
    if (code) e_.PointsPartie = code->points;
    // Without an imposed code, a fresh seed from the random source builds the code with the
    // current turn length and target.
    e_.Code = code ? *code : CodeDe(hasard_.NouvelleGraine(), e_.TempsReflexion, e_.PointsPartie);
    Signaler(ev::CodeChange{});
    e_.NumJoueurActif = 1;
    e_.JoueurActif = e_.NomJoueur1;
    ChangerPhase(Phase::NouvellePartie);
    Signaler(ev::Joueurs{noms.nom1, noms.nom2, e_.JoueurActif != actif, false, false});

    const unsigned long tour = tour_;
    // The message may process events. If they ended the turn or started another game, tour_ has
    // changed and no draw follows.
    ecran_.Message(Utf8DepuisWindows1252(e_.NomJoueur1) + ", préparez-vous puis cliquez sur OK !");
    if (tour != tour_) return;
    Tirage();
}

void Partie::BtSuivantClick() {
    // The draw disables "Au Suivant..." as it starts.
    if (e_.Actives().BtSuivant) Suivant();
}

void Partie::Suivant() {
    const unsigned long tour = tour_;
    // Tirage returns early when the turn changed while letters were being revealed. The computer
    // then plays only if the countdown still runs and the turn is its own.
    Tirage();
    if (tour != tour_ || !e_.Actives().Tempo) return;
    if (e_.TourOrdy()) OrdyJoue();
}

void Partie::ChangeNiveau(const NiveauJeu& n) {
    if (!e_.Actives().Panel) return;
    e_.Niveau = n.niveau;
    e_.LimiteLongueur = n.limite;
    e_.LabNiveau = n.libelle;
    Signaler(ev::NiveauChange{});
}

void Partie::BtFacileClick() { ChangeNiveau(NiveauxJeu[0]); }
void Partie::BtNormalClick() { ChangeNiveau(NiveauxJeu[1]); }
void Partie::BtDifficileClick() { ChangeNiveau(NiveauxJeu[2]); }

// ---------------------------------------------------------------------------------------------
// Draw

std::array<std::string, NbLettres + 1> TirerLettres(Hasard& hasard) {
    // tuiles holds 1-based positions in SacLettres. Index 0 of both arrays is never used, matching
    // the 1-based letters of the board.
    std::array<int, NbLettres + 1> tuiles{};
    std::array<std::string, NbLettres + 1> lettres;
    for (int i = 1; i <= NbLettres; ++i) {
        bool deja;
        // Redraws until the position differs from every earlier one, so no tile is drawn twice;
        // the loop can end only if the bag holds at least NbLettres tiles. For example, with
        // positions 5 and 9 already drawn, a draw of 5 is rejected and repeated.
        do {
            tuiles[i] = hasard.Aleatoire(static_cast<int>(SacLettres.size())) + 1;
            deja = false;
            for (int j = 1; j < i; ++j) deja = deja || tuiles[j] == tuiles[i];
        } while (deja);
        lettres[i] = std::string(1, SacLettres[tuiles[i] - 1]);
    }
    return lettres;
}

void Partie::Tirage() {
    ChangerPhase(Phase::Tirage);

    // The draw number is post-incremented, so a game's first draw is 0 and AffScores records
    // NumTirage - 1. Placer comes before Reinitialiser, as Hasard requires.
    hasard_.Placer(e_.Code->graine, e_.NumTirage++);
    hasard_.Reinitialiser();
    const auto tirees = TirerLettres(hasard_);
    for (int i = 1; i <= NbLettres; ++i) {
        e_.Lettres[i] = tirees[i];
        e_.LettresLibres[i] = true;
    }

    const unsigned long tour = tour_;
    // Cleared so that the first letter waits for a TempoAffTimer tick that comes after the draw.
    e_.TopAffichage = false;
    Changement();
    Signaler(ev::LettresTirees{});
    for (int i = 1; i <= NbLettres; ++i) {
        // Each display tick reveals one letter. Waiting processes events, so the turn may end
        // meanwhile, and the draw then stops with letters still hidden.
        while (!e_.TopAffichage) {
            ecran_.AttendreMessages();
            if (tour != tour_) return;
        }
        e_.TopAffichage = false;
        e_.LettreVisible[i] = true;
        Signaler(ev::LettreRevelee{i, e_.Lettres[i][0], e_.BtSonVisible});
        if (e_.BtSonVisible) {
            // Reading the letter aloud also processes events, which is why the turn is checked
            // again.
            LectLettre(i);
            if (tour != tour_) return;
        }
    }
    // Only a draw that revealed every letter hands the turn to the player.
    ChangerPhase(Phase::TourJoueur);
}

int EtatPartie::NbLettresRestantes() const {
    int n = 0;
    // Counts the letters still shown on the board, that is, those not taken into a composition or
    // a grid word.
    for (int i = 1; i <= NbLettres; ++i) n += LettreVisible[i] ? 1 : 0;
    return n;
}

// ---------------------------------------------------------------------------------------------
// Composition and grid

void Partie::LettreClick(int i) {
    // Indexes outside 1..NbLettres and letters already taken are ignored.
    if (!e_.Actives().PanelTirage || i < 1 || i > NbLettres || !e_.LettreVisible[i]) return;
    e_.LabComposition += e_.Lettres[i];
    e_.LettreVisible[i] = false;
    Signaler(ev::LettrePrise{i, e_.Lettres[i][0], e_.LabComposition});
}

void Partie::LettreAbsente(char lettre) {
    if (TourJoueurEnCours(e_.PhaseEnCours())) Signaler(ev::LettreAbsente{lettre});
}

void Partie::LabCompositionDblClick() { Correction(); }

void Partie::Correction() {
    if (!e_.Actives().PanelMot || e_.LabComposition.empty()) return;
    // Read before RendreDerniere removes it, for the LettreRendue signal.
    const char c = e_.LabComposition.back();
    const int i = RendreDerniere();
    Signaler(ev::LettreRendue{i, c, e_.LabComposition});
}

int Partie::RendreDerniere() {
    const char c = e_.LabComposition.back();
    int position = 0;
    // The character goes back to the first hidden slot holding that letter; when a letter appears
    // twice, which copy it came from makes no difference. When no slot matches, the character is
    // still removed and 0 is returned.
    for (int i = 1; i <= NbLettres && position == 0; ++i) {
        if (!e_.LettreVisible[i] && e_.Lettres[i].size() == 1 && e_.Lettres[i][0] == c) {
            e_.LettreVisible[i] = true;
            position = i;
        }
    }
    e_.LabComposition.pop_back();
    return position;
}

void Partie::LabMotDblClick(int k) {
    if (!e_.Actives().PanelMots || k < 1 || k > NbLignes) return;
    // A word already being composed would be overwritten, so taking a word back from the grid is
    // refused.
    if (!e_.LabComposition.empty()) {
        ecran_.Message("Il y a déjà un mot en cours !!!");
        return;
    }
    const std::string mot = e_.LabMot[k];
    e_.LabComposition = mot;
    // Its bonus leaves with it; MettreEnGrille works the bonus out again when the word is placed.
    e_.LabMot[k].clear();
    e_.LabBonus[k] = false;
    if (!mot.empty()) Signaler(ev::MotRepris{mot, k});
}

void Partie::MAJListe() { MettreEnGrille(); }

int Partie::MettreEnGrille() {
    // Fills the first empty row and returns its number from 1, or 0 once all NbLignes rows are
    // taken.
    for (int k = 1; k <= NbLignes; ++k) {
        if (e_.LabMot[k].empty()) {
            e_.LabMot[k] = e_.LabComposition;
            e_.LabComposition.clear();
            e_.LabBonus[k] = AvecBonus(e_.LabMot[k].size());
            return k;
        }
    }
    ecran_.Message("La grille de mots est complète !");
    // If the countdown ended the turn meanwhile, the board is clear and this does nothing.
    RendreComposition();
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Validation and scoring

bool Partie::Verif_Dico() const { return Dico().ChercheMot(e_.LabComposition) != 0; }

void Partie::RendreComposition() {
    while (!e_.LabComposition.empty()) RendreDerniere();
}

void Partie::AccepterMot() {
    const unsigned long tour = tour_;
    const std::string mot = e_.LabComposition;
    // 0 means the grid was full and the letters have gone back to the board.
    const int k = MettreEnGrille();
    // A turn ended inside the message of a full grid leaves the cleared board as it is.
    if (tour != tour_) return;
    // Worked out after the word has left the board, from the letters still shown.
    e_.LabSuper = SuperBonus(e_.NbLettresRestantes());
    if (k == 0)
        Signaler(ev::MotRefuse{mot, ev::Refus::GrillePleine});
    else
        Signaler(ev::MotAccepte{mot, k, PointsMot(mot.size()), e_.LabBonus[k], e_.LabSuper});
}

void Partie::BtValidationClick() {
    if (e_.Actives().BtValidation) Valider();
}

void Partie::Valider() {
    // The cursor stays busy during the checks and is cleared at the end on every path, even when
    // the turn has ended.
    ecran_.Curseur(true);
    const unsigned long tour = tour_;
    const std::string mot = e_.LabComposition;
    const std::size_t longueur = mot.size();
    // The dictionary is searched only for words that are long enough.
    if (longueur >= LongueurMinMot && Verif_Dico()) {
        AccepterMot();
    } else if (longueur < LongueurMinMot) {
        ecran_.Message("Le mot doit comporter au moins " + std::to_string(LongueurMinMot) +
                       " lettres !");
        if (tour == tour_) Signaler(ev::MotRefuse{mot, ev::Refus::TropCourt});
    } else {
        // While paused, ticks stop counting down, so the question costs the player no time.
        e_.PauseChrono = true;
        const bool oui =
            ecran_.Question("Le mot n'est pas dans le dictionnaire !\rSouhaitez-vous l'ajouter ?");
        // Once the turn has ended (the count may still end it while paused, at zero), the rest
        // of the validation has nothing left to act on.
        if (tour == tour_) {
            if (oui) {
                // The player may add the word in the editor; the dictionary is then searched
                // again.
                ecran_.OuvrirEditeurDico();
                if (tour == tour_) {
                    if (Verif_Dico()) {
                        AccepterMot();
                    } else {
                        ecran_.Message("Vous n'avez pas ajouter le mot au dictionnaire !");
                        if (tour == tour_) Refuser(mot);
                    }
                }
            } else {
                Refuser(mot);
            }
        }
        // Unpaused on every path of this branch, even when the turn has ended.
        e_.PauseChrono = false;
    }
    ecran_.Curseur(false);
}

void Partie::Refuser(const std::string& mot) {
    // The refused word's letters go back to the board before the refusal is signalled.
    RendreComposition();
    Signaler(ev::MotRefuse{mot, ev::Refus::HorsDictionnaire});
}

// The grid's score, given how many letters were left unused.
int EtatPartie::CalculScore() const { return ScoreGrille(LabMot, NbLettresRestantes()); }

void Partie::AffScores() {
    // Cleared for each turn; only Fin sets it again.
    e_.PartieTerminee = false;
    ChangerPhase(PhaseScore());
    const int s = e_.CalculScore();
    // Computed from the grid as it stands, before Reinitialisation clears it.
    BilanTour bilan = CalculeBilan(Dico(), e_.Lettres, e_.LabMot, e_.NbLettresRestantes());
    bilan.joueur = e_.JoueurActif;
    Signaler(ev::ScoreTour{e_.JoueurActif, s, SuperBonus(e_.NbLettresRestantes())});
    ecran_.Message("Score réalisé: " + std::to_string(s));
    // The review shows once the score has been read.
    e_.Bilan = std::move(bilan);
    // Records the turn with its own draw number, since Tirage has already incremented NumTirage.
    e_.Tours.push_back(
        {e_.NumJoueurActif, e_.NumTirage - 1, e_.Bilan.lettres, e_.Bilan.motsJoues, s});
    // The turn passes from player 1 to player 2 when there is one, and back; the end of the game
    // is checked after player 2's turn, or after every turn of a player alone.
    const std::string actif = e_.JoueurActif;
    const int credite = e_.NumJoueurActif;
    bool verifierFin = true;
    // Example: with a target of 100, player 1 reaching 105 still lets player 2 play before the
    // game ends, so both players play the same number of turns.
    if (e_.NumJoueurActif == 1) {
        e_.TotalJoueur1 += s;
        if (!e_.NomJoueur2.empty()) {
            e_.NumJoueurActif = 2;
            e_.JoueurActif = e_.NomJoueur2;
            verifierFin = false;
        }
    } else {
        e_.TotalJoueur2 += s;
        e_.NumJoueurActif = 1;
        e_.JoueurActif = e_.NomJoueur1;
    }
    // A total is flagged only for the player who was credited with a non-zero score.
    Signaler(ev::Joueurs{false, false, e_.JoueurActif != actif, credite == 1 && s != 0,
                         credite == 2 && s != 0});
    Signaler(ev::BilanPret{});
    // Fin checks this again; finie only decides whether Totaux names the next player.
    const bool finie = verifierFin && PointsAtteints();
    Signaler(ev::Totaux{e_.NomJoueur1, e_.TotalJoueur1, e_.NomJoueur2, e_.TotalJoueur2,
                        finie ? std::string() : e_.JoueurActif});
    if (verifierFin) Fin();
    // Clears the board and resets the time only after the scoring has used the grid.
    Reinitialisation();
    // The controls that the computer's turn locked come back with the end of any turn.
    ChangerPhase(e_.PartieTerminee ? Phase::SansPartie : Phase::EntreDeuxTours);
}

// ---------------------------------------------------------------------------------------------
// End of game and statistics

void Partie::Fin() {
    // Nothing happens while neither total has reached the target.
    if (!PointsAtteints()) return;
    e_.PartieTerminee = true;
    // The turn-length bar comes back at once; the rest of a computer's turn stays locked until
    // the board is cleared.
    ChangerPhase(e_.PhaseEnCours() == Phase::ScoreOrdy ? Phase::FinOrdy : Phase::SansPartie);
    // 0 means a tie: no winner's name, and neither win count grows.
    const int gagnant = e_.TotalJoueur1 > e_.TotalJoueur2   ? 1
                        : e_.TotalJoueur2 > e_.TotalJoueur1 ? 2
                                                            : 0;
    Signaler(ev::FinPartie{gagnant, gagnant == 1   ? e_.NomJoueur1
                                    : gagnant == 2 ? e_.NomJoueur2
                                                   : std::string()});

    std::string texte;
    const char* phrase = "BRAVO";
    if (e_.TotalJoueur1 > e_.TotalJoueur2) {
        texte = "Bravo " + Utf8DepuisWindows1252(e_.NomJoueur1) + " ! ";
        ++e_.PartiesGagneesJ1;
    } else if (e_.TotalJoueur2 > e_.TotalJoueur1) {
        // The computer's win has its own message and its own sound.
        if (e_.NomJoueur2 == NomOrdy) {
            texte = "Je suis le meilleur ! ";
            phrase = "MEILLEUR";
        } else {
            texte = "Bravo " + Utf8DepuisWindows1252(e_.NomJoueur2) + " ! ";
        }
        ++e_.PartiesGagneesJ2;
    } else {
        texte = "Bravo à tous les deux !";
    }
    if (e_.BtSonVisible) ecran_.JouerSon(phrase, true);
    ecran_.Message(texte);
}

bool Partie::PointsAtteints() const {
    // A player who reaches PointsPartie ends the game, even by matching it exactly.
    return e_.TotalJoueur1 >= e_.PointsPartie || e_.TotalJoueur2 >= e_.PointsPartie;
}

ResultatPartie ResultatDe(const EtatPartie& e) {
    ResultatPartie r;
    // A game that was never started has no code, so a default one is reported.
    r.code = e.Code.value_or(CodePartie{});
    r.noms = {e.NomJoueur1, e.NomJoueur2};
    r.totaux = {e.TotalJoueur1, e.TotalJoueur2};
    r.tours = e.Tours;
    return r;
}

std::string TexteStatistiques(const EtatPartie& e) {
    // Games played are counted as the sum of wins, so a tie does not add to the count.
    std::string t =
        "Nombre de parties jouées: " + std::to_string(e.PartiesGagneesJ1 + e.PartiesGagneesJ2) +
        "\r\r";
    t += "Parties gagnées par " + Utf8DepuisWindows1252(e.NomJoueur1) + ": " +
         std::to_string(e.PartiesGagneesJ1) + "\r\r";
    if (!e.NomJoueur2.empty())
        t += "Parties gagnées par " + Utf8DepuisWindows1252(e.NomJoueur2) + ": " +
             std::to_string(e.PartiesGagneesJ2);
    return t;
}

void Partie::BtAjoutClick() {
    if (e_.Actives().Panel) ecran_.OuvrirEditeurDico();
}

void Partie::BtScoreClick() {
    if (e_.Actives().Panel) ecran_.Message(TexteStatistiques(e_));
}

// ---------------------------------------------------------------------------------------------
// Countdown

void Partie::TempoTimer() {
    if (!e_.Actives().Tempo) return;  // a tick already queued when the countdown stopped
    // On the first tick of a player's turn the phase moves to TourJoueurSablier; a computer turn
    // keeps its phase.
    if (!e_.TourOrdy() && e_.PhaseEnCours() == Phase::TourJoueur)
        ChangerPhase(Phase::TourJoueurSablier);
    // The image is chosen from the time before this tick's decrement.
    const int f = ImagePourTemps(e_.TempsReflexion, e_.TempsRestant);
    const std::string avant = e_.LabTempo;
    e_.LabTempo = std::to_string(e_.TempsRestant);
    // A tick at zero or below ends the turn instead of counting. With TempsRestant at 3, the ticks
    // show 3, 2 and 1, and the fourth tick scores the turn.
    if (e_.TempsRestant <= 0) {
        ChangerPhase(PhaseScore());
        Signaler(ev::Secondes{0, e_.ImageSablier, e_.TempsReflexion});
        AffScores();
        return;
    }
    e_.ImageSablier = f;
    const int montre = e_.TempsRestant;
    // While paused, each tick shows the same second again.
    if (!e_.PauseChrono) --e_.TempsRestant;
    Changement();
    Signaler(ev::Secondes{montre, f, e_.TempsReflexion});
    // Announced only when the label changed, so a paused count does not repeat the announcement.
    if (e_.LabTempo != avant && SecondesAnnoncees(montre)) Signaler(ev::TempsRestant{montre});
}

void Partie::TempoAffTimer() {
    // Sets the flag that the loop in Tirage waits for, one letter per tick.
    if (e_.Actives().TempoAff) e_.TopAffichage = true;
}

void Partie::ImaSablierDblClick() {
    if (e_.Actives().ImaSablier) ArreterDecompte();
}

void Partie::ArreterDecompte() {
    // Leaves the state a countdown reaching zero would leave, then scores at once instead of
    // waiting for a tick.
    e_.ImageSablier = 7;
    e_.TempsRestant = 0;
    e_.LabTempo = "0";
    ChangerPhase(PhaseScore());
    Signaler(ev::Secondes{0, e_.ImageSablier, e_.TempsReflexion});
    AffScores();
}

void Partie::DureeReflexionChange(int position) {
    if (!e_.Actives().DureeReflexion) return;
    // Takes effect at the next new game, when NouvellePartie copies it into TempsReflexion.
    e_.DureeReflexion = PositionArrondie(position);
    Signaler(ev::DureeChangee{e_.DureeReflexion});
}

// ---------------------------------------------------------------------------------------------
// Sound

void Partie::BtSonClick() {
    // Each button acts only in the state it shows. BtSon clears BtSonVisible, which every sound in
    // this file needs, and BtPasSon sets it again.
    if (!e_.Actives().Panel || !e_.BtSonVisible) return;
    e_.BtSonVisible = false;
    Signaler(ev::SonChange{});
}

void Partie::BtPasSonClick() {
    if (!e_.Actives().Panel || e_.BtSonVisible) return;
    e_.BtSonVisible = true;
    Signaler(ev::SonChange{});
}

void Partie::LectLettre(int i) {
    // Processes pending events before the sound, so Tirage checks after this call whether the turn
    // has ended.
    ecran_.TraiterMessages();
    ecran_.JouerSon(e_.Lettres[i], false);
}

}  // namespace lexoba
