#include "plateforme/SignauxArret.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>

namespace lexoba::ui {

namespace {

constexpr std::array Signaux{SIGTERM, SIGHUP, SIGINT, SIGQUIT};
int tube[2] = {-1, -1};  // read end, write end; the write end never blocks

}  // namespace

SignauxArret::SignauxArret(std::function<void()> arret, QObject* parent)
    : QObject(parent), arret_(std::move(arret)) {
    if (::pipe2(tube, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notificateur_ = new QSocketNotifier(tube[0], QSocketNotifier::Read, this);
    connect(notificateur_, &QSocketNotifier::activated, this, &SignauxArret::Lire);
    struct sigaction action {};
    action.sa_handler = &SignauxArret::Gestionnaire;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int s : Signaux) ::sigaction(s, &action, nullptr);
}

SignauxArret::~SignauxArret() {
    if (!notificateur_) return;
    // Once the game is ending on a stop signal, more of them (a second Ctrl+C, a burst of
    // SIGTERM) must not kill it by the signal on its way out.
    for (const int s : Signaux) std::signal(s, arretRecu_ ? SIG_IGN : SIG_DFL);
    delete notificateur_;
    ::close(tube[0]);
    ::close(tube[1]);
    tube[0] = tube[1] = -1;
}

void SignauxArret::Gestionnaire(int signal) {
    const int erreur = errno;
    const char octet = static_cast<char>(signal);
    // A full pipe already holds a request: losing this one changes nothing.
    [[maybe_unused]] const ssize_t n = ::write(tube[1], &octet, 1);
    errno = erreur;
}

void SignauxArret::Lire() {
    char octets[16];
    while (::read(tube[0], octets, sizeof octets) > 0) {
    }
    arretRecu_ = true;
    if (arret_) arret_();
}

}  // namespace lexoba::ui
