// What the player feels, measured on the real main window (offscreen platform), in one run:
//  1. processor time while the fifteen letters are revealed with the real 1000 ms timer, against
//     the same wall time with the window idle, and against the draw's wait turned into a busy
//     loop (processEvents() without WaitForMoreEvents) for a short time;
//  2. processor time while a human turn's countdown ticks with nobody playing, and while the
//     computer's words stay in view, one after the other, in its move that follows;
//  3. memory of the started window with an empty, the default and a full (90000 words) DICO.TXT;
//  4. time from the launch of the program to its first painted window.
// A bare Qt window with one label, launched the same way, is the baseline of 3 and 4.
// Memory and start-up run in child processes (this program started again with --enfant), so
// that each figure is a fresh process's. Processor time is the whole process's (all threads),
// from CLOCK_PROCESS_CPUTIME_ID, so other load on the machine matters little. Nothing is
// asserted: the figures are printed, with ratios to the baselines of the same run.
//
//   QT_QPA_PLATFORM=offscreen bench_ressenti_qt            (about 50 s)
//   QT_QPA_PLATFORM=offscreen bench_ressenti_qt --bref     (a few seconds: a smoke run whose
//                                                           figures mean nothing)

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "dictionary/Dictionnaire.h"
#include "game/Hasard.h"
#include "ui/apparence/Apparence.h"
#include "ui/fenetre/TPrincipale.h"

using lexoba::ui::TPrincipale;

namespace {

// --bref: every step once, with short waits and fast timers, so that the benchmark cannot rot.
bool Bref = false;
int DureeReposMs = 15000;  // as long as a whole reveal
int DureeTourMs = 10000;   // a part of a human turn's 60 s
int DureeActiveMs = 2000;  // the busy wait, short: it takes a whole core
int LancementsDefaut = 7;  // start-up runs with the default dictionary
int LancementsAutres = 3;  // with the empty and the full one

double Horloge(clockid_t horloge) {
    timespec t{};
    clock_gettime(horloge, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
double Mur() { return Horloge(CLOCK_MONOTONIC); }
double Processeur() { return Horloge(CLOCK_PROCESS_CPUTIME_ID); }

long Commutations() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_nvcsw + r.ru_nivcsw;
}

// A field of /proc/self/status, in kB (or a plain count for Threads).
long Statut(const char* champ) {
    std::ifstream f("/proc/self/status");
    std::string ligne;
    const std::string cle = std::string(champ) + ":";
    while (std::getline(f, ligne))
        if (ligne.rfind(cle, 0) == 0) return std::strtol(ligne.c_str() + cle.size(), nullptr, 10);
    return -1;
}

// A point of a measure: wall and processor time, context switches.
struct Point {
    double mur = Mur();
    double cpu = Processeur();
    long commutations = Commutations();
};

// Processor seconds per wall second between two points.
double Charge(const Point& a, const Point& b) { return (b.cpu - a.cpu) / (b.mur - a.mur); }

struct Resume {
    double mediane = 0, min = 0, max = 0;
};
Resume Resumer(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    const double m = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {m, v.front(), v.back()};
}

// The window as the program shows it, with the moments the measures need: the start-up steps
// done (the greeting is asked for), each change and event the game reports, and the draw's wait,
// which can be turned into a busy loop.
class FenetreMesure : public TPrincipale {
public:
    using TPrincipale::TPrincipale;

    bool demarree = false;
    bool attenteActive = false;  // busy loop instead of blocking in the event loop
    long attentes = 0;           // passes through the draw's wait
    std::function<void()> surChangement;

    // The greeting is start-up's last step: the window has started when it plays.
    void JouerSon(const std::string& nom, bool asynchrone) override {
        TPrincipale::JouerSon(nom, asynchrone);
        if (nom == "BONJOUR") {
            demarree = true;
            if (surChangement) surChangement();
        }
    }
    void AttendreMessages() override {
        ++attentes;
        if (attenteActive)
            QCoreApplication::processEvents();
        else
            TPrincipale::AttendreMessages();
    }
    void EtatChange() override {
        TPrincipale::EtatChange();
        if (surChangement) surChangement();
    }
    void Signaler(const lexoba::Evenement& evenement) override {
        TPrincipale::Signaler(evenement);
        if (surChangement) surChangement();
    }

    // The computer's words in view: the points before and after each one's pause.
    std::vector<std::pair<Point, Point>> pauses;
    bool sansMessages = false;  // the move's end shows no box, so that nothing waits for a click
    void MontrerMotOrdy(const std::function<bool()>& assez) override {
        const Point debut;
        TPrincipale::MontrerMotOrdy(assez);
        pauses.emplace_back(debut, Point());
    }
    void Message(const std::string& texte) override {
        if (!sansMessages) TPrincipale::Message(texte);
    }

protected:
    void Terminer(int code) override {
        std::fprintf(stderr, "la fenêtre a demandé la fin du programme (%d)\n", code);
        std::exit(2);
    }
};

// Sets up the application as the program's entry does.
void PreparerComme(QTranslator& traduction) {
    QApplication::setApplicationName(QStringLiteral("LEXOBA98"));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    if (traduction.load(QStringLiteral("qtbase_fr"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduction);
    lexoba::ui::PreparerApplication();
}

void Montrer(TPrincipale& f) {
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        f.setGeometry(ecran->availableGeometry());
    f.showMaximized();
}

// Runs the event loop until the condition holds or the time is up.
bool AttendreQue(const std::function<bool()>& condition, int maxMs) {
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > maxMs) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

void Patienter(int ms) {
    QEventLoop boucle;
    // Precise: a coarse timer may end a long wait up to 5 % early.
    QTimer::singleShot(ms, Qt::PreciseTimer, &boucle, &QEventLoop::quit);
    boucle.exec();
}

// ---------------------------------------------------------------------------------------------
// Child: one launch of the window, timed to its first paint and start-up, then its memory.

class PremierDessin : public QObject {
public:
    double quand = 0;
    bool eventFilter(QObject* o, QEvent* ev) override {
        if (ev->type() == QEvent::Paint && quand == 0) quand = Mur();
        return QObject::eventFilter(o, ev);
    }
};

int Enfant(int argc, char** argv) {
    const double debut = Mur();
    QApplication app(argc, argv);
    QTranslator traduction;
    PreparerComme(traduction);
    const double appPrete = Mur();

    lexoba::HasardGraine hasard(1998);
    FenetreMesure f(argv[2], &hasard);
    // The start-up message of an empty or a long file would wait for a click: it is skipped.
    f.sansMessages = true;
    const double fenetreCreee = Mur();
    PremierDessin dessin;
    f.installEventFilter(&dessin);
    double demarrage = 0;
    f.surChangement = [&] {
        if (f.demarree && demarrage == 0) demarrage = Mur();
    };
    Montrer(f);
    if (!AttendreQue([&] { return dessin.quand > 0 && demarrage > 0; }, 20000)) {
        std::fprintf(stderr, "la fenêtre n'a pas démarré\n");
        return 3;
    }
    // Let the first frames settle before reading the memory.
    Patienter(200);
    std::printf("%.6f %.6f %.6f %.6f %.6f %ld %ld %d\n", debut, appPrete, fenetreCreee,
                dessin.quand, demarrage, Statut("VmRSS"), Statut("VmHWM"),
                f.Jeu().Dico().NbMotsDico());
    return 0;
}

// The floor of any Qt program here: a bare window with one line of text, shown the same way.
int EnfantQt(int argc, char** argv) {
    const double debut = Mur();
    QApplication app(argc, argv);
    const double appPrete = Mur();
    QWidget f;
    QLabel texte(QStringLiteral("LEXOBA98"), &f);
    const double fenetreCreee = Mur();
    PremierDessin dessin;
    f.installEventFilter(&dessin);
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        f.setGeometry(ecran->availableGeometry());
    f.showMaximized();
    if (!AttendreQue([&] { return dessin.quand > 0; }, 20000)) return 3;
    Patienter(200);
    std::printf("%.6f %.6f %.6f %.6f %.6f %ld %ld %d\n", debut, appPrete, fenetreCreee,
                dessin.quand, dessin.quand, Statut("VmRSS"), Statut("VmHWM"), 0);
    return 0;
}

struct Lancement {
    double versDebut, app, fenetre, dessin, demarrage;  // seconds from the launch
    long rss, hwm;                                      // kB
    int mots;
};

bool Lancer(const QString& dico, Lancement& l) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const double lance = Mur();
    // An empty path asks for the bare Qt window.
    p.start(QStringLiteral("/proc/self/exe"),
            {QStringLiteral("--enfant"), dico.isEmpty() ? QStringLiteral("-qt") : dico});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return false;
    double debut, app, fenetre, dessin, demarrage;
    if (std::sscanf(p.readAllStandardOutput().constData(), "%lf %lf %lf %lf %lf %ld %ld %d", &debut,
                    &app, &fenetre, &dessin, &demarrage, &l.rss, &l.hwm, &l.mots) != 8)
        return false;
    l.versDebut = debut - lance;
    l.app = app - lance;
    l.fenetre = fenetre - lance;
    l.dessin = dessin - lance;
    l.demarrage = demarrage - lance;
    return true;
}

// A full store of 90000 words of 2 to 15 capitals, levels 1 to 3.
void GenererPlein(const std::string& chemin) {
    std::mt19937 alea(98);
    std::uniform_int_distribution<int> longueur(2, 15), lettre('A', 'Z'), niveau(1, 3);
    std::string s;
    for (int i = 0; i < lexoba::MaxMotsDico; ++i) {
        for (int n = longueur(alea); n > 0; --n) s += static_cast<char>(lettre(alea));
        s += ';';
        s += static_cast<char>('0' + niveau(alea));
        s += "\r\n";
    }
    std::ofstream(chemin, std::ios::binary) << s;
}

// ---------------------------------------------------------------------------------------------
// Parent

void Ligne(const char* nom, const Resume& r, const char* unite, double facteur = 1) {
    std::printf("| %s | %.3g | %.3g | %.3g | %s |\n", nom, r.mediane * facteur, r.min * facteur,
                r.max * facteur, unite);
}

int Parent(int argc, char** argv) {
    QApplication app(argc, argv);
    QTranslator traduction;
    PreparerComme(traduction);
    const std::string dicoDefaut = std::string(LEXOBA_DATA_DIR) + "/DICO.TXT";

    std::printf("# Ressenti du joueur (plateforme %s, charge moyenne au départ : ",
                qPrintable(QGuiApplication::platformName()));
    std::fflush(stdout);
    std::system("cut -d' ' -f1-3 /proc/loadavg");

    // 3 and 4: launches in child processes.
    QTemporaryDir dossier;
    const QString vide = dossier.filePath(QStringLiteral("VIDE.TXT"));
    const QString plein = dossier.filePath(QStringLiteral("PLEIN.TXT"));
    std::ofstream(vide.toStdString(), std::ios::binary);
    GenererPlein(plein.toStdString());
    struct Cas {
        const char* nom;
        QString chemin;
        int lancements;
        std::vector<Lancement> faits;
    };
    std::vector<Cas> cas = {{"fenêtre Qt nue (base)", QString(), LancementsAutres, {}},
                            {"vide", vide, LancementsAutres, {}},
                            {"défaut", QString::fromStdString(dicoDefaut), LancementsDefaut, {}},
                            {"plein", plein, LancementsAutres, {}}};
    // Interleaved, so that a change of load on the machine touches every case alike.
    for (int n = 0; n < LancementsDefaut; ++n) {
        for (Cas& c : cas) {
            if (n >= c.lancements) continue;
            Lancement l{};
            if (!Lancer(c.chemin, l)) {
                std::fprintf(stderr, "lancement %s en échec\n", c.nom);
                return 1;
            }
            c.faits.push_back(l);
        }
    }
    std::printf(
        "\n## Lancement jusqu'à la première fenêtre peinte (ms depuis le lancement du "
        "processus)\n\n");
    std::printf(
        "| dictionnaire, étape | médiane | min | max | |\n| --- | ---: | ---: | ---: | --- |\n");
    for (const Cas& c : cas) {
        auto etape = [&](const char* nom, double Lancement::*champ) {
            std::vector<double> v;
            for (const Lancement& l : c.faits) v.push_back(l.*champ);
            const std::string titre = std::string(c.nom) + ", " + nom;
            Ligne(titre.c_str(), Resumer(v), "ms", 1000);
        };
        const bool nue = c.chemin.isEmpty();
        etape("main() atteint", &Lancement::versDebut);
        etape("QApplication prête", &Lancement::app);
        etape(nue ? "QWidget + QLabel construits" : "TPrincipale construite", &Lancement::fenetre);
        etape("premier Paint", &Lancement::dessin);
        if (!nue) etape("démarrage fini (dico chargé)", &Lancement::demarrage);
    }
    std::printf("\n## Mémoire de la fenêtre démarrée (kB)\n\n");
    std::printf(
        "| dictionnaire | mots | VmRSS médiane [min-max] (écart à la base) | VmHWM médiane "
        "[min-max] |\n| --- | ---: | ---: | ---: |\n");
    double rssBase = 0;
    for (const Cas& c : cas) {
        std::vector<double> rss, hwm;
        for (const Lancement& l : c.faits) {
            rss.push_back(static_cast<double>(l.rss));
            hwm.push_back(static_cast<double>(l.hwm));
        }
        const Resume r = Resumer(rss), h = Resumer(hwm);
        if (rssBase == 0) rssBase = r.mediane;
        const std::string mots = c.chemin.isEmpty() ? "–" : std::to_string(c.faits[0].mots);
        std::printf("| %s | %s | %.0f [%.0f-%.0f] (%+.0f) | %.0f [%.0f-%.0f] |\n", c.nom,
                    mots.c_str(), r.mediane, r.min, r.max, r.mediane - rssBase, h.mediane, h.min,
                    h.max);
    }
    // The store has room for MaxMotsDico entries from its construction on, whatever the file.
    const double entree = sizeof(std::string) + sizeof(std::uint8_t) + sizeof(lexoba::CleMot) +
                          sizeof(lexoba::ComptesLettres);
    std::printf(
        "\nStock à capacité fixe : %d entrées de %.0f octets = %.0f kB (mots de 15 octets au plus "
        "sans "
        "allocation : chaîne courte en place)\n",
        lexoba::MaxMotsDico + 1, entree, (lexoba::MaxMotsDico + 1) * entree / 1024);
    std::fflush(stdout);

    // 1 and 2: processor time in this process, on the default dictionary.
    lexoba::HasardGraine hasard(1998);
    auto fenetre = std::make_unique<FenetreMesure>(dicoDefaut, &hasard);
    if (Bref) fenetre->ReglerIntervalles(50, 50);
    Montrer(*fenetre);
    if (!AttendreQue([&] { return fenetre->demarree; }, 20000)) return 1;
    Patienter(500);
    std::printf("\nFils d'exécution du processus : %ld\n", Statut("Threads"));

    // Idle window, sampled once a second.
    std::vector<Point> repos{Point()};
    QTimer echantillon;
    echantillon.setInterval(1000);
    QObject::connect(&echantillon, &QTimer::timeout, [&] { repos.push_back(Point()); });
    echantillon.start();
    Patienter(DureeReposMs);
    echantillon.stop();
    repos.push_back(Point());

    // The reveal, sampled at each letter shown; then the countdown, sampled at each tick.
    const lexoba::EtatPartie& e = fenetre->Jeu().Etat();
    std::vector<Point> tirage, tour;
    int lettres = 0;
    std::string tempo = e.LabTempo;
    bool enTour = false;
    fenetre->surChangement = [&] {
        if (!enTour && fenetre->Jeu().Etat().NbLettresRestantes() != lettres) {
            lettres = fenetre->Jeu().Etat().NbLettresRestantes();
            tirage.push_back(Point());
        } else if (enTour && e.LabTempo != tempo) {
            tempo = e.LabTempo;
            tour.push_back(Point());
        }
    };
    fenetre->attentes = 0;
    {
        QEventLoop boucle;
        QTimer::singleShot(0, [&] {
            tirage.push_back(Point());
            fenetre->Jeu().Tirage();
            tirage.push_back(Point());
            boucle.quit();
        });
        boucle.exec();
    }
    const long attentesTirage = fenetre->attentes;
    if (!e.Actives().Tempo || lettres != 15) {
        std::fprintf(stderr, "le tirage n'a pas fini (%d lettres)\n", lettres);
        return 1;
    }
    enTour = true;
    tour.push_back(Point());
    Patienter(DureeTourMs);
    tour.push_back(Point());
    fenetre->surChangement = nullptr;

    // The computer's move on the same board at Difficile, its words in view one after the other.
    fenetre->sansMessages = true;
    fenetre->Jeu().BtDifficileClick();
    {
        QEventLoop boucle;
        QTimer::singleShot(0, [&] {
            fenetre->Jeu().OrdyJoue();
            boucle.quit();
        });
        boucle.exec();
    }
    const std::vector<std::pair<Point, Point>> pauses = fenetre->pauses;
    fenetre.reset();

    // The same draw with a busy wait, cut after a short time as a new game would cut it.
    auto active = std::make_unique<FenetreMesure>(dicoDefaut, &hasard);
    Montrer(*active);
    if (!AttendreQue([&] { return active->demarree; }, 20000)) return 1;
    Patienter(500);
    active->attenteActive = true;
    active->attentes = 0;
    std::vector<Point> boucleActive;
    {
        QEventLoop boucle;
        QTimer::singleShot(0, [&] {
            boucleActive.push_back(Point());
            active->Jeu().Tirage();
            boucleActive.push_back(Point());
            boucle.quit();
        });
        QTimer::singleShot(DureeActiveMs, Qt::PreciseTimer,
                           [&] { active->Jeu().Reinitialisation(); });
        boucle.exec();
    }
    const long attentesActives = active->attentes;
    active.reset();

    auto charges = [](const std::vector<Point>& p) {
        std::vector<double> v;
        // Whole intervals only: the last one, from the last tick to the end of the phase, may
        // last a few microseconds and give a meaningless ratio.
        for (size_t i = 1; i < p.size(); ++i)
            if (p[i].mur - p[i - 1].mur > 0.5) v.push_back(Charge(p[i - 1], p[i]));
        return Resumer(v);
    };
    auto total = [](const std::vector<Point>& p) { return Charge(p.front(), p.back()); };
    auto reveils = [](const std::vector<Point>& p) {
        return static_cast<double>(p.back().commutations - p.front().commutations) /
               (p.back().mur - p.front().mur);
    };
    auto duree = [](const std::vector<Point>& p) { return p.back().mur - p.front().mur; };
    auto cpu = [](const std::vector<Point>& p) { return p.back().cpu - p.front().cpu; };

    std::printf("\n## Temps processeur (s processeur / s écoulée, en %%)\n\n");
    std::printf(
        "| phase | durée | temps processeur | charge totale | médiane par intervalle [min-max] | "
        "commutations/s | passages dans l'attente |\n");
    std::printf("| --- | ---: | ---: | ---: | ---: | ---: | ---: |\n");
    auto ligne = [&](const char* nom, const std::vector<Point>& p, const char* attentes) {
        const Resume r = charges(p);
        std::printf("| %s | %.2f s | %.1f ms | %.3f %% | %.3f %% [%.3f-%.3f] | %.1f | %s |\n", nom,
                    duree(p), cpu(p) * 1000, total(p) * 100, r.mediane * 100, r.min * 100,
                    r.max * 100, reveils(p), attentes);
    };
    const std::string aTirage = std::to_string(attentesTirage);
    const std::string aActive = std::to_string(attentesActives);
    ligne("fenêtre au repos (base)", repos, "");
    ligne("dévoilement des 15 lettres", tirage, aTirage.c_str());
    ligne("tour humain, personne ne joue", tour, "");
    ligne("attente active (référence haute)", boucleActive, aActive.c_str());
    double murPauses = 0, cpuPauses = 0, commutationsPauses = 0;
    std::vector<double> chargesPauses;
    for (const auto& [a, b] : pauses) {
        murPauses += b.mur - a.mur;
        cpuPauses += b.cpu - a.cpu;
        commutationsPauses += static_cast<double>(b.commutations - a.commutations);
        chargesPauses.push_back(Charge(a, b));
    }
    const double chargePauses = murPauses > 0 ? cpuPauses / murPauses : 0;
    if (!pauses.empty()) {
        const Resume r = Resumer(chargesPauses);
        std::printf(
            "| mots d'ORDY montrés (%zu) | %.2f s | %.1f ms | %.3f %% | %.3f %% [%.3f-%.3f] "
            "| %.1f | |\n",
            pauses.size(), murPauses, cpuPauses * 1000, chargePauses * 100, r.mediane * 100,
            r.min * 100, r.max * 100, commutationsPauses / murPauses);
    }

    const double base = total(repos);
    std::printf(
        "\nRapports : dévoilement / repos = %.2f ; tour / repos = %.2f ; attente active / "
        "dévoilement = %.0f\n",
        total(tirage) / base, total(tour) / base, total(boucleActive) / total(tirage));
    if (!pauses.empty())
        std::printf("Mots d'ORDY montrés / repos = %.2f ; attente active / mots montrés = %.0f\n",
                    chargePauses / base, total(boucleActive) / chargePauses);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 2 && std::string(argv[1]) == "--bref") {
        Bref = true;
        DureeReposMs = 1000;
        DureeTourMs = 500;
        DureeActiveMs = 200;
        LancementsDefaut = 1;
        LancementsAutres = 1;
    }
    if (argc == 3 && std::string(argv[1]) == "--enfant")
        return std::string(argv[2]) == "-qt" ? EnfantQt(argc, argv) : Enfant(argc, argv);
    return Parent(argc, argv);
}
