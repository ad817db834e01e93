#!/usr/bin/env bash
# Measures what a blind player hears of a whole game against ORDY, with the real screen reader:
# Orca 43 on a virtual screen with openbox, speech-dispatcher speaking through dire.sh (a normal
# rate, each text's start and end written to a journal). Not run by CI: it needs Orca
# (tools/orca/dependances.sh installs it). Two games are played from the keyboard, one with the
# sound cut and one with the sound on and no audio device; pilote.py prints the figures.
# Usage: [ECHO_TOUCHES=non] tools/orca/mesure.sh [program [size]]
#   e.g. tools/orca/mesure.sh build/dev/ui/lexoba98 1920x1080
set -euo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
racine=$(cd "$ici/../.." && pwd)
programme=$(realpath "${1:-$racine/build/dev/ui/lexoba98}")
taille=${2:-1920x1080}
travail=$(mktemp -d /tmp/orca-mesure.XXXXXX)
echo "Dossier de la mesure : $travail"

export HOME=$travail/home XDG_CONFIG_HOME=$travail/config XDG_DATA_HOME=$travail/data
export XDG_RUNTIME_DIR=$travail/run LANG=C.UTF-8
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$travail/speechd/modules"
chmod 700 "$XDG_RUNTIME_DIR"

pids=()
XVFB_PID= OPENBOX_PID=
finir() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  kill $OPENBOX_PID $XVFB_PID 2>/dev/null || true
  [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true
}
trap finir EXIT

source "$racine/scripts/ecran-virtuel.sh"
ecran_virtuel "$taille" "$travail/ecran.log"
eval "$(dbus-launch --sh-syntax)"
/usr/libexec/at-spi-bus-launcher --launch-immediately > "$travail/atspi.log" 2>&1 &
pids+=($!)

# speech-dispatcher with the journal as its only voice.
journal=$travail/parole.txt
: > "$journal"
cat > "$travail/speechd/speechd.conf" <<CONF
LogLevel 3
LogDir "$travail"
DefaultVolume 100
DefaultLanguage "fr"
DefaultRate 0
# The journal module says nothing aloud; the null device of ALSA is enough for it.
AudioOutputMethod "alsa"
AudioALSADevice "null"
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
AddModule "journal" "sd_generic" "journal.conf"
DefaultModule journal
CONF
cat > "$travail/speechd/modules/journal.conf" <<CONF
GenericExecuteSynth "printf %s \'\$DATA\' | $ici/dire.sh $journal"
GenericCmdDependency "espeak-ng"
GenericLanguage "fr" "fr" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "fr" "MALE1" "fr"
AddVoice "en" "MALE1" "en"
DefaultVoice "fr"
CONF
socket=$XDG_RUNTIME_DIR/speechd.sock
speech-dispatcher -s -C "$travail/speechd" -c unix_socket -S "$socket" -t 0 \
  > "$travail/speechd.out" 2>&1 &
pids+=($!)
export SPEECHD_ADDRESS=unix_socket:$socket
for _ in $(seq 50); do [ -S "$socket" ] && break; sleep 0.1; done

# Orca with its own settings: speech on, a normal rate, nothing asked at start. With
# ECHO_TOUCHES=non, the player's setting "key echo" is off (Orca says no key's name before the
# game's answer); Orca writes its settings at its first start, then is started again with them.
mkdir -p "$travail/orca"
orca --replace -u "$travail/orca" --debug-file="$travail/orca-debug.txt" \
  > "$travail/orca.log" 2>&1 &
pids+=($!)
sleep 4
if [ "${ECHO_TOUCHES:-oui}" = non ]; then
  kill "${pids[-1]}"; wait "${pids[-1]}" 2>/dev/null || true
  /usr/bin/python3 - "$travail/orca/user-settings.conf" <<'PY'
import json, sys
with open(sys.argv[1]) as f:
    reglages = json.load(f)
reglages["general"]["enableKeyEcho"] = False
with open(sys.argv[1], "w") as f:
    json.dump(reglages, f, indent=4)
PY
  orca --replace -u "$travail/orca" --debug-file="$travail/orca-debug.txt" \
    >> "$travail/orca.log" 2>&1 &
  pids[-1]=$!
  sleep 4
  echo "Écho des touches d'Orca : coupé"
fi

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
status=0
for passe in coupe muet; do
  jeu=$travail/jeu-$passe
  mkdir -p "$jeu"
  cp "$racine/data/DICO.TXT" "$jeu/DICO.TXT"
  /usr/bin/python3 "$ici/pilote.py" --passe "$passe" --programme "$programme" --dossier "$jeu" \
    --journal "$journal" --dico "$racine/data/DICO.TXT" --orca-debug "$travail/orca-debug.txt" \
    || status=1
done
exit $status
