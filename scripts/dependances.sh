#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing need, when any is missing
# (hunspell, its French dictionary, wfrench, wamerican, wbritish, aspell-fr and python3: the
# build and checks of the default dictionary; xvfb: the test of a display lost while the game
# runs). With --paquets and package names, installs those packages instead (a step's own needs);
# with --sans-recommandes, the same without their recommended ones.
set -euo pipefail

PAQUETS=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-multimedia-dev qt6-svg-dev
  qt6-translations-l10n libqt6svg6 qt6-qpa-plugins libgl-dev libxcb1-dev
  fonts-liberation fonts-liberation2 fonts-dejavu-core
  clang libclang-rt-14-dev clang-format git ccache
  dpkg-dev file desktop-file-utils appstream
  hunspell hunspell-fr-comprehensive wfrench wamerican wbritish aspell aspell-fr python3
  xvfb
)
options=()
case "${1:-}" in
  --paquets) shift; PAQUETS=("$@") ;;
  --sans-recommandes) shift; PAQUETS=("$@"); options=(--no-install-recommends) ;;
esac

manquants=()
for p in "${PAQUETS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    manquants+=("$p")
  fi
done

if [ ${#manquants[@]} -gt 0 ]; then
  echo "Installation des paquets manquants : ${manquants[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y "${options[@]}" "${manquants[@]}"
fi
