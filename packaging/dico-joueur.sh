#!/bin/sh
# Prepares the player's DICO.TXT from the shipped default dictionary. Used by the installed
# launcher and by scripts/play.
#
# Usage: dico-joueur.sh DEFAULT FOLDER
#
# - First run: DEFAULT is copied to FOLDER/DICO.TXT. An empty DICO.TXT (what an interrupted
#   rewrite leaves) counts as none: it is kept as FOLDER/DICO-PRECEDENT.TXT, with a notice.
# - FOLDER/DICO-DEFAUT.TXT keeps a copy of the default the player's file was made from. When the
#   shipped default differs from it, the player's file is rebuilt as the new default minus the
#   words the player removed, plus the words the player added or re-added with another level
#   (with their levels, at the end, in their order). When that would pass 90000 words, the new
#   default's last words are left out, so that every word of the player stays within the
#   limit. The previous file is kept as FOLDER/DICO-PRECEDENT.TXT (never replaced by a merge's
#   own result), and every file is replaced atomically (written beside, renamed).
# - A player's file from a version that kept no DICO-DEFAUT.TXT: its words missing from the new
#   default are carried over at the end; nothing counts as removed.
# - Left untouched, with a one-line notice on the standard error: a file that cannot be read
#   this way (a line that is not WORD;DIGIT ended by CR LF; a UTF-8 byte-order mark is skipped),
#   a file the player may not write, and any file while a game is open in the folder.
# - The folder's lock (.lexoba98.verrou, the game's own: process id, program name and host name,
#   one a line) is held around the work, so that a game never writes its old words over a merge
#   and two launches never merge at once. Temporary files that an interrupted run left behind
#   are removed.
# Paths reach awk through the environment, never as operands or -v values, so that any byte in
# them is taken as it is. Needs only a POSIX shell, awk, cmp, cp, mv and find.
set -eu

if [ $# -ne 2 ]; then
  echo "usage : $0 DICO-PAR-DEFAUT DOSSIER" >&2
  exit 2
fi
defaut=$1
dossier=$2
dico="$dossier/DICO.TXT"
origine="$dossier/DICO-DEFAUT.TXT"
precedent="$dossier/DICO-PRECEDENT.TXT"
verrou="$dossier/.lexoba98.verrou"
fusion="$dossier/.DICO.$$.fusion"
compte="$dossier/.DICO.$$.compte"
tmp="$dossier/.DICO.$$.tmp"
a_nous=0
trap 'rm -f "$fusion" "$compte" "$tmp"; [ "$a_nous" -eq 0 ] || rm -f "$verrou"' EXIT
trap 'exit 1' HUP INT TERM
MaxMotsDico=90000

avis() { echo "lexoba98 : $*" >&2; }

# Copies $1 to $2 through a file beside it, then a rename: $2 is never half written. The copy
# is made writable, since the installed default is read-only for the player.
installer() {
  cp "$1" "$tmp"
  chmod u+w "$tmp"
  mv -f "$tmp" "$2"
}

# Whether the player may write $1. Root passes any test of access, so for root the owner's
# write bit decides, as it does for the game.
modifiable() {
  if [ "$(id -u)" -eq 0 ]; then
    [ -n "$(find "$1" -prune -perm -u+w)" ]
  else
    [ -w "$1" ]
  fi
}

# Takes the folder's lock; false while a live process (a game, another launch) holds it. A
# lock whose process has ended is stale and taken over.
prendre_verrou() {
  nom=sh
  if exe=$(readlink "/proc/$$/exe" 2>/dev/null); then nom=${exe##*/}; fi
  hote=$(uname -n)
  essais=0
  while ! (set -C; printf '%s\n%s\n%s\n' "$$" "$nom" "$hote" > "$verrou") 2>/dev/null; do
    pid=$(sed -n 1p "$verrou" 2>/dev/null || true)
    sonhote=$(sed -n 3p "$verrou" 2>/dev/null || true)
    case $pid in
      '' | *[!0-9]*)
        # Being written by its holder, or damaged: wait a little, then take it.
        essais=$((essais + 1))
        [ "$essais" -le 20 ] || rm -f "$verrou"
        sleep 0.1 2>/dev/null || sleep 1
        continue ;;
    esac
    if [ "$sonhote" != "$hote" ] || kill -0 "$pid" 2>/dev/null || [ -d "/proc/$pid" ]; then
      return 1
    fi
    # Stale: removed only if it is still the same one.
    [ "$(sed -n 1p "$verrou" 2>/dev/null || true)" != "$pid" ] || rm -f "$verrou"
  done
  a_nous=1
}

mkdir -p "$dossier"
if [ -s "$dico" ] && [ -e "$origine" ] && cmp -s "$origine" "$defaut"; then
  exit 0                                   # the default has not changed
fi
if ! prendre_verrou; then
  avis "une partie est ouverte dans $dossier : DICO.TXT n'est pas touché ; la mise à jour du" \
    "dictionnaire se fera au prochain lancement."
  exit 0
fi
# Temporary files of runs that were stopped before they could remove them.
find "$dossier" -maxdepth 1 -type f -name '.DICO.*' ! -name ".DICO.$$.*" ! -newer "$verrou" \
  -exec rm -f {} + 2>/dev/null || true

if [ ! -e "$dico" ]; then
  installer "$defaut" "$dico"
  installer "$defaut" "$origine"
  exit 0
fi
if [ ! -s "$dico" ]; then
  if ! modifiable "$dico"; then
    avis "DICO.TXT est vide mais protégé contre l'écriture ; il reste tel quel."
    exit 0
  fi
  mv -f "$dico" "$precedent"
  installer "$defaut" "$dico"
  installer "$defaut" "$origine"
  avis "DICO.TXT était vide : le dictionnaire par défaut le remplace ; le fichier vide est" \
    "gardé sous le nom DICO-PRECEDENT.TXT."
  exit 0
fi
if [ -e "$origine" ] && cmp -s "$origine" "$defaut"; then
  exit 0
fi
if [ ! -e "$origine" ] && cmp -s "$dico" "$defaut"; then
  installer "$defaut" "$origine"
  exit 0
fi
if ! modifiable "$dico"; then
  avis "DICO.TXT est protégé contre l'écriture : il n'a pas été mis à jour avec le nouveau" \
    "dictionnaire par défaut ; il reste tel quel."
  exit 0
fi

# The merge, on bytes (words are Windows-1252). Without DICO-DEFAUT.TXT nothing counts as
# removed.
sansorigine=1
[ -e "$origine" ] && sansorigine=0
if ! LEXOBA_ORIGINE=$origine LEXOBA_DICO=$dico LEXOBA_DEFAUT=$defaut LEXOBA_COMPTE=$compte \
  LEXOBA_SANSORIGINE=$sansorigine LEXOBA_MAX=$MaxMotsDico LC_ALL=C awk '
  # Reads one file into the arrays named by its role; a line is WORD;DIGIT then CR (LF
  # separates the records), a UTF-8 byte-order mark before the first is skipped; anything else
  # makes the file unreadable.
  function lire(chemin, nom, role,   ligne, n, numero, mot) {
    numero = 0
    while ((r = (getline ligne < chemin)) > 0) {
      numero++
      if (numero == 1) sub(/^\357\273\277/, "", ligne)
      n = length(ligne)
      if (n < 4 || substr(ligne, n, 1) != "\r" || substr(ligne, n - 2, 1) != ";" ||
          substr(ligne, n - 1, 1) !~ /^[0-9]$/ || index(substr(ligne, 1, n - 1), "\r") ||
          index(ligne, "\032")) {
        printf "%s, ligne %d", nom, numero > ENVIRON["LEXOBA_COMPTE"]
        exit 1
      }
      mot = substr(ligne, 1, n - 3)
      niveau = substr(ligne, n - 1, 1)
      if (role == "o") origine[mot] = niveau
      else if (role == "j") { nj++; motj[nj] = mot; nivj[nj] = niveau; lignej[nj] = ligne; joueur[mot] = 1 }
      else { nd++; motd[nd] = mot; ligned[nd] = ligne; defaut[mot] = niveau }
    }
    if (r < 0) { printf "%s, lecture", nom > ENVIRON["LEXOBA_COMPTE"]; exit 1 }
    close(chemin)
  }
  BEGIN {
    sansorigine = ENVIRON["LEXOBA_SANSORIGINE"] + 0
    if (!sansorigine) lire(ENVIRON["LEXOBA_ORIGINE"], "DICO-DEFAUT.TXT", "o")
    lire(ENVIRON["LEXOBA_DICO"], "DICO.TXT", "j")
    lire(ENVIRON["LEXOBA_DEFAUT"], "dictionnaire par défaut", "d")
    # The words the player added, or added again with another level: theirs, at the end.
    for (i = 1; i <= nj; i++) {
      m = motj[i]
      if (sansorigine) garde = !(m in defaut)
      else garde = (!(m in origine) || origine[m] != nivj[i]) && !(m in defaut && defaut[m] == nivj[i])
      if (garde) { na++; ajout[na] = lignej[i]; remplace[m] = 1 }
    }
    retires = 0
    for (i = 1; i <= nd; i++) {
      m = motd[i]
      if (!sansorigine && (m in origine) && !(m in joueur)) { retires++; continue }
      if (m in remplace) continue
      nk++; garde_d[nk] = ligned[i]
    }
    # Past the limit the game reads no more: the new default gives way to the player.
    place = ENVIRON["LEXOBA_MAX"] - na
    if (place < 0) place = 0
    laisses = nk > place ? nk - place : 0
    for (i = 1; i <= nk - laisses; i++) print garde_d[i]
    for (i = 1; i <= na; i++) print ajout[i]
    printf "%d %d %d\n", na, retires, laisses > ENVIRON["LEXOBA_COMPTE"]
  }' > "$fusion"; then
  avis "DICO.TXT n'a pas été mis à jour avec le nouveau dictionnaire par défaut" \
    "($(cat "$compte") illisible) ; il reste tel quel."
  exit 0
fi

read -r ajoutes retires laisses < "$compte"
# Already the merge's result (a run stopped before it recorded the new default): the
# previous file stays the one from before the merge.
if ! cmp -s "$fusion" "$dico"; then
  installer "$dico" "$precedent"
  chmod u+w "$fusion"
  mv -f "$fusion" "$dico"
fi
installer "$defaut" "$origine"
limite=""
if [ "$laisses" -gt 0 ]; then
  limite=" ; $laisses mot(s) du nouveau défaut laissé(s) de côté pour rester sous la limite"
  limite="$limite de $MaxMotsDico mots"
fi
avis "nouveau dictionnaire par défaut ; $ajoutes mot(s) ajouté(s) et $retires retiré(s) par le" \
  "joueur gardés$limite ; l'ancien fichier est DICO-PRECEDENT.TXT."
