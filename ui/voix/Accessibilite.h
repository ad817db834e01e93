#pragma once

namespace lexoba::ui {

// What screen readers see of the program's own widgets: every panel a named group (a plain
// frame would read as a top-level window, inside which Orca drops the focus), the hourglass a
// progress bar whose value is the seconds left, the announcer a notification. Installed once the
// application object exists: a factory installed before it is never asked about widgets.
void InstallerAccessibilite();

}  // namespace lexoba::ui
