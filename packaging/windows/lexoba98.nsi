; The LEXOBA98 installer, built by scripts/windows.sh with Debian's makensis. Per user, without
; administrator rights: the game goes to %LOCALAPPDATA%\Programs\LEXOBA98, with a Start-menu
; entry. The player's words stay in %APPDATA%\LEXOBA98, which neither the installer nor the
; uninstaller touches.
; Defined by the script: VERSION, SOURCE (the portable folder), LISTE (the uninstaller's
; Delete lines), ICONE, SORTIE.
; A 64-bit installer, as the game is: it runs where the game runs, and under a wine without its
; 32-bit part.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"

Name "LEXOBA98"
OutFile "${SORTIE}"
InstallDir "$LOCALAPPDATA\Programs\LEXOBA98"
InstallDirRegKey HKCU "Software\LEXOBA98" "Dossier"
BrandingText "LEXOBA98 ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1036 "ProductName" "LEXOBA98"
VIAddVersionKey /LANG=1036 "FileDescription" "Installation de LEXOBA98"
VIAddVersionKey /LANG=1036 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "LegalCopyright" "2026 Projet LEXOBA98, GPL-3.0 ou ultérieure"

!define MUI_ICON "${ICONE}"
!define MUI_UNICON "${ICONE}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\lexoba98.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Lancer LEXOBA98"
!insertmacro MUI_PAGE_LICENSE "${SOURCE}\licences\LEXOBA98-GPL-3.0.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"

!define DESINSTALLATION "Software\Microsoft\Windows\CurrentVersion\Uninstall\LEXOBA98"

Section "LEXOBA98"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File /r "${SOURCE}\*.*"
  WriteUninstaller "$INSTDIR\Desinstaller.exe"
  CreateDirectory "$SMPROGRAMS\LEXOBA98"
  CreateShortcut "$SMPROGRAMS\LEXOBA98\LEXOBA98.lnk" "$INSTDIR\lexoba98.exe" "" "$INSTDIR\lexoba98.exe" 0
  CreateShortcut "$SMPROGRAMS\LEXOBA98\Désinstaller LEXOBA98.lnk" "$INSTDIR\Desinstaller.exe"
  WriteRegStr HKCU "Software\LEXOBA98" "Dossier" "$INSTDIR"
  WriteRegStr HKCU "${DESINSTALLATION}" "DisplayName" "LEXOBA98"
  WriteRegStr HKCU "${DESINSTALLATION}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${DESINSTALLATION}" "Publisher" "Projet LEXOBA98"
  WriteRegStr HKCU "${DESINSTALLATION}" "DisplayIcon" "$INSTDIR\lexoba98.exe"
  WriteRegStr HKCU "${DESINSTALLATION}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${DESINSTALLATION}" "UninstallString" '"$INSTDIR\Desinstaller.exe"'
  WriteRegStr HKCU "${DESINSTALLATION}" "QuietUninstallString" '"$INSTDIR\Desinstaller.exe" /S'
  WriteRegDWORD HKCU "${DESINSTALLATION}" "NoModify" 1
  WriteRegDWORD HKCU "${DESINSTALLATION}" "NoRepair" 1
SectionEnd

; Only the files the installer put there, so that nothing else in the folder is lost; the
; player's dictionary lives elsewhere (%APPDATA%\LEXOBA98) and stays.
Section "Uninstall"
  SetShellVarContext current
  !include "${LISTE}"
  Delete "$INSTDIR\Desinstaller.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\LEXOBA98\LEXOBA98.lnk"
  Delete "$SMPROGRAMS\LEXOBA98\Désinstaller LEXOBA98.lnk"
  RMDir "$SMPROGRAMS\LEXOBA98"
  DeleteRegKey HKCU "${DESINSTALLATION}"
  DeleteRegKey HKCU "Software\LEXOBA98"
SectionEnd
