#pragma once

class QWidget;

namespace lexoba::ui {

// Opens the help window at the topic of a context number: 1 the game, 3 the dictionary editor.
void OuvrirAide(QWidget* parent, int contexte);

}  // namespace lexoba::ui
