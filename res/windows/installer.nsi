; The Quarnel installer for 64-bit Windows: installs the portable folder for all
; users under Program Files, with a Start-menu shortcut and an entry in the
; list of installed programs whose uninstaller removes everything it put there.
; Installing over an installation upgrades it in place: the previous version is
; removed by its own uninstaller first, so one folder and one entry remain.
; A running Quarnel is closed first (see running-quarnel.nsh).
; makensis is given: VERSION (2.0), ICON, OUTFILE, and FILES / UNFILES /
; UNDIRS, the generated lists of what is installed, the files removed and the
; folders removed.
; A 64-bit installer: it starts only where the 64-bit program can run.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "running-quarnel.nsh" ; makensis works in the script's folder

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quarnel"
!define UNINSTALLER "Desinstalar.exe"

Name "Quarnel ${VERSION}"
OutFile "${OUTFILE}"
; An installed version is upgraded where it is.
InstallDir "$PROGRAMFILES64\Quarnel"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
Icon "${ICON}"
UninstallIcon "${ICON}"
; No "Nullsoft Install System" line at the foot of the pages.
BrandingText " "
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1034 "ProductName" "Quarnel"
VIAddVersionKey /LANG=1034 "FileDescription" "Instalador de Quarnel ${VERSION}"
VIAddVersionKey /LANG=1034 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1034 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1034 "LegalCopyright" "Quarnel"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\Quarnel.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Iniciar Quarnel"
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE un.ConfirmLeave
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Spanish"

!insertmacro QUARNEL_RUNNING_FUNCTIONS "" "la instalación"
!insertmacro QUARNEL_RUNNING_FUNCTIONS "un." "la desinstalación"

Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

; Asked on the page, where Cancelar leaves the user free to try again or leave.
Function DirectoryLeave
  Call CloseRunningQuarnel
  ${IfThen} $0 != ok ${|} Abort ${|}
FunctionEnd

Function un.ConfirmLeave
  Call un.CloseRunningQuarnel
  ${IfThen} $0 != ok ${|} Abort ${|}
FunctionEnd

; The installed version, wherever it is, goes by its own uninstaller, run in
; place (_?=) so that it can be waited for; Quarnel running from there is
; closed first, as an uninstaller of an older version might not do it.
Function RemovePreviousVersion
  ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $1 == ""
  ${OrIfNot} ${FileExists} "$1\${UNINSTALLER}"
    Return
  ${EndIf}
  StrCpy $2 $INSTDIR
  StrCpy $INSTDIR $1
  Call CloseRunningQuarnel
  StrCpy $INSTDIR $2
  ${If} $0 != ok
    DetailPrint "Quarnel sigue abierto en $1."
    Abort
  ${EndIf}
  DetailPrint "Quitando la versión instalada de $1"
  ExecWait '"$1\${UNINSTALLER}" /S _?=$1'
  Delete "$1\${UNINSTALLER}"
  RMDir "$1"
FunctionEnd

Section "Quarnel"
  ; Again here: a silent installation has no pages, and Quarnel may have been
  ; started since.
  Call CloseRunningQuarnel
  ${If} $0 != ok
    DetailPrint "Quarnel sigue abierto: no se ha instalado nada."
    Abort
  ${EndIf}
  Call RemovePreviousVersion

  !include "${FILES}"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  CreateShortCut "$SMPROGRAMS\Quarnel.lnk" "$INSTDIR\Quarnel.exe" "" "$INSTDIR\Quarnel.exe" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Quarnel ${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Quarnel"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Quarnel.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; The size the list of installed programs shows, in KiB.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  Call un.CloseRunningQuarnel
  ${If} $0 != ok
    DetailPrint "Quarnel sigue abierto: no se ha desinstalado nada."
    Abort
  ${EndIf}
  ; Only what the installer put there: a folder the user chose keeps anything
  ; else it holds.
  ClearErrors
  !include "${UNFILES}"
  ${If} ${Errors}
    ; The uninstaller and the entry stay, so that it can be run again.
    MessageBox MB_OK|MB_ICONSTOP "No se han podido borrar todos los archivos de $INSTDIR." /SD IDOK
    SetErrorLevel 2
    Abort
  ${EndIf}
  !include "${UNDIRS}"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Quarnel.lnk"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
