#pragma once

#include <QAbstractNativeEventFilter>
#include <functional>

class QWidget;

namespace lexoba::ui {

// Qt drops a close request (X11's WM_DELETE_WINDOW, Windows' WM_CLOSE) for a window that a
// modal box or dialog blocks. On X11 (FermetureRetenueX11.cpp) and Windows
// (FermetureRetenueWindows.cpp) this filter sees the request first: for the main window while a
// modal window is open, it hands it to `retenir`, which honours it once the modal window has
// closed. Elsewhere (the browser's FermetureRetenueWeb.cpp, no modal window) it lets the
// request through to Qt.
class FermetureRetenue : public QAbstractNativeEventFilter {
public:
    FermetureRetenue(QWidget* principale, std::function<void()> retenir);
    ~FermetureRetenue() override;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* resultat) override;

private:
    QWidget* principale_;
    std::function<void()> retenir_;
    unsigned protocoles_ = 0;  // X11's atom WM_PROTOCOLS
    unsigned fermer_ = 0;  // the atom WM_DELETE_WINDOW or the message WM_CLOSE; 0: not filtering
};

}  // namespace lexoba::ui
