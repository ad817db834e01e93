#include "plateforme/Processus.h"

namespace lexoba::ui {

// The named pipe's own access rights keep other users out.
bool PairDuMemeUtilisateur(qintptr) { return true; }

// QLockFile itself takes over the lock of a holder that has ended.
bool ProcessusDisparu(qint64) { return false; }

}  // namespace lexoba::ui
