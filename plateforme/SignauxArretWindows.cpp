#include <windows.h>

#include <QGuiApplication>
#include <QMetaObject>
#include <QSemaphore>
#include <atomic>
#include <functional>

#include "plateforme/SignauxArret.h"

namespace lexoba::ui {

namespace {

// Posts the request to the window's thread; set while a SignauxArret lives.
std::function<void()> poster;
std::atomic<bool> actif{false};
QSemaphore fait;  // released once `arret` has run

// How long a console's handler waits for the save: the system gives 5 s to a closing console.
constexpr int AttenteMs = 4500;

BOOL WINAPI Console(DWORD evenement) {
    switch (evenement) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT:
        case CTRL_CLOSE_EVENT:
        case CTRL_LOGOFF_EVENT:
        case CTRL_SHUTDOWN_EVENT:
            break;
        default:
            return FALSE;
    }
    if (!actif) return FALSE;
    fait.tryAcquire(fait.available());
    poster();
    // For Ctrl+C the process goes on; for a closing console it ends when this returns.
    fait.tryAcquire(1, AttenteMs);
    return TRUE;
}

}  // namespace

SignauxArret::SignauxArret(std::function<void()> arret, QObject* parent)
    : QObject(parent), arret_(std::move(arret)) {
    poster = [this] {
        QMetaObject::invokeMethod(
            this, [this] { Lire(); }, Qt::QueuedConnection);
    };
    actif = true;
    ::SetConsoleCtrlHandler(&Console, TRUE);
    // WM_QUERYENDSESSION: Qt asks the application to save before the session ends.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, &SignauxArret::Lire,
                Qt::DirectConnection);
}

SignauxArret::~SignauxArret() {
    ::SetConsoleCtrlHandler(&Console, FALSE);
    actif = false;
}

void SignauxArret::Lire() {
    if (arret_) arret_();
    fait.release();
}

}  // namespace lexoba::ui
