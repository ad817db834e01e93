#pragma once

class QWidget;

// Opens the help window at the topic of a context number: 1 the game, 3 the dictionary editor.
void OuvrirAide(QWidget* parent, int contexte);
