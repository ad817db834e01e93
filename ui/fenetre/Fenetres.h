#pragma once

class QWidget;

namespace lexoba::ui {

// Keeps the game on screen. Some window managers offer to minimise a modal window whatever
// its flags ask, and minimise the main window with it, which leaves a blank screen and no way
// back into the game. While a modal window is open, a minimised modal window or main window
// is restored at once, the main window first and the modal window on top of it. When a modal
// window closes, the window that had the keys before it opened gets them back, on the same
// control.
void GarderFenetresVisibles(QWidget* principale);

}  // namespace lexoba::ui
