// The merge of a new default dictionary with the player's changes, on the shipped default of
// 88 000 words: the game's merge against a plain std::map version giving the same bytes and
// against the former launcher's awk program, and the whole preparation of the player's folder
// (three files read, two written and flushed). Ends with the ratios and the 100 ms target.
//
// Usage: bench_fusion [--benchmark_repetitions=5 ...]

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/FusionDico.h"

using namespace lexoba;
namespace fs = std::filesystem;

namespace {

std::string Octets(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void Poser(const fs::path& p, const std::string& octets) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << octets;
}

// The simple way: std::getline over string streams, std::map and std::set of copied words.
// Gives the same bytes as FusionnerDicos on readable files.
std::string FusionNaive(const std::string& origine, const std::string& joueur,
                        const std::string& defaut) {
    struct L {
        std::string mot, ligne;
        char niveau;
    };
    const auto lire = [](const std::string& octets) {
        std::vector<L> v;
        std::istringstream in(octets);
        std::string ligne;
        while (std::getline(in, ligne)) {
            const std::size_t n = ligne.size();
            v.push_back({ligne.substr(0, n - 3), ligne, ligne[n - 2]});
        }
        return v;
    };
    const std::vector<L> o = lire(origine), j = lire(joueur), d = lire(defaut);
    std::map<std::string, char> no, nd;
    for (const L& l : o) no[l.mot] = l.niveau;
    for (const L& l : d) nd[l.mot] = l.niveau;
    std::set<std::string> mots, remplaces;
    std::vector<std::string> ajouts, gardes;
    for (const L& l : j) {
        mots.insert(l.mot);
        const bool dansO = no.count(l.mot) && no[l.mot] == l.niveau;
        const bool dansD = nd.count(l.mot) && nd[l.mot] == l.niveau;
        if (!dansO && !dansD) {
            ajouts.push_back(l.ligne);
            remplaces.insert(l.mot);
        }
    }
    for (const L& l : d)
        if (!(no.count(l.mot) && !mots.count(l.mot)) && !remplaces.count(l.mot))
            gardes.push_back(l.ligne);
    const std::size_t place = ajouts.size() >= MaxMotsDico ? 0 : MaxMotsDico - ajouts.size();
    if (gardes.size() > place) gardes.resize(place);
    std::string s;
    for (const auto& l : gardes) s += l + "\n";
    for (const auto& l : ajouts) s += l + "\n";
    return s;
}

// The former launcher's merge (packaging/dico-joueur.sh, its awk program as it shipped), run by
// the system's awk on the same files.
const char* const ProgrammeAwk = R"AWK(
  function lire(chemin, nom, role,   ligne, n, numero, mot) {
    numero = 0
    while ((r = (getline ligne < chemin)) > 0) {
      numero++
      if (numero == 1) sub(/^\357\273\277/, "", ligne)
      n = length(ligne)
      if (n < 4 || substr(ligne, n, 1) != "\r" || substr(ligne, n - 2, 1) != ";" ||
          substr(ligne, n - 1, 1) !~ /^[0-9]$/ || index(substr(ligne, 1, n - 1), "\r") ||
          index(ligne, "\032")) {
        printf "%s, ligne %d", nom, numero > ENVIRON["LEXOBA_COMPTE"]
        exit 1
      }
      mot = substr(ligne, 1, n - 3)
      niveau = substr(ligne, n - 1, 1)
      if (role == "o") origine[mot] = niveau
      else if (role == "j") { nj++; motj[nj] = mot; nivj[nj] = niveau; lignej[nj] = ligne; joueur[mot] = 1 }
      else { nd++; motd[nd] = mot; ligned[nd] = ligne; defaut[mot] = niveau }
    }
    if (r < 0) { printf "%s, lecture", nom > ENVIRON["LEXOBA_COMPTE"]; exit 1 }
    close(chemin)
  }
  BEGIN {
    sansorigine = ENVIRON["LEXOBA_SANSORIGINE"] + 0
    if (!sansorigine) lire(ENVIRON["LEXOBA_ORIGINE"], "DICO-DEFAUT.TXT", "o")
    lire(ENVIRON["LEXOBA_DICO"], "DICO.TXT", "j")
    lire(ENVIRON["LEXOBA_DEFAUT"], "dictionnaire par défaut", "d")
    for (i = 1; i <= nj; i++) {
      m = motj[i]
      if (sansorigine) garde = !(m in defaut)
      else garde = (!(m in origine) || origine[m] != nivj[i]) && !(m in defaut && defaut[m] == nivj[i])
      if (garde) { na++; ajout[na] = lignej[i]; remplace[m] = 1 }
    }
    retires = 0
    for (i = 1; i <= nd; i++) {
      m = motd[i]
      if (!sansorigine && (m in origine) && !(m in joueur)) { retires++; continue }
      if (m in remplace) continue
      nk++; garde_d[nk] = ligned[i]
    }
    place = ENVIRON["LEXOBA_MAX"] - na
    if (place < 0) place = 0
    laisses = nk > place ? nk - place : 0
    for (i = 1; i <= nk - laisses; i++) print garde_d[i]
    for (i = 1; i <= na; i++) print ajout[i]
    printf "%d %d %d\n", na, retires, laisses > ENVIRON["LEXOBA_COMPTE"]
  })AWK";

struct Jeu {
    fs::path dossier;  // the files of one upgrade, for the file-based runs
    std::string origine, joueur, defaut;
};

// An upgrade as a release brings it: the old default had 400 words the new one drops and lacks
// its last 600; the player removed 50 words and added 200 of their own.
Jeu Preparer(const fs::path& cheminDefaut, const fs::path& dossier) {
    Jeu j;
    j.dossier = dossier;
    j.defaut = Octets(cheminDefaut);
    std::vector<std::string> lignes;
    std::istringstream in(j.defaut);
    for (std::string l; std::getline(in, l);) lignes.push_back(l + "\n");
    for (std::size_t i = 0; i + 600 < lignes.size(); ++i) j.origine += lignes[i];
    for (int i = 0; i < 400; ++i) j.origine += "ANCIENMOT" + std::to_string(i) + ";2\r\n";
    j.joueur = j.origine;
    for (int i = 0; i < 50; ++i) {
        const std::string& l = lignes[static_cast<std::size_t>(i) * 997];
        j.joueur.erase(j.joueur.find(l), l.size());
    }
    for (int i = 0; i < 200; ++i) j.joueur += "MOTDUJOUEUR" + std::to_string(i) + ";1\r\n";
    fs::create_directories(dossier);
    Poser(dossier / "origine", j.origine);
    Poser(dossier / "joueur", j.joueur);
    Poser(dossier / "defaut", j.defaut);
    return j;
}

void BM_Fusion(benchmark::State& state, const Jeu* j) {
    for (auto _ : state) {
        std::string origine = j->origine;  // what a run holds after reading the files
        Fusion f = FusionnerDicos(&origine, j->joueur, j->defaut);
        benchmark::DoNotOptimize(f.contenu.data());
    }
}

void BM_FusionNaive(benchmark::State& state, const Jeu* j) {
    for (auto _ : state) {
        std::string s = FusionNaive(j->origine, j->joueur, j->defaut);
        benchmark::DoNotOptimize(s.data());
    }
}

std::string CommandeAwk(const Jeu& j) {
    const fs::path programme = j.dossier / "fusion.awk";
    if (!fs::exists(programme)) Poser(programme, ProgrammeAwk);
    const std::string d = j.dossier.string();
    return "LEXOBA_ORIGINE='" + d + "/origine' LEXOBA_DICO='" + d + "/joueur' LEXOBA_DEFAUT='" + d +
           "/defaut' LEXOBA_COMPTE='" + d +
           "/compte' LEXOBA_SANSORIGINE=0 LEXOBA_MAX=" + std::to_string(MaxMotsDico) +
           " LC_ALL=C awk -f '" + programme.string() + "' > '" + d + "/fusion_awk'";
}

void BM_FusionAwk(benchmark::State& state, const Jeu* j) {
    const std::string commande = CommandeAwk(*j);
    for (auto _ : state)
        if (std::system(commande.c_str()) != 0) state.SkipWithError("awk a échoué");
}

// The whole start-up work: the player's folder reset to the old state, then prepared.
void BM_PreparerDossier(benchmark::State& state, const Jeu* j) {
    const fs::path dossier = j->dossier / "joueur_dossier";
    fs::create_directories(dossier);
    for (auto _ : state) {
        state.PauseTiming();
        Poser(dossier / NomDico, j->joueur);
        Poser(dossier / NomDicoDefaut, j->origine);
        state.ResumeTiming();
        const PreparationDico r = PreparerDicoJoueur(j->dossier / "defaut", dossier);
        if (r.issue != PreparationDico::Issue::Fusionne) state.SkipWithError("pas de fusion");
    }
}

// Keeps each benchmark's real and processor time per iteration (the median of repetitions when
// there are some, otherwise the single run), for the ratios printed at the end.
class Rapport : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (!r.error_occurred &&
                (r.run_type == Run::RT_Iteration || r.aggregate_name == "median")) {
                const double ms = 1e3 / benchmark::GetTimeUnitMultiplier(r.time_unit);
                ms_[r.run_name.function_name] = {r.GetAdjustedRealTime() * ms,
                                                 r.GetAdjustedCPUTime() * ms};
            }
    }
    double Ms(const std::string& nom) const { return Temps(nom).first; }
    double MsProcesseur(const std::string& nom) const { return Temps(nom).second; }

private:
    std::pair<double, double> Temps(const std::string& nom) const {
        const auto it = ms_.find(nom);
        return it == ms_.end() ? std::pair<double, double>{} : it->second;
    }
    std::map<std::string, std::pair<double, double>> ms_;  // real, processor
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const fs::path cheminDefaut = fs::path(LEXOBA_DATA_DIR) / "DICO.TXT";
    if (!fs::exists(cheminDefaut)) {
        std::fprintf(stderr, "Pas de dictionnaire par défaut : %s\n", cheminDefaut.c_str());
        return 1;
    }
    const fs::path dossier =
        fs::temp_directory_path() / ("lexoba_bench_fusion_" + std::to_string(::getpid()));
    const Jeu j = Preparer(cheminDefaut, dossier);

    // The three merges must give the same bytes before any of them is timed.
    const Fusion f = FusionnerDicos(&j.origine, j.joueur, j.defaut);
    const bool avecAwk = std::system(CommandeAwk(j).c_str()) == 0;
    if (!f.lisible || f.contenu != FusionNaive(j.origine, j.joueur, j.defaut) ||
        (avecAwk && f.contenu != Octets(dossier / "fusion_awk"))) {
        std::fprintf(stderr, "Les fusions diffèrent.\n");
        fs::remove_all(dossier);
        return 1;
    }
    std::printf("Fusion : %d mots du défaut, %d ajoutés et %d retirés par le joueur gardés\n",
                static_cast<int>(std::count(j.defaut.begin(), j.defaut.end(), '\n')), f.ajoutes,
                f.retires);

    benchmark::RegisterBenchmark("Fusion", BM_Fusion, &j)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FusionNaive", BM_FusionNaive, &j)->Unit(benchmark::kMillisecond);
    if (avecAwk)
        benchmark::RegisterBenchmark("FusionAwk", BM_FusionAwk, &j)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    benchmark::RegisterBenchmark("PreparerDossier", BM_PreparerDossier, &j)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    Rapport rapport;
    benchmark::RunSpecifiedBenchmarks(&rapport);
    benchmark::Shutdown();
    fs::remove_all(dossier);

    // Real time counts what the player waits for; on a loaded machine it is mostly waiting for
    // the processor, which the processor time leaves out.
    const double fusion = rapport.Ms("Fusion"), preparer = rapport.Ms("PreparerDossier");
    std::printf("\nFusion : %.1f ms (processeur %.1f ms) ; FusionNaive / Fusion = %.1f", fusion,
                rapport.MsProcesseur("Fusion"), rapport.Ms("FusionNaive") / fusion);
    if (avecAwk) std::printf(" ; FusionAwk / Fusion = %.1f", rapport.Ms("FusionAwk") / fusion);
    std::printf(
        "\nPréparation du dossier (lecture, fusion, écritures avec fsync) : %.1f ms "
        "(processeur %.1f ms)\nCible de 100 ms pour la fusion : %s\n",
        preparer, rapport.MsProcesseur("PreparerDossier"), fusion <= 100 ? "tenue" : "MANQUÉE");
    std::ifstream charge("/proc/loadavg");
    std::string une;
    if (charge >> une) std::printf("Charge moyenne de la machine (1 min) : %s\n", une.c_str());
    return 0;
}
