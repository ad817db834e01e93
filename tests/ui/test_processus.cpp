// The real game as a separate process, ended as the system ends it: SIGTERM, SIGHUP and SIGINT
// after a change, kill -9 right after an added word, and a second copy started on the same
// player folder. The game is the real program driven through its standard input (pilote.cpp);
// the second copy is the shipped executable itself. Every wait is on a condition, with bounds
// wide enough for a loaded machine and the sanitizers.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <utime.h>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <string>

namespace {

constexpr int Patience = 120'000;  // ms: a start under the sanitizers on a busy machine
const QByteArray Dico = "CHAT;1\r\nMAISON;1\r\nTRAIN;2\r\n";

class Jeu {
public:
    Jeu(const QString& dossier, const QString& programme) {
        p_.setWorkingDirectory(dossier);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p_.setProcessEnvironment(env);
        p_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p_.start(programme, {});
    }
    ~Jeu() {
        if (p_.state() != QProcess::NotRunning) {
            p_.kill();
            p_.waitForFinished(Patience);
        }
    }

    // Waits for a line of the game's output that equals `ligne`; false after the bound.
    bool Attendre(const QByteArray& ligne) {
        const QDeadlineTimer fin(Patience);
        for (;;) {
            while (p_.canReadLine()) {
                const QByteArray lu = p_.readLine().trimmed();
                lignes_.append(lu);
                if (lu == ligne) return true;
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
    // True when it ended by itself, with `code`.
    bool FinitAvec(int code) {
        if (!p_.waitForFinished(Patience)) return false;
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

private:
    QProcess p_;
    QByteArrayList lignes_;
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
};

// SIGTERM (a shutdown), SIGHUP (the session gone) and SIGINT end the game with code 0, the
// change made before saved: one written at once by the editor, one left in memory only (as a
// failed save leaves it), and one in memory while a message box is open.
TEST_F(Processus, SignauxDArretEnregistrentEtSortentAvecLeCodeZero) {
    const struct {
        int signal;
        const char* commande;
        bool boite;
    } cas[] = {
        {SIGTERM, "editeur ZYTHUM", false}, {SIGHUP, "editeur ZYTHUM", false},
        {SIGTERM, "memoire ZYTHUM", false}, {SIGHUP, "memoire ZYTHUM", true},
        {SIGINT, "memoire ZYTHUM", true},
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

}  // namespace
