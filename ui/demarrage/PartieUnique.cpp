/*
 * Keeps one running game per player folder: a lock file in the folder marks the game that owns it,
 * and that game listens on a local socket whose name is derived from the folder. A later launch
 * that finds the lock held connects to that socket, sends the request line and waits for the
 * answer line, so the running game can come to the front. Prendre must be called before any signal
 * is awaited, since only a successful lock starts the listening.
 */
#include "ui/demarrage/PartieUnique.h"

#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>

namespace lexoba::ui {

namespace {

constexpr char Demande[] = "premier-plan\n";
constexpr char Reponse[] = "ok\n";

}  // namespace

PartieUnique::PartieUnique(const QString& dossier, QObject* parent)
    : QObject(parent),
      dossier_(dossier),
      verrou_(QDir(dossier).filePath(QString::fromLatin1(NomVerrou))) {
    // Only a dead holder makes a lock stale: a game may run for days.
    verrou_.setStaleLockTime(0);
}

// The canonical path makes two paths to one folder give one name; it is empty when the folder does
// not exist, hence the absolute path. The user id keeps names of different users apart.
QString PartieUnique::NomServeur(const QString& dossier) {
    QString chemin = QFileInfo(dossier).canonicalFilePath();
    if (chemin.isEmpty()) chemin = QDir(dossier).absolutePath();
    const QByteArray empreinte =
        QCryptographicHash::hash(chemin.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("lexoba98-%1-%2").arg(::getuid()).arg(QString::fromLatin1(empreinte));
}

PartieUnique::Issue PartieUnique::Prendre(int attenteMs) {
    const QDeadlineTimer fin(attenteMs);
    for (;;) {
        if (verrou_.tryLock(0)) {
            Ecouter();
            return Issue::Seule;
        }
        // Any error but a lock held by another process: the game runs without the lock.
        if (verrou_.error() != QLockFile::LockFailedError) return Issue::SansVerrou;
        // A holder that has just taken the lock may not listen yet, so a failed call retries every
        // 100 ms until the deadline.
        if (Prevenir()) return Issue::DejaOuverte;
        if (fin.hasExpired()) return Issue::Occupee;
        QThread::msleep(100);
    }
}

bool PartieUnique::Prevenir() {
    QLocalSocket s;
    s.connectToServer(NomServeur(dossier_));
    if (!s.waitForConnected(2000)) return false;
    s.write(Demande);
    if (!s.waitForBytesWritten(2000)) return false;
    // The answer tells that the running game took the request.
    while (!s.canReadLine())
        if (!s.waitForReadyRead(5000)) return false;
    // Only the exact answer line counts as taken.
    return s.readLine() == Reponse;
}

void PartieUnique::Ecouter() {
    const QString nom = NomServeur(dossier_);
    serveur_.setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a game that was killed: the lock is ours, so no game uses it.
    if (!serveur_.listen(nom)) {
        QLocalServer::removeServer(nom);
        serveur_.listen(nom);
    }
    connect(&serveur_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = serveur_.nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                if (!s->canReadLine()) return;
                // Anything but the exact request line ends the connection unanswered.
                if (s->readLine() != Demande) {
                    s->disconnectFromServer();
                    return;
                }
                s->write(Reponse);
                s->flush();
                Q_EMIT premierPlanDemande();
            });
        }
    });
}

}  // namespace lexoba::ui
