#pragma once

// The story of a turn. A new game (BtNouvelleClick) clears the board, resets the totals, stops
// the countdown, asks the screen for the players, announces player 1 and calls Tirage. Tirage
// draws fifteen tiles, then reveals one letter per tick of the reveal timer TempoAff, waiting in
// the event loop meanwhile and speaking each letter, and finally starts the countdown Tempo.
// The human player clicks letters into the composition (LettreClick), takes them back
// (Correction) and presses Validation (BtValidationClick): a word the store holds goes into the
// grid (MAJListe); a missing one leads to the Yes/No question and perhaps the dictionary editor,
// with the countdown paused. Each tick of Tempo (TempoTimer) shows the seconds and the hourglass
// frame; at zero, or at a double-click on the hourglass, AffScores scores the grid, shows the
// score, publishes the turn's review (Bilan) once that box is closed, credits the active player,
// passes the turn, runs the end-of-game check Fin and clears the board. "Au Suivant..."
// (BtSuivantClick) draws again and, when "ORDY" is to play, runs its whole move (OrdyJoue), which
// leaves each word in view a moment before validating it. Keys act through the table of
// game/Clavier.h, as the matching clicks would. Whatever happens (a letter revealed or taken, a
// word accepted or refused, the seconds running low, a score) is told to the screen as a typed
// event of game/Evenements.h once the state shows it. The screen is asked for something (a message,
// the question, a dialog, pending events) in the middle of these steps; timer ticks run inside
// those calls, so after each one the code checks that its turn is still the turn in progress before
// it goes on.

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "dictionary/Dictionnaire.h"
#include "game/Bilan.h"
#include "game/CodePartie.h"
#include "game/Ecran.h"
#include "game/GardeDico.h"
#include "game/Hasard.h"
#include "game/Phase.h"
#include "game/Regles.h"
#include "game/Resultat.h"

namespace lexoba {

// The 76 tiles of the bag, tile t (1..76) at index t - 1.
inline constexpr std::string_view SacLettres =
    "WETBEPRMECLVEHSDEFNGETZARALLISINIOOUUYETBETPERXMERCELVELHASDASFANGINJIKOQOUA";

inline constexpr const char* NomOrdy = "ORDY";

// Fifteen distinct tiles drawn from the bag, their letters at 1..15 (index 0 unused): each tile
// is drawn again while it repeats an earlier one. The game's draw and the review tool share it.
std::array<std::string, NbLettres + 1> TirerLettres(Hasard& hasard);

// Everything the window shows, and the rest of the game's state. Names are Windows-1252 bytes,
// like words; tables are indexed from 1.
struct EtatPartie {
    // Players and scores.
    std::string NomJoueur1 = "Joueur 1";
    std::string NomJoueur2 = "Joueur 2";
    int TotalJoueur1 = 0;
    int TotalJoueur2 = 0;
    int NumJoueurActif = 1;
    std::string JoueurActif = "Joueur 1";
    int PointsPartie = PointsDefaut;
    bool PartieTerminee = false;
    int PartiesGagneesJ1 = 0;
    int PartiesGagneesJ2 = 0;

    // Level.
    std::uint8_t Niveau = 1;
    int LimiteLongueur = 7;
    std::string LabNiveau = "Niveau Facile";

    // The board.
    std::array<std::string, NbLettres + 1> Lettres;   // captions of Lettre1..Lettre15
    std::array<bool, NbLettres + 1> LettreVisible{};  // a visible letter lies on the board
    std::array<bool, NbLettres + 1> LettresLibres{};  // not yet used by the computer this turn
    std::string LabComposition;
    std::array<std::string, NbLignes + 1> LabMot;  // grid lines 1..5
    std::array<bool, NbLignes + 1> LabBonus{};     // "BONUS" over lines 1..5
    bool LabSuper = false;                         // "SUPER BONUS"

    // Countdown.
    int DureeReflexion = DureeMin;  // position of the track bar
    int TempsReflexion = DureeMin;
    int TempsRestant = DureeMin;
    bool PauseChrono = false;
    bool TopAffichage = false;
    std::string LabTempo = "0";
    int ImageSablier = ImageDepart;  // frame 0..7, or the start-up picture
    static constexpr int ImageDepart = -1;

    // The review of the last turn, shown until the next turn's replaces it; a new game clears it.
    BilanTour Bilan;

    // The game's code: its draws and settings; none before the first game. A game started from a
    // code plays by its settings (CodeImpose); any other gets a fresh seed with the settings
    // chosen.
    std::optional<CodePartie> Code;
    bool CodeImpose = false;
    int NumTirage = 0;            // draws started in this game
    std::vector<TourJoue> Tours;  // the game's scored turns, for its result

    // Sound: on exactly while BtSon is shown (BtPasSon otherwise).
    bool BtSonVisible = true;

    EtatPartie() { Lettres.fill("A"); }

    // The computer plays the turns of player 2 when player 2 is named "ORDY".
    bool TourOrdy() const { return NumJoueurActif == 2 && NomJoueur2 == NomOrdy; }
    // Letters still shown on the board.
    int NbLettresRestantes() const;
    // The grid's score as it stands, with the SUPER BONUS when every letter is used.
    int CalculScore() const;
    // The moment of the game, changed only by Partie (with its event), and what it enables.
    Phase PhaseEnCours() const { return phase_; }
    const Commandes& Actives() const { return CommandesDe(phase_); }

    bool operator==(const EtatPartie&) const = default;

private:
    friend class Partie;
    Phase phase_ = Phase::SansPartie;
};

// The game's result so far, for "Copier le résultat"; its totals are the players' totals.
ResultatPartie ResultatDe(const EtatPartie& e);

// The statistics box's text: games played and won by each player.
std::string TexteStatistiques(const EtatPartie& e);

class Partie {
public:
    Partie(Ecran& ecran, Hasard& hasard, std::filesystem::path fichierDico = "DICO.TXT");

    const EtatPartie& Etat() const { return e_; }
    // Tests only: sets up a position that play cannot reach (a sixth word for a full grid).
    EtatPartie& EtatPourTests() { return e_; }
    // The word store, with its file and its saves.
    Dictionnaire& Dico() { return garde_.Dico(); }
    const Dictionnaire& Dico() const { return garde_.Dico(); }
    GardeDico& Garde() { return garde_; }

    // Start-up once the window is first active: loads the dictionary, sets the level Facile,
    // clears the pause and greets. False when the program must end (the file cannot be read).
    bool Demarrage();
    // The save of the quit sequence (EnregistrerPourQuitter) and, unless the player went back to
    // the game, the farewell.
    Sortie Quitter();

    // Turn flow.
    void BtNouvelleClick();
    // A new game played by a code: its draws, its turn length (shown on the track bar) and its
    // points, which the players dialog shows as fixed. As a new game, only when the toolbar is.
    void JouerCode(const CodePartie& code);
    void Reinitialisation();
    void BtSuivantClick();
    void BtFacileClick();
    void BtNormalClick();
    void BtDifficileClick();

    // Draw.
    void Tirage();

    // Composition and grid.
    void LettreClick(int i);
    // A letter typed in the player's turn that the board does not show: told, nothing changes.
    void LettreAbsente(char lettre);
    void LabCompositionDblClick();
    void Correction();
    void LabMotDblClick(int k);

    // Validation and scoring.
    void BtValidationClick();

    // The dictionary editor's tool button; the countdown goes on while the editor is open.
    void BtAjoutClick();

    // End of game and statistics.
    void Fin();
    void BtScoreClick();

    // Countdown.
    void TempoTimer();
    void TempoAffTimer();
    void ImaSablierDblClick();
    void DureeReflexionChange(int position);

    // Sound switch.
    void BtSonClick();
    void BtPasSonClick();

    // The computer player's whole turn.
    void OrdyJoue();

    // Increases whenever a turn ends or a new game drops it: a nested loop that finds another
    // value on its return knows its turn is over.
    unsigned long Tour() const { return tour_; }

    // How often the computer's search lets pending events run: every `bloc` entries, once
    // `delai` has passed since the last time. Tests set (1, 0) to process events at every
    // entry, as a slow machine would.
    void ReglerCadenceOrdy(int bloc, std::chrono::microseconds delai) {
        blocOrdy_ = bloc;
        delaiOrdy_ = delai;
    }

private:
    void NouvellePartie(const std::optional<CodePartie>& code);
    void Suivant();
    void MAJListe();
    bool Verif_Dico() const;
    void AffScores();
    // Plays the recording of letter i, under the hourglass cursor.
    void LectLettre(int i);
    void Changement() { ecran_.EtatChange(); }
    // Enters phase p: the window shows it, then the change is told (once, when p is new).
    void ChangerPhase(Phase p);
    // The phase of a turn being scored: the computer's keeps its controls locked.
    Phase PhaseScore() const;
    // BtValidationClick's steps; the computer validates through it while the button is disabled.
    void Valider();
    void Signaler(const Evenement& ev) { ecran_.Signaler(ev); }
    void RendreComposition();
    // Takes the last letter of the composition back to the board, untold; its position, or 0.
    int RendreDerniere();
    // MAJListe: the line the word went to, or 0 when the grid was full.
    int MettreEnGrille();
    void AccepterMot();
    // A word missing from the dictionary: its letters go back to the board.
    void Refuser(const std::string& mot);
    // A total has reached the points of the game.
    bool PointsAtteints() const;
    void ChangeNiveau(const NiveauJeu& n);
    // Ends the turn at once: the hourglass runs out and the grid is scored.
    void ArreterDecompte();

    Ecran& ecran_;
    Hasard& hasard_;
    GardeDico garde_;
    EtatPartie e_;
    unsigned long tour_ = 0;
    int blocOrdy_ = 1024;
    std::chrono::microseconds delaiOrdy_{5000};
};

}  // namespace lexoba
