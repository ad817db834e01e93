#pragma once

#include <QAbstractNativeEventFilter>
#include <functional>

class QWidget;

namespace lexoba::ui {

// Qt drops a window manager's close request (WM_DELETE_WINDOW) for a window that a modal box or
// dialog blocks. On X11 this filter sees the request first: for the main window while a modal
// window is open, it hands it to `retenir`, which honours it once the modal window has closed.
// Elsewhere (other platforms, no modal window) it lets the request through to Qt.
class FermetureRetenue : public QAbstractNativeEventFilter {
public:
    FermetureRetenue(QWidget* principale, std::function<void()> retenir);
    ~FermetureRetenue() override;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* resultat) override;

private:
    QWidget* principale_;
    std::function<void()> retenir_;
    unsigned protocoles_ = 0;  // the atoms WM_PROTOCOLS and WM_DELETE_WINDOW, 0 off X11
    unsigned fermer_ = 0;
};

}  // namespace lexoba::ui
