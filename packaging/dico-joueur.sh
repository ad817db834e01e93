#!/bin/sh
# Prepares the player's DICO.TXT from the shipped default dictionary. Used by the installed
# launcher and by scripts/play.
#
# Usage: dico-joueur.sh DEFAULT FOLDER
#
# - First run: DEFAULT is copied to FOLDER/DICO.TXT.
# - FOLDER/DICO-DEFAUT.TXT keeps a copy of the default the player's file was made from. When the
#   shipped default differs from it, the player's file is rebuilt as the new default minus the
#   words the player removed, plus the words the player added or re-added with another level
#   (with their levels, at the end, in their order). The previous file is kept as
#   FOLDER/DICO-PRECEDENT.TXT, and every file is replaced atomically (written beside, renamed).
# - A player's file from a version that kept no DICO-DEFAUT.TXT: its words missing from the new
#   default are carried over at the end; nothing counts as removed.
# - A file that cannot be read this way (a line that is not WORD;DIGIT ended by CR LF) is left
#   untouched, with a one-line notice on the standard error.
# Needs only a POSIX shell, awk, cmp, cp and mv.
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
fusion="$dossier/.DICO.$$.fusion"
compte="$dossier/.DICO.$$.compte"
tmp="$dossier/.DICO.$$.tmp"
trap 'rm -f "$fusion" "$compte" "$tmp"' EXIT

# Copies $1 to $2 through a file beside it, then a rename: $2 is never half written. The copy
# is made writable, since the installed default is read-only for the player.
installer() {
  cp "$1" "$tmp"
  chmod u+w "$tmp"
  mv -f "$tmp" "$2"
}

mkdir -p "$dossier"
if [ ! -e "$dico" ]; then
  installer "$defaut" "$dico"
  installer "$defaut" "$origine"
  exit 0
fi
if [ -e "$origine" ] && cmp -s "$origine" "$defaut"; then
  exit 0                                   # the default has not changed
fi
if [ ! -e "$origine" ] && cmp -s "$dico" "$defaut"; then
  installer "$defaut" "$origine"
  exit 0
fi

# The merge, on bytes (words are Windows-1252). Without DICO-DEFAUT.TXT the first file is empty.
source_origine=/dev/null
[ -e "$origine" ] && source_origine=$origine
if ! LC_ALL=C awk -v sansorigine="$([ -e "$origine" ] && echo 0 || echo 1)" -v compte="$compte" '
  # A line is WORD;DIGIT then CR (LF separates the records); anything else is unreadable.
  function lire(nom, ligne,   n) {
    n = length(ligne)
    if (n < 4 || substr(ligne, n, 1) != "\r" || substr(ligne, n - 2, 1) != ";" ||
        substr(ligne, n - 1, 1) !~ /^[0-9]$/ || index(substr(ligne, 1, n - 1), "\r") ||
        index(ligne, "\032")) {
      printf "%s, ligne %d", nom, FNR > compte
      illisible = 1
      exit 1
    }
    mot = substr(ligne, 1, n - 3)
    niveau = substr(ligne, n - 1, 1)
  }
  FILENAME == ARGV[1] { lire("DICO-DEFAUT.TXT", $0); origine[mot] = niveau; next }
  FILENAME == ARGV[2] {
    lire("DICO.TXT", $0); nj++; motj[nj] = mot; nivj[nj] = niveau; lignej[nj] = $0
    joueur[mot] = 1; next
  }
  { lire("dictionnaire par défaut", $0); nd++; motd[nd] = mot; ligned[nd] = $0; defaut[mot] = niveau }
  END {
    if (illisible) exit 1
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
      print ligned[i]
    }
    for (i = 1; i <= na; i++) print ajout[i]
    printf "%d %d\n", na, retires > compte
  }' "$source_origine" "$dico" "$defaut" > "$fusion"; then
  echo "lexoba98 : DICO.TXT n'a pas été mis à jour avec le nouveau dictionnaire par défaut" \
    "($(cat "$compte") illisible) ; il reste tel quel." >&2
  exit 0
fi

read -r ajoutes retires < "$compte"
installer "$dico" "$precedent"
chmod u+w "$fusion"
mv -f "$fusion" "$dico"
installer "$defaut" "$origine"
echo "lexoba98 : nouveau dictionnaire par défaut ; $ajoutes mot(s) ajouté(s) et $retires" \
  "retiré(s) par le joueur gardés ; l'ancien fichier est DICO-PRECEDENT.TXT." >&2
