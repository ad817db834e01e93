#!/bin/sh
# The launcher's preparation of the player's dictionary (packaging/dico-joueur.sh), on small
# dictionaries: first run, nothing changed, an upgrade with additions and removals, a player's
# file from a version that kept no copy of its default, a word moved to level 4, an unreadable
# file, an empty one, a byte-order mark, a read-only file, a merge past 90000 words, a folder
# with a backslash, two launches at once, a game holding the folder's lock; and the launcher's
# choice of the folder.
# Usage: test_dico_joueur.sh PATH/TO/dico-joueur.sh
set -u
outil=$1
lanceur=$(dirname "$outil")/lexoba98.in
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
verifie "mise à jour reprise : sauvegarde d'avant la fusion" contient "$j/DICO-PRECEDENT.TXT" "$JOUEUR"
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

# An empty DICO.TXT (an interrupted rewrite) counts as none: the default replaces it, the empty
# file is kept as DICO-PRECEDENT.TXT, one line says so; never "every word removed".
j="$tmp/vide"
mkdir -p "$j"
: > "$j/DICO.TXT"
cp "$tmp/v1" "$j/DICO-DEFAUT.TXT"
lance "$tmp/v2" "$j"
verifie "vide : code" [ "$code" -eq 0 ]
verifie "vide : DICO.TXT" contient "$j/DICO.TXT" "$V2"
verifie "vide : origine" contient "$j/DICO-DEFAUT.TXT" "$V2"
verifie "vide : gardé" [ -e "$j/DICO-PRECEDENT.TXT" ] && [ ! -s "$j/DICO-PRECEDENT.TXT" ]
verifie "vide : une ligne d'avis" [ "$(wc -l < "$tmp/err")" -eq 1 ]
verifie "vide : modifiable" [ -n "$(find "$j/DICO.TXT" -perm -u+w)" ]

# A UTF-8 byte-order mark before the first word does not make it a removed word.
j="$tmp/bom"
mkdir -p "$j"
ecrit "$j/DICO.TXT" '\357\273\277CHAT;1\r\nCHIEN;1\r\nMAISON;2\r\nZEBRE;3\r\nORDI;2\r\n'
cp "$tmp/v1" "$j/DICO-DEFAUT.TXT"
lance "$tmp/v2" "$j"
verifie "BOM : DICO.TXT" contient "$j/DICO.TXT" "${V2}ORDI;2\r\n"
verifie "BOM : avis" grep -qF '1 mot(s) ajouté(s) et 0 retiré(s)' "$tmp/err"

# A file the player may not write is left alone (root included), with a notice.
j="$tmp/lecture-seule"
mkdir -p "$j"
ecrit "$j/DICO.TXT" 'CHAT;1\r\nORDI;2\r\n'
cp "$tmp/v1" "$j/DICO-DEFAUT.TXT"
chmod a-w "$j/DICO.TXT"
lance "$tmp/v2" "$j"
verifie "lecture seule : intact" contient "$j/DICO.TXT" 'CHAT;1\r\nORDI;2\r\n'
verifie "lecture seule : toujours protégé" [ -z "$(find "$j/DICO.TXT" -perm -u+w)" ]
verifie "lecture seule : origine intacte" cmp -s "$j/DICO-DEFAUT.TXT" "$tmp/v1"
verifie "lecture seule : avis" grep -q "protégé contre l'écriture" "$tmp/err"
verifie "lecture seule : fichiers" [ "$(fichiers "$j")" = "DICO-DEFAUT.TXT DICO.TXT " ]

# Past 90000 words the new default's last words give way: every word of the player stays
# within the limit, and the notice says how many were left out.
j="$tmp/limite"
mkdir -p "$j"
awk 'BEGIN { for (i = 1; i <= 89998; i++) printf "M%d;1\r\n", i }' > "$tmp/grand"
ecrit "$j/DICO.TXT" 'CHAT;1\r\nP1;1\r\nP2;2\r\nP3;3\r\nP4;1\r\nP5;2\r\n'
ecrit "$j/DICO-DEFAUT.TXT" 'CHAT;1\r\n'
lance "$tmp/grand" "$j"
verifie "limite : 90000 lignes" [ "$(wc -l < "$j/DICO.TXT")" -eq 90000 ]
verifie "limite : les mots du joueur à la fin" \
  [ "$(tail -n 5 "$j/DICO.TXT" | tr -d '\r' | tr '\n' ' ')" = "P1;1 P2;2 P3;3 P4;1 P5;2 " ]
verifie "limite : les derniers du défaut laissés" \
  [ "$(sed -n 89995p "$j/DICO.TXT" | tr -d '\r')" = "M89995;1" ]
verifie "limite : avis" grep -qF '3 mot(s) du nouveau défaut laissé(s) de côté' "$tmp/err"

# A folder whose path holds a backslash (and an equals sign): the additions are kept.
j="$tmp/dos\\nier=x"
mkdir -p "$j"
ecrit "$j/DICO.TXT" "$JOUEUR"
cp "$tmp/v1" "$j/DICO-DEFAUT.TXT"
lance "$tmp/v2" "$j"
verifie "barre oblique inverse : DICO.TXT" contient "$j/DICO.TXT" "$FUSION"

# A game holds the folder's lock: the launcher leaves every file alone and says so. Once the
# game has ended (the lock is stale), the next launch merges.
j="$tmp/partie"
mkdir -p "$j"
ecrit "$j/DICO.TXT" "$JOUEUR"
cp "$tmp/v1" "$j/DICO-DEFAUT.TXT"
sleep 300 &
jeu=$!
printf '%s\nsleep\n%s\n' "$jeu" "$(uname -n)" > "$j/.lexoba98.verrou"
lance "$tmp/v2" "$j"
verifie "partie ouverte : code" [ "$code" -eq 0 ]
verifie "partie ouverte : intact" contient "$j/DICO.TXT" "$JOUEUR"
verifie "partie ouverte : origine intacte" cmp -s "$j/DICO-DEFAUT.TXT" "$tmp/v1"
verifie "partie ouverte : avis" grep -q "une partie est ouverte" "$tmp/err"
verifie "partie ouverte : verrou laissé" [ "$(sed -n 1p "$j/.lexoba98.verrou")" = "$jeu" ]
kill "$jeu"
wait "$jeu" 2>/dev/null
: > "$j/.DICO.1.fusion"                  # left by a run that was killed
lance "$tmp/v2" "$j"
verifie "partie finie : DICO.TXT" contient "$j/DICO.TXT" "$FUSION"
verifie "partie finie : plus de verrou ni de reste" \
  [ "$(fichiers "$j")" = "DICO-DEFAUT.TXT DICO-PRECEDENT.TXT DICO.TXT " ]

# Two launches at once on a large upgrade: one merges, DICO-PRECEDENT.TXT is the player's file
# from before, never the merge's own result.
awk 'BEGIN { for (i = 1; i <= 30000; i++) printf "N%d;1\r\n", i }' > "$tmp/v3"
for tour in 1 2 3 4 5; do
  j="$tmp/ensemble$tour"
  mkdir -p "$j"
  ecrit "$j/DICO.TXT" 'CHAT;1\r\nORDI;2\r\n'
  ecrit "$j/DICO-DEFAUT.TXT" 'CHAT;1\r\n'
  sh "$outil" "$tmp/v3" "$j" 2> /dev/null &
  sh "$outil" "$tmp/v3" "$j" 2> /dev/null &
  wait
  verifie "ensemble $tour : DICO.TXT" [ "$(tail -n 1 "$j/DICO.TXT")" = "$(printf 'ORDI;2\r')" ]
  verifie "ensemble $tour : lignes" [ "$(wc -l < "$j/DICO.TXT")" -eq 30001 ]
  verifie "ensemble $tour : sauvegarde" contient "$j/DICO-PRECEDENT.TXT" 'CHAT;1\r\nORDI;2\r\n'
  verifie "ensemble $tour : fichiers" \
    [ "$(fichiers "$j")" = "DICO-DEFAUT.TXT DICO-PRECEDENT.TXT DICO.TXT " ]
done

# The launcher's folder: $XDG_DATA_HOME/lexoba98 when it is an absolute path, otherwise (unset,
# empty or relative, which the XDG rules say to ignore) ~/.local/share/lexoba98.
sed -e "s|@LEXOBA_DICO_JOUEUR@|$outil|" -e "s|@LEXOBA_DICO_DEFAUT@|$tmp/v1|" \
  -e "s|@LEXOBA_EXECUTABLE@|pwd|" "$lanceur" > "$tmp/lanceur"
for cas in "relatif:$tmp/home/.local/share/lexoba98" ":$tmp/home/.local/share/lexoba98" \
  "$tmp/xdg:$tmp/xdg/lexoba98"; do
  xdg=${cas%%:*}
  attendu=${cas#*:}
  (cd "$tmp" && HOME="$tmp/home" XDG_DATA_HOME=$xdg sh "$tmp/lanceur" > "$tmp/pwd" 2> /dev/null)
  verifie "XDG_DATA_HOME='$xdg' : dossier" [ "$(cat "$tmp/pwd")" = "$attendu" ]
  verifie "XDG_DATA_HOME='$xdg' : DICO.TXT" contient "$attendu/DICO.TXT" "$V1"
done
verifie "XDG relatif : rien dans le dossier courant" [ ! -e "$tmp/relatif" ]

echo "$reussis passed, $rates failed"
[ "$rates" -eq 0 ]
