#!/usr/bin/env bash
# Installs what the screen-reader measure needs (not CI): Orca 43 and speech-dispatcher, the
# accessibility bus, a virtual screen with a window manager, a key sender, and espeak-ng with
# sox to time each spoken text at a normal rate.
set -euo pipefail

PAQUETS=(
  orca speech-dispatcher at-spi2-core dbus dbus-x11 python3-pyatspi
  xvfb openbox xdotool x11-utils espeak-ng sox
)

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
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends \
    "${manquants[@]}"
fi
