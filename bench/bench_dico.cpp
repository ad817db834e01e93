// Loading and saving DICO.TXT against a plain std::getline / std::ofstream version producing
// the same entries and bytes, the save that follows each change of the dictionary in the game,
// and a search for a missing word on a full store.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/Dictionnaire.h"
#include "dictionary/FichierDico.h"
#include "game/GardeDico.h"

using namespace lexoba;
namespace fs = std::filesystem;

namespace {

// The simple way: one std::getline per line on LF, CR taken off the end, no Ctrl-Z, no kept
// lines. Gives the same entries as FichierDico on a well-formed CR LF file.
void LireNaif(const fs::path& chemin, Dictionnaire& dico) {
    std::ifstream f(chemin, std::ios::binary);
    std::string ligne;
    while (dico.NbMotsDico() < MaxMotsDico && std::getline(f, ligne)) {
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        if (ligne.empty() || ligne.back() < '0' || ligne.back() > '9') break;
        const auto niveau = static_cast<std::uint8_t>(ligne.back() - '0');
        dico.AjoutMot(ligne.size() >= 2 ? ligne.substr(0, ligne.size() - 2) : std::string(),
                      niveau);
    }
}

// Writes in place through a stream, without a temporary file or fsync.
bool EcrireNaif(const fs::path& chemin, const Dictionnaire& dico) {
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    for (int i = 1; i <= dico.NbMotsDico(); ++i)
        f << dico.MotsDico(i) << ';' << static_cast<char>('0' + dico.NiveauxDico(i)) << "\r\n";
    f.close();
    return !f.fail();
}

bool MemesEntrees(const Dictionnaire& a, const Dictionnaire& b) {
    if (a.NbMotsDico() != b.NbMotsDico()) return false;
    for (int i = 1; i <= a.NbMotsDico(); ++i)
        if (a.MotsDico(i) != b.MotsDico(i) || a.NiveauxDico(i) != b.NiveauxDico(i)) return false;
    return true;
}

std::string Octets(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A full store of 90000 words of 2 to 15 capitals, levels 1 to 3, saved as a file.
void GenererFichierPlein(const fs::path& chemin) {
    std::mt19937 alea(98);
    std::uniform_int_distribution<int> longueur(2, 15), lettre('A', 'Z'), niveau(1, 3);
    std::string s;
    for (int i = 0; i < MaxMotsDico; ++i) {
        for (int n = longueur(alea); n > 0; --n) s += static_cast<char>(lettre(alea));
        s += ';';
        s += static_cast<char>('0' + niveau(alea));
        s += "\r\n";
    }
    std::ofstream(chemin, std::ios::binary) << s;
}

void BM_Lire(benchmark::State& state, fs::path chemin) {
    FichierDico f(chemin);
    Dictionnaire d;
    for (auto _ : state) {
        state.PauseTiming();
        d.Vider();
        state.ResumeTiming();
        benchmark::DoNotOptimize(f.Lire(d));
    }
    state.counters["mots"] = d.NbMotsDico();
}

void BM_LireNaif(benchmark::State& state, fs::path chemin) {
    Dictionnaire d;
    for (auto _ : state) {
        state.PauseTiming();
        d.Vider();
        state.ResumeTiming();
        LireNaif(chemin, d);
    }
    state.counters["mots"] = d.NbMotsDico();
}

void BM_Ecrire(benchmark::State& state, fs::path source, fs::path cible) {
    Dictionnaire d;
    FichierDico f(source);
    f.Lire(d);
    FichierDico sortie(cible);
    for (auto _ : state)
        if (!sortie.Ecrire(d)) state.SkipWithError("échec de l'enregistrement");
}

void BM_EcrireNaif(benchmark::State& state, fs::path source, fs::path cible) {
    Dictionnaire d;
    FichierDico(source).Lire(d);
    for (auto _ : state)
        if (!EcrireNaif(cible, d)) state.SkipWithError("échec de l'enregistrement");
}

// The floor every reader shares: the store's AjoutMot on entries already split (each word
// copied in, as a reader builds it).
void BM_AjoutSeul(benchmark::State& state, fs::path source) {
    Dictionnaire d;
    FichierDico(source).Lire(d);
    std::vector<std::pair<std::string, std::uint8_t>> entrees;
    for (int i = 1; i <= d.NbMotsDico(); ++i) entrees.emplace_back(d.MotsDico(i), d.NiveauxDico(i));
    for (auto _ : state) {
        state.PauseTiming();
        d.Vider();
        state.ResumeTiming();
        for (const auto& [mot, niveau] : entrees) d.AjoutMot(mot, niveau);
    }
}

// A screen that is never asked anything: the saves succeed.
class EcranMuet : public Ecran {
public:
    void Message(const std::string&) override {}
    bool Question(const std::string&) override { return false; }
    ChoixEchecEnregistrement EchecEnregistrement(const std::string&) override {
        return ChoixEchecEnregistrement::ContinuerAJouer;
    }
    bool ReessayerEnregistrement(const std::string&) override { return false; }
    void OuvrirEditeurDico() override {}
    ChoixJoueurs SaisirNoms(const std::optional<CodePartie>&) override { return {}; }
    void JouerSon(const std::string&, bool) override {}
    void TraiterMessages() override {}
    void AttendreMessages() override {}
    void MontrerMotOrdy(const std::function<bool()>&) override {}
    void Curseur(bool) override {}
    void EtatChange() override {}
    void Signaler(const Evenement&) override {}
};

// What one change in the editor costs the game: the word added (or removed, every other
// time) and the whole dictionary saved at once, as GardeDico does after each change.
void BM_EnregistrerUnChangement(benchmark::State& state, fs::path source, fs::path cible) {
    fs::copy_file(source, cible, fs::copy_options::overwrite_existing);
    EcranMuet ecran;
    GardeDico garde(ecran, cible);
    garde.LectDico();
    bool ajoute = false;
    for (auto _ : state) {
        if (ajoute)
            garde.Dico().SupMot(garde.Dico().NbMotsDico());
        else
            garde.Dico().AjoutMot("ZYTHUMS", 2);
        ajoute = !ajoute;
        if (!garde.Enregistrer()) state.SkipWithError("échec de l'enregistrement");
    }
}

// The bytes alone, without the file system: what the atomic save adds is the fsync.
void BM_Contenu(benchmark::State& state, fs::path source) {
    Dictionnaire d;
    FichierDico f(source);
    f.Lire(d);
    for (auto _ : state) benchmark::DoNotOptimize(f.Contenu(d));
}

void BM_ChercheMotAbsent(benchmark::State& state, fs::path source) {
    Dictionnaire d;
    FichierDico(source).Lire(d);
    for (auto _ : state) benchmark::DoNotOptimize(d.ChercheMot("ABSENTXYZ"));
}

// Both readers give the same entries and both writers the file's own bytes: checked once,
// outside timing.
bool Verifier(const fs::path& source, const fs::path& dossier) {
    Dictionnaire rapide, naif;
    FichierDico f(source);
    if (f.Lire(rapide) != FichierDico::Lecture::Ok) return false;
    LireNaif(source, naif);
    if (!MemesEntrees(rapide, naif)) return false;
    const std::string original = Octets(source);
    if (!FichierDico(dossier / "verif_a").Ecrire(rapide)) return false;
    if (!EcrireNaif(dossier / "verif_b", naif)) return false;
    return Octets(dossier / "verif_a") == original && Octets(dossier / "verif_b") == original;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    const fs::path dossier =
        fs::temp_directory_path() / ("lexoba_bench_dico_" + std::to_string(::getpid()));
    fs::create_directories(dossier);
    const fs::path plein = dossier / "PLEIN.TXT";
    GenererFichierPlein(plein);

    struct Source {
        std::string nom;
        fs::path chemin;
    };
    std::vector<Source> sources;
    const fs::path fourni = fs::path(LEXOBA_DATA_DIR) / "DICO.TXT";
    if (fs::exists(fourni))
        sources.push_back({"fourni", fourni});
    else
        std::fprintf(stderr, "%s absent : seul le dictionnaire généré est mesuré\n",
                     fourni.c_str());
    sources.push_back({"plein90000", plein});

    for (const auto& s : sources) {
        if (!Verifier(s.chemin, dossier)) {
            std::fprintf(stderr, "Les lectures ou écritures diffèrent pour %s\n", s.chemin.c_str());
            fs::remove_all(dossier);
            return 1;
        }
        const double t = 0.05;  // keeps the whole run to a few seconds
        benchmark::RegisterBenchmark(("Lire/" + s.nom).c_str(), BM_Lire, s.chemin)
            ->MinTime(t)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("LireNaif/" + s.nom).c_str(), BM_LireNaif, s.chemin)
            ->MinTime(t)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("AjoutSeul/" + s.nom).c_str(), BM_AjoutSeul, s.chemin)
            ->MinTime(t)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Ecrire/" + s.nom).c_str(), BM_Ecrire, s.chemin,
                                     dossier / ("sortie_" + s.nom))
            ->MinTime(t)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("EcrireNaif/" + s.nom).c_str(), BM_EcrireNaif, s.chemin,
                                     dossier / ("naif_" + s.nom))
            ->MinTime(t)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Contenu/" + s.nom).c_str(), BM_Contenu, s.chemin)
            ->MinTime(t)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("EnregistrerUnChangement/" + s.nom).c_str(),
                                     BM_EnregistrerUnChangement, s.chemin,
                                     dossier / ("garde_" + s.nom))
            ->MinTime(t)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("ChercheMotAbsent/plein90000", BM_ChercheMotAbsent, plein)
        ->MinTime(0.05)
        ->Unit(benchmark::kMicrosecond);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(dossier);
    return 0;
}
