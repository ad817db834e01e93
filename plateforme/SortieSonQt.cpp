/*
 * Plays sounds on the desktop with one QSoundEffect that reads the WAV from Qt resources, ignoring
 * the bytes passed to Jouer.
 */
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "plateforme/SortieSon.h"

namespace lexoba::ui {

namespace {

// QSoundEffect plays the recording from the executable's resources.
class SortieSonQt : public SortieSon {
public:
    // `parent` owns the effect, so the destructor only stops it.
    explicit SortieSonQt(QObject* parent) : effet_(new QSoundEffect(parent)) {}
    ~SortieSonQt() override { effet_->stop(); }

    bool Presente() override { return !QMediaDevices::audioOutputs().isEmpty(); }

    bool Jouer(const QString& nom, const QByteArray&) override {
        effet_->stop();
        effet_->setSource(QUrl(QStringLiteral("qrc:/sons/%1.wav").arg(nom)));
        effet_->play();
        // Status is checked at once; a later load failure shows through EnErreur.
        return effet_->status() != QSoundEffect::Error;
    }

    void Arreter() override { effet_->stop(); }

    bool EnErreur() override { return effet_->status() == QSoundEffect::Error; }

private:
    QSoundEffect* effet_;
};

}  // namespace

std::unique_ptr<SortieSon> CreerSortieSon(QObject* parent) {
    return std::make_unique<SortieSonQt>(parent);
}

}  // namespace lexoba::ui
