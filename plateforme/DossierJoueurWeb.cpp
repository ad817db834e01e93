#include <emscripten.h>
#include <unistd.h>

#include "plateforme/DossierJoueur.h"

namespace lexoba::ui {

namespace {

// The player's folder lives in the browser's IndexedDB through Emscripten's IDBFS: mounted,
// then loaded before the game reads DICO.TXT. Returns 0, or -1 when the browser refuses its
// storage (private browsing, storage blocked for the site): the folder then stays in memory.
// clang-format off
EM_ASYNC_JS(int, lexoba_monter_dossier, (const char* chemin), {
    const dossier = UTF8ToString(chemin);
    try {
        FS.mkdirTree(dossier);
    } catch (e) {
    }
    try {
        if (typeof indexedDB === 'undefined') throw new Error('indexedDB');
        FS.mount(IDBFS, {}, dossier);
    } catch (e) {
        return -1;
    }
    const erreur = await new Promise((fin) => FS.syncfs(true, fin));
    if (erreur) {
        try {
            FS.unmount(dossier);
        } catch (e) {
        }
        return -1;
    }
    Module.lexobaDossier = dossier;
    return 0;
});
// clang-format on

constexpr const char* Dossier = "/home/web_user/LEXOBA98";
bool stockageRefuse = false;

}  // namespace

bool EntrerDossierJoueur() {
    stockageRefuse = lexoba_monter_dossier(Dossier) != 0;
    return ::chdir(Dossier) == 0 && !stockageRefuse;
}

std::filesystem::path CheminDicoDefaut(const char* nom) {
    // Embedded in the program by the build, beside the fonts.
    return std::filesystem::path("/lexoba98") / nom;
}

std::string StockageRefuse() {
    if (!stockageRefuse) return {};
    return "le navigateur refuse de garder des données pour cette page (navigation privée, ou "
           "stockage bloqué pour ce site)";
}

}  // namespace lexoba::ui
