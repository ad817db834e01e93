#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/fenetre/TPrincipale.h"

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

// The countdown all but stopped: no tick unless a test asks for them.
inline constexpr int TempoArrete = 3600 * 1000;

// The test window on that dictionary file and draw, the reveal at 1 ms and the countdown
// stopped, shown at 1024 x 768; returned once its start-up steps have loaded the dictionary,
// which must hold a word.
std::unique_ptr<FenetreEssai> DemarrerFenetre(const QString& fichierDico, Hasard* hasard);

// Writes a DICO.TXT holding `contenu` into the folder; its path.
QString EcrireDico(const QString& dossier, const QByteArray& contenu);

}  // namespace lexoba::essai
