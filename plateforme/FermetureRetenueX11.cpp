/*
 * Watches X11 client messages for the window manager's close request to the main window, and while
 * a modal window is open passes it to retenir and consumes it. The constructor looks up both atoms
 * once, and filtering runs only on a live xcb connection.
 */
#include "plateforme/FermetureRetenue.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>

namespace lexoba::ui {

namespace {

unsigned Atome(xcb_connection_t* c, const char* nom) {
    // With only-if-exists set, a missing atom is not created and reads as 0.
    const auto cookie = xcb_intern_atom(c, 1, static_cast<uint16_t>(std::strlen(nom)), nom);
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, cookie, nullptr);
    if (!r) return 0;
    const unsigned a = r->atom;
    std::free(r);
    return a;
}

}  // namespace

FermetureRetenue::FermetureRetenue(QWidget* principale, std::function<void()> retenir)
    : principale_(principale), retenir_(std::move(retenir)) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform answers with an X11 interface of its own, without a connection.
    if (QGuiApplication::platformName() == QLatin1String("xcb") && x11 && x11->connection()) {
        protocoles_ = Atome(x11->connection(), "WM_PROTOCOLS");
        fermer_ = Atome(x11->connection(), "WM_DELETE_WINDOW");
        qApp->installNativeEventFilter(this);
    }
}

FermetureRetenue::~FermetureRetenue() {
    if (fermer_ != 0) qApp->removeNativeEventFilter(this);
}

bool FermetureRetenue::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t" || fermer_ == 0) return false;
    const auto* ev = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client, as the window manager's close request is,
    // so it is masked off.
    if ((ev->response_type & 0x7F) != XCB_CLIENT_MESSAGE) return false;
    const auto* cm = static_cast<const xcb_client_message_event_t*>(message);
    if (cm->format != 32 || cm->type != protocoles_ || cm->data.data32[0] != fermer_) return false;
    // Returning true keeps Qt from seeing, and dropping, the request.
    if (cm->window != principale_->winId() || !QApplication::activeModalWidget()) return false;
    retenir_();
    return true;
}

}  // namespace lexoba::ui
