#!/usr/bin/env bash
# The screenshots of the Windows build under wine: the captures program (--ecran), cross-built,
# on a virtual screen of the given size with openbox. Run by hand, after scripts/windows.sh (its
# portable folder gives the DLLs, the plugins and the fonts):
#   tools/captures/sous-wine.sh 1024x768 /tmp/captures-1024
# docs/windows-wine-1024x768.png is that run's ecran-bilan.png.
set -euo pipefail
racine=$(cd "$(dirname "$0")/../.." && pwd)
taille=${1:?"taille de l'écran, par exemple 1024x768"}
sortie=$(realpath -m "${2:?dossier des images}")
windows="$racine/build/windows"
version=$(sed -n 's/^project(lexoba98 VERSION \([0-9.]*\).*/\1/p' "$racine/CMakeLists.txt")
portable="$windows/LEXOBA98-$version"
[ -f "$portable/lexoba98.exe" ] || { echo "lancez d'abord scripts/windows.sh" >&2; exit 1; }
export CCACHE_BASEDIR="$racine" CCACHE_NOHASHDIR=1
nice cmake --build "$windows/obj" --target captures > /dev/null
# The program beside the game's own DLLs, plugins and fonts, with Qt Test's DLL.
dossier="$windows/captures"
rm -rf "$dossier"
cp -r "$portable" "$dossier"
cp "$windows/obj/tools/captures/captures.exe" "$windows/obj/tests/Qt6Test.dll" "$dossier/"
mkdir -p "$sortie"

"$racine/scripts/dependances.sh" --paquets xvfb openbox xdotool
export WINEPREFIX="$windows/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
[ -f "$WINEPREFIX/system.reg" ] || wineboot -i > /dev/null 2>&1 || true
XVFB_PID= OPENBOX_PID=
trap 'kill $XVFB_PID $OPENBOX_PID 2>/dev/null || true' EXIT
source "$racine/scripts/ecran-virtuel.sh"
ecran_virtuel "$taille"
(cd "$dossier" && wine captures.exe --ecran "$(winepath -w "$sortie")")
ls "$sortie"
