#include "ui/demarrage/Lancement.h"

// Starts the game without a test pilot; its exit code ends the process.
int main(int argc, char** argv) { return lexoba::ui::LancerLexoba(argc, argv); }
