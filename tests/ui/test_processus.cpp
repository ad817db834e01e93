// The real game as a separate process, ended as the system ends it: SIGTERM, SIGHUP and SIGINT
// after a change, kill -9 right after an added word, and a second copy started on the same
// player folder. The game is the real program driven through its standard input (pilote.cpp);
// the second copy is the shipped executable itself. Every wait is on a condition, with bounds
// wide enough for a loaded machine and the sanitizers.

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "plateforme/PartieUnique.h"

using lexoba::ui::PartieUnique;

namespace {

constexpr int Patience = 120'000;  // ms: a start under the sanitizers on a busy machine
const QByteArray Dico = "CHAT;1\r\nMAISON;1\r\nTRAIN;2\r\n";

// How a game is started, beyond its folder and program.
struct Lancement {
    QStringList environnement;     // NAME=value, over the test's own
    std::function<void()> enfant;  // run in the child before the program starts
    bool erreurs = false;          // read the error output instead of passing it on
};

class Jeu {
public:
    Jeu(const QString& dossier, const QString& programme, const Lancement& l = {}) {
        p_.setWorkingDirectory(dossier);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // No default dictionary to merge into the folder, unless the test names one.
        env.remove(QStringLiteral("LEXOBA98_DICO_DEFAUT"));
        for (const QString& v : l.environnement)
            env.insert(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
        p_.setProcessEnvironment(env);
        if (l.erreurs)
            p_.setReadChannel(QProcess::StandardOutput);
        else
            p_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (l.enfant) p_.setChildProcessModifier(l.enfant);
        p_.start(programme, {});
    }
    ~Jeu() {
        if (p_.state() != QProcess::NotRunning) {
            p_.kill();
            p_.waitForFinished(Patience);
        }
    }

    // Waits for a line of the game's output that equals `ligne` (or starts with it, when
    // `debut`); false after the bound.
    bool Attendre(const QByteArray& ligne, bool debut = false) {
        const QDeadlineTimer fin(Patience);
        for (;;) {
            while (p_.canReadLine()) {
                const QByteArray lu = p_.readLine().trimmed();
                lignes_.append(lu);
                if (debut ? lu.startsWith(ligne) : lu == ligne) return true;
            }
            if (fin.hasExpired() || p_.state() == QProcess::NotRunning) return false;
            p_.waitForReadyRead(static_cast<int>(std::min<qint64>(fin.remainingTime(), 1000)));
        }
    }
    void Ecrire(const QByteArray& commande) {
        p_.write(commande + "\n");
        p_.waitForBytesWritten(Patience);
    }
    bool Commande(const QByteArray& commande) {
        Ecrire(commande);
        return Attendre("fait " + commande);
    }
    void Signal(int s) { ::kill(static_cast<pid_t>(p_.processId()), s); }
    // Sends the signal again and again until the game ends; true when it ended with `code`.
    bool FinitSousLesSignaux(int s, int code) {
        const QDeadlineTimer fin(Patience);
        while (!p_.waitForFinished(1)) {
            if (fin.hasExpired()) return false;
            Signal(s);
        }
        return p_.exitStatus() == QProcess::NormalExit && p_.exitCode() == code;
    }
    // True when it ended by itself, with `code`.
    bool FinitAvec(int code) {
        // waitForFinished is false for a process that has already ended.
        if (p_.state() != QProcess::NotRunning && !p_.waitForFinished(Patience)) return false;
        return p_.exitStatus() == QProcess::NormalExit && p_.exitCode() == code;
    }
    QString Etat() const {
        return QStringLiteral("état %1, sortie %2, code %3, lu : %4")
            .arg(p_.state())
            .arg(p_.exitStatus())
            .arg(p_.exitCode())
            .arg(QString::fromUtf8(lignes_.join(" | ")));
    }
    const QByteArrayList& Lignes() const { return lignes_; }
    // The error output so far, when it is read (Lancement::erreurs).
    QByteArray Erreurs() { return erreurs_ += p_.readAllStandardError(); }
    qint64 Pid() const { return p_.processId(); }
    // Waits up to `ms` for the game to end; true once it has.
    bool FiniApres(int ms) { return p_.state() == QProcess::NotRunning || p_.waitForFinished(ms); }
    // Waits for `texte` on the error output (Lancement::erreurs); false after the bound.
    bool AttendreErreur(const QByteArray& texte) {
        const QDeadlineTimer fin(Patience);
        while (!Erreurs().contains(texte)) {
            if (fin.hasExpired() || p_.state() == QProcess::NotRunning) return false;
            p_.waitForReadyRead(100);
        }
        return true;
    }
    bool Fini() const { return p_.state() == QProcess::NotRunning; }

private:
    QProcess p_;
    QByteArrayList lignes_;
    QByteArray erreurs_;
};

class Processus : public ::testing::Test {
protected:
    QTemporaryDir dossier;

    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        QFile f(Chemin());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Dico);
    }
    QString Chemin() const { return dossier.filePath(QStringLiteral("DICO.TXT")); }
    QByteArray Lire() const {
        QFile f(Chemin());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QString Pilote() { return QStringLiteral(LEXOBA_PILOTE); }
    // Writes a file of the folder.
    void Poser(const QString& nom, const QByteArray& octets) const {
        QFile f(dossier.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets);
    }
    QByteArray Lire(const QString& nom) const {
        QFile f(dossier.filePath(nom));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The user "nobody", for what the system checks only for an ordinary user (root ignores
// permission bits); nullopt when the tests do not run as root or it is missing.
std::optional<std::pair<uid_t, gid_t>> Personne() {
    const passwd* pw = ::getpwnam("nobody");
    if (::geteuid() != 0 || !pw) return std::nullopt;
    return std::pair{pw->pw_uid, pw->pw_gid};
}

// Run in a child process: becomes that user, or ends at once.
std::function<void()> Devenir(std::pair<uid_t, gid_t> qui) {
    return [qui] {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(qui.second, qui.second, qui.second) != 0 ||
            ::setresuid(qui.first, qui.first, qui.first) != 0)
            ::_exit(125);
    };
}

// A tmpfs mounted on a new folder for the length of a test; monte() is false where this machine
// does not let the test mount one.
class Tmpfs {
public:
    explicit Tmpfs(const QString& point) : point_(QFile::encodeName(point)) {
        QDir().mkpath(point);
        monte_ = ::mount("tmpfs", point_.constData(), "tmpfs", 0, "size=1m") == 0;
    }
    ~Tmpfs() {
        if (monte_) ::umount2(point_.constData(), MNT_DETACH);
    }
    Tmpfs(const Tmpfs&) = delete;
    Tmpfs& operator=(const Tmpfs&) = delete;
    bool monte() const { return monte_; }
    bool ProtegerEnEcriture() const {
        return ::mount("tmpfs", point_.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=1m") ==
               0;
    }

private:
    QByteArray point_;
    bool monte_ = false;
};

// SIGTERM (a shutdown), SIGHUP (the session gone), SIGINT and SIGQUIT end the game with code 0, the
// change made before saved: one written at once by the editor, one left in memory only (as a
// failed save leaves it), and one in memory while a message box is open.
TEST_F(Processus, SignauxDArretEnregistrentEtSortentAvecLeCodeZero) {
    const struct {
        int signal;
        const char* commande;
        bool boite;
    } cas[] = {
        {SIGTERM, "editeur ZYTHUM", false},
        {SIGHUP, "editeur ZYTHUM", false},
        {SIGTERM, "memoire ZYTHUM", false},
        {SIGHUP, "memoire ZYTHUM", true},
        {SIGINT, "memoire ZYTHUM", true},
        // Ctrl+\ in a terminal: an ordinary stop, not a crash with a core.
        {SIGQUIT, "memoire ZYTHUM", false},
        {SIGQUIT, "memoire ZYTHUM", true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.commande) + ", signal " + std::to_string(c.signal) +
                     (c.boite ? ", boîte ouverte" : ""));
        SetUp();
        Jeu jeu(dossier.path(), Pilote());
        ASSERT_TRUE(jeu.Attendre("pret")) << jeu.Etat().toStdString();
        ASSERT_TRUE(jeu.Commande(c.commande)) << jeu.Etat().toStdString();
        if (c.boite) {
            ASSERT_TRUE(jeu.Commande("boite")) << jeu.Etat().toStdString();
        }
        jeu.Signal(c.signal);
        EXPECT_TRUE(jeu.FinitAvec(0)) << jeu.Etat().toStdString();
        EXPECT_EQ(Lire(), Dico + "ZYTHUM;2\r\n");
        EXPECT_FALSE(QFileInfo::exists(dossier.filePath(QStringLiteral(".lexoba98.verrou"))));
    }
}

// kill -9 leaves no chance to save at the end: the word added in the editor is on disk already.
TEST_F(Processus, KillMoinsNeufApresUnAjoutNePerdRien) {
    Jeu jeu(dossier.path(), Pilote());
    ASSERT_TRUE(jeu.Attendre("pret")) << jeu.Etat().toStdString();
    ASSERT_TRUE(jeu.Commande("editeur ZYTHUM")) << jeu.Etat().toStdString();
    jeu.Signal(SIGKILL);
    EXPECT_FALSE(jeu.FinitAvec(0));
    EXPECT_EQ(Lire(), Dico + "ZYTHUM;2\r\n");
}

// A second copy on the same player folder does not play: the running game is asked for its
// window, the copy ends with code 0, and the words of the running game stay. The lock that a
// killed game left behind is taken over, and the new files of an interrupted save go.
TEST_F(Processus, UneSeulePartieParDossierDuJoueur) {
    {
        Jeu tue(dossier.path(), Pilote());
        ASSERT_TRUE(tue.Attendre("pret")) << tue.Etat().toStdString();
        tue.Signal(SIGKILL);
        tue.FinitAvec(0);
    }
    ASSERT_TRUE(QFileInfo::exists(dossier.filePath(QStringLiteral(".lexoba98.verrou"))));
    const QString reste = dossier.filePath(QStringLiteral("DICO.TXT.nouveau-AbC123"));
    {
        QFile f(reste);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("MOT;1\r\n");
    }
    const utimbuf autrefois{1000000000, 1000000000};
    ASSERT_EQ(::utime(QFile::encodeName(reste).constData(), &autrefois), 0);

    Jeu premier(dossier.path(), Pilote());
    ASSERT_TRUE(premier.Attendre("pret")) << premier.Etat().toStdString();
    EXPECT_FALSE(QFileInfo::exists(reste));
    ASSERT_TRUE(premier.Commande("editeur PREMIER")) << premier.Etat().toStdString();

    Jeu second(dossier.path(), QStringLiteral(LEXOBA_JEU));
    EXPECT_TRUE(second.FinitAvec(0)) << second.Etat().toStdString();
    EXPECT_TRUE(premier.Attendre("premier-plan")) << premier.Etat().toStdString();

    ASSERT_TRUE(premier.Commande("editeur ENCORE")) << premier.Etat().toStdString();
    premier.Signal(SIGTERM);
    EXPECT_TRUE(premier.FinitAvec(0)) << premier.Etat().toStdString();
    EXPECT_EQ(Lire(), Dico + "PREMIER;2\r\nENCORE;2\r\n");
}

// Two player folders whose DICO.TXT link to one file are one game: a copy started in the second
// brings the first to the front and ends, instead of writing the same file beside it.
TEST_F(Processus, DeuxDossiersLiesAUnMemeFichierSontUnePartie) {
    QTemporaryDir autre;
    ASSERT_TRUE(autre.isValid());
    ASSERT_TRUE(QFile::link(Chemin(), autre.filePath(QStringLiteral("DICO.TXT"))));
    EXPECT_EQ(PartieUnique::DossierDuVerrou(autre.path()),
              QFileInfo(dossier.path()).canonicalFilePath());

    Jeu premier(dossier.path(), Pilote());
    ASSERT_TRUE(premier.Attendre("pret")) << premier.Etat().toStdString();
    Jeu second(autre.path(), QStringLiteral(LEXOBA_JEU));
    EXPECT_TRUE(second.FinitAvec(0)) << second.Etat().toStdString();
    EXPECT_TRUE(premier.Attendre("premier-plan")) << premier.Etat().toStdString();
    EXPECT_FALSE(QFileInfo::exists(autre.filePath(QStringLiteral(".lexoba98.verrou"))));
}

// Two starts at the same instant beside the lock a killed game left (a double click after a
// crash): one plays and saves, the other brings it to the front and ends. Neither plays without
// saving for a false reason. Several rounds, for the race.
TEST_F(Processus, DeuxLancementsSimultanesApresUnVerrouMort) {
    for (int tour = 0; tour < 6; ++tour) {
        SCOPED_TRACE(tour);
        {
            Jeu tue(dossier.path(), Pilote());
            ASSERT_TRUE(tue.Attendre("pret")) << tue.Etat().toStdString();
            tue.Signal(SIGKILL);
            tue.FinitAvec(0);
        }
        ASSERT_TRUE(QFileInfo::exists(dossier.filePath(QStringLiteral(".lexoba98.verrou"))));
        Jeu a(dossier.path(), Pilote());
        Jeu b(dossier.path(), Pilote());
        Jeu* perdant = nullptr;
        Jeu* gagnant = nullptr;
        for (const QDeadlineTimer fin(Patience); !perdant && !fin.hasExpired();) {
            if (a.FiniApres(50)) {
                perdant = &a;
                gagnant = &b;
            } else if (b.FiniApres(50)) {
                perdant = &b;
                gagnant = &a;
            }
        }
        ASSERT_TRUE(perdant) << a.Etat().toStdString() << " / " << b.Etat().toStdString();
        EXPECT_TRUE(perdant->FinitAvec(0)) << perdant->Etat().toStdString();
        // The request may come while the winner is still starting, before "pret".
        ASSERT_TRUE(gagnant->Attendre("pret")) << gagnant->Etat().toStdString();
        EXPECT_TRUE(gagnant->Lignes().contains("premier-plan") || gagnant->Attendre("premier-plan"))
            << gagnant->Etat().toStdString();
        for (const QByteArray& l : gagnant->Lignes())
            EXPECT_FALSE(l.startsWith("boite Le dictionnaire ne sera pas enregistré")) << l.data();
        const QByteArray mot = "GAGNANT" + QByteArray(1, static_cast<char>('A' + tour));
        ASSERT_TRUE(gagnant->Commande("editeur " + mot)) << gagnant->Etat().toStdString();
        gagnant->Signal(SIGTERM);
        EXPECT_TRUE(gagnant->FinitAvec(0)) << gagnant->Etat().toStdString();
        EXPECT_TRUE(Lire().endsWith(mot + ";2\r\n"));
    }
}

// A second copy that cannot reach the running game (started with another runtime folder, so its
// socket lies elsewhere) says so within a few seconds, on the error output and in its box, with
// what to do, instead of waiting and saying that the game does not answer.
TEST_F(Processus, SecondeCopieQuiNePeutPasJoindreLaPremiereLeDit) {
    QTemporaryDir executionA, executionB;
    ASSERT_TRUE(executionA.isValid() && executionB.isValid());
    Lancement la;
    la.environnement = {QStringLiteral("XDG_RUNTIME_DIR=") + executionA.path()};
    Jeu premier(dossier.path(), Pilote(), la);
    ASSERT_TRUE(premier.Attendre("pret")) << premier.Etat().toStdString();
    Lancement lb;
    lb.environnement = {QStringLiteral("XDG_RUNTIME_DIR=") + executionB.path()};
    lb.erreurs = true;
    Jeu second(dossier.path(), QStringLiteral(LEXOBA_JEU), lb);
    EXPECT_TRUE(second.AttendreErreur("mais ce lancement ne peut pas la joindre"))
        << second.Erreurs().toStdString();
    EXPECT_TRUE(second.Erreurs().contains("Revenez à la fenêtre de cette partie"));
    premier.Signal(SIGTERM);
    EXPECT_TRUE(premier.FinitAvec(0)) << premier.Etat().toStdString();
}

// A stop signal while the save still fails: one more attempt, then the error output says what
// was lost and where, and the code is 1; the file stays as it was.
TEST_F(Processus, ArretSansPouvoirEnregistrerLeDitEtSortAvecLeCodeUn) {
    ASSERT_TRUE(
        QFile::setPermissions(Chemin(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    Lancement l;
    l.erreurs = true;
    Jeu jeu(dossier.path(), Pilote(), l);
    ASSERT_TRUE(jeu.Attendre("pret")) << jeu.Etat().toStdString();
    ASSERT_TRUE(jeu.Commande("memoire ZYTHUM")) << jeu.Etat().toStdString();
    jeu.Signal(SIGTERM);
    EXPECT_TRUE(jeu.FinitAvec(1)) << jeu.Etat().toStdString();
    const QString erreurs = QString::fromUtf8(jeu.Erreurs());
    EXPECT_TRUE(erreurs.contains(
        QStringLiteral("LEXOBA98 : Le dictionnaire n'a pas pu être enregistré : le fichier ou son "
                       "dossier est protégé contre l'écriture.\nFichier : ") +
        QFileInfo(Chemin()).canonicalFilePath() +
        QStringLiteral("\nLes mots ajoutés ou supprimés depuis le dernier enregistrement sont "
                       "perdus.\n")))
        << erreurs.toStdString();
    EXPECT_EQ(Lire(), Dico);
}

// A burst of stop signals (a second Ctrl+C at once, SIGTERM over and over) never kills the game
// by the signal on its way out: it saves once and ends with code 0.
TEST_F(Processus, RafaleDeSignauxDArret) {
    for (const int s : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(s);
        SetUp();
        Jeu jeu(dossier.path(), Pilote());
        ASSERT_TRUE(jeu.Attendre("pret")) << jeu.Etat().toStdString();
        ASSERT_TRUE(jeu.Commande("memoire ZYTHUM")) << jeu.Etat().toStdString();
        EXPECT_TRUE(jeu.FinitSousLesSignaux(s, 0)) << jeu.Etat().toStdString();
        EXPECT_EQ(Lire(), Dico + "ZYTHUM;2\r\n");
    }
}

// An error output nobody reads any more (a pipe whose reader is gone): a warning does not kill
// the game.
TEST_F(Processus, ErreurStandardSansLecteur) {
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    ::close(tube[0]);
    Lancement l;
    l.enfant = [ecriture = tube[1]] { ::dup2(ecriture, STDERR_FILENO); };
    Jeu jeu(dossier.path(), Pilote(), l);
    ::close(tube[1]);
    ASSERT_TRUE(jeu.Attendre("pret")) << jeu.Etat().toStdString();
    ASSERT_TRUE(jeu.Commande("avertissement")) << jeu.Etat().toStdString();
    ASSERT_TRUE(jeu.Commande("editeur ZYTHUM")) << jeu.Etat().toStdString();
    jeu.Signal(SIGTERM);
    EXPECT_TRUE(jeu.FinitAvec(0)) << jeu.Etat().toStdString();
    EXPECT_EQ(Lire(), Dico + "ZYTHUM;2\r\n");
}

// A local client that sends without end and no line end is cut off, instead of the game holding
// all it sends; the game goes on answering a second copy.
TEST_F(Processus, UnClientSansFinDeLigneEstCoupe) {
    Jeu premier(dossier.path(), Pilote());
    ASSERT_TRUE(premier.Attendre("pret")) << premier.Etat().toStdString();
    QLocalSocket s;
    s.connectToServer(PartieUnique::NomServeur(dossier.path()));
    ASSERT_TRUE(s.waitForConnected(Patience));
    const QByteArray bloc(64 * 1024, 'x');
    for (int i = 0; i < 256 && s.state() == QLocalSocket::ConnectedState; ++i) {
        s.write(bloc);
        s.waitForBytesWritten(100);
    }
    EXPECT_TRUE(s.state() != QLocalSocket::ConnectedState || s.waitForDisconnected(Patience));

    Jeu second(dossier.path(), QStringLiteral(LEXOBA_JEU));
    EXPECT_TRUE(second.FinitAvec(0)) << second.Etat().toStdString();
    EXPECT_TRUE(premier.Attendre("premier-plan")) << premier.Etat().toStdString();
}

// The socket lies in a folder only the user can enter, and a listener of another user, were it
// reachable, is never taken for the running game: a second copy does not pass it the focus.
TEST_F(Processus, LaSocketDUnAutreUtilisateurNEstPasLaPartie) {
    const QFileInfo place(QFileInfo(PartieUnique::NomServeur(dossier.path())).path());
    ASSERT_TRUE(place.isDir()) << place.filePath().toStdString();
    EXPECT_FALSE(place.isSymLink());
    EXPECT_EQ(place.ownerId(), ::getuid());
    EXPECT_EQ(place.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                     QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());

    const auto personne = Personne();
    if (!personne) GTEST_SKIP() << "pas de second utilisateur ici";
    QTemporaryDir partage;
    ASSERT_TRUE(QFile::setPermissions(partage.path(), QFile::Permissions(0x7777)));
    // A listener that answers every request as the game does, run as `qui` (or as the test).
    const auto ecouter = [&](std::optional<std::pair<uid_t, gid_t>> qui) {
        const QByteArray chemin = QFile::encodeName(partage.filePath(QStringLiteral("s")));
        ::unlink(chemin.constData());
        int pret[2];
        if (::pipe(pret) != 0) return pid_t{-1};
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (qui) Devenir (*qui)();
            const int e = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un a{};
            a.sun_family = AF_UNIX;
            std::strncpy(a.sun_path, chemin.constData(), sizeof a.sun_path - 1);
            if (e < 0 || ::bind(e, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
                ::chmod(chemin.constData(), 0777) != 0 || ::listen(e, 4) != 0)
                ::_exit(1);
            [[maybe_unused]] const ssize_t n = ::write(pret[1], "p", 1);
            for (;;) {
                const int c = ::accept(e, nullptr, nullptr);
                char tampon[64];
                if (c >= 0 && ::read(c, tampon, sizeof tampon) > 0) {
                    [[maybe_unused]] const ssize_t m = ::write(c, "ok\n", 3);
                }
                if (c >= 0) ::close(c);
            }
        }
        ::close(pret[1]);
        char octet = 0;
        const bool ok = ::read(pret[0], &octet, 1) == 1;
        ::close(pret[0]);
        if (!ok) {
            ::waitpid(pid, nullptr, 0);
            return pid_t{-1};
        }
        return pid;
    };
    const auto arreter = [](pid_t pid) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    };
    const QString nom = partage.filePath(QStringLiteral("s"));
    // The same listener run by the user itself is asked: the check is what refuses the other.
    const pid_t lui = ecouter(std::nullopt);
    ASSERT_GT(lui, 0);
    EXPECT_TRUE(PartieUnique::DemanderPremierPlan(nom));
    arreter(lui);
    const pid_t autre = ecouter(personne);
    ASSERT_GT(autre, 0);
    EXPECT_FALSE(PartieUnique::DemanderPremierPlan(nom));
    arreter(autre);
}

// Without the lock of the player folder (a folder the player may not write, the file itself
// writable), no copy writes: each says so at start, plays, and keeps its changes in memory; the
// file keeps its words, and a stop says on the error output what was lost. Run as an ordinary
// user: root would pass the folder's protection.
TEST_F(Processus, SansVerrouAucunePartieNEcrit) {
    const auto personne = Personne();
    if (!personne) GTEST_SKIP() << "pas d'utilisateur ordinaire ici";
    ASSERT_TRUE(QFile::setPermissions(dossier.path(), QFile::Permissions(0x7755)));
    ASSERT_TRUE(QFile::setPermissions(Chemin(), QFile::Permissions(0x6666)));
    const QString execution = dossier.filePath(QStringLiteral("execution"));
    ASSERT_TRUE(QDir().mkdir(execution));
    ASSERT_EQ(::chown(QFile::encodeName(execution).constData(), personne->first, personne->second),
              0);
    ASSERT_TRUE(QFile::setPermissions(execution, QFile::Permissions(0x7700)));
    Lancement l;
    l.environnement = {QStringLiteral("XDG_RUNTIME_DIR=") + execution};
    l.enfant = Devenir(*personne);
    l.erreurs = true;

    const QByteArray annonce =
        "boite Le dictionnaire ne sera pas enregistré pendant cette partie : le jeu ne peut pas "
        "poser son verrou dans le dossier du joueur : le dossier est protégé contre l'écriture.";
    Jeu a(dossier.path(), Pilote(), l);
    ASSERT_TRUE(a.Attendre(annonce, true)) << a.Etat().toStdString();
    ASSERT_TRUE(a.Attendre("pret")) << a.Etat().toStdString();
    ASSERT_TRUE(a.Commande("editeur PREMIER")) << a.Etat().toStdString();
    Jeu b(dossier.path(), Pilote(), l);
    ASSERT_TRUE(b.Attendre(annonce, true)) << b.Etat().toStdString();
    ASSERT_TRUE(b.Attendre("pret")) << b.Etat().toStdString();
    ASSERT_TRUE(b.Commande("editeur SECOND")) << b.Etat().toStdString();
    ASSERT_TRUE(a.Commande("editeur TROISIEME")) << a.Etat().toStdString();
    EXPECT_EQ(Lire(), Dico);

    for (Jeu* j : {&a, &b}) {
        j->Signal(SIGTERM);
        EXPECT_TRUE(j->FinitAvec(1)) << j->Etat().toStdString();
        EXPECT_TRUE(j->Erreurs().contains("LEXOBA98 : Le dictionnaire n'a pas été enregistré"))
            << j->Erreurs().toStdString();
    }
    EXPECT_EQ(Lire(), Dico);
}

// The lock of a game that was killed, in a folder that has become read-only: it cannot be
// removed, so the game says so at once and plays without saving, instead of waiting for it and
// refusing to start.
TEST_F(Processus, VerrouDUnePartieMorteDansUnDossierProtege) {
    const QString point = dossier.filePath(QStringLiteral("disque"));
    const Tmpfs disque(point);
    if (!disque.monte()) GTEST_SKIP() << "montage d'un tmpfs impossible ici";
    {
        QFile f(QDir(point).filePath(QStringLiteral("DICO.TXT")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Dico);
    }
    {
        Jeu tue(point, Pilote());
        ASSERT_TRUE(tue.Attendre("pret")) << tue.Etat().toStdString();
        tue.Signal(SIGKILL);
        tue.FinitAvec(0);
    }
    ASSERT_TRUE(QFileInfo::exists(QDir(point).filePath(QStringLiteral(".lexoba98.verrou"))));
    ASSERT_TRUE(disque.ProtegerEnEcriture());

    Jeu jeu(point, Pilote());
    ASSERT_TRUE(jeu.Attendre("pret")) << jeu.Etat().toStdString();
    EXPECT_TRUE(jeu.Lignes().contains(
        "boite Le dictionnaire ne sera pas enregistré pendant cette partie : le jeu ne peut pas "
        "poser son verrou dans le dossier du joueur : le verrou laissé par une partie terminée ne "
        "peut pas être retiré, car le dossier est protégé contre l'écriture. Une autre partie "
        "pourrait utiliser le même dictionnaire : les mots ajoutés ou supprimés seront perdus en "
        "quittant. Dossier : " +
        QFile::encodeName(point)))
        << jeu.Etat().toStdString();
    jeu.Signal(SIGTERM);
    EXPECT_TRUE(jeu.FinitAvec(0)) << jeu.Etat().toStdString();
}

// The display lost while a change is still in memory (its save had failed): the change is
// written as the program ends.
TEST_F(Processus, AffichagePerduApresUnChangementEnAttente) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) GTEST_SKIP() << "Xvfb absent";
    QProcess x;
    x.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("800x600x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp")});
    ASSERT_TRUE(x.waitForStarted(Patience));
    QByteArray numero;
    while (!numero.endsWith('\n') && x.waitForReadyRead(Patience)) numero += x.readAll();
    ASSERT_FALSE(numero.trimmed().isEmpty());

    Lancement l;
    l.environnement = {QStringLiteral("QT_QPA_PLATFORM=xcb"),
                       QStringLiteral("DISPLAY=:") + QString::fromLatin1(numero.trimmed())};
    Jeu jeu(dossier.path(), Pilote(), l);
    ASSERT_TRUE(jeu.Attendre("pret")) << jeu.Etat().toStdString();
    ASSERT_TRUE(jeu.Commande("memoire ZYTHUM")) << jeu.Etat().toStdString();
    x.kill();
    x.waitForFinished(Patience);
    EXPECT_FALSE(jeu.FinitAvec(0)) << jeu.Etat().toStdString();
    EXPECT_TRUE(jeu.Fini()) << jeu.Etat().toStdString();
    EXPECT_EQ(Lire(), Dico + "ZYTHUM;2\r\n");
}

// A start whose default dictionary is the file `defaut`, its error output read.
Lancement AvecDefaut(const QString& defaut) {
    Lancement l;
    l.environnement = {QStringLiteral("LEXOBA98_DICO_DEFAUT=") + defaut};
    l.erreurs = true;
    return l;
}

// The player's folder is prepared at start under the game's own lock: while a game runs there,
// a new copy started with a new default touches nothing and says so; once that game has ended,
// the next start merges the new default with the player's words.
TEST_F(Processus, FusionDuDicoSousLeVerrouDuJeu) {
    QTemporaryDir ailleurs;
    const QString defaut = ailleurs.filePath(QStringLiteral("DICO.TXT"));
    {
        QFile f(defaut);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("CHAT;1\r\nCHATS;1\r\nMAISON;1\r\nTRAIN;2\r\n");
    }
    Poser(QStringLiteral("DICO-DEFAUT.TXT"), Dico);
    Poser(QStringLiteral("DICO.TXT"), Dico + "ORDI;2\r\n");

    Jeu premier(dossier.path(), Pilote());
    ASSERT_TRUE(premier.Attendre("pret")) << premier.Etat().toStdString();
    Jeu second(dossier.path(), QStringLiteral(LEXOBA_JEU), AvecDefaut(defaut));
    EXPECT_TRUE(second.FinitAvec(0)) << second.Etat().toStdString();
    EXPECT_TRUE(second.Erreurs().contains(
        " : DICO.TXT n'est pas touché ; la mise à jour du dictionnaire se fera au prochain "
        "lancement."))
        << second.Erreurs().toStdString();
    EXPECT_EQ(Lire(), Dico + "ORDI;2\r\n");
    EXPECT_EQ(Lire(QStringLiteral("DICO-DEFAUT.TXT")), Dico);
    premier.Signal(SIGTERM);
    EXPECT_TRUE(premier.FinitAvec(0)) << premier.Etat().toStdString();

    Jeu apres(dossier.path(), Pilote(), AvecDefaut(defaut));
    ASSERT_TRUE(apres.Attendre("pret")) << apres.Etat().toStdString();
    EXPECT_EQ(Lire(), "CHAT;1\r\nCHATS;1\r\nMAISON;1\r\nTRAIN;2\r\nORDI;2\r\n");
    EXPECT_EQ(Lire(QStringLiteral("DICO-PRECEDENT.TXT")), Dico + "ORDI;2\r\n");
    apres.Signal(SIGTERM);
    EXPECT_TRUE(apres.FinitAvec(0)) << apres.Etat().toStdString();
    EXPECT_TRUE(apres.Erreurs().contains(
        "lexoba98 : nouveau dictionnaire par défaut ; 1 mot(s) ajouté(s) et 0 retiré(s) par le "
        "joueur gardés ; l'ancien fichier est DICO-PRECEDENT.TXT.\n"))
        << apres.Erreurs().toStdString();
}

// Two starts at once on a large upgrade: one merges and plays, the other brings it to the
// front and ends; DICO-PRECEDENT.TXT is the player's file from before, never a merge's result.
TEST_F(Processus, DeuxLancementsEnsembleFusionnentUneFois) {
    QTemporaryDir ailleurs;
    const QString defaut = ailleurs.filePath(QStringLiteral("DICO.TXT"));
    QByteArray grand;
    for (int i = 1; i <= 30000; ++i) grand += "N" + QByteArray::number(i) + ";1\r\n";
    {
        QFile f(defaut);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(grand);
    }
    for (int tour = 1; tour <= 3; ++tour) {
        SCOPED_TRACE("tour " + std::to_string(tour));
        QFile::remove(dossier.filePath(QStringLiteral("DICO-PRECEDENT.TXT")));
        Poser(QStringLiteral("DICO.TXT"), "CHAT;1\r\nORDI;2\r\n");
        Poser(QStringLiteral("DICO-DEFAUT.TXT"), "CHAT;1\r\n");
        auto a = std::make_unique<Jeu>(dossier.path(), Pilote(), AvecDefaut(defaut));
        auto b = std::make_unique<Jeu>(dossier.path(), Pilote(), AvecDefaut(defaut));
        bool pret = a->Attendre("pret");
        if (!pret) {
            std::swap(a, b);
            pret = a->Attendre("pret");
        }
        ASSERT_TRUE(pret) << a->Etat().toStdString() << " / " << b->Etat().toStdString();
        EXPECT_TRUE(b->FinitAvec(0)) << b->Etat().toStdString();
        a->Signal(SIGTERM);
        EXPECT_TRUE(a->FinitAvec(0)) << a->Etat().toStdString();
        EXPECT_EQ(Lire(), grand + "ORDI;2\r\n");
        EXPECT_EQ(Lire(QStringLiteral("DICO-PRECEDENT.TXT")), "CHAT;1\r\nORDI;2\r\n");
    }
}

// A folder whose lock cannot be written (a read-only disk; root writes through permission
// bits, so a real one): no wait, no loop, the game starts with the player's file as it is and
// a French line says why the new default waits.
TEST_F(Processus, SansVerrouLeJeuDemarreEtLeDit) {
    const QString point = dossier.filePath(QStringLiteral("protege"));
    const Tmpfs disque(point);
    if (!disque.monte()) GTEST_SKIP() << "montage d'un tmpfs impossible ici";
    const auto poser = [&point](const char* nom, const QByteArray& octets) {
        QFile f(point + QLatin1Char('/') + QLatin1String(nom));
        return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
    };
    const QByteArray joueur = Dico + "ORDI;2\r\n";
    ASSERT_TRUE(poser("DICO.TXT", joueur) && poser("DICO-DEFAUT.TXT", Dico) &&
                poser("nouveau", "CHAT;1\r\nCHATS;1\r\n"));
    ASSERT_TRUE(disque.ProtegerEnEcriture());

    Jeu jeu(point, Pilote(), AvecDefaut(point + QStringLiteral("/nouveau")));
    ASSERT_TRUE(jeu.Attendre("pret")) << jeu.Etat().toStdString();
    jeu.Signal(SIGTERM);
    EXPECT_TRUE(jeu.FinitAvec(0)) << jeu.Etat().toStdString();
    EXPECT_TRUE(jeu.Erreurs().contains(
        "lexoba98 : le verrou du dossier " + QFile::encodeName(point) +
        " ne peut pas être écrit (dossier protégé contre l'écriture, ou disque plein) : DICO.TXT "
        "n'est pas mis à jour avec le nouveau dictionnaire par défaut ; la mise à jour se fera à "
        "un prochain lancement.\n"))
        << jeu.Erreurs().toStdString();
    QFile f(point + QStringLiteral("/DICO.TXT"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), joueur);
}

}  // namespace
