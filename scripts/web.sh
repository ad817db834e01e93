#!/usr/bin/env bash
# Builds LEXOBA98 for the browser (WebAssembly) on Debian 12, in one command:
#   build/web/index.html, lexoba98.js, lexoba98.wasm, qtloader.js   (static files: any web host)
# from the same sources as the desktop game, with Debian's emscripten and Qt 6.4.2 for WebAssembly.
#
# The wasm Qt lives outside the tree, in $LEXOBA_QT_WASM (default ~/.cache/lexoba98/qt-wasm), with
# the emscripten shim and a writable copy of emscripten's cache beside it. When that folder is
# empty, Qt is unpacked from ../shared/web/qt-6.4.2-wasm-emscripten-3.1.6.tar.xz beside the project
# when that file is there (as in CI), and otherwise built from Debian's sources with
# packaging/web/build-qt-wasm.sh (about 25 min on two idle cores).
# Usage: scripts/web.sh [--sans-paquets] [--essai] [--tests] [--serve [PORT]]
#   --sans-paquets  no apt step (the packages are known to be there)
#   --essai         the build the browser tests use, in build/web-essai: the same compiled code,
#                   linked with emscripten's light optimisation (-O1), whose asyncify link takes
#                   minutes instead of the better part of an hour
#   --tests         also builds the core tests for wasm (build/web/obj/tests/tests_core.js, run
#                   under node by scripts/test)
#   --serve [PORT]  after the build, serves build/web on http://127.0.0.1:PORT/ (default 8098)
#   --env           prints the path of the emscripten environment file and stops (for the tests)
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
export CCACHE_BASEDIR="$racine" CCACHE_NOHASHDIR=1
paquets=1 essai=0 tests=0 servir=0 port=8098 env_seul=0
while [ $# -gt 0 ]; do
  case "$1" in
    --sans-paquets) paquets=0 ;;
    --essai) essai=1 ;;
    --tests) tests=1 ;;
    --serve) servir=1; if [[ "${2:-}" =~ ^[0-9]+$ ]]; then port=$2; shift; fi ;;
    --env) env_seul=1 ;;
    *) echo "Option inconnue : $1" >&2; exit 2 ;;
  esac
  shift
done

sortie="$racine/build/web"
lien=()
if [ "$essai" = 1 ]; then
  sortie="$racine/build/web-essai"
  lien=(-DCMAKE_EXE_LINKER_FLAGS=-O1)
fi
obj="$sortie/obj"

qt_cache=${LEXOBA_QT_WASM:-$HOME/.cache/lexoba98/qt-wasm}
nom_qt=qt-6.4.2-wasm-emscripten-3.1.6
prefixe="$qt_cache/$nom_qt"
if [ "$env_seul" = 1 ]; then echo "$qt_cache/emsdk-env.sh"; exit 0; fi

# 1. Debian packages: emscripten (with its node modules and prebuilt system libraries), the host
# Qt tools (moc, rcc), Qt's French translations, the Liberation fonts embedded, xz for the archive.
if [ "$paquets" = 1 ]; then
  "$racine/scripts/dependances.sh" --paquets cmake ninja-build python3 emscripten \
    qt6-base-dev-tools qt6-translations-l10n fonts-liberation2 xz-utils gzip
fi

# 2. The wasm Qt and the emscripten environment (see packaging/web/emsdk-shim.sh).
if [ ! -x "$prefixe/bin/qt-cmake" ]; then
  mkdir -p "$qt_cache"
  archive="$racine/../shared/web/$nom_qt.tar.xz"
  if [ -f "$archive" ]; then
    echo "Qt pour WebAssembly : décompression de $archive dans $qt_cache"
    tar -xJf "$archive" -C "$qt_cache"
  else
    echo "Qt pour WebAssembly : construction depuis les sources Debian (environ 25 min sur deux cœurs)"
    construction="$qt_cache/construction"
    mkdir -p "$construction"
    (cd "$construction" &&
      QTSVG_TARBALL="$racine/packaging/windows/qt/qtsvg-6.4.2-git-v6.4.2.tar.xz" \
        bash "$racine/packaging/web/build-qt-wasm.sh")
    tar -xJf "$construction/$nom_qt.tar.xz" -C "$qt_cache"
  fi
fi
if [ ! -f "$qt_cache/emsdk-env.sh" ] || [ ! -d "$qt_cache/emcache" ]; then
  bash "$racine/packaging/web/emsdk-shim.sh" "$qt_cache" > /dev/null
fi
# shellcheck disable=SC1091
. "$qt_cache/emsdk-env.sh"

# 3. The game (and, with --tests, the core tests), cross-built.
mkdir -p "$obj"
test_opt=OFF
[ "$tests" = 1 ] && test_opt=ON
if [ ! -f "$obj/build.ninja" ] || [ "$(grep -c "LEXOBA_TESTS:BOOL=$test_opt" "$obj/CMakeCache.txt" 2>/dev/null)" = 0 ]; then
  nice "$prefixe/bin/qt-cmake" -S "$racine" -B "$obj" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DLEXOBA_BENCH=OFF -DLEXOBA_UI=ON -DLEXOBA_TESTS=$test_opt "${lien[@]}" \
    > "$sortie/cmake.log" 2>&1 ||
    { cat "$sortie/cmake.log"; exit 1; }
fi
cibles=(lexoba98)
[ "$tests" = 1 ] && cibles+=(tests_core)
nice cmake --build "$obj" -j 2 --target "${cibles[@]}"

# 4. The page: the loader, the program and its page (the program's own, not Qt's default one).
for f in lexoba98.js lexoba98.wasm; do
  cp -p "$obj/ui/$f" "$sortie/$f"
done
cp -p "$prefixe/plugins/platforms/qtloader.js" "$sortie/qtloader.js"
cp -p "$racine/packaging/web/index.html" "$sortie/index.html"
ls -l "$sortie"/index.html "$sortie"/lexoba98.{js,wasm} "$sortie"/qtloader.js

if [ "$servir" = 1 ]; then
  echo "LEXOBA98 : http://127.0.0.1:$port/"
  cd "$sortie" && exec python3 -m http.server "$port" --bind 127.0.0.1
fi
