#pragma once

#include <QString>

class QApplication;

namespace lexoba::ui {

// What the browser's page adds to the program; nothing on the desktop: PageBureau.cpp,
// PageWeb.cpp.

// Made before the application exists. In the browser, Qt's event loop is the page's own (see
// PreparerPage); nothing on the desktop.
void PreparerBoucle();

// Made once the application exists. In the browser, the program can wait in one place only at a
// time (Emscripten's asyncify): while it waits, the page's clicks, keys and timer ticks are
// handed to the program where it waits instead of being handled on top of that wait, so that a
// box opened from any of them can wait in its turn, as every nested box does on the desktop.
void PreparerPage(QApplication& application);

// Puts an announcement of the game for screen readers into the page's live region (Qt 6.4
// gives the page no accessibility tree of its own).
void AnnoncerDansLaPage(const QString& texte);

}  // namespace lexoba::ui
