#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "plateforme/SortieSon.h"

namespace lexoba::ui {

// Plays the recordings carried by the executable (":/sons/<nom>.wav"). One player for the
// program, so a new sound stops the one still playing. A synchronous play returns when the sound
// has ended, bounded by its length plus a small margin; without an audio device, or when a sound
// cannot be played, everything goes on silently and at once.
class Son : public QObject {
    Q_OBJECT
public:
    explicit Son(QObject* parent = nullptr);
    ~Son() override;

    void JouerSon(const QString& nom, bool asynchrone);
    // Whether JouerSon would be heard: the recording can be read and an audio output exists.
    bool Audible(const QString& nom);

    // Length in milliseconds of a recording, from its WAV header; 0 when it cannot be read.
    static int DureeMs(const QByteArray& wav);

    // What the header of a RIFF WAVE file says; valide is false when it cannot be read.
    struct EnTeteWav {
        bool valide = false;
        int format = 0;  // 1 for PCM
        int canaux = 0;
        int frequence = 0;
        int bitsParEchantillon = 0;
        int octetsParSeconde = 0;
        qint64 octetsDonnees = 0;
    };
    static EnTeteWav LireEnTete(const QByteArray& wav);

    // Whether an audio output exists; the platform's output says by default; replaced by tests.
    void DefinirSortieAudio(std::function<bool()> presente);

private:
    int DureeEnCache(const QString& nom);

    std::unique_ptr<SortieSon> sortie_;
    QHash<QString, int> durees_;  // by recording name; 0 for one that cannot be read
    std::function<bool()> sortieAudio_;
};

}  // namespace lexoba::ui
