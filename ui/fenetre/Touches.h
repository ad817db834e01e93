#pragma once

#include <functional>
#include <string>

#include "game/Clavier.h"

class QKeyEvent;
class QWidget;

namespace lexoba {
class Partie;
}

namespace lexoba::ui {

class Barres;
class ZoneJeu;

// The main window's keys, wherever the focus is in it, and the letters typed.
// Each acts as the matching mouse action when the game's state lets it act.
class Touches {
public:
    // What the window does for the keys that are its own.
    struct Actions {
        std::function<void(const std::string&)> annoncer;  // said by screen readers (UTF-8)
        std::function<void()> basculerEchelle;             // the layout's own size or the window's
        std::function<void(int)> echelle;                  // the scale one step up (1) or down (-1)
    };

    Touches(lexoba::Partie& partie, ZoneJeu& zone, Barres& barres, Actions actions);

    // A letter typed without a modifier, taken as the click on it; false for any other key.
    bool Lettre(QKeyEvent* ev);
    // One of the window's other keys, acted on; false for any other key.
    bool Touche(QKeyEvent* ev);

private:
    // A key, acted on as the matching mouse action when the game's state lets it act.
    void Clavier(lexoba::Touche touche, char lettre = 0);

    lexoba::Partie& partie_;
    ZoneJeu& zone_;
    Barres& barres_;
    Actions actions_;
};

}  // namespace lexoba::ui
