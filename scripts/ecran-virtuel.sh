# Sourced by the scripts that show the game on a virtual screen.
# ecran_virtuel TAILLE [JOURNAL]: starts Xvfb at that size (1024x768) on a display it picks
# itself, and openbox on it; exports DISPLAY, sets XVFB_PID and OPENBOX_PID (for the caller's
# clean-up, which it sets before the call) and returns once the window manager answers, as
# xdotool activates windows through it. Their output goes to JOURNAL (default: nowhere).
# Needs xvfb, openbox and xdotool.
ecran_virtuel() {
  local journal=${2:-/dev/null} numero
  numero=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3> "$numero" >> "$journal" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do [ -s "$numero" ] && break; sleep 0.1; done
  DISPLAY=:$(head -n 1 "$numero")
  rm -f "$numero"
  [ "$DISPLAY" != : ] || { echo "Xvfb n'a pas démarré" >&2; return 1; }
  export DISPLAY
  openbox >> "$journal" 2>&1 &
  OPENBOX_PID=$!
  for _ in $(seq 100); do xdotool get_desktop > /dev/null 2>&1 && return 0; sleep 0.1; done
  echo "openbox n'a pas démarré sur l'écran $DISPLAY" >&2
  return 1
}
