#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace lexoba::ui {

// The system's requests to stop, turned into a call of `arret` on the window's thread.
// On POSIX (SignauxArretPosix.cpp): SIGTERM (a shutdown or a reboot), SIGHUP (the terminal or the
// session gone), SIGINT (Ctrl+C) and SIGQUIT (Ctrl+\\). The handler itself only writes the signal's
// number to a pipe, the one thing that is safe there; a QSocketNotifier reads the pipe. On Windows
// (SignauxArretWindows.cpp): the end of the session (Qt's commit-data request, from
// WM_QUERYENDSESSION) and a console's Ctrl+C, Ctrl+Break or closing; the console's handler runs
// on a thread of its own and waits there until `arret` has run, since the system ends the
// process when it returns.
// In the browser (SignauxArretWeb.cpp): none; a closed tab ends the page at once.
// One object at a time; its end restores the default handlers, or on POSIX ignores these
// signals from then on once one of them was received.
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
