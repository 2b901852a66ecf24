; The Quarnel installer for 64-bit Windows: installs the portable folder for all
; users under Program Files, with a Start-menu shortcut and an entry in the
; list of installed programs whose uninstaller removes everything it put there.
; Installing over an installation upgrades it in place: the previous version is
; removed by its own uninstaller first, so one folder and one entry remain; if
; that uninstaller fails, the installer stops and changes nothing more.
; A running Quarnel is closed first (see running-quarnel.nsh).
; The folder must be one that only the administrators can change
; (install-folder.nsh), and the MSI package's copy must not be installed.
; makensis is given: VERSION (2.0), ICON, OUTFILE, FILES / UNFILES / UNDIRS,
; the generated lists of what is installed, the files removed and the
; folders removed, MSI_UPGRADE_CODE (res/windows/msi-upgrade-code) and, when
; the builder signs, SIGN (its command).
; Exit statuses (silently, /S, they are all the administrator sees; the
; README lists them): 0 done; 1 cancelled on a page; 2 the installed version
; could not be removed (its uninstaller failed, or lies in a folder others can
; change), or the uninstaller could not remove every file; and these:
!define EXIT_FOLDER_OTHERS_CAN_CHANGE 3
!define EXIT_ANOTHER_USERS_QUARNEL 4
!define EXIT_QUARNEL_STILL_RUNS 5
!define EXIT_INSTALLED_FROM_MSI 6
; A 64-bit installer: it starts only where the 64-bit program can run.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
; Sharp at every display scale (drawn by Windows at 150 % it is blurred), and
; paths beyond 260 characters where Windows allows them.
ManifestDPIAware true
ManifestLongPathAware true
; The builder's signing command (scripts/windows-seal-folder.sh), on the
; installer and on the uninstaller it carries.
!ifdef SIGN
!finalize `${SIGN} "%1"` = 0
!uninstfinalize `${SIGN} "%1"` = 0
!endif

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "WordFunc.nsh"
!include "running-quarnel.nsh" ; makensis works in the script's folder
!include "others-can-change.nsh"
!include "install-folder.nsh"

; The publisher, copyright, description and support text that the programs'
; version information shows too.
!searchparse /file "../product-info.h" '#define QUARNEL_PUBLISHER "' PUBLISHER '"'
!searchparse /file "../product-info.h" '#define QUARNEL_COPYRIGHT "' COPYRIGHT '"'
!searchparse /file "../product-info.h" '#define QUARNEL_DESCRIPTION "' DESCRIPTION '"'
!searchparse /file "../product-info.h" '#define QUARNEL_SUPPORT "' SUPPORT '"'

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
VIAddVersionKey /LANG=1034 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1034 "FileDescription" "Instalador de Quarnel ${VERSION}"
VIAddVersionKey /LANG=1034 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1034 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1034 "LegalCopyright" "${COPYRIGHT}"

; The first page's heading: an upgrade says so.
Var PageTitle
Var PageSubtitle

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_PAGE_HEADER_TEXT "$PageTitle"
!define MUI_PAGE_HEADER_SUBTEXT "$PageSubtitle"
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Iniciar Quarnel"
!define MUI_FINISHPAGE_RUN_FUNCTION StartQuarnelAsUser
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE un.ConfirmLeave
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Spanish"

!insertmacro QUARNEL_RUNNING_FUNCTIONS "" "la instalación"
!insertmacro QUARNEL_RUNNING_FUNCTIONS "un." "la desinstalación"
!insertmacro QUARNEL_OTHERS_CAN_CHANGE_FUNCTION ""

Function .onInit
  SetRegView 64
  SetShellVarContext all
  StrCpy $PageTitle "$(MUI_TEXT_DIRECTORY_TITLE)"
  StrCpy $PageSubtitle "$(MUI_TEXT_DIRECTORY_SUBTITLE)"
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "DisplayVersion"
  ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $1 == ""
  ${OrIfNot} ${FileExists} "$1\${UNINSTALLER}"
    Return
  ${EndIf}
  StrCpy $PageSubtitle "Primero se quitará la versión instalada en $1."
  ${If} $0 == ""
    StrCpy $PageTitle "Actualizar Quarnel a ${VERSION}"
    Return
  ${EndIf}
  ${VersionCompare} $0 ${VERSION} $2
  ${If} $2 == 0
    StrCpy $PageTitle "Reinstalar Quarnel ${VERSION}"
  ${ElseIf} $2 == 2
    StrCpy $PageTitle "Actualizar Quarnel $0 a ${VERSION}"
  ${Else}
    StrCpy $PageTitle "Sustituir Quarnel $0 por la versión ${VERSION}"
  ${EndIf}
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

; Asked on the page, where Cancelar leaves the user free to try again or leave.
Function DirectoryLeave
  Call CheckInstallFolder
  ${If} $0 != ok
    Call FolderRefusedMessage
    Abort
  ${EndIf}
  Call CloseRunningQuarnel
  ${IfThen} $0 != ok ${|} Abort ${|}
FunctionEnd

; $1: the folder at fault ($INSTDIR or one above it).
Function FolderRefusedMessage
  MessageBox MB_OK|MB_ICONSTOP "No se puede instalar Quarnel en $INSTDIR: otros usuarios, además de los administradores, pueden modificar $1, y podrían cambiar los programas que después ejecute un administrador.$\r$\n$\r$\nElija una carpeta dentro de Archivos de programa, o una que solo los administradores puedan modificar." /SD IDOK
  DetailPrint "Otros usuarios pueden modificar $1: no se ha instalado nada."
FunctionEnd

; Whether Quarnel is installed from its MSI package (MSI_UPGRADE_CODE, the
; same for all its versions), which puts its files in the same folder: "yes"
; or "no" in $0.
Function InstalledFromMsi
  Push $1
  System::Call 'msi::MsiEnumRelatedProductsW(w "{${MSI_UPGRADE_CODE}}", i 0, i 0, w .r1) i .r0'
  ${If} $0 = 0
    StrCpy $0 yes
  ${Else}
    StrCpy $0 no
  ${EndIf}
  Pop $1
FunctionEnd

; After CloseRunningQuarnel: stops with the status that says why, when $0 is
; not "ok". $1: the folder.
Function StopUnlessClosed
  ${If} $0 == other-user
    DetailPrint "Quarnel está abierto en $1 en la sesión de otro usuario: no se ha instalado nada."
    SetErrorLevel ${EXIT_ANOTHER_USERS_QUARNEL}
    Abort
  ${ElseIf} $0 != ok
    DetailPrint "Quarnel sigue abierto en $1: no se ha instalado nada."
    SetErrorLevel ${EXIT_QUARNEL_STILL_RUNS}
    Abort
  ${EndIf}
FunctionEnd

Function un.ConfirmLeave
  Call un.CloseRunningQuarnel
  ${IfThen} $0 != ok ${|} Abort ${|}
FunctionEnd

; The installer runs as an administrator, who may not be the user logged on
; (an administrator's password typed for a standard user): Explorer, the
; user's own shell, starts Quarnel as that user, with the user's regional
; settings.
Function StartQuarnelAsUser
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\Quarnel.exe"'
FunctionEnd

; The installed version, wherever it is, goes by its own uninstaller, waited
; for. Every program running from there is closed first, as an uninstaller of
; an older version might not find them all. An uninstaller that others than
; the administrators can change, or in a folder they can write, is not run
; with the administrator's rights: it may not be the one that was installed.
; It runs from a copy in this installer's own temporary folder (in the
; administrator's profile, which ordinary users cannot write), with _?=
; naming its installation, so that nothing put beside it or in its place
; while it runs is loaded. If it does not succeed, the installation stays as
; it is, uninstaller and entry included, and nothing is installed.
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
  Call StopUnlessClosed
  Push "$1\${UNINSTALLER}"
  Call OthersCanChange
  Pop $3
  ${If} $3 == no
    Push $1
    Call OthersCanChange
    Pop $3
  ${EndIf}
  ${If} $3 != no
    RMDir $INSTDIR ; made by CheckInstallFolder, if still empty
    MessageBox MB_OK|MB_ICONSTOP "No se ha instalado nada: la versión instalada en $1 está en una carpeta que otros usuarios pueden modificar, y su desinstalador no se ejecutará con derechos de administrador.$\r$\n$\r$\nQuítela desde la lista de programas instalados, o borre esa carpeta, y vuelva a ejecutar el instalador." /SD IDOK
    DetailPrint "La versión instalada en $1 está en una carpeta que otros usuarios pueden modificar."
    Abort
  ${EndIf}
  DetailPrint "Quitando la versión instalada de $1"
  InitPluginsDir
  CreateDirectory "$PLUGINSDIR\anterior"
  ; ${Errors} clears the flag it tests: $3 keeps the outcome.
  StrCpy $3 "no se pudo ejecutar su desinstalador"
  ClearErrors
  CopyFiles /SILENT "$1\${UNINSTALLER}" "$PLUGINSDIR\anterior\${UNINSTALLER}"
  ${IfNot} ${Errors}
    ExecWait '"$PLUGINSDIR\anterior\${UNINSTALLER}" /S _?=$1' $4
    ${If} ${Errors}
      ; it could not be started: $3 says so
    ${ElseIf} $4 == 0
      StrCpy $3 ok
    ${Else}
      StrCpy $3 "su desinstalador terminó con el código $4"
    ${EndIf}
  ${EndIf}
  ${If} $3 != ok
    RMDir $INSTDIR
    MessageBox MB_OK|MB_ICONSTOP "No se ha podido quitar la versión instalada en $1 ($3). No se ha instalado nada.$\r$\n$\r$\nCierre los programas que usen esa carpeta y vuelva a ejecutar el instalador." /SD IDOK
    DetailPrint "No se ha podido quitar la versión instalada en $1 ($3)."
    Abort
  ${EndIf}
  Delete "$PLUGINSDIR\anterior\${UNINSTALLER}"
  ; An uninstaller run with _?= leaves itself: its installation is gone.
  Delete "$1\${UNINSTALLER}"
  RMDir "$1"
FunctionEnd

Section "Quarnel"
  ; Again here: a silent installation has no pages, and Quarnel may have been
  ; started since.
  Call InstalledFromMsi
  ${If} $0 == yes
    MessageBox MB_OK|MB_ICONSTOP "Quarnel ya está instalado con su paquete MSI. Quítelo desde la lista de programas instalados (o con msiexec /x) antes de usar este instalador." /SD IDOK
    DetailPrint "Quarnel está instalado con su paquete MSI: no se ha instalado nada."
    SetErrorLevel ${EXIT_INSTALLED_FROM_MSI}
    Abort
  ${EndIf}
  Call CheckInstallFolder
  ${If} $0 != ok
    Call FolderRefusedMessage
    SetErrorLevel ${EXIT_FOLDER_OTHERS_CAN_CHANGE}
    Abort
  ${EndIf}
  Call CloseRunningQuarnel
  StrCpy $1 $INSTDIR
  Call StopUnlessClosed
  Call RemovePreviousVersion

  !include "${FILES}"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  CreateShortCut "$SMPROGRAMS\Quarnel.lnk" "$INSTDIR\Quarnel.exe" "" "$INSTDIR\Quarnel.exe" 0 \
    SW_SHOWNORMAL "" "${DESCRIPTION}"
  CreateShortCut "$SMPROGRAMS\Quarnel Informe.lnk" "$INSTDIR\QuarnelInforme.exe" "" \
    "$INSTDIR\QuarnelInforme.exe" 0 SW_SHOWNORMAL "" "Casos, incertidumbre e informe PDF"
  CreateShortCut "$SMPROGRAMS\Manual de Quarnel.lnk" "$INSTDIR\manual-de-quarnel.html"
  ; A double click on a case file (.quarnel) opens it in the workbench.
  WriteRegStr HKLM "Software\Classes\.quarnel" "" "Quarnel.Caso"
  WriteRegStr HKLM "Software\Classes\Quarnel.Caso" "" "Caso de Quarnel"
  WriteRegStr HKLM "Software\Classes\Quarnel.Caso\DefaultIcon" "" "$INSTDIR\QuarnelInforme.exe,0"
  WriteRegStr HKLM "Software\Classes\Quarnel.Caso\shell\open\command" "" \
    '"$INSTDIR\QuarnelInforme.exe" "%1"'

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Quarnel ${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  ; No website to name (URLInfoAbout, HelpLink): what there is, said plainly.
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Comments" "${DESCRIPTION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Contact" "${SUPPORT}"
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
  ${If} $0 == other-user
    DetailPrint "Quarnel está abierto en la sesión de otro usuario: no se ha desinstalado nada."
    SetErrorLevel ${EXIT_ANOTHER_USERS_QUARNEL}
    Abort
  ${ElseIf} $0 != ok
    DetailPrint "Quarnel sigue abierto: no se ha desinstalado nada."
    SetErrorLevel ${EXIT_QUARNEL_STILL_RUNS}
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
  Delete "$SMPROGRAMS\Quarnel Informe.lnk"
  Delete "$SMPROGRAMS\Manual de Quarnel.lnk"
  DeleteRegKey HKLM "Software\Classes\.quarnel"
  DeleteRegKey HKLM "Software\Classes\Quarnel.Caso"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
