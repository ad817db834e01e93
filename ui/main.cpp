/*
 * Hands the command line to the launcher and returns its exit code.
 */
#include "ui/Lancement.h"

int main(int argc, char** argv) { return lexoba::ui::LancerLexoba(argc, argv); }
