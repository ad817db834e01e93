// The computer player's search: the fast walk of computer/Recherche.h (one AND on a packed key
// per entry, letter counts for the few survivors) against the rule written plainly
// (tests/core/ReferenceOrdy.h), on the default dictionary and on a full store of 90000 words,
// for one pass and for a whole move, at each level, on a fixed set of seeded draws.
//
// Beside them, the review of a turn (game/Bilan.h: the longest words of the fifteen letters and
// the move at level Difficile), which runs once at the end of every turn, to be read as a ratio
// to one move in the same run.
//
//   bench_ordy --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//
// Counters: mots_differents (draws of the set on which the fast move and the reference do not
// play the same words on the same positions; must be 0), octets_passe (bytes read by one pass,
// estimated), entrees (entries of the store).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "computer/Recherche.h"
#include "dictionary/FichierDico.h"
#include "game/Bilan.h"
#include "tests/core/ReferenceOrdy.h"

using namespace lexoba;
using namespace lexoba::essai;

namespace {

constexpr int NbTirages = 64;

const Dictionnaire& DicoParDefaut() {
    static const Dictionnaire* d = [] {
        auto* dico = new Dictionnaire;
        FichierDico f(std::string(LEXOBA_DATA_DIR) + "/DICO.TXT");
        if (f.Lire(*dico) != FichierDico::Lecture::Ok || dico->FinDesMots() == 0) {
            std::fprintf(stderr, "DICO.TXT illisible\n");
            std::exit(1);
        }
        return dico;
    }();
    return *d;
}

// The default words, then pseudo-words up to the capacity: letters drawn like tiles of the bag,
// 3 to 12 of them, levels 1 to 3.
const Dictionnaire& DicoPlein() {
    static const Dictionnaire* d = [] {
        auto* dico = new Dictionnaire;
        const Dictionnaire& base = DicoParDefaut();
        for (int i = 1; i <= base.FinDesMots(); ++i)
            dico->AjoutMot(base.MotsDico(i), base.NiveauxDico(i));
        std::mt19937 gen(90000);
        std::uniform_int_distribution<int> tuile(0, static_cast<int>(SacLettres.size()) - 1);
        std::uniform_int_distribution<int> longueur(3, 12), niveau(1, 3);
        while (dico->NbMotsDico() < MaxMotsDico) {
            std::string m;
            for (int l = longueur(gen); l > 0; --l) m += SacLettres[tuile(gen)];
            dico->AjoutMot(m, static_cast<std::uint8_t>(niveau(gen)));
        }
        return dico;
    }();
    return *d;
}

const Dictionnaire& Dico(int n) { return n == 0 ? DicoParDefaut() : DicoPlein(); }

const std::vector<PlateauOrdy>& Tirages() {
    static const std::vector<PlateauOrdy> t = [] {
        std::mt19937 gen(1998);
        std::vector<PlateauOrdy> v;
        for (int i = 0; i < NbTirages; ++i) v.push_back(TirageAleatoire(gen));
        return v;
    }();
    return t;
}

int MotsDifferents(const Dictionnaire& dico, const NiveauJeu& niv) {
    int d = 0;
    for (const auto& p : Tirages())
        d += MemesCoups(CoupsOrdyReference(dico, p, niv.niveau, niv.limite),
                        CoupsOrdyRapides(dico, p, niv.niveau, niv.limite))
                 ? 0
                 : 1;
    return d;
}

// Bytes one first pass reads, averaged over the draws. Fast: the 8-byte key of every entry, and
// the 26 letter counts of the entries whose key passes the first mask (an upper bound: the mask
// only grows during the pass). Reference: each entry's string object (and its letters when they
// do not fit inside it) and its level byte.
double OctetsRapide(const Dictionnaire& dico, const NiveauJeu& niv) {
    double total = 0;
    for (const auto& p : Tirages()) {
        CleMot libres = 0;
        for (int k = 1; k <= 15; ++k) libres |= CleMot{1} << (p.lettres[k] - 'A');
        CleMot masque = ((CleMot{1} << 26) - 1) & ~libres;
        masque |= CleMot{1} << BitAutreOctet;
        for (int l = 0; l < 16; ++l)
            if (l < 3 || l > std::min(15, niv.limite - 1))
                masque |= CleMot{1} << (BitLongueur0 + l);
        masque |= CleMot{1} << BitLongueurMax;
        for (int v = 0; v <= 9; ++v)
            if (v > niv.niveau) masque |= CleMot{1} << (BitNiveau0 + v);
        masque |= CleMot{1} << BitNiveauAutre;
        long survivants = 0;
        for (int i = 1; i <= dico.FinDesMots(); ++i) survivants += (dico.Cle(i) & masque) == 0;
        total += 8.0 * dico.FinDesMots() + 26.0 * static_cast<double>(survivants);
    }
    return total / NbTirages;
}

double OctetsReference(const Dictionnaire& dico) {
    double total = 0;
    for (int i = 1; i <= dico.FinDesMots(); ++i) {
        const auto l = dico.MotsDico(i).size();
        total += sizeof(std::string) + 1 + (l > 15 ? static_cast<double>(l) : 0.0);
    }
    return total;
}

// Counters are computed once per store, level and side; the benchmark runs many times.
void Compteurs(benchmark::State& state, bool rapide) {
    const int d = static_cast<int>(state.range(0)), n = static_cast<int>(state.range(1));
    const Dictionnaire& dico = Dico(d);
    const NiveauJeu& niv = NiveauxJeu[n];
    static std::map<std::tuple<int, int, bool>, std::pair<double, int>> deja;
    auto it = deja.find({d, n, rapide});
    if (it == deja.end())
        it = deja.emplace(std::tuple{d, n, rapide},
                          std::pair{rapide ? OctetsRapide(dico, niv) : OctetsReference(dico),
                                    MotsDifferents(dico, niv)})
                 .first;
    state.counters["entrees"] = dico.FinDesMots();
    state.counters["octets_passe"] = it->second.first;
    state.counters["mots_differents"] = it->second.second;
    state.SetLabel(std::string(state.range(0) == 0 ? "defaut " : "plein ") + niv.nom);
}

int NombreLibres(const PlateauOrdy& p) {
    int n = 0;
    for (int k = 1; k <= 15; ++k) n += p.libres[k] ? 1 : 0;
    return n;
}

void BM_PasseRapide(benchmark::State& state) {
    const Dictionnaire& dico = Dico(static_cast<int>(state.range(0)));
    const NiveauJeu& niv = NiveauxJeu[state.range(1)];
    HorlogeMuette horloge;
    std::size_t t = 0;
    for (auto _ : state) {
        const PlateauOrdy& p = Tirages()[t++ % NbTirages];
        benchmark::DoNotOptimize(
            ChercheCoupOrdy(dico, p, NombreLibres(p), niv.niveau, niv.limite, horloge));
    }
    Compteurs(state, true);
}

void BM_PasseReference(benchmark::State& state) {
    const Dictionnaire& dico = Dico(static_cast<int>(state.range(0)));
    const NiveauJeu& niv = NiveauxJeu[state.range(1)];
    std::size_t t = 0;
    for (auto _ : state) {
        const PlateauOrdy& p = Tirages()[t++ % NbTirages];
        benchmark::DoNotOptimize(
            PasseOrdyReference(dico, p, NombreLibres(p), niv.niveau, niv.limite));
    }
    Compteurs(state, false);
}

void BM_CoupRapide(benchmark::State& state) {
    const Dictionnaire& dico = Dico(static_cast<int>(state.range(0)));
    const NiveauJeu& niv = NiveauxJeu[state.range(1)];
    std::size_t t = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            CoupsOrdyRapides(dico, Tirages()[t++ % NbTirages], niv.niveau, niv.limite));
    Compteurs(state, true);
}

// Every pass walking the whole store, without the first pass's list.
void BM_CoupRapideSansMemoire(benchmark::State& state) {
    const Dictionnaire& dico = Dico(static_cast<int>(state.range(0)));
    const NiveauJeu& niv = NiveauxJeu[state.range(1)];
    std::size_t t = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(CoupsOrdyRapides(dico, Tirages()[t++ % NbTirages], niv.niveau,
                                                  niv.limite, /*avecMemoire=*/false));
    Compteurs(state, true);
}

void BM_CoupReference(benchmark::State& state) {
    const Dictionnaire& dico = Dico(static_cast<int>(state.range(0)));
    const NiveauJeu& niv = NiveauxJeu[state.range(1)];
    std::size_t t = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            CoupsOrdyReference(dico, Tirages()[t++ % NbTirages], niv.niveau, niv.limite));
    Compteurs(state, false);
}

// The whole review of a turn with an empty grid, on the board of a draw.
void BM_Bilan(benchmark::State& state) {
    const Dictionnaire& dico = Dico(static_cast<int>(state.range(0)));
    std::vector<std::array<std::string, 16>> lettres;
    for (const auto& p : Tirages()) {
        std::array<std::string, 16> l;
        for (int k = 1; k <= 15; ++k) l[k] = std::string(1, p.lettres[k]);
        lettres.push_back(l);
    }
    const std::array<std::string, 6> grille;
    std::size_t t = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculeBilan(dico, lettres[t++ % NbTirages], grille, 15));
    state.counters["entrees"] = dico.FinDesMots();
    state.SetLabel(state.range(0) == 0 ? "defaut" : "plein");
}

// Its first half alone: the longest words, levels 0 to 3.
void BM_PlusLongs(benchmark::State& state) {
    const Dictionnaire& dico = Dico(static_cast<int>(state.range(0)));
    std::size_t t = 0;
    for (auto _ : state) benchmark::DoNotOptimize(PlusLongsMots(dico, Tirages()[t++ % NbTirages]));
    state.SetLabel(state.range(0) == 0 ? "defaut" : "plein");
}

double Minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Maximum(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

void Reglages(benchmark::internal::Benchmark* b) {
    b->ArgNames({"dico", "niveau"});
    for (int d = 0; d <= 1; ++d)
        for (int n = 0; n <= 2; ++n) b->Args({d, n});
    b->Unit(benchmark::kMicrosecond);
    b->ComputeStatistics("min", Minimum);
    b->ComputeStatistics("max", Maximum);
}

void ReglagesBilan(benchmark::internal::Benchmark* b) {
    b->ArgNames({"dico"});
    b->Arg(0)->Arg(1);
    b->Unit(benchmark::kMicrosecond);
    b->ComputeStatistics("min", Minimum);
    b->ComputeStatistics("max", Maximum);
}

}  // namespace

BENCHMARK(BM_PasseRapide)->Apply(Reglages);
BENCHMARK(BM_PasseReference)->Apply(Reglages);
BENCHMARK(BM_CoupRapide)->Apply(Reglages);
BENCHMARK(BM_CoupRapideSansMemoire)->Apply(Reglages);
BENCHMARK(BM_CoupReference)->Apply(Reglages);
BENCHMARK(BM_Bilan)->Apply(ReglagesBilan);
BENCHMARK(BM_PlusLongs)->Apply(ReglagesBilan);

BENCHMARK_MAIN();
