#!/usr/bin/env bash
# Installs what the screen-reader measure needs (not CI): Orca 43 and speech-dispatcher, the
# accessibility bus, a virtual screen with a window manager, a key sender, and espeak-ng with
# sox to time each spoken text at a normal rate.
set -euo pipefail
racine=$(cd "$(dirname "$0")/../.." && pwd)
exec "$racine/scripts/dependances.sh" --sans-recommandes \
  orca speech-dispatcher at-spi2-core dbus dbus-x11 python3-pyatspi \
  xvfb openbox xdotool x11-utils espeak-ng sox
