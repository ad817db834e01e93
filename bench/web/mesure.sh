#!/usr/bin/env bash
# The browser build's measures, run by hand (figures, not a test): the bytes a static host
# sends (gzip -9 of each file), the first frame in headless Chromium, and ORDY's move and the
# review's search in the browser against the native build on this machine (same run, a ratio),
# and twenty words each followed at once by a reload or a closed tab (none may be lost).
#   bench/web/mesure.sh [DOSSIER]   (after scripts/web.sh; DOSSIER build/web by default, or
#                                    build/web-essai; builds ordy_mesure both ways)
set -euo pipefail
racine=$(cd "$(dirname "$0")/../.." && pwd)
export CCACHE_BASEDIR="$racine" CCACHE_NOHASHDIR=1
web=$(cd "${1:-$racine/build/web}" && pwd)
chemin=${web#"$racine"/}
sortie="$racine/build/mesure-web"
mkdir -p "$sortie"

"$racine/scripts/dependances.sh" --paquets brotli gzip > /dev/null 2>&1 || true
echo "== Octets transférés (gzip -9 et brotli -q 11, comme un hébergeur statique les sert)"
total=0 total_br=0
for f in index.html qtloader.js lexoba98.js lexoba98.wasm; do
  brut=$(stat -c %s "$web/$f")
  gz=$(gzip -9c "$web/$f" | wc -c)
  br=$(brotli -q 11 -c "$web/$f" 2> /dev/null | wc -c)
  total=$((total + gz)) total_br=$((total_br + br))
  echo "$f brut=$brut gzip=$gz brotli=$br"
done
echo "total_gzip=$total total_brotli=$total_br"

# ORDY's measure, natively and for WebAssembly.
cmake -S "$racine" -B "$sortie/natif" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEXOBA_UI=OFF \
  -DLEXOBA_TESTS=OFF -DLEXOBA_BENCH=OFF -DLEXOBA_MESURE_WEB=ON > "$sortie/natif.log"
nice cmake --build "$sortie/natif" -j 2 --target ordy_mesure > /dev/null
# shellcheck disable=SC1090
. "$("$racine/scripts/web.sh" --env)"
"$HOME/.cache/lexoba98/qt-wasm/qt-6.4.2-wasm-emscripten-3.1.6/bin/qt-cmake" -S "$racine" \
  -B "$sortie/wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEXOBA_UI=OFF -DLEXOBA_TESTS=OFF \
  -DLEXOBA_MESURE_WEB=ON > "$sortie/wasm.log"
nice cmake --build "$sortie/wasm" -j 2 --target ordy_mesure > /dev/null
printf '<!doctype html><meta charset="utf-8"><script src="ordy_mesure.js"></script>\n' \
  > "$sortie/wasm/bench/web/ordy_mesure.html"

essais="$racine/build/essais-web"
mkdir -p "$essais"
cp "$racine/tests/web/package.json" "$racine/tests/web/package-lock.json" "$essais/"
[ -d "$essais/node_modules/puppeteer-core" ] || (cd "$essais" && npm ci --no-audit --no-fund > /dev/null)
export NODE_PATH="$essais/node_modules"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$racine" > "$sortie/http.log" 2>&1 &
serveur=$!
trap 'kill $serveur 2>/dev/null || true' EXIT
sleep 1

echo "== Première image (ms depuis l'ouverture de la page, Chromium sans écran, 1024 x 768)"
node "$racine/bench/web/mesure.js" premiere-image "http://127.0.0.1:$port/$chemin/" 3

echo "== Mots gardés : 20 ajouts, chacun suivi aussitôt d'un rechargement ou d'un onglet fermé"
NODE_PATH="$essais/node_modules" node "$racine/tests/web/essais.js" "http://127.0.0.1:$port/$chemin/" \
  "$sortie/captures" "$racine" rechargements

echo "== ORDY : natif puis navigateur (µs par tirage, médiane de 9 tours de 64 tirages)"
"$sortie/natif/bench/web/ordy_mesure" "$racine/data/DICO.TXT" 9 | tee "$sortie/natif.txt"
node "$racine/bench/web/mesure.js" ordy \
  "http://127.0.0.1:$port/build/mesure-web/wasm/bench/web/ordy_mesure.html?x" |
  grep -E '^(coup_ordy|recherche_bilan|fin)' | tee "$sortie/wasm.txt"
paste -d' ' <(grep -oE '[a-z_]+( niveau=[0-9])?|us_par_tirage=[0-9.]+' "$sortie/natif.txt" | paste -d' ' - -) \
  <(grep -oE 'us_par_tirage=[0-9.]+' "$sortie/wasm.txt") |
  awk '{split($(NF-1), n, "="); split($NF, w, "="); printf "%s %s navigateur/natif=%.2f\n", $1, $2, w[2] / n[2]}'
