#include "tests/support/EcartEtats.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace lexoba::essai {

std::string EcartEtats(ui::TPrincipale& f) {
    const EtatPartie& e = f.Jeu().Etat();
    auto w = [&](const char* nom) { return f.findChild<QWidget*>(QString::fromLatin1(nom)); };
    auto timer = [&](const char* nom) {
        auto* t = f.findChild<QTimer*>(QString::fromLatin1(nom));
        return t && t->isActive();
    };
    const bool tempo = timer("Tempo");
    const bool tempoAff = timer("TempoAff");
    const bool modale = QApplication::activeModalWidget() != nullptr;

    // Expected enabled states, -1 when the state leaves it open: toolbar, letter board,
    // Validation, Au Suivant, composition, grid, hourglass, track bar; then the two timers.
    struct Ligne {
        const char* etat;
        int controles[8];
        bool tempo, tempoAff, plateauVide;
    };
    static constexpr const char* noms[8] = {"Panel",      "PanelTirage",   "BtValidation",
                                            "BtSuivant",  "PanelMot",      "PanelMots",
                                            "ImaSablier", "DureeReflexion"};
    Ligne l;
    switch (e.PhaseEnCours()) {
        case Phase::Tirage:
            l = {"tirage", {0, 0, 0, 0, 1, 1, 0, 0}, false, true, false};
            break;
        case Phase::TourOrdy:
            l = {"tour de l'ordinateur", {0, 0, 0, 0, 0, 0, 0, 0}, true, false, false};
            break;
        case Phase::TourJoueur:
            l = {"tour humain", {1, 1, 1, 0, 1, 1, -1, 0}, true, false, false};
            break;
        case Phase::EntreDeuxTours:
            if (modale) return {};
            l = {"entre deux tours", {1, 1, 0, 1, 1, 1, 0, 0}, false, false, true};
            break;
        case Phase::SansPartie:
            if (modale) return {};
            l = {"pas de partie", {1, 1, 0, 0, 1, 1, 0, 1}, false, false, true};
            break;
    }

    std::string ecart;
    for (int k = 0; k < 8; ++k) {
        if (l.controles[k] < 0) continue;
        if (w(noms[k])->isEnabled() != (l.controles[k] == 1))
            ecart += std::string(noms[k]) + (l.controles[k] ? " inactif " : " actif ");
    }
    if (tempo != l.tempo) ecart += tempo ? "Tempo tourne " : "Tempo arrete ";
    if (tempoAff != l.tempoAff) ecart += tempoAff ? "TempoAff tourne " : "TempoAff arrete ";
    if (l.plateauVide) {
        bool vide = e.LabComposition.empty() && !e.LabSuper;
        for (int i = 1; i <= 15; ++i) vide = vide && !e.LettreVisible[i];
        for (int k = 1; k <= 5; ++k) vide = vide && e.LabMot[k].empty() && !e.LabBonus[k];
        if (!vide) ecart += "plateau non vide ";
    }
    if (!ecart.empty()) ecart = std::string(l.etat) + ": " + ecart;
    return ecart;
}

}  // namespace lexoba::essai
