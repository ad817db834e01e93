#include "tests/support/EcartEtats.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace lexoba::essai {

std::string EcartEtats(ui::TPrincipale& f) {
    const EtatPartie& e = f.Jeu().Etat();
    const Phase phase = e.PhaseEnCours();
    const Commandes& c = e.Actives();
    auto actif = [&](const char* nom) {
        return f.findChild<QWidget*>(QString::fromLatin1(nom))->isEnabled();
    };
    auto tourne = [&](const char* nom) {
        auto* t = f.findChild<QTimer*>(QString::fromLatin1(nom));
        return t && t->isActive();
    };
    const bool modale = QApplication::activeModalWidget() != nullptr;

    // The toolbar's buttons and the game area's buttons, hourglass and bar follow the table; the
    // toolbar's panel, the letter board, the composition and the grid stay enabled whatever the
    // phase (the game itself refuses their clicks out of phase).
    const struct {
        const char* nom;
        bool attendu;
    } controles[] = {{"BtNouvelle", c.Panel},
                     {"BtScore", c.Panel},
                     {"BtQuitter", c.Panel},
                     {"Panel", true},
                     {"LabNiveau", true},
                     {"PanelTirage", true},
                     {"BtValidation", c.BtValidation},
                     {"BtSuivant", c.BtSuivant},
                     {"PanelMot", true},
                     {"PanelMots", true},
                     {"ImaSablier", c.ImaSablier},
                     {"DureeReflexion", c.DureeReflexion}};
    std::string ecart;
    for (const auto& [nom, attendu] : controles)
        if (actif(nom) != attendu) ecart += std::string(nom) + (attendu ? " inactif " : " actif ");
    if (tourne("Tempo") != c.Tempo) ecart += c.Tempo ? "Tempo arrete " : "Tempo tourne ";
    if (tourne("TempoAff") != c.TempoAff)
        ecart += c.TempoAff ? "TempoAff arrete " : "TempoAff tourne ";
    // Outside a game the board is clear, once the message that ends a turn is closed.
    if (!modale && (phase == Phase::SansPartie || phase == Phase::EntreDeuxTours)) {
        bool vide = e.LabComposition.empty() && !e.LabSuper;
        for (int i = 1; i <= 15; ++i) vide = vide && !e.LettreVisible[i];
        for (int k = 1; k <= 5; ++k) vide = vide && e.LabMot[k].empty() && !e.LabBonus[k];
        if (!vide) ecart += "plateau non vide ";
    }
    if (!ecart.empty()) ecart = "phase " + std::to_string(static_cast<int>(phase)) + ": " + ecart;
    return ecart;
}

}  // namespace lexoba::essai
