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
#include <QTemporaryFile>
#include <QThread>
#include <cerrno>

namespace lexoba::ui {

namespace {

constexpr char Demande[] = "premier-plan\n";
constexpr char Reponse[] = "ok\n";
// What a client may send before its line ends; more is not a request of the game.
constexpr qint64 LongueurMaxDemande = 64;
// How long a game's socket may be missing, the lock held by a game, before a second copy says
// that it cannot reach it.
constexpr int DelaiInjoignableMs = 3000;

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
    // How long the holder's socket has been missing without a break.
    QDeadlineTimer absent(QDeadlineTimer::Forever);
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
                // Two starts beside a stale lock: the one that lost the race to remove it may be
                // refused while the folder takes files. Only a folder that really takes none
                // means playing without the lock.
                if (DossierInscriptible()) break;
                raison_ = QStringLiteral("le dossier est protégé contre l'écriture");
                return Issue::SansVerrou;
            default:
                if (DossierInscriptible()) break;
                // Qt removes a lock file it could not write: a full disk, most often.
                raison_ = QStringLiteral(
                    "le disque, ou votre quota d'espace disque, est plein, ou une erreur "
                    "d'entrée-sortie s'est produite");
                return Issue::SansVerrou;
        }
        // The lock of a game that died, which a protected folder keeps from being removed,
        // would otherwise be waited for in vain. Seen twice in a row, so that a holder that died
        // just now is first taken over as usual; and only when the folder takes no file (a
        // start that races this one may be taking the lock over).
        if (DetenteurMort()) {
            if (!mortVu) {
                mortVu = true;
                continue;
            }
            if (!DossierInscriptible()) {
                raison_ = QStringLiteral(
                    "le verrou laissé par une partie terminée ne peut pas être retiré, car le "
                    "dossier est protégé contre l'écriture");
                return Issue::SansVerrou;
            }
            if (fin.hasExpired()) return Issue::Occupee;
            QThread::msleep(100);
            continue;
        }
        mortVu = false;
        switch (Contacter(NomServeur(dossier_))) {
            case Contact::Repond:
                return Issue::DejaOuverte;
            case Contact::Muet:
                absent = QDeadlineTimer(QDeadlineTimer::Forever);
                break;
            case Contact::Absent:
                // A game listens as soon as it holds the lock: a socket missing for a few
                // seconds while a game holds it lies where this copy does not look.
                if (absent.isForever()) {
                    absent = QDeadlineTimer(DelaiInjoignableMs);
                } else if (absent.hasExpired() && DetenuParLeJeu()) {
                    return Issue::Injoignable;
                }
                break;
        }
        if (fin.hasExpired()) return Issue::Occupee;
        QThread::msleep(100);
    }
}

bool PartieUnique::DossierInscriptible() const {
    QTemporaryFile essai(QDir(dossier_).filePath(QStringLiteral(".lexoba98-essai-XXXXXX")));
    return essai.open();
}

bool PartieUnique::DetenuParLeJeu() {
    qint64 pid = 0;
    QString hote, application;
    if (!verrou_.getLockInfo(&pid, &hote, &application) || pid <= 0) return false;
    raison_ = hote == QSysInfo::machineHostName()
                  ? QStringLiteral("le processus %1 sur cette machine").arg(pid)
                  : QStringLiteral("le processus %1 sur la machine %2").arg(pid).arg(hote);
    return true;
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
    return Contacter(nomServeur) == Contact::Repond;
}

PartieUnique::Contact PartieUnique::Contacter(const QString& nomServeur) {
    if (nomServeur.isEmpty()) return Contact::Absent;
    QLocalSocket s;
    s.connectToServer(nomServeur);
    if (!s.waitForConnected(2000))
        return s.error() == QLocalSocket::ServerNotFoundError ||
                       s.error() == QLocalSocket::ConnectionRefusedError
                   ? Contact::Absent
                   : Contact::Muet;
    if (!PairDuMemeUtilisateur(s.socketDescriptor())) return Contact::Absent;
    s.write(Demande);
    if (!s.waitForBytesWritten(2000)) return Contact::Muet;
    // The answer tells that the running game took the request.
    while (!s.canReadLine())
        if (!s.waitForReadyRead(5000)) return Contact::Muet;
    return s.readLine() == Reponse ? Contact::Repond : Contact::Muet;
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
