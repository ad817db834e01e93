#include "ui/voix/Son.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QtEndian>

namespace lexoba::ui {

namespace {

// Time given to the player beyond the sound's own length before a synchronous play returns.
constexpr int MargeMs = 50;

quint32 Lire32(const char* p) { return qFromLittleEndian<quint32>(p); }
quint16 Lire16(const char* p) { return qFromLittleEndian<quint16>(p); }

}  // namespace

Son::Son(QObject* parent)
    : QObject(parent),
      sortie_(CreerSortieSon(this)),
      sortieAudio_([this] { return sortie_->Presente(); }) {}

Son::~Son() { sortie_->Arreter(); }

void Son::DefinirSortieAudio(std::function<bool()> presente) { sortieAudio_ = std::move(presente); }

Son::EnTeteWav Son::LireEnTete(const QByteArray& wav) {
    EnTeteWav e;
    const char* d = wav.constData();
    const qint64 taille = wav.size();
    if (taille < 12 || wav.left(4) != "RIFF" || wav.mid(8, 4) != "WAVE") return e;
    bool fmtLu = false;
    bool dataLu = false;
    // Chunks follow one another, each padded to an even size.
    for (qint64 pos = 12; pos + 8 <= taille && !(fmtLu && dataLu);) {
        const QByteArray id = wav.mid(pos, 4);
        const qint64 longueur = Lire32(d + pos + 4);
        const qint64 debut = pos + 8;
        if (id == "fmt ") {
            if (longueur < 16 || debut + 16 > taille) return e;
            e.format = Lire16(d + debut);
            e.canaux = Lire16(d + debut + 2);
            e.frequence = static_cast<int>(Lire32(d + debut + 4));
            e.octetsParSeconde = static_cast<int>(Lire32(d + debut + 8));
            e.bitsParEchantillon = Lire16(d + debut + 14);
            fmtLu = true;
        } else if (id == "data") {
            // A truncated file plays what it holds.
            e.octetsDonnees = qMin(longueur, taille - debut);
            dataLu = true;
        }
        pos = debut + longueur + (longueur & 1);
    }
    e.valide = fmtLu && dataLu && e.octetsParSeconde > 0;
    return e;
}

int Son::DureeMs(const QByteArray& wav) {
    const EnTeteWav e = LireEnTete(wav);
    if (!e.valide) return 0;
    return static_cast<int>((e.octetsDonnees * 1000 + e.octetsParSeconde / 2) / e.octetsParSeconde);
}

int Son::DureeEnCache(const QString& nom) {
    auto it = durees_.constFind(nom);
    if (it != durees_.constEnd()) return *it;
    QFile fichier(QStringLiteral(":/sons/%1.wav").arg(nom));
    const int duree = fichier.open(QIODevice::ReadOnly) ? DureeMs(fichier.readAll()) : 0;
    durees_.insert(nom, duree);
    return duree;
}

bool Son::Audible(const QString& nom) { return DureeEnCache(nom) > 0 && sortieAudio_(); }

void Son::JouerSon(const QString& nom, bool asynchrone) {
    const int duree = DureeEnCache(nom);
    if (duree == 0 || !sortieAudio_()) return;

    QFile fichier(QStringLiteral(":/sons/%1.wav").arg(nom));
    if (!fichier.open(QIODevice::ReadOnly)) return;
    if (!sortie_->Jouer(nom, fichier.readAll()) || asynchrone) return;

    // The player's own end signal comes late or never on some systems: wait for the sound's
    // length instead. Timers and repaints go on meanwhile; clicks and keys wait until after.
    // The wait handles events one pass at a time rather than in an event loop of its own, so
    // that in the browser, where a program can wait in only one place at a time, it is the
    // game's own wait.
    const QDeadlineTimer fin(duree + MargeMs);
    QTimer reveil;
    reveil.setSingleShot(true);
    while (!fin.hasExpired() && !sortie_->EnErreur()) {
        reveil.start(static_cast<int>(fin.remainingTime()));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents |
                                        QEventLoop::ExcludeUserInputEvents);
    }
}

}  // namespace lexoba::ui
