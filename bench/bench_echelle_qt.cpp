// A change of the main window's scale, against the same window laid out again at scale 1, in one
// run (offscreen platform). The window is started with the default dictionary and one turn is
// played, so that the review shows too; then, at each iteration, it is resized between
// 1920 x 1080 and 1792 x 1008 and painted whole (QWidget::repaint):
//  - Reechelle: the scale follows the window, 15/8 then 14/8: every control's place, font, frame
//    and picture changes, the names are fitted again, the review is laid out again;
//  - EchelleUn (the baseline): the scale stays 1 (as Ctrl+0 leaves it): the toolbar, the status
//    bar and the review are placed again, and the same whole window is painted.
// The figure that matters is Reechelle's time (one frame at 60 Hz is 16.7 ms) and its ratio to
// EchelleUn; nothing is asserted.
//
//   QT_QPA_PLATFORM=offscreen bench_echelle_qt --benchmark_repetitions=5
//     --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
//   (one command line)

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "game/Hasard.h"
#include "ui/apparence/Apparence.h"
#include "ui/fenetre/TPrincipale.h"

namespace {

// The window with its modal windows answered at once: names given, messages skipped.
class FenetreBanc : public lexoba::ui::TPrincipale {
public:
    using TPrincipale::TPrincipale;
    void Message(const std::string&) override {}
    lexoba::ChoixJoueurs SaisirNoms(const std::optional<lexoba::CodePartie>&) override {
        lexoba::ChoixJoueurs c;
        c.ok = true;
        c.nom1 = "CLAIRE";
        c.nom2 = "PAUL";
        c.points = 50;
        return c;
    }
    void JouerSon(const std::string&, bool) override {}

protected:
    void Terminer(int code) override {
        std::fprintf(stderr, "la fenêtre a demandé la fin du programme (%d)\n", code);
        std::exit(2);
    }
};

bool AttendreQue(const std::function<bool()>& condition) {
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > 20000) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

lexoba::HasardGraine hasard(1998);
std::unique_ptr<FenetreBanc> f;  // closed before the application ends

// One window for the whole run, started and with one turn played.
FenetreBanc& Fenetre() {
    if (f) return *f;
    f = std::make_unique<FenetreBanc>(LEXOBA_DATA_DIR "/DICO.TXT", &hasard);
    f->ReglerIntervalles(10, 1);
    f->resize(1920, 1080);
    f->show();
    if (!AttendreQue([] { return f->Jeu().Dico().NbMotsDico() > 0; })) std::exit(3);
    f->Jeu().BtNouvelleClick();  // returns after the draw
    if (!AttendreQue([] { return f->Jeu().Etat().Actives().ImaSablier; })) std::exit(4);
    f->Jeu().ImaSablierDblClick();
    if (!f->Jeu().Etat().Bilan.present) std::exit(5);
    QCoreApplication::processEvents();
    return *f;
}

void Redimensionner(benchmark::State& etat, bool ajustee) {
    FenetreBanc& f = Fenetre();
    if (ajustee)
        f.AjusterALaFenetre();
    else
        f.FixerEchelle(1);
    const QSize tailles[] = {{1920, 1080}, {1792, 1008}};
    f.resize(tailles[0]);
    QCoreApplication::processEvents();
    int n = 0;
    for (auto _ : etat) {
        f.resize(tailles[++n % 2]);
        f.repaint();
        QCoreApplication::processEvents();
    }
    etat.counters["k"] = f.K();
}

void Reechelle(benchmark::State& etat) { Redimensionner(etat, true); }
void EchelleUn(benchmark::State& etat) { Redimensionner(etat, false); }

BENCHMARK(Reechelle)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EchelleUn)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    lexoba::ui::PreparerApplication();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    f.reset();
    return 0;
}
