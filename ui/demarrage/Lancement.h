#pragma once

#include <functional>

namespace lexoba::ui {

class PartieUnique;
class TPrincipale;

// The program: the application and its settings, the player folder's lock (one game per
// folder), the main window, and the signals that end it; returns the exit code. `pilote` is
// called once the window exists, before the event loop runs: a test drives the real game there.
int LancerLexoba(int& argc, char** argv,
                 const std::function<void(TPrincipale&, PartieUnique&)>& pilote = {});

}  // namespace lexoba::ui
