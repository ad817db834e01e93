#!/usr/bin/env bash
# The browser step of scripts/test: builds the game and the core tests for WebAssembly
# (scripts/web.sh --essai: the same code, linked lightly, in build/web-essai), runs the core tests
# under node, then plays the page in Debian's headless
# Chromium (tests/web/essais.js, puppeteer-core pinned by tests/web/package-lock.json) against
# scripts/web.sh --serve on 127.0.0.1. Skipped, on one line, when emscripten, the wasm Qt,
# Chromium or the npm packages cannot be had; a network failure never fails it.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
export CCACHE_BASEDIR="$racine" CCACHE_NOHASHDIR=1
debut=$(date +%s)

passer() { echo "Navigateur NON TESTÉ : $*"; exit 0; }

if ! "$racine/scripts/dependances.sh" --paquets emscripten chromium python3 nodejs \
  qt6-base-dev-tools qt6-translations-l10n fonts-liberation2 xz-utils > /dev/null 2>&1; then
  passer "emscripten, chromium ou nodejs n'ont pu être installés (dépôt Debian injoignable ?)."
fi
qt_cache=${LEXOBA_QT_WASM:-$HOME/.cache/lexoba98/qt-wasm}
if [ ! -x "$qt_cache/qt-6.4.2-wasm-emscripten-3.1.6/bin/qt-cmake" ] &&
  [ ! -f "$racine/../shared/web/qt-6.4.2-wasm-emscripten-3.1.6.tar.xz" ]; then
  passer "ni Qt pour WebAssembly dans $qt_cache, ni son archive dans ../shared/web" \
    "(packaging/web/build-qt-wasm.sh la construit en 25 min environ)."
fi

# 1. The build, and the core tests under node (its fetch() off: emscripten 3.1.6 would fetch the
# .wasm as a URL).
web="$racine/build/web-essai"
"$racine/scripts/web.sh" --sans-paquets --essai --tests
# shellcheck disable=SC1090
. "$("$racine/scripts/web.sh" --env)"
(cd "$web/obj/tests" && node --no-experimental-fetch tests_core.js --gtest_brief=1)

# 2. The page in Chromium.
essais="$racine/build/essais-web"
mkdir -p "$essais"
cp "$racine/tests/web/package.json" "$racine/tests/web/package-lock.json" "$essais/"
if ! (cd "$essais" && timeout 300 npm ci --no-audit --no-fund --fetch-retries=1 \
  --fetch-timeout=30000 > npm.log 2>&1); then
  passer "puppeteer-core n'a pu être installé par npm (registre injoignable ?) :" \
    "$(grep -m 1 -i error "$essais/npm.log")"
fi
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$web" \
  > "$essais/http.log" 2>&1 &
serveur=$!
trap 'kill $serveur 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" \
    2> /dev/null && break
  sleep 0.2
done
rm -f "$essais/captures/console.log"
NODE_PATH="$essais/node_modules" node "$racine/tests/web/essais.js" \
  "http://127.0.0.1:$port/" "$essais/captures" "$racine" "$@"
echo "Étape navigateur réussie en $(($(date +%s) - debut)) s : tests du cœur sous node, la page" \
  "dans Chromium (tour contre ORDY, mot gardé au rechargement, second onglet, lien avec code," \
  "annonces)."
