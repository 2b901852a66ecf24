; Whether the chosen installation folder is one that only the administrators
; (and the system) can change: an installation that another user can change
; is a trap for the next administrator who runs Quarnel.exe or Desinstalar.exe
; from it. A folder made under C:\ (C:\Quarnel) inherits Modify for every
; signed-in user; Program Files and its folders give ordinary users only
; reading. Such a folder is refused, not given other permissions: what
; Windows itself gives the folder is checked, nothing is changed.
; Needs others-can-change.nsh (the "" functions).
;
; Call CheckInstallFolder: makes $INSTDIR if it is missing (the permissions
; that count are those it inherits) and checks it and every folder above it.
; Leaves "ok" in $0 (the folder stays), or "refused" with the folder at fault
; in $1 (the folders it made are removed again, if still empty).

!include "LogicLib.nsh"
!include "FileFunc.nsh"

; The folder above PATH, as a path GetNamedSecurityInfo reads: "C:\" for the
; root of a drive (where "C:" would name the drive's current folder); "" above
; the root.
; Push PATH, Call QuarnelFolderAbove, Pop $0.
Function QuarnelFolderAbove
  Exch $0
  Push $1
  StrCpy $1 $0 1 -1
  ${If} $1 == "\"
    StrCpy $0 "" ; a drive's root, "C:\"
  ${Else}
    ${GetParent} $0 $0
    StrCpy $1 $0 1 -1
    ${IfThen} $1 == ":" ${|} StrCpy $0 "$0\" ${|}
  ${EndIf}
  Pop $1
  Exch $0
FunctionEnd

Function CheckInstallFolder
  Push $2
  Push $3
  ; The nearest folder that exists, $INSTDIR or one above it: what the check
  ; makes, below it, it removes again when it refuses.
  StrCpy $2 $INSTDIR
  ${DoUntil} ${FileExists} "$2\*.*"
    Push $2
    Call QuarnelFolderAbove
    Pop $2
    ${IfThen} $2 == "" ${|} ${ExitDo} ${|}
  ${Loop}
  ClearErrors
  CreateDirectory $INSTDIR
  StrCpy $1 $INSTDIR
  ${If} ${Errors}
  ${OrIfNot} ${FileExists} "$INSTDIR\*.*"
    StrCpy $3 unknown
  ${Else}
    Push $INSTDIR
    Call OthersCanChange
    Pop $3
    ${Do}
      ${IfThen} $3 != no ${|} ${ExitDo} ${|}
      Push $1
      Call QuarnelFolderAbove
      Pop $1
      ${IfThen} $1 == "" ${|} ${ExitDo} ${|}
      Push $1
      Push ${QUARNEL_REPLACE_CHILD_RIGHTS}
      Call OthersCanChangeWith
      Pop $3
    ${Loop}
  ${EndIf}
  ${If} $3 == no
    StrCpy $0 ok
  ${Else}
    StrCpy $0 refused
    ${IfThen} $1 == "" ${|} StrCpy $1 $INSTDIR ${|}
    ; RMDir takes only an empty folder: nothing anyone put there goes.
    Push $1
    StrCpy $3 $INSTDIR
    ${DoUntil} $3 == $2
      RMDir $3
      Push $3
      Call QuarnelFolderAbove
      Pop $3
      ${IfThen} $3 == "" ${|} ${ExitDo} ${|}
    ${Loop}
    Pop $1
  ${EndIf}
  Pop $3
  Pop $2
FunctionEnd
