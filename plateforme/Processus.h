#pragma once

#include <QtGlobal>

namespace lexoba::ui {

// What the single instance asks of the system about other processes: ProcessusPosix.cpp,
// ProcessusWindows.cpp.

// Whether the process at the other end of a connected local socket is of this user.
bool PairDuMemeUtilisateur(qintptr descripteur);

// Whether the process `pid` of this machine is known to have ended (false when it cannot be
// told).
bool ProcessusDisparu(qint64 pid);

}  // namespace lexoba::ui
