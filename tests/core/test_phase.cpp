#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "game/Partie.h"
#include "tests/support/JeuEssai.h"

using namespace lexoba;
using namespace std::chrono_literals;
using lexoba::essai::JeuEssai;

namespace {

// Every action of the game a control or a timer leads to, with the command that enables it.
struct Action {
    const char* nom;
    bool Commandes::*commande;
    std::function<void(Partie&)> agir;
};
const Action Actions[] = {
    {"LettreClick", &Commandes::PanelTirage,
     [](Partie& p) {
         for (int i = 1; i <= 15; ++i) p.LettreClick(i);
     }},
    {"LabCompositionDblClick", &Commandes::PanelMot, [](Partie& p) { p.LabCompositionDblClick(); }},
    {"LabMotDblClick", &Commandes::PanelMots,
     [](Partie& p) {
         for (int k = 1; k <= 5; ++k) p.LabMotDblClick(k);
     }},
    {"BtValidationClick", &Commandes::BtValidation, [](Partie& p) { p.BtValidationClick(); }},
    {"BtSuivantClick", &Commandes::BtSuivant, [](Partie& p) { p.BtSuivantClick(); }},
    {"ImaSablierDblClick", &Commandes::ImaSablier, [](Partie& p) { p.ImaSablierDblClick(); }},
    {"BtNouvelleClick", &Commandes::Panel, [](Partie& p) { p.BtNouvelleClick(); }},
    {"BtDifficileClick", &Commandes::Panel, [](Partie& p) { p.BtDifficileClick(); }},
    {"BtAjoutClick", &Commandes::Panel, [](Partie& p) { p.BtAjoutClick(); }},
    {"BtScoreClick", &Commandes::Panel, [](Partie& p) { p.BtScoreClick(); }},
    {"BtSonClick", &Commandes::Panel, [](Partie& p) { p.BtSonClick(); }},
    {"DureeReflexionChange", &Commandes::DureeReflexion,
     [](Partie& p) { p.DureeReflexionChange(170); }},
    {"TempoTimer", &Commandes::Tempo, [](Partie& p) { p.TempoTimer(); }},
    {"TempoAffTimer", &Commandes::TempoAff, [](Partie& p) { p.TempoAffTimer(); }},
};

}  // namespace

// A game of ALICE against ORDY goes through every phase; in each, every action that the phase
// does not enable is tried, and must leave the game, the screen and the turn as they were.
TEST(Phase, UneActionHorsDeSaPhaseNeChangeRien) {
    JeuEssai j("EAUSRNIOLTBCDPE");
    // Named one by one: the browser build's clang 14 cannot capture structured bindings.
    auto& ecran = j.ecran;
    auto& partie = j.partie;
    j.AjouterMots({"SALE"});
    ecran.choix = {true, "ALICE", "ORDY", 20, false};
    partie.ReglerCadenceOrdy(1, 0us);

    std::set<Phase> essayees;
    bool dedans = false;
    std::function<void()> essayer = [&] {
        if (dedans || essayees.count(j.e().PhaseEnCours())) return;
        dedans = true;
        const Phase phase = j.e().PhaseEnCours();
        essayees.insert(phase);
        for (const Action& a : Actions) {
            if (CommandesDe(phase).*a.commande) continue;
            const EtatPartie avant = j.e();
            const auto journal = ecran.journal.size();
            const auto evenements = ecran.evenements.size();
            const auto tour = partie.Tour();
            a.agir(partie);
            EXPECT_TRUE(j.e() == avant) << a.nom << " en phase " << static_cast<int>(phase);
            EXPECT_EQ(ecran.journal.size(), journal)
                << a.nom << " phase " << static_cast<int>(phase);
            EXPECT_EQ(ecran.evenements.size(), evenements)
                << a.nom << " phase " << static_cast<int>(phase);
            EXPECT_EQ(partie.Tour(), tour) << a.nom << " phase " << static_cast<int>(phase);
        }
        dedans = false;
    };
    // The draw lets events run at each letter's sound, ORDY at each step of its search; the
    // messages come in the new game, the scores and the end.
    ecran.pendantTraitement = essayer;
    ecran.pendantMotOrdy = essayer;
    std::function<void()> aChaqueMessage = [&] {
        essayer();
        ecran.pendantMessage = aChaqueMessage;
    };
    ecran.pendantMessage = aChaqueMessage;

    essayer();  // no game yet
    partie.BtNouvelleClick();
    essayer();  // ALICE's turn, before the first tick
    partie.TempoTimer();
    j.Compose("SA");
    essayer();  // the hourglass is running, a word in progress
    partie.LabCompositionDblClick();
    partie.LabCompositionDblClick();
    j.Joue("SALE");
    partie.ImaSablierDblClick();
    essayer();  // between turns
    // ORDY's SALE ends the game in its favour.
    partie.EtatPourTests().TotalJoueur2 = 19;
    partie.BtSuivantClick();
    EXPECT_TRUE(j.e().PartieTerminee);
    EXPECT_EQ(ecran.Messages().back(), "Je suis le meilleur ! ");
    EXPECT_EQ(j.e().PhaseEnCours(), Phase::SansPartie);
    EXPECT_EQ(essayees.size(), NbPhases);
}
