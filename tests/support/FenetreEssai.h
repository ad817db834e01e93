#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/TPrincipale.h"

namespace lexoba::essai {

// The main window with its two ways out of a test observed: sounds are recorded (and handed to
// `surSon`) instead of played, and the end of the program is recorded instead of ending the test
// run.
class FenetreEssai : public ui::TPrincipale {
public:
    using TPrincipale::TPrincipale;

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
