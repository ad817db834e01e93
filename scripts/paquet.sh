#!/usr/bin/env bash
# Builds the Debian package of the game (cpack -G DEB) and checks it without installing it:
# control fields, file list, desktop entry, AppStream metainfo, icons, and the launcher run
# from an extracted copy. Exits non-zero on any failure. Prints the package's path at the end.
# Usage: scripts/paquet.sh              build into build/paquet, then check
#        scripts/paquet.sh FILE.deb     check FILE.deb only
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/scripts/dependances.sh"

if [ $# -ge 1 ]; then
  # A package given on the command line is only checked.
  deb=$(realpath "$1")
else
  build="$racine/build/paquet"
  cmake -S "$racine" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DLEXOBA_UI=ON -DLEXOBA_TESTS=OFF -DLEXOBA_BENCH=OFF -DLEXOBA_SANITIZE=OFF
  cmake --build "$build" -j "$(nproc)"
  rm -f "$build"/lexoba98_*.deb
  (cd "$build" && cpack -G DEB)
  debs=("$build"/lexoba98_*.deb)
  if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "ÉCHEC : paquet introuvable dans $build" >&2
    exit 1
  fi
  deb=${debs[0]}
fi

echecs=0
echec() { echo "ÉCHEC : $*" >&2; echecs=$((echecs + 1)); }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# 1. Control fields. The libQt6 libraries come from dpkg-shlibdeps; the rest is declared.
dpkg-deb --info "$deb"
champ() { dpkg-deb --field "$deb" "$1"; }
[ "$(champ Package)" = lexoba98 ] || echec "Package : $(champ Package)"
[ "$(champ Section)" = games ] || echec "Section : $(champ Section)"
version=$(sed -n 's/^project(lexoba98 VERSION \([0-9.]*\).*/\1/p' "$racine/CMakeLists.txt")
[ "$(champ Version)" = "$version" ] || echec "Version : $(champ Version), attendu $version"
champ Maintainer | grep -q '^Projet LEXOBA98 <[^>]*@[^>]*>$' || echec "Maintainer : $(champ Maintainer)"
depends=$(champ Depends)
for d in 'fonts-liberation2 | fonts-liberation' qt6-translations-l10n libc6 libstdc++6 \
  libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 libqt6svg6 libqt6network6; do
  # Each name as a whole item of the comma-separated list, with or without a version.
  printf '%s\n' "$depends" | tr ',' '\n' | sed 's/^ *//; s/ *(.*)//' | grep -qxF "$d" \
    || echec "Depends sans « $d » : $depends"
done

# 2. File list.
dpkg-deb --contents "$deb" | awk '{print $NF}' > "$tmp/contenu"
attendus=(
  ./usr/bin/lexoba98
  ./usr/libexec/lexoba98/lexoba98
  ./usr/share/lexoba98/DICO.TXT
  ./usr/share/applications/io.github.lexoba98.Lexoba98.desktop
  ./usr/share/metainfo/io.github.lexoba98.Lexoba98.metainfo.xml
  ./usr/share/icons/hicolor/scalable/apps/lexoba98.svg
  ./usr/share/doc/lexoba98/README.md
  ./usr/share/doc/lexoba98/DICTIONNAIRE.md
  ./usr/share/doc/lexoba98/copyright
)
tailles=(16 24 32 48 64 128 256)
for n in "${tailles[@]}"; do attendus+=("./usr/share/icons/hicolor/${n}x${n}/apps/lexoba98.png"); done
for f in "${attendus[@]}"; do
  grep -qxF "$f" "$tmp/contenu" || echec "absent du paquet : $f"
done
# Everything belongs to root, so that the installed files are not owned by a build user.
if dpkg-deb --contents "$deb" | awk '{print $2}' | grep -vqx 'root/root'; then
  echec "fichiers n'appartenant pas à root/root"
fi

# 3. The installed files, extracted.
racine_paquet="$tmp/racine"
dpkg-deb -x "$deb" "$racine_paquet"
desktop-file-validate "$racine_paquet/usr/share/applications/io.github.lexoba98.Lexoba98.desktop" \
  || echec "desktop-file-validate"
appstreamcli validate --no-net "$racine_paquet/usr/share/metainfo/io.github.lexoba98.Lexoba98.metainfo.xml" \
  || echec "appstreamcli validate"
grep -qx 'Exec=lexoba98' "$racine_paquet/usr/share/applications/io.github.lexoba98.Lexoba98.desktop" \
  || echec "Exec de l'entrée de menu"
grep -qx 'Icon=lexoba98' "$racine_paquet/usr/share/applications/io.github.lexoba98.Lexoba98.desktop" \
  || echec "Icon de l'entrée de menu"
grep -q "<release version=\"$version\" date=\"[0-9-]*\"" \
  "$racine_paquet/usr/share/metainfo/io.github.lexoba98.Lexoba98.metainfo.xml" || echec "version du metainfo"
for n in "${tailles[@]}"; do
  file "$racine_paquet/usr/share/icons/hicolor/${n}x${n}/apps/lexoba98.png" | grep -q "PNG image data, $n x $n," \
    || echec "icône ${n}x${n}"
done
genre=$(file -b "$racine_paquet/usr/libexec/lexoba98/lexoba98")
case "$genre" in
  ELF*executable*"not stripped"*) echec "exécutable non allégé : $genre" ;;
  ELF*executable*) ;;
  *) echec "exécutable : $genre" ;;
esac
cmp -s "$racine_paquet/usr/share/lexoba98/DICO.TXT" "$racine/data/DICO.TXT" || echec "DICO.TXT différent de data/DICO.TXT"
# The machine-readable copyright file: its format, the dictionary's stanza, and the text of each
# licence it names.
copyright="$racine_paquet/usr/share/doc/lexoba98/copyright"
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  || echec "copyright : champ Format"
grep -qx 'Files: data/DICO.TXT' "$copyright" || echec "copyright : pas de paragraphe pour le dictionnaire"
# Paragraphs that open with "Files:" name licences; each needs a paragraph of its own that opens
# with "License:" and holds its text.
awk 'BEGIN { RS = "" }
  /^Files:/ { if (match($0, /\nLicense: [^\n]*/)) { n = split(substr($0, RSTART + 10, RLENGTH - 10), noms, / and /)
                for (i = 1; i <= n; i++) nommees[noms[i]] = 1 } }
  /^License: [^\n]*\n ./ { split($0, ligne, "\n"); textes[substr(ligne[1], 10)] = 1 }
  END { for (l in nommees) if (!(l in textes)) { print l; manque = 1 }; exit manque }' "$copyright" \
  > "$tmp/licences" || echec "copyright : licences sans texte : $(tr '\n' ' ' < "$tmp/licences")"
lanceur="$racine_paquet/usr/bin/lexoba98"
if [ ! -x "$lanceur" ] || ! sh -n "$lanceur"; then echec "lanceur non exécutable ou mal formé"; fi
grep -qF 'exec "/usr/libexec/lexoba98/lexoba98" "$@"' "$lanceur" || echec "chemin de l'exécutable dans le lanceur"
grep -qF '"/usr/share/lexoba98/DICO.TXT"' "$lanceur" || echec "chemin du dictionnaire dans le lanceur"

# 4. The launcher, pointed at the extracted tree, starts the game in the player's folder and names
# the default dictionary to it: the game's first start copies the default there, a later start
# keeps the player's copy, and a start after a new default merges it with the player's words
# and says so on its standard error. The game is stopped after 15 seconds (room for a start on a
# busy machine); a game that quits or crashes before that is a failure.
sed "s#\"/usr/#\"$racine_paquet/usr/#g" "$lanceur" > "$tmp/lanceur"
chmod +x "$tmp/lanceur"
joueur="$tmp/joueur"
demarrer() {
  local rc=0
  (cd / && HOME="$joueur" XDG_DATA_HOME="" XDG_RUNTIME_DIR="$tmp" QT_QPA_PLATFORM=offscreen \
    timeout 15 "$tmp/lanceur" > "$tmp/sortie" 2>&1) || rc=$?
  [ "$rc" -eq 124 ] || { echec "le jeu s'est arrêté seul (code $rc)"; cat "$tmp/sortie" >&2; }
}
mkdir -p "$joueur"
demarrer
dossier="$joueur/.local/share/lexoba98"
cmp -s "$dossier/DICO.TXT" "$racine/data/DICO.TXT" || echec "premier lancement : DICO.TXT non copié"
printf 'ZZZTEST;1\r\n' >> "$dossier/DICO.TXT"
cp "$dossier/DICO.TXT" "$tmp/dico-joueur"
demarrer
cmp -s "$dossier/DICO.TXT" "$tmp/dico-joueur" || echec "second lancement : le dictionnaire du joueur a été remplacé"
cmp -s "$dossier/DICO-DEFAUT.TXT" "$racine/data/DICO.TXT" || echec "DICO-DEFAUT.TXT non copié"
# A folder made from an older default holding one more word, which the new one drops.
{ printf 'AAAVIEUX;3\r\n'; cat "$racine/data/DICO.TXT"; } > "$dossier/DICO-DEFAUT.TXT"
{ printf 'AAAVIEUX;3\r\n'; cat "$tmp/dico-joueur"; } > "$dossier/DICO.TXT"
cp "$dossier/DICO.TXT" "$tmp/dico-avant"
demarrer
cmp -s "$dossier/DICO.TXT" "$tmp/dico-joueur" || echec "mise à jour : pas le nouveau défaut et le mot du joueur"
cmp -s "$dossier/DICO-PRECEDENT.TXT" "$tmp/dico-avant" || echec "mise à jour : pas de copie de l'ancien fichier"
cmp -s "$dossier/DICO-DEFAUT.TXT" "$racine/data/DICO.TXT" || echec "mise à jour : DICO-DEFAUT.TXT"
grep -qF "lexoba98 : nouveau dictionnaire par défaut ; 1 mot(s) ajouté(s) et 0 retiré(s)" "$tmp/sortie" \
  || echec "mise à jour : pas de ligne d'avis"

if [ "$echecs" -ne 0 ]; then
  echo "Paquet : $echecs vérification(s) en échec." >&2
  exit 1
fi
echo "Paquet vérifié : $deb"
