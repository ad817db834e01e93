#include <windows.h>

#include <QApplication>
#include <QWidget>

#include "plateforme/FermetureRetenue.h"

// On Windows the close request is the message WM_CLOSE sent to the main window (the taskbar's
// "Fermer la fenêtre", for one), which Qt drops as well while a modal window blocks it.

namespace lexoba::ui {

FermetureRetenue::FermetureRetenue(QWidget* principale, std::function<void()> retenir)
    : principale_(principale), retenir_(std::move(retenir)) {
    if (QGuiApplication::platformName() == QLatin1String("windows")) {
        fermer_ = WM_CLOSE;
        qApp->installNativeEventFilter(this);
    }
}

FermetureRetenue::~FermetureRetenue() {
    if (fermer_ != 0) qApp->removeNativeEventFilter(this);
}

bool FermetureRetenue::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "windows_generic_MSG" || fermer_ == 0) return false;
    const auto* msg = static_cast<const MSG*>(message);
    if (msg->message != fermer_) return false;
    if (reinterpret_cast<WId>(msg->hwnd) != principale_->winId() ||
        !QApplication::activeModalWidget())
        return false;
    retenir_();
    return true;
}

}  // namespace lexoba::ui
