#include "plateforme/SystemeFichiers.h"

namespace lexoba {

// On the desktop a replaced file is on the disk once RemplacerFichier has returned.
int Persister() { return 0; }

}  // namespace lexoba
