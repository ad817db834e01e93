#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalServer;

namespace lexoba::ui {

// The lock file of the player's folder (the former launcher's merge wrote it in the same form:
// the holder's process id, program name and host name, one a line).
inline constexpr const char* NomVerrou = ".lexoba98.verrou";

// One game per dictionary file, so that two copies never write over each other's words. The
// game holds the lock of the folder that holds the file (DossierDuVerrou) (a QLockFile; the lock of
// a process that died is taken over) for as long as it runs, and listens on a local socket named
// for the folder, in the user's runtime directory where no other user can create it. A second copy
// does not play: it asks the running game, through that socket, to bring its window to the front,
// and ends. Each side talks only to a process of the same user. In the browser
// (PartieUniqueWeb.cpp) the page holds the game's Web Lock before it starts the program, and a
// second tab never starts it.
class PartieUnique : public QObject {
    Q_OBJECT
public:
    enum class Issue {
        Seule,        // the lock is ours: play
        DejaOuverte,  // another game holds it and was asked to come to the front
        Occupee,      // held by a process that does not answer, after the wait
        Injoignable,  // held by a running game whose socket this copy cannot reach (another
                      // runtime folder, another machine): said at once, not after the wait
        SansVerrou,   // the lock cannot be taken (Raison() tells why): play without saving
    };

    explicit PartieUnique(const QString& dossier, QObject* parent = nullptr);

    // Takes the lock. While another process holds it (the launcher merging a new default, or a
    // game that is starting), asks it to come to the front and otherwise waits, up to attenteMs.
    Issue Prendre(int attenteMs = 20000);
    // After Issue::SansVerrou: why the lock could not be taken, in French. After
    // Issue::Injoignable: the holder, in French ("le processus 1234 sur cette machine").
    const QString& Raison() const { return raison_; }

    // The folder whose lock a game on the player folder `dossier` takes: the folder of the file
    // the game writes. That is the player folder, or, when its DICO.TXT is a symbolic link, the
    // folder of the link's target, so that two player folders linking one file are one game.
    static QString DossierDuVerrou(const QString& dossier);
    // The folder of the lock (as given to the constructor).
    const QString& Dossier() const { return dossier_; }

    // The local socket's path for a folder: the same for every path to the folder, in the
    // user's runtime directory; empty when there is no safe runtime directory.
    static QString NomServeur(const QString& dossier);
    // Asks the game listening at `nomServeur` to come to the front; true once it said it did.
    // A listener of another user is never asked.
    static bool DemanderPremierPlan(const QString& nomServeur);

Q_SIGNALS:
    // A second copy asked for the window.
    void premierPlanDemande();

private:
    bool DetenteurMort();
    // Whether a process (a running game) holds the lock; notes which in raison_.
    bool DetenuParLeJeu();
    // Whether a new file can be made in the folder right now: tells a real protection from a
    // race over a stale lock, where another start has just taken or removed it.
    bool DossierInscriptible() const;
    enum class Contact { Repond, Absent, Muet };
    static Contact Contacter(const QString& nomServeur);
    void Ecouter();

    QString dossier_;
    QLockFile verrou_;
    QLocalServer* serveur_ = nullptr;  // made when listening (not in the browser)
    QString raison_;
};

}  // namespace lexoba::ui
