# Installation of the game as a desktop application, and its Debian package (cpack -G DEB).
#
# The real executable goes to libexec; the name "lexoba98" on the PATH is a small launcher that
# makes the player's folder and starts the game in it, since the game reads and writes DICO.TXT
# in its working directory, naming the installed default dictionary, which the game copies there
# the first time and merges with the player's changes when a newer one ships.
# Build the package with scripts/paquet.sh, which configures with CMAKE_INSTALL_PREFIX=/usr.
include(GNUInstallDirs)

set(LEXOBA_ID io.github.lexoba98.Lexoba98)
set(LEXOBA_PAQUET_SOURCE ${PROJECT_SOURCE_DIR}/packaging)
set(LEXOBA_PAQUET_BINAIRE ${PROJECT_BINARY_DIR}/packaging)

install(TARGETS lexoba98 RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/lexoba98)
install(FILES ${PROJECT_SOURCE_DIR}/data/DICO.TXT DESTINATION ${CMAKE_INSTALL_DATADIR}/lexoba98)

# The launcher knows the installed paths of the executable and of the default dictionary.
set(LEXOBA_EXECUTABLE ${CMAKE_INSTALL_FULL_LIBEXECDIR}/lexoba98/lexoba98)
set(LEXOBA_DICO_DEFAUT ${CMAKE_INSTALL_FULL_DATADIR}/lexoba98/DICO.TXT)
configure_file(${LEXOBA_PAQUET_SOURCE}/lexoba98.in ${LEXOBA_PAQUET_BINAIRE}/lexoba98 @ONLY)
install(PROGRAMS ${LEXOBA_PAQUET_BINAIRE}/lexoba98 DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${LEXOBA_PAQUET_SOURCE}/${LEXOBA_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The release date follows SOURCE_DATE_EPOCH when it is set, so that builds can be reproduced.
string(TIMESTAMP LEXOBA_DATE_VERSION "%Y-%m-%d" UTC)
configure_file(${LEXOBA_PAQUET_SOURCE}/${LEXOBA_ID}.metainfo.xml ${LEXOBA_PAQUET_BINAIRE}/${LEXOBA_ID}.metainfo.xml @ONLY)
install(FILES ${LEXOBA_PAQUET_BINAIRE}/${LEXOBA_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# PNG sizes rendered by tools/make_icons.sh, and the SVG itself.
install(DIRECTORY ${LEXOBA_PAQUET_SOURCE}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        FILES_MATCHING PATTERN "lexoba98.png")
install(FILES ${PROJECT_SOURCE_DIR}/resources/images/lexoba98.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The licences in Debian's machine-readable form (the game under GPL-3.0-or-later, the dictionary
# under MPL 2.0 with the MIT licence and the ODC-BY attribution of the frequency list), and the
# dictionary's sources go with the package.
install(FILES ${LEXOBA_PAQUET_SOURCE}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR}
        RENAME DICTIONNAIRE.md)

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lexoba98)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Projet LEXOBA98")
set(CPACK_PACKAGE_CONTACT "Projet LEXOBA98 <lexoba98@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "jeu de lettres : former des mots contre la montre")
# Lines under 80 columns, as Debian tools show them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "LEXOBA98 est un jeu de lettres en français. Deux joueurs, ou un joueur"
  "contre l'ordinateur ORDY, jouent à tour de rôle : quinze lettres sont tirées"
  "au hasard et annoncées une par seconde, puis le joueur forme avec elles des"
  "mots du dictionnaire avant que le sablier ne soit vide."
  "Le dictionnaire par défaut compte 88 000 mots, pluriels, féminins et"
  "participes passés compris ; chaque joueur peut l'enrichir ou le corriger"
  "dans son propre dossier.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Projet LEXOBA98 <lexoba98@localhost>")
# Shared libraries come from dpkg-shlibdeps, among them libqt6gui6 (with the xcb platform plugin),
# libqt6svg6 (with the SVG image and icon plugins) and libqt6multimedia6 (audio through libpulse).
# Loaded at run time and invisible to it: Qt's French translations for the dialog buttons, and the
# fonts that stand in for Times New Roman, Courier New and MS Sans Serif at the same metrics.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-liberation, qt6-translations-l10n")
# Sound needs a PulseAudio server; the game is silent without one.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse")
include(CPack)
