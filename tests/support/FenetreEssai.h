#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/TPrincipale.h"

namespace lexoba::essai {

// The main window with its two ways out of a test observed: sounds are recorded (and handed to
// `surSon`) instead of played, and the end of the program is recorded instead of ending the test
// run. It keeps the layout's own size (scale 1), whatever its size, as Ctrl+0 does, so that
// tests read the layout's places; the tests of the scale ask for the fitted one.
class FenetreEssai : public ui::TPrincipale {
public:
    template <class... Arguments>
    explicit FenetreEssai(Arguments&&... arguments)
        : TPrincipale(std::forward<Arguments>(arguments)...) {
        FixerEchelle(1);
    }

    std::optional<int> fin;
    std::vector<std::string> sons;
    std::function<void(const std::string&)> surSon;

    void JouerSon(const std::string& nom, bool) override {
        sons.push_back(nom);
        if (surSon) surSon(nom);
    }

    // Clicks with the mouse, for each character of mot, the first visible letter of the board
    // that shows it. False when a character has no visible letter (it is skipped).
    bool Composer(std::string_view mot);

protected:
    void Terminer(int code) override { fin = code; }
};

}  // namespace lexoba::essai
