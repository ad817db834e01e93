#!/bin/sh
# The launcher's preparation of the player's dictionary (packaging/dico-joueur.sh), on small
# dictionaries: first run, nothing changed, an upgrade with additions and removals, a player's
# file from a version that kept no copy of its default, a word moved to level 4, and an
# unreadable file.
# Usage: test_dico_joueur.sh PATH/TO/dico-joueur.sh
set -u
outil=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
reussis=0
rates=0

verifie() {  # verifie DESCRIPTION COMMAND...
  d=$1
  shift
  if "$@"; then
    reussis=$((reussis + 1))
  else
    rates=$((rates + 1))
    echo "ÉCHEC : $d" >&2
  fi
}
ecrit() { printf "$2" > "$1"; }       # the file $1 holds exactly the bytes $2
contient() { printf "$2" | cmp -s - "$1"; }
lance() {  # lance DEFAULT FOLDER: runs the tool, keeps its exit code and standard error
  sh "$outil" "$1" "$2" 2> "$tmp/err"
  code=$?
}
fichiers() { (cd "$1" && ls -A | tr '\n' ' '); }

V1='CHAT;1\r\nCHIEN;1\r\nMAISON;2\r\nZEBRE;3\r\n'
V2='CHAT;1\r\nCHATS;1\r\nCHIEN;1\r\nMAISON;1\r\nMAISONS;2\r\n'
ecrit "$tmp/v1" "$V1"
ecrit "$tmp/v2" "$V2"
chmod a-w "$tmp/v1" "$tmp/v2"          # installed defaults are read-only

# First run: the folder is made, the default copied there, writable, with the copy it came from.
j="$tmp/premier/lexoba98"
lance "$tmp/v1" "$j"
verifie "premier lancement : code" [ "$code" -eq 0 ]
verifie "premier lancement : DICO.TXT" contient "$j/DICO.TXT" "$V1"
verifie "premier lancement : DICO-DEFAUT.TXT" contient "$j/DICO-DEFAUT.TXT" "$V1"
verifie "premier lancement : fichiers" [ "$(fichiers "$j")" = "DICO-DEFAUT.TXT DICO.TXT " ]
verifie "premier lancement : modifiable" [ -n "$(find "$j/DICO.TXT" -perm -u+w)" ]
verifie "premier lancement : silencieux" [ ! -s "$tmp/err" ]

# Nothing changed in the default: the player's own file stays as it is.
printf 'ORDI;2\r\n' >> "$j/DICO.TXT"
cp "$j/DICO.TXT" "$tmp/avant"
lance "$tmp/v1" "$j"
verifie "rien de changé : code" [ "$code" -eq 0 ]
verifie "rien de changé : DICO.TXT" cmp -s "$j/DICO.TXT" "$tmp/avant"
verifie "rien de changé : pas de sauvegarde" [ ! -e "$j/DICO-PRECEDENT.TXT" ]
verifie "rien de changé : silencieux" [ ! -s "$tmp/err" ]

# Upgrade. From V1 the player removed CHIEN, then added ORDI, ÉTÉ (Windows-1252), CHATS (which
# the new default also brings at the same level) and CHAT again at level 3. The new default
# drops ZEBRE, changes the level of MAISON and brings plurals.
JOUEUR='MAISON;2\r\nZEBRE;3\r\nORDI;2\r\n\311T\311;1\r\nCHATS;1\r\nCHAT;3\r\n'
FUSION='CHATS;1\r\nMAISON;1\r\nMAISONS;2\r\nORDI;2\r\n\311T\311;1\r\nCHAT;3\r\n'
j="$tmp/maj"
mkdir -p "$j"
ecrit "$j/DICO.TXT" "$JOUEUR"
cp "$tmp/v1" "$j/DICO-DEFAUT.TXT"
chmod u+w "$j/DICO-DEFAUT.TXT"
lance "$tmp/v2" "$j"
verifie "mise à jour : code" [ "$code" -eq 0 ]
verifie "mise à jour : DICO.TXT" contient "$j/DICO.TXT" "$FUSION"
verifie "mise à jour : sauvegarde" contient "$j/DICO-PRECEDENT.TXT" "$JOUEUR"
verifie "mise à jour : nouvelle origine" contient "$j/DICO-DEFAUT.TXT" "$V2"
verifie "mise à jour : pas de fichier temporaire" \
  [ "$(fichiers "$j")" = "DICO-DEFAUT.TXT DICO-PRECEDENT.TXT DICO.TXT " ]
verifie "mise à jour : une ligne d'avis" [ "$(wc -l < "$tmp/err")" -eq 1 ]
verifie "mise à jour : avis" grep -qF '3 mot(s) ajouté(s) et 1 retiré(s)' "$tmp/err"
# Stopped between the two renames (DICO.TXT new, DICO-DEFAUT.TXT old): a new run gives the same.
cp "$tmp/v1" "$j/DICO-DEFAUT.TXT"
lance "$tmp/v2" "$j"
verifie "mise à jour reprise : DICO.TXT" contient "$j/DICO.TXT" "$FUSION"
verifie "mise à jour reprise : sauvegarde" contient "$j/DICO-PRECEDENT.TXT" "$FUSION"
lance "$tmp/v2" "$j"
verifie "après la mise à jour : rien" [ ! -s "$tmp/err" ]
verifie "après la mise à jour : DICO.TXT" contient "$j/DICO.TXT" "$FUSION"

# A player's file from a version that kept no copy of its default: the words missing from the
# new default are carried over (ZEBRE, ORDI); removals cannot be told, so CHIEN comes back.
j="$tmp/ancien"
mkdir -p "$j"
ecrit "$j/DICO.TXT" 'CHAT;1\r\nMAISON;2\r\nZEBRE;3\r\nORDI;2\r\n'
lance "$tmp/v2" "$j"
verifie "sans origine : DICO.TXT" contient "$j/DICO.TXT" "${V2}ZEBRE;3\r\nORDI;2\r\n"
verifie "sans origine : origine gardée" contient "$j/DICO-DEFAUT.TXT" "$V2"
# An untouched copy of the default from such a version only gets its DICO-DEFAUT.TXT.
j="$tmp/ancien-intact"
mkdir -p "$j"
ecrit "$j/DICO.TXT" "$V2"
lance "$tmp/v2" "$j"
verifie "sans origine, intact : fichiers" [ "$(fichiers "$j")" = "DICO-DEFAUT.TXT DICO.TXT " ]
verifie "sans origine, intact : silencieux" [ ! -s "$tmp/err" ]

# A new default that gives a word level 4 (a slur: valid for players, never played by the
# computer): the player who kept the word as shipped gets the new level, one who chose a level
# for it keeps theirs.
ecrit "$tmp/v3" 'CHAT;1\r\nPUTE;4\r\n'
for cas in 'CHAT;1\r\nPUTE;1\r\n=CHAT;1\r\nPUTE;4\r\n' 'CHAT;1\r\nPUTE;2\r\n=CHAT;1\r\nPUTE;2\r\n'; do
  j="$tmp/niveau4"
  rm -rf "$j"
  mkdir -p "$j"
  ecrit "$j/DICO.TXT" "${cas%%=*}"
  ecrit "$j/DICO-DEFAUT.TXT" 'CHAT;1\r\nPUTE;1\r\n'
  lance "$tmp/v3" "$j"
  verifie "niveau 4 $cas : DICO.TXT" contient "$j/DICO.TXT" "${cas#*=}"
done

# Unreadable files, edited by hand: left untouched, with one line of notice naming the line.
for cas in 'CHAT;1\r\nMOT SANS NIVEAU\r\n' 'CHAT;1\nCHIEN;1\n' 'CHAT;1\r\n\r\n' 'CHAT;1\r\nCHIEN;1'; do
  j="$tmp/illisible"
  rm -rf "$j"
  mkdir -p "$j"
  ecrit "$j/DICO.TXT" "$cas"
  cp "$tmp/v1" "$j/DICO-DEFAUT.TXT"
  cp "$j/DICO.TXT" "$tmp/avant"
  lance "$tmp/v2" "$j"
  verifie "illisible $cas : code" [ "$code" -eq 0 ]
  verifie "illisible $cas : intact" cmp -s "$j/DICO.TXT" "$tmp/avant"
  verifie "illisible $cas : origine intacte" cmp -s "$j/DICO-DEFAUT.TXT" "$tmp/v1"
  verifie "illisible $cas : fichiers" [ "$(fichiers "$j")" = "DICO-DEFAUT.TXT DICO.TXT " ]
  verifie "illisible $cas : une ligne d'avis" [ "$(wc -l < "$tmp/err")" -eq 1 ]
  verifie "illisible $cas : avis" grep -q 'DICO.TXT, ligne [12] illisible) ; il reste tel quel' "$tmp/err"
done

echo "$reussis passed, $rates failed"
[ "$rates" -eq 0 ]
