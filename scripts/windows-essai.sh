#!/usr/bin/env bash
# The Windows step of scripts/test: cross-builds the game, its zip and its installer
# (scripts/windows.sh), runs the core and widget tests under wine (offscreen platform), then
# installs the game with its installer (silent, /S) in a wine prefix of its own and starts the real
# lexoba98.exe under wine on Xvfb with openbox: waits for its window "LEXOBA98", plays a whole
# turn alone against ORDY from the keyboard (the player's turn ended at once, then ORDY's draw,
# move and score), adds a word through the editor (Ctrl+D), quits (Alt+Q, then the about box's
# OK), and checks that %APPDATA%\LEXOBA98\DICO.TXT is the default dictionary plus that word, byte
# for byte; then uninstalls it and checks that the player's folder stays.
# Without the cross toolchain (no cached Qt for MinGW and no archive beside the project), says so
# on one line and does nothing.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
qt_cache=${LEXOBA_QT_MINGW:-$HOME/.cache/lexoba98/qt-mingw}
if [ ! -f "$qt_cache/qt-6.4.2-mingw-w64-x86_64/toolchain-mingw64.cmake" ] &&
  [ ! -f "$racine/../shared/windows/qt-6.4.2-mingw-w64-x86_64.tar.xz" ]; then
  echo "Étape Windows SAUTÉE : ni Qt pour MinGW dans $qt_cache ni l'archive ../shared/windows/qt-6.4.2-mingw-w64-x86_64.tar.xz."
  exit 0
fi
debut=$(date +%s)
"$racine/scripts/windows.sh"
# The virtual screen, its window manager, the robot that plays and the clipboard's reader.
"$racine/scripts/dependances.sh" --paquets xvfb openbox xdotool xclip

sortie="$racine/build/windows"
export WINEPREFIX="$sortie/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# wineboot reports failures of optional parts (no Mono, no Gecko) in its exit code.
[ -f "$WINEPREFIX/system.reg" ] || wineboot -i > /dev/null 2>&1 || true
wineserver -p 60 || true  # keeps one server between the runs (non-zero when one is already there)

# 1. Core and widget tests, all of them.
(cd "$sortie/obj/tests" && wine tests_core.exe --gtest_brief=1)
(cd "$sortie/obj/tests" && wine tests_ui.exe --gtest_brief=1)

# 2. The installer, silent, then the real game on a virtual screen with a window manager.
version=$(sed -n 's/^project(lexoba98 VERSION \([0-9.]*\).*/\1/p' "$racine/CMakeLists.txt")
# The installer is a 64-bit program, which wine runs without its 32-bit part; wine waits for it.
profil="$WINEPREFIX/drive_c/users/$(whoami)"
installation="$profil/AppData/Local/Programs/LEXOBA98"
menu="$profil/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/LEXOBA98"
dossier_joueur="$profil/AppData/Roaming/LEXOBA98"
rm -rf "$installation" "$menu" "$dossier_joueur"
wine "$sortie/LEXOBA98-$version-setup.exe" /S
jeu="$installation/lexoba98.exe"
[ -f "$jeu" ] || { echo "l'installateur n'a pas installé $jeu" >&2; exit 1; }
[ -f "$menu/LEXOBA98.lnk" ] || { echo "pas d'entrée dans le menu Démarrer" >&2; exit 1; }

XVFB_PID= OPENBOX_PID= jeu_pid=
trap 'kill $XVFB_PID $OPENBOX_PID $jeu_pid 2>/dev/null || true; wineserver -k 2>/dev/null || true' EXIT
source "$racine/scripts/ecran-virtuel.sh"
ecran_virtuel 1024x768
sleep 1
wine "$jeu" > "$sortie/jeu.log" 2>&1 &
jeu_pid=$!
# attendre TITRE [ID [S]]: the id of a visible window of that exact title, other than window ID,
# within S seconds (90 by default).
attendre() {
  local id
  for _ in $(seq $((${3:-90} * 2))); do
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
      [ "$id" != "${2:-}" ] && { echo "$id"; return 0; }
    done
    sleep 0.5
  done
  echo "fenêtre « $1 » absente" >&2
  return 1
}
# boite: the id of the visible box titled as the game (any window "LEXOBA98" but the game's own),
# none when there is none.
boite() {
  xdotool search --onlyvisible --name '^LEXOBA98$' 2>/dev/null | grep -vx "$fenetre" | head -n 1 ||
    true
}
# texte ID: the text of box ID, copied by its Ctrl+C (Qt puts title, text and buttons there), read
# from the X clipboard, which wine keeps in step with Windows'; emptied first.
texte() {
  local copie
  xclip -selection clipboard -i < /dev/null
  xdotool windowactivate --sync "$1" key ctrl+c
  for _ in $(seq 50); do
    copie=$(xclip -selection clipboard -o 2>/dev/null | tr -d '\r') || true
    [ -n "$copie" ] && break
    sleep 0.1
  done
  # The line between the title's rule and the buttons' rule.
  printf '%s\n' "$copie" | awk '/^-+$/ { n++; next } n == 2'
}
# fermer_boite ID TEXTE: checks that box ID says TEXTE (an extended regular expression, whole),
# presses its OK (Enter) and waits until it is gone.
fermer_boite() {
  local dit
  dit=$(texte "$1")
  echo "boîte : $dit"
  if ! printf '%s\n' "$dit" | grep -Eqx "$2"; then
    echo "la boîte dit « $dit », pas « $2 »" >&2
    return 1
  fi
  xdotool windowactivate --sync "$1" key Return
  for _ in $(seq 40); do
    xdotool search --onlyvisible --name '^LEXOBA98$' 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.25
  done
  echo "la boîte « $dit » ne s'est pas fermée" >&2
  return 1
}
fenetre=$(attendre LEXOBA98)
sleep 2

# A whole turn alone against ORDY. A new game (Ctrl+N): the first player's name, Tab to "Seul
# contre l'Ordinateur", Space checks it (ORDY becomes the second player), Enter is OK; then
# "préparez-vous", OK.
joueur=ALICE
xdotool windowactivate --sync "$fenetre" key ctrl+n
noms=$(attendre "Entrez le nom des joueurs ")
sleep 1
xdotool windowactivate --sync "$noms" type --delay 50 "$joueur"
xdotool key Tab space Return
pret=$(attendre LEXOBA98 "$fenetre")
fermer_boite "$pret" "$joueur, préparez-vous puis cliquez sur OK !"
# The draw shows a letter a second; then the player's turn, ended at once by Ctrl+Return (as a
# double click on the hourglass): pressed every 5 s until the score box comes (the key does
# nothing during the draw). Waiting that long after each press keeps a late one off the box,
# whose OK takes Ctrl+Return too.
score=
for _ in $(seq 18); do
  xdotool windowactivate --sync "$fenetre" key ctrl+Return
  for _ in $(seq 25); do
    score=$(boite)
    [ -n "$score" ] && break 2
    sleep 0.2
  done
done
[ -n "$score" ] || { echo "le tour du joueur n'a pas fini" >&2; exit 1; }
fermer_boite "$score" "Score réalisé: 0"
# "Au Suivant..." (Enter): ORDY's draw (15 s) and move (60 s of countdown at most), then its
# score box.
sleep 1
xdotool windowactivate --sync "$fenetre" key Return
score=$(attendre LEXOBA98 "$fenetre" 180)
fermer_boite "$score" "Score réalisé: [0-9]+"
# A first turn of ORDY's that reaches the game's points ends the game: its box, OK.
sleep 2
fin=$(boite)
[ -z "$fin" ] || fermer_boite "$fin" "Je suis le meilleur ! ?"
# The word, at the editor's level by default (Normal, 2), then its message (a box titled as the
# game's window) closed with OK.
mot=ZWIXOLE
xdotool windowactivate --sync "$fenetre" key ctrl+d
editeur=$(attendre "Ajout ou suppression d'un mot dans le dictionnaire...")
sleep 1
xdotool windowactivate --sync "$editeur" type --delay 50 "$mot"
xdotool key Return
message=$(attendre LEXOBA98 "$fenetre")
sleep 1
fermer_boite "$message" "Le mot \"$mot\" a été ajouté dans le dictionnaire\."
# Quitter (Alt+Q), then the about box's OK.
xdotool windowactivate --sync "$fenetre" key alt+q
apropos=$(attendre "A propos")
sleep 1
xdotool windowactivate --sync "$apropos" key Return
for _ in $(seq 60); do kill -0 $jeu_pid 2>/dev/null || break; sleep 0.5; done
if kill -0 $jeu_pid 2>/dev/null; then
  echo "le jeu ne s'est pas arrêté" >&2
  exit 1
fi
attendu=$(mktemp)
{ cat "$racine/data/DICO.TXT"; printf '%s;2\r\n' "$mot"; } > "$attendu"
if ! cmp "$attendu" "$dossier_joueur/DICO.TXT"; then
  echo "DICO.TXT du joueur n'est pas le dictionnaire fourni suivi de « $mot;2 »" >&2
  exit 1
fi
rm -f "$attendu"

# 3. The uninstaller (it runs a copy of itself from the temporary folder, so wait for its work):
# the program and its Start-menu entry go, the player's folder stays as it was.
cp "$dossier_joueur/DICO.TXT" "$sortie/DICO-avant-desinstallation.TXT"
wine "$installation/Desinstaller.exe" /S
for _ in $(seq 120); do [ -e "$installation" ] || break; sleep 0.5; done
[ ! -e "$installation" ] || { echo "le désinstallateur a laissé $installation" >&2; exit 1; }
[ ! -e "$menu" ] || { echo "le désinstallateur a laissé l'entrée du menu Démarrer" >&2; exit 1; }
cmp "$sortie/DICO-avant-desinstallation.TXT" "$dossier_joueur/DICO.TXT" ||
  { echo "le désinstallateur a touché au dictionnaire du joueur" >&2; exit 1; }
echo "Étape Windows réussie en $(($(date +%s) - debut)) s : tests sous wine, installation, un tour contre ORDY, mot ajouté dans %APPDATA%\\LEXOBA98\\DICO.TXT."
