#include <emscripten.h>

#include <cerrno>

#include "plateforme/SystemeFichiers.h"

namespace lexoba {

namespace {

// Writes the player's folder (IDBFS, mounted at start-up by DossierJoueurWeb.cpp) to the
// browser's IndexedDB and waits until the browser has it: 0, 1 when the storage is full, 2 for
// any other refusal. Nothing to do when no folder was mounted (the storage refused at start-up,
// or the tests under node, whose files are the host's).
// clang-format off
EM_ASYNC_JS(int, lexoba_persister, (), {
    const erreur = await new Promise((fin) => FS.syncfs(false, fin));
    if (!erreur) return 0;
    const texte = String((erreur && (erreur.name || erreur.message)) || erreur);
    return /quota/i.test(texte) ? 1 : 2;
});

// Whether that folder was mounted; asked first, so that where it was not (the tests under node)
// nothing waits.
EM_JS(int, lexoba_dossier_monte, (), {
    return Module.lexobaDossier ? 1 : 0;
});
// clang-format on

}  // namespace

int Persister() {
    if (!lexoba_dossier_monte()) return 0;
    switch (lexoba_persister()) {
        case 0:
            return 0;
        case 1:
            return ENOSPC;
        default:
            return EIO;
    }
}

}  // namespace lexoba
