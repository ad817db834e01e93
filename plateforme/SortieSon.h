#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class QObject;

namespace lexoba::ui {

// The platform's sound output, one recording at a time: SortieSonQt.cpp (QSoundEffect, the
// desktop), SortieSonWeb.cpp (Web Audio, the browser).
class SortieSon {
public:
    virtual ~SortieSon() = default;
    // Whether a sound played now would be heard: an audio output exists and, in the browser, the
    // player's first click or key has unlocked sound.
    virtual bool Presente() = 0;
    // Starts the recording `nom` (":/sons/<nom>.wav", whose bytes are `wav`), stopping the one
    // still playing; false when it cannot be played.
    virtual bool Jouer(const QString& nom, const QByteArray& wav) = 0;
    virtual void Arreter() = 0;
    // Whether the recording last started turned out unplayable after Jouer returned.
    virtual bool EnErreur() { return false; }
};

// The output of the platform being built for; `parent` owns what it needs of Qt.
std::unique_ptr<SortieSon> CreerSortieSon(QObject* parent);

}  // namespace lexoba::ui
