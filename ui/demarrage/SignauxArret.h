#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace lexoba::ui {

// SIGTERM (a shutdown or a reboot), SIGHUP (the terminal or the session gone) and SIGINT
// (Ctrl+C) turned into a call in the event loop. The handler itself only writes the signal's
// number to a pipe, the one thing that is safe there; a QSocketNotifier reads the pipe and calls
// `arret` on the window's thread. One object at a time; its end restores the default handlers,
// or ignores these signals from then on once one of them was received.
class SignauxArret : public QObject {
    Q_OBJECT
public:
    explicit SignauxArret(std::function<void()> arret, QObject* parent = nullptr);
    ~SignauxArret() override;
    SignauxArret(const SignauxArret&) = delete;
    SignauxArret& operator=(const SignauxArret&) = delete;

private:
    static void Gestionnaire(int signal);
    void Lire();

    std::function<void()> arret_;
    QSocketNotifier* notificateur_ = nullptr;
    bool arretRecu_ = false;
};

}  // namespace lexoba::ui
