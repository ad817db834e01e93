#!/usr/bin/env bash
# Builds LEXOBA98 for Windows x86-64 on Debian 12, in one command:
#   build/windows/LEXOBA98-<version>-win64.zip    the portable folder (unzip and run lexoba98.exe)
#   build/windows/LEXOBA98-<version>-setup.exe    the installer (per user, no administrator rights)
# and, for scripts/test, the core and widget tests (build/windows/obj/tests/*.exe).
#
# The cross-built Qt 6.4.2 for MinGW-w64 lives outside the tree, in $LEXOBA_QT_MINGW (default
# ~/.cache/lexoba98/qt-mingw). When that folder is empty, it is unpacked from
# ../shared/windows/qt-6.4.2-mingw-w64-x86_64.tar.xz beside the project when that file is there
# (as in CI), and otherwise built from Debian's sources with packaging/windows/qt/build-qt-mingw.sh
# (about 1 h 40 min on two cores).
# Usage: scripts/windows.sh [--sans-paquets]   (--sans-paquets: build and tests only)
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
export CCACHE_BASEDIR="$racine" CCACHE_NOHASHDIR=1
sortie="$racine/build/windows"
obj="$sortie/obj"
mkdir -p "$sortie"

# 1. Debian packages: the cross compiler, Qt's host tools (moc, rcc, uic), wine for the tests,
# NSIS and zip for the packages, the French Qt translations and the Liberation fonts shipped.
PAQUETS=(cmake ninja-build python3 g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  qt6-base-dev-tools qt6-translations-l10n fonts-liberation2 nsis zip wine wine64 xz-utils)
"$racine/scripts/dependances.sh" --paquets "${PAQUETS[@]}"

# 2. The cross Qt.
qt_cache=${LEXOBA_QT_MINGW:-$HOME/.cache/lexoba98/qt-mingw}
prefixe="$qt_cache/qt-6.4.2-mingw-w64-x86_64"
if [ ! -f "$prefixe/toolchain-mingw64.cmake" ]; then
  mkdir -p "$qt_cache"
  archive="$racine/../shared/windows/qt-6.4.2-mingw-w64-x86_64.tar.xz"
  if [ -f "$archive" ]; then
    echo "Qt pour MinGW : décompression de $archive dans $qt_cache"
    tar -xJf "$archive" -C "$qt_cache"
  else
    echo "Qt pour MinGW : construction depuis les sources Debian (environ 1 h 40 sur deux cœurs)"
    construction="$qt_cache/construction"
    mkdir -p "$construction"
    (cd "$construction" && "$racine/packaging/windows/qt/build-qt-mingw.sh")
    tar -xJf "$construction"/qt-6.4.2-mingw-w64-x86_64.tar.xz -C "$qt_cache"
  fi
fi

# 3. The game and its tests, cross-built (Google Benchmark has no Windows build here).
cmake -S "$racine" -B "$obj" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$prefixe/toolchain-mingw64.cmake" -DCMAKE_PREFIX_PATH="$prefixe" \
  -DQT_HOST_PATH=/usr -DLEXOBA_BENCH=OFF > "$sortie/cmake.log"
nice cmake --build "$obj" -j "$jobs" --target lexoba98 tests_core tests_ui
# The tests find their DLLs and the offscreen plugin beside them.
PLUGINS="platforms/qoffscreen.dll" "$prefixe/mingw-deploy.sh" "$obj/tests/tests_ui.exe" > /dev/null
"$prefixe/mingw-deploy.sh" "$obj/tests/tests_core.exe" > /dev/null
# The offscreen platform on Windows knows no system font: the widget tests load the shipped
# ones, as the game does, from fonts\ beside them.
mkdir -p "$obj/tests/fonts"
cp /usr/share/fonts/truetype/liberation2/Liberation{Serif,Mono,Sans}-*.ttf "$obj/tests/fonts/"
[ "${1:-}" = --sans-paquets ] && exit 0

# 4. The portable folder: the executable, the Qt and MinGW DLLs and plugins it loads, Qt's French
# translations, the default dictionary, the Liberation fonts (for a Windows without Times New
# Roman, Courier New or Arial), and the licences.
version=$(sed -n 's/^project(lexoba98 VERSION \([0-9.]*\).*/\1/p' "$racine/CMakeLists.txt")
nom="LEXOBA98-$version"
dossier="$sortie/$nom"
rm -rf "$dossier"
mkdir -p "$dossier"
x86_64-w64-mingw32-strip -o "$dossier/lexoba98.exe" "$obj/ui/lexoba98.exe"
PLUGINS="platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qsvg.dll
  imageformats/qico.dll iconengines/qsvgicon.dll multimedia/windowsmediaplugin.dll" \
  "$prefixe/mingw-deploy.sh" "$dossier/lexoba98.exe" > /dev/null
# Qt looks for its plugins and translations beside the program.
printf '[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n' > "$dossier/qt.conf"
mkdir -p "$dossier/translations" "$dossier/fonts" "$dossier/licences"
cp /usr/share/qt6/translations/qtbase_fr.qm /usr/share/qt6/translations/qtmultimedia_fr.qm \
  "$dossier/translations/"
cp /usr/share/fonts/truetype/liberation2/Liberation{Serif,Mono,Sans}-*.ttf "$dossier/fonts/"
cp "$racine/data/DICO.TXT" "$dossier/DICO.TXT"
cp "$racine/packaging/windows/LISEZMOI.txt" "$dossier/LISEZMOI.txt"
l="$dossier/licences"
cp "$racine/LICENSE" "$l/LEXOBA98-GPL-3.0.txt"
cp "$racine/packaging/copyright" "$l/LEXOBA98-copyright.txt"
cp "$racine/data/README.md" "$l/DICTIONNAIRE.md"
cp /usr/share/common-licenses/LGPL-3 "$l/Qt-LGPL-3.0.txt"
cp /usr/share/common-licenses/GPL-3 "$l/Qt-GPL-3.0.txt"
cp /usr/share/common-licenses/GPL-2 "$l/Qt-GPL-2.0.txt"
cp "$racine/packaging/windows/Qt-LISEZMOI.txt" "$l/Qt-LISEZMOI.txt"
mkdir -p "$l/qt-sources"
cp "$racine"/packaging/windows/qt/* "$l/qt-sources/"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$l/MinGW-GCC-runtime-copyright.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$l/MinGW-w64-winpthreads-copyright.txt"
cp /usr/share/doc/fonts-liberation2/copyright "$l/Liberation-fonts-copyright.txt"
# Windows text files: CR LF.
for f in "$dossier/LISEZMOI.txt" "$l"/*.txt; do sed -i 's/\r*$/\r/' "$f"; done

rm -f "$sortie/$nom-win64.zip"
(cd "$sortie" && zip -qr -X "$nom-win64.zip" "$nom")

# 5. The installer: per user, in %LOCALAPPDATA%\Programs\LEXOBA98; its uninstaller removes the
# files it installed, one by one, and never the player's folder %APPDATA%\LEXOBA98.
liste="$sortie/fichiers.nsh"
{
  (cd "$dossier" && find . -type f | sed 's|^\./||' | sort) | while read -r f; do
    echo "Delete \"\$INSTDIR\\${f//\//\\}\""
  done
  (cd "$dossier" && find . -mindepth 1 -type d | sed 's|^\./||' | sort -r) | while read -r d; do
    echo "RMDir \"\$INSTDIR\\${d//\//\\}\""
  done
} > "$liste"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSOURCE="$dossier" -DLISTE="$liste" \
  -DICONE="$obj/ui/demarrage/lexoba98.ico" -DSORTIE="$sortie/$nom-setup.exe" \
  "$racine/packaging/windows/lexoba98.nsi"

ls -l "$sortie/$nom-win64.zip" "$sortie/$nom-setup.exe"
