// The computer player's move: passes of the search, each showing its word for a moment and then
// playing it through the same validation as a human, until no word fits or the countdown runs
// out.

#include <chrono>

#include "computer/Recherche.h"
#include "game/Partie.h"

namespace lexoba {

namespace {

// The search's view of the countdown: time is up when TempsRestant reaches 0 or the turn is no
// longer the one the move started in. Pending events run at most once per `delai`.
class HorlogePartie : public HorlogeOrdy {
public:
    HorlogePartie(const EtatPartie& e, const Partie& partie, Ecran& ecran, int blocEntrees,
                  std::chrono::microseconds delai)
        : e_(e), partie_(partie), ecran_(ecran), tour_(partie.Tour()), delai_(delai) {
        bloc = blocEntrees;
        dernier_ = std::chrono::steady_clock::now();
    }
    bool TempsEcoule() override { return e_.TempsRestant <= 0 || partie_.Tour() != tour_; }
    void Pulsation() override {
        const auto maintenant = std::chrono::steady_clock::now();
        if (maintenant - dernier_ < delai_) return;
        ecran_.TraiterMessages();
        dernier_ = std::chrono::steady_clock::now();
    }

private:
    const EtatPartie& e_;
    const Partie& partie_;
    Ecran& ecran_;
    unsigned long tour_;
    std::chrono::microseconds delai_;
    std::chrono::steady_clock::time_point dernier_;
};

}  // namespace

void Partie::OrdyJoue() {
    const unsigned long tour = tour_;
    ecran_.Curseur(true);
    ChangerPhase(Phase::TourOrdy);

    HorlogePartie horloge(e_, *this, ecran_, blocOrdy_, delaiOrdy_);
    MemoireCoup memoire;  // the first pass's formable words, walked by the later passes
    bool motTrouve = true;
    while (e_.TempsRestant > 0 && motTrouve && tour == tour_) {
        motTrouve = false;
        const int n = e_.NbLettresRestantes();
        const PlateauOrdy plateau = PlateauPourRecherche(e_.Lettres, e_.LettresLibres);
        const CoupOrdy coup =
            ChercheCoupOrdy(Dico(), plateau, n, e_.Niveau, e_.LimiteLongueur, horloge, &memoire);
        if (tour != tour_) break;
        motTrouve = !coup.mot.empty();
        if (motTrouve && e_.TempsRestant > 0) {
            e_.LabComposition = coup.mot;
            for (int k = 1; k <= NbLettres; ++k) {
                if (!coup.positions[k]) continue;
                e_.LettresLibres[k] = false;
                e_.LettreVisible[k] = false;
            }
            Signaler(ev::MotOrdy{coup.mot});
            // The word stays in view before it goes into the grid, so that the player can follow
            // the move. The countdown runs meanwhile; the pause ends when it reaches 0, so that
            // the tick that ends the turn still comes after the move.
            ecran_.MontrerMotOrdy([this, tour] { return e_.TempsRestant <= 0 || tour != tour_; });
            if (tour != tour_) break;
            Valider();
            ecran_.Curseur(true);
        }
    }

    if (tour == tour_ && e_.TempsRestant > 1) ArreterDecompte();
    // With a second or less left the countdown ends the turn at its next ticks; until then the
    // controls stay locked as during the search, or the player could take the computer's letters
    // and words. AffScores unlocks them.
    ecran_.Curseur(false);
    Changement();
}

}  // namespace lexoba
