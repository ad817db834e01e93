#include <emscripten.h>

#include "plateforme/PartieUnique.h"

namespace lexoba::ui {

namespace {

// The page takes the game's Web Lock before it loads the program (index.html), and loads it in
// one tab only: 1 when this tab holds the lock, 0 when the browser has no Web Locks.
// clang-format off
EM_JS(int, lexoba_verrou_pris, (), {
    return window.lexobaVerrou === 'pris' ? 1 : 0;
});
// clang-format on

}  // namespace

// One game per browser profile and site: the lock belongs to the page (navigator.locks), held
// for as long as the tab lives; a second tab is told by the page and never starts the program.
PartieUnique::PartieUnique(const QString& dossier, QObject* parent)
    : QObject(parent), dossier_(dossier), verrou_(QString()) {}

PartieUnique::Issue PartieUnique::Prendre(int) {
    if (lexoba_verrou_pris()) return Issue::Seule;
    raison_ = QStringLiteral(
        "ce navigateur ne permet pas de vérifier qu'aucun autre onglet n'a le jeu ouvert");
    return Issue::SansVerrou;
}

// The page's lock covers the whole player's folder, which holds no links.
QString PartieUnique::DossierDuVerrou(const QString& dossier) { return dossier; }

QString PartieUnique::NomServeur(const QString&) { return {}; }

bool PartieUnique::DemanderPremierPlan(const QString&) { return false; }

}  // namespace lexoba::ui
