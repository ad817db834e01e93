// The computer player's whole move (Partie::OrdyJoue) with its event processing inside a real Qt
// event loop on the offscreen platform: a shown window whose label follows the countdown, and
// the 1000 ms countdown timer. Pending events processed at every entry of the store (as the
// original program did) against the chosen cadence (every 1024 entries, and only once 5 ms have
// passed), on the default dictionary, the same seeded draws for both.
//
//   QT_QPA_PLATFORM=offscreen bench_ordy_qt --benchmark_repetitions=5
//       --benchmark_enable_random_interleaving=true   (one command line)

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "game/Partie.h"

using namespace lexoba;
using namespace std::chrono_literals;

namespace {

// A screen that answers at once: no modal box, the reveal without waiting for its timer; only
// the processing of events is real.
class EcranQt : public Ecran {
public:
    Partie* partie = nullptr;
    QLabel* etiquette = nullptr;
    long traitements = 0;

    void Message(const std::string&) override {}
    bool Question(const std::string&) override { return false; }
    ChoixEchecEnregistrement EchecEnregistrement(const std::string&) override {
        return ChoixEchecEnregistrement::ContinuerAJouer;
    }
    bool ReessayerEnregistrement(const std::string&) override { return false; }
    void OuvrirEditeurDico() override {}
    ChoixJoueurs SaisirNoms(const std::optional<CodePartie>&) override {
        return {true, "ALICE", "", 100, false};
    }
    void JouerSon(const std::string&, bool) override {}
    void TraiterMessages() override {
        ++traitements;
        QCoreApplication::processEvents();
    }
    void AttendreMessages() override {
        if (partie->Etat().Actives().TempoAff) partie->TempoAffTimer();
    }
    void MontrerMotOrdy(const std::function<bool()>&) override {}
    void Curseur(bool) override {}
    void EtatChange() override {
        if (etiquette) etiquette->setText(QString::fromStdString(partie->Etat().LabTempo));
    }
    void Signaler(const Evenement&) override {}
};

void BM_CoupOrdyQt(benchmark::State& state) {
    const bool chaqueEntree = state.range(0) == 0;
    const int niveau = static_cast<int>(state.range(1));
    EcranQt ecran;
    HasardGraine hasard(2024);
    Partie partie(ecran, hasard, std::string(LEXOBA_DATA_DIR) + "/DICO.TXT");
    ecran.partie = &partie;
    QLabel fenetre("0");
    fenetre.resize(200, 80);
    fenetre.show();
    ecran.etiquette = &fenetre;
    QTimer tempo;
    tempo.setInterval(1000);
    QObject::connect(&tempo, &QTimer::timeout, [&] { partie.TempoTimer(); });
    tempo.start();
    if (!partie.Demarrage()) {
        state.SkipWithError("DICO.TXT illisible");
        return;
    }
    partie.BtSonClick();
    if (niveau == 2) partie.BtNormalClick();
    if (niveau == 3) partie.BtDifficileClick();
    if (chaqueEntree)
        partie.ReglerCadenceOrdy(1, 0us);
    else
        partie.ReglerCadenceOrdy(1024, 5000us);

    long traitements = 0, coups = 0, mots = 0;
    for (auto _ : state) {
        state.PauseTiming();
        partie.BtNouvelleClick();  // a fresh board; ALICE plays alone, the move plays for her
        const long avant = ecran.traitements;
        state.ResumeTiming();
        partie.OrdyJoue();
        state.PauseTiming();
        traitements += ecran.traitements - avant;
        mots += partie.Etat().TotalJoueur1 > 0;
        ++coups;
        state.ResumeTiming();
    }
    state.counters["traitements_par_coup"] = static_cast<double>(traitements) / coups;
    state.counters["coups_avec_points"] = static_cast<double>(mots) / coups;
    state.SetLabel(chaqueEntree ? "a chaque entree" : "1024 entrees, 5 ms");
}

}  // namespace

BENCHMARK(BM_CoupOrdyQt)
    ->ArgNames({"cadence", "niveau"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 3})
    ->Args({1, 3})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
