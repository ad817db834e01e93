#!/bin/sh
# The installed launcher (packaging/lexoba98.in): the player's folder it makes and starts the
# game in ($XDG_DATA_HOME/lexoba98 when XDG_DATA_HOME is an absolute path, otherwise
# ~/.local/share/lexoba98), the default dictionary it names to the game, the arguments passed
# on; and a folder that cannot be made (XDG_DATA_HOME a file, or a read-only disk): a French
# line, no shell error, and the game started in a temporary folder. The game is a stand-in
# that prints its folder, the default it was given and its arguments.
# Usage: test_lanceur.sh PATH/TO/lexoba98.in
set -u
modele=$1
tmp=$(mktemp -d)
trap 'umount "$tmp/ro" 2>/dev/null; rm -rf "$tmp"' EXIT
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

cat > "$tmp/jeu" <<'EOF'
#!/bin/sh
pwd
printf '%s\n' "$LEXOBA98_DICO_DEFAUT" "$@"
EOF
chmod +x "$tmp/jeu"
sed -e "s|@LEXOBA_DICO_DEFAUT@|/chemin du défaut/DICO.TXT|" -e "s|@LEXOBA_EXECUTABLE@|$tmp/jeu|" \
  "$modele" > "$tmp/lanceur"

lance() {  # lance XDG_DATA_HOME: the launcher from $tmp, its output in $tmp/sortie and err
  (cd "$tmp" && HOME="$tmp/home" XDG_DATA_HOME=$1 TMPDIR="$tmp/t" \
    sh "$tmp/lanceur" "un argument" -x > "$tmp/sortie" 2> "$tmp/err")
  code=$?
}
mkdir -p "$tmp/t"

for cas in "relatif:$tmp/home/.local/share/lexoba98" ":$tmp/home/.local/share/lexoba98" \
  "$tmp/xdg:$tmp/xdg/lexoba98"; do
  xdg=${cas%%:*}
  attendu=${cas#*:}
  lance "$xdg"
  verifie "XDG_DATA_HOME='$xdg' : code" [ "$code" -eq 0 ]
  verifie "XDG_DATA_HOME='$xdg' : dossier" [ "$(sed -n 1p "$tmp/sortie")" = "$attendu" ]
  verifie "XDG_DATA_HOME='$xdg' : défaut et arguments" \
    [ "$(sed -n '2,4p' "$tmp/sortie" | tr '\n' '|')" = "/chemin du défaut/DICO.TXT|un argument|-x|" ]
  verifie "XDG_DATA_HOME='$xdg' : silencieux" [ ! -s "$tmp/err" ]
done
verifie "XDG relatif : rien dans le dossier courant" [ ! -e "$tmp/relatif" ]

# A folder that cannot be made: XDG_DATA_HOME is a file, or a read-only disk (a tmpfs mounted
# read-only, since root writes through permission bits).
: > "$tmp/fichier"
cas_xdg="$tmp/fichier"
mkdir -p "$tmp/ro"
if mount -t tmpfs -o size=64k,ro tmpfs "$tmp/ro" 2>/dev/null; then
  cas_xdg="$cas_xdg $tmp/ro"
else
  echo "montage d'un tmpfs impossible ici : cas du disque protégé non vérifié" >&2
fi
for xdg in $cas_xdg; do
  lance "$xdg"
  dossier=$(sed -n 1p "$tmp/sortie")
  verifie "$xdg : le jeu démarre" [ "$code" -eq 0 ] && [ -n "$dossier" ]
  verifie "$xdg : dossier temporaire" [ "${dossier#"$tmp/t/lexoba98."}" != "$dossier" ]
  verifie "$xdg : défaut donné" [ "$(sed -n 2p "$tmp/sortie")" = "/chemin du défaut/DICO.TXT" ]
  verifie "$xdg : une ligne d'avis" [ "$(wc -l < "$tmp/err")" -eq 1 ]
  verifie "$xdg : avis" grep -qF "lexoba98 : le dossier du joueur $xdg/lexoba98 ne peut pas être créé ; la partie se joue dans le dossier temporaire $dossier" "$tmp/err"
done

echo "$reussis passed, $rates failed"
[ "$rates" -eq 0 ]
