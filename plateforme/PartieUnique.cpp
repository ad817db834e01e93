#include "plateforme/PartieUnique.h"

#include "plateforme/Processus.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <cerrno>

namespace lexoba::ui {

namespace {

constexpr char Demande[] = "premier-plan\n";
constexpr char Reponse[] = "ok\n";
// What a client may send before its line ends; more is not a request of the game.
constexpr qint64 LongueurMaxDemande = 64;

}  // namespace

PartieUnique::PartieUnique(const QString& dossier, QObject* parent)
    : QObject(parent),
      dossier_(dossier),
      verrou_(QDir(dossier).filePath(QString::fromLatin1(NomVerrou))) {
    // Only a dead holder makes a lock stale: a game may run for days.
    verrou_.setStaleLockTime(0);
}

QString PartieUnique::DossierDuVerrou(const QString& dossier) {
    const QFileInfo dico(QDir(dossier).filePath(QStringLiteral("DICO.TXT")));
    if (!dico.isSymLink()) return dossier;
    // A link that leads nowhere yet: the game makes no file through it before it has the lock.
    const QString cible = dico.canonicalFilePath();
    return cible.isEmpty() ? dossier : QFileInfo(cible).absolutePath();
}

QString PartieUnique::NomServeur(const QString& dossier) {
    // The runtime directory belongs to the user and is closed to others (Qt checks both), so
    // that no other user can take the name first. On Windows it is the user's profile folder,
    // so the name of the named pipe (seen by every session) carries the user.
    const QString execution = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (execution.isEmpty()) return {};
    QString chemin = QFileInfo(dossier).canonicalFilePath();
    if (chemin.isEmpty()) chemin = QDir(dossier).absolutePath();
    const QByteArray empreinte =
        QCryptographicHash::hash(chemin.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return execution + QStringLiteral("/lexoba98-") + QString::fromLatin1(empreinte);
}

PartieUnique::Issue PartieUnique::Prendre(int attenteMs) {
    const QDeadlineTimer fin(attenteMs);
    bool mortVu = false;
    for (;;) {
        if (verrou_.tryLock(0)) {
            Ecouter();
            return Issue::Seule;
        }
        switch (verrou_.error()) {
            case QLockFile::LockFailedError:
                break;
            case QLockFile::PermissionError:
                raison_ = QStringLiteral("le dossier est protégé contre l'écriture");
                return Issue::SansVerrou;
            default:
                // Qt removes a lock file it could not write: a full disk, most often.
                raison_ = QStringLiteral(
                    "le disque, ou votre quota d'espace disque, est plein, ou une erreur "
                    "d'entrée-sortie s'est produite");
                return Issue::SansVerrou;
        }
        // The lock of a game that died, which a protected folder keeps from being removed,
        // would otherwise be waited for in vain. Seen twice in a row, so that a holder that died
        // just now is first taken over as usual.
        if (DetenteurMort()) {
            if (!mortVu) {
                mortVu = true;
                continue;
            }
            raison_ = QStringLiteral(
                "le verrou laissé par une partie terminée ne peut pas être retiré, car le "
                "dossier est protégé contre l'écriture");
            return Issue::SansVerrou;
        }
        mortVu = false;
        if (DemanderPremierPlan(NomServeur(dossier_))) return Issue::DejaOuverte;
        if (fin.hasExpired()) return Issue::Occupee;
        QThread::msleep(100);
    }
}

bool PartieUnique::DetenteurMort() {
    qint64 pid = 0;
    QString hote, application;
    if (!verrou_.getLockInfo(&pid, &hote, &application) || pid <= 0) return false;
    // A process of another machine (a shared home folder) cannot be checked from here.
    if (hote != QSysInfo::machineHostName()) return false;
    return ProcessusDisparu(pid);
}

bool PartieUnique::DemanderPremierPlan(const QString& nomServeur) {
    if (nomServeur.isEmpty()) return false;
    QLocalSocket s;
    s.connectToServer(nomServeur);
    if (!s.waitForConnected(2000) || !PairDuMemeUtilisateur(s.socketDescriptor())) return false;
    s.write(Demande);
    if (!s.waitForBytesWritten(2000)) return false;
    // The answer tells that the running game took the request.
    while (!s.canReadLine())
        if (!s.waitForReadyRead(5000)) return false;
    return s.readLine() == Reponse;
}

void PartieUnique::Ecouter() {
    const QString nom = NomServeur(dossier_);
    if (nom.isEmpty()) return;
    serveur_ = new QLocalServer(this);
    serveur_->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a game that was killed: the lock is ours, so no game uses it.
    if (!serveur_->listen(nom)) {
        QLocalServer::removeServer(nom);
        serveur_->listen(nom);
    }
    connect(serveur_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = serveur_->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            if (!PairDuMemeUtilisateur(s->socketDescriptor())) {
                s->abort();
                s->deleteLater();
                continue;
            }
            // Bounds what a client can make the game hold.
            s->setReadBufferSize(LongueurMaxDemande);
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                const auto refuser = [s] {
                    s->abort();
                    s->deleteLater();
                };
                if (!s->canReadLine()) {
                    if (s->bytesAvailable() >= LongueurMaxDemande) refuser();
                    return;
                }
                if (s->readLine(LongueurMaxDemande) != Demande) {
                    refuser();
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
