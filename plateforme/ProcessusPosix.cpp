/*
 * Answers, with POSIX calls, whose process is a local socket's peer and whether a pid has ended.
 */
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "plateforme/Processus.h"

namespace lexoba::ui {

bool PairDuMemeUtilisateur(qintptr descripteur) {
#if defined(__linux__)
    ucred pair{};
    socklen_t taille = sizeof pair;
    if (::getsockopt(static_cast<int>(descripteur), SOL_SOCKET, SO_PEERCRED, &pair, &taille) != 0)
        return false;
    return pair.uid == ::getuid();
#else
    // Elsewhere the socket's own access rights keep other users out.
    Q_UNUSED(descripteur);
    return true;
#endif
}

bool ProcessusDisparu(qint64 pid) {
    // Signal 0 only probes; only ESRCH means gone, so EPERM counts as alive.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace lexoba::ui
