; Finding and closing the Quarnel programs that run from $INSTDIR, before the
; installer or the uninstaller touches their files: a running program keeps its
; own file and the Qt libraries locked, so that writing them fails and
; deleting them leaves them behind.
; A program counts when its process image lies in $INSTDIR or a folder of it:
; Quarnel.exe, quarnel-calc.exe and the quarnel-report.exe that quarnel-calc
; starts for --report (which goes on, keeping the Qt libraries locked, when
; quarnel-calc.exe alone is ended), and any program a later version adds. Not
; the installer or uninstaller itself, which may run from there (an old
; uninstaller run in place with _?=). A copy run from elsewhere (the portable
; folder) locks nothing here, and a window merely titled "Quarnel" (Explorer
; showing the folder) is not the program.
; Each program is the current user's (its process runs as the user running
; the installer) or another user's; one whose user cannot be read counts as
; another user's. Silently (/S) nobody is there to ask: only the current
; user's programs are closed (and ended if they do not close); another user's
; is never touched, and the installer stops with nothing changed, so that a
; deployment can try again once that user has closed it. With the pages, the
; person at the screen is asked, and only asked windows are closed.
; Only what stock NSIS has: the System plug-in over kernel32, advapi32 and
; user32.
;
; !insertmacro QUARNEL_RUNNING_FUNCTIONS "" "la instalación" (and with "un.")
; defines ${PREFIX}CloseRunningQuarnel: leaves "ok" in $0 when none runs any
; more; "other-user" when, silently, another user's runs (or the list of
; processes could not be read); "cancel" when the user chose not to go on or,
; silently, when even ending the current user's failed.

!include "LogicLib.nsh"
!include "WinMessages.nsh"

!define /ifndef PROCESS_QUERY_INFORMATION 0x0400
!define /ifndef PROCESS_QUERY_LIMITED_INFORMATION 0x1000
; The same, with PROCESS_TERMINATE (0x0001) and SYNCHRONIZE (0x00100000).
!define QUARNEL_PROCESS_ACCESS 0x00101001
!define QUARNEL_TOKEN_QUERY 0x0008
; The list of process ids starts with room for 16 and doubles until it fits
; (K32EnumProcesses fills the room it is given without saying whether more
; were left out): starting small, every machine goes through the growing,
; not only a crowded one. Up to 4 MiB (a million processes); a list that
; does not fit even then counts as a program of another user.
!define QUARNEL_PID_BUFFER_FIRST 64
!define QUARNEL_PID_BUFFER_LAST 4194304
!define QUARNEL_TOKEN_USER_SIZE 256

!ifndef QUARNEL_RUNNING_VARS
!define QUARNEL_RUNNING_VARS
; Left by QuarnelProcesses beside the number it returns: how many of those
; are another user's.
Var QuarnelOtherUsers
!endif

!macro QUARNEL_RUNNING_FUNCTIONS PREFIX ACTION

; Goes through the running Quarnel programs. On the stack: 0 only counts them,
; 1 also asks each of their visible windows to close (the main window, or a
; message box it shows; silently only the current user's), 2 ends the current
; user's processes. Leaves their number on the stack, and in
; $QuarnelOtherUsers how many of them are another user's.
Function ${PREFIX}QuarnelProcesses
  Exch $0
  Push $R0
  Push $R1
  Push $R2
  Push $R3
  Push $R4
  Push $R5
  Push $R6
  Push $R7
  StrLen $R0 "$INSTDIR\"
  System::Call 'kernel32::GetCurrentProcessId() i .R2'
  Push $1
  Push $2
  Push $3
  Push $4
  Push $5
  Push $6
  Push $7
  Push $8
  Push $9
  StrCpy $9 0
  StrCpy $QuarnelOtherUsers 0
  ; The user this program runs as: $R5 points at that user's SID (0 when it
  ; cannot be read: then every program counts as another user's).
  System::Alloc ${QUARNEL_TOKEN_USER_SIZE}
  Pop $R4
  System::Alloc ${QUARNEL_TOKEN_USER_SIZE}
  Pop $R6
  StrCpy $R5 0
  System::Call 'kernel32::GetCurrentProcess() p .r1'
  System::Call 'advapi32::OpenProcessToken(p r1, i ${QUARNEL_TOKEN_QUERY}, *p .r2) i .r3'
  ${If} $3 <> 0
    System::Call 'advapi32::GetTokenInformation(p r2, i 1, p R4, i ${QUARNEL_TOKEN_USER_SIZE}, *i .r4) i .r3' ; TokenUser
    ${If} $3 <> 0
      System::Call '*$R4(p .R5)'
    ${EndIf}
    System::Call 'kernel32::CloseHandle(p r2) i'
  ${EndIf}

  ; Every process id, in a list grown until it fits; $2 = -1 when no whole
  ; list could be had.
  StrCpy $R3 ${QUARNEL_PID_BUFFER_FIRST}
  ${Do}
    System::Alloc $R3
    Pop $1
    System::Call 'kernel32::K32EnumProcesses(p r1, i R3, *i .r2) i .r3'
    ${If} $3 = 0
      StrCpy $2 -1
      ${ExitDo}
    ${EndIf}
    ${IfThen} $2 < $R3 ${|} ${ExitDo} ${|}
    System::Free $1
    StrCpy $1 0
    StrCpy $2 -1
    ${IfThen} $R3 >= ${QUARNEL_PID_BUFFER_LAST} ${|} ${ExitDo} ${|}
    IntOp $R3 $R3 * 2
  ${Loop}
  ${If} $2 < 0
    ; A Quarnel might run unseen: as if another user's did.
    IntOp $9 $9 + 1
    IntOp $QuarnelOtherUsers $QuarnelOtherUsers + 1
  ${Else}
    IntOp $2 $2 / 4
    StrCpy $3 0
    ${While} $3 < $2
      IntOp $4 $3 * 4
      IntPtrOp $4 $1 + $4
      System::Call '*$4(i .r5)'
      ; Another user's process may refuse to be ended; it is still found.
      System::Call 'kernel32::OpenProcess(i ${QUARNEL_PROCESS_ACCESS}, i 0, i r5) p .r6'
      ${If} $6 P= 0
        System::Call 'kernel32::OpenProcess(i ${PROCESS_QUERY_LIMITED_INFORMATION}, i 0, i r5) p .r6'
      ${EndIf}
      ${If} $6 P<> 0
        StrCpy $7 ""
        System::Call 'kernel32::QueryFullProcessImageNameW(p r6, i 0, w .r7, *i ${NSIS_MAX_STRLEN}) i'
        ; StrCmp compares without regard to case, as Windows' file names do.
        StrCpy $R1 $7 $R0
        ${If} $R1 == "$INSTDIR\"
        ${AndIf} $5 <> $R2
          IntOp $9 $9 + 1
          ; Whose it is: its token's user against this program's. Windows
          ; lets the token be read through the limited right; wine asks for
          ; the full query right.
          StrCpy $R7 no
          ${If} $R5 P<> 0
            System::Call 'advapi32::OpenProcessToken(p r6, i ${QUARNEL_TOKEN_QUERY}, *p .r7) i .r8'
            ${If} $8 = 0
              System::Call 'kernel32::OpenProcess(i ${PROCESS_QUERY_INFORMATION}, i 0, i r5) p .r4'
              ${If} $4 P<> 0
                System::Call 'advapi32::OpenProcessToken(p r4, i ${QUARNEL_TOKEN_QUERY}, *p .r7) i .r8'
                System::Call 'kernel32::CloseHandle(p r4) i'
              ${EndIf}
            ${EndIf}
            ${If} $8 <> 0
              System::Call 'advapi32::GetTokenInformation(p r7, i 1, p R6, i ${QUARNEL_TOKEN_USER_SIZE}, *i .r4) i .r8'
              ${If} $8 <> 0
                System::Call '*$R6(p .r4)'
                System::Call 'advapi32::EqualSid(p R5, p r4) i .r8'
                ${IfThen} $8 <> 0 ${|} StrCpy $R7 yes ${|}
              ${EndIf}
              System::Call 'kernel32::CloseHandle(p r7) i'
            ${EndIf}
          ${EndIf}
          ${IfThen} $R7 != yes ${|} IntOp $QuarnelOtherUsers $QuarnelOtherUsers + 1 ${|}
          ${If} $0 == 1
            ${If} $R7 == yes
            ${OrIfNot} ${Silent}
              StrCpy $7 0
              ${Do}
                FindWindow $7 "" "" 0 $7
                ${IfThen} $7 P= 0 ${|} ${ExitDo} ${|}
                System::Call 'user32::GetWindowThreadProcessId(p r7, *i .r8) i'
                ${If} $8 == $5
                  System::Call 'user32::IsWindowVisible(p r7) i .r8'
                  ${If} $8 <> 0
                    System::Call 'user32::PostMessageW(p r7, i ${WM_CLOSE}, p 0, p 0) i'
                  ${EndIf}
                ${EndIf}
              ${Loop}
            ${EndIf}
          ${ElseIf} $0 == 2
          ${AndIf} $R7 == yes
            System::Call 'kernel32::TerminateProcess(p r6, i 1) i'
            System::Call 'kernel32::WaitForSingleObject(p r6, i 5000) i'
          ${EndIf}
        ${EndIf}
        System::Call 'kernel32::CloseHandle(p r6) i'
      ${EndIf}
      IntOp $3 $3 + 1
    ${EndWhile}
  ${EndIf}
  ${If} $1 P<> 0
    System::Free $1
  ${EndIf}
  System::Free $R6
  System::Free $R4
  StrCpy $0 $9
  Pop $9
  Pop $8
  Pop $7
  Pop $6
  Pop $5
  Pop $4
  Pop $3
  Pop $2
  Pop $1
  Pop $R7
  Pop $R6
  Pop $R5
  Pop $R4
  Pop $R3
  Pop $R2
  Pop $R1
  Pop $R0
  Exch $0
FunctionEnd

; Asks the running programs to close (or, with 2 on the stack, ends them) and
; waits up to five seconds for them to go. Leaves how many still run.
Function ${PREFIX}StopQuarnelProcesses
  Exch $0
  Push $1
  Push $0
  Call ${PREFIX}QuarnelProcesses
  Pop $0
  StrCpy $1 0
  ${DoWhile} $0 <> 0
    ${IfThen} $1 >= 20 ${|} ${ExitDo} ${|}
    Sleep 250
    Push 0
    Call ${PREFIX}QuarnelProcesses
    Pop $0
    IntOp $1 $1 + 1
  ${Loop}
  Pop $1
  Exch $0
FunctionEnd

Function ${PREFIX}CloseRunningQuarnel
  Push $1
  StrCpy $1 0 ; rounds so far
  ${Do}
    Push 0
    Call ${PREFIX}QuarnelProcesses
    Pop $0
    ${If} $0 == 0
      StrCpy $0 ok
      ${ExitDo}
    ${EndIf}
    ${If} ${Silent}
      ; Another user's program is theirs to close: nothing is touched.
      ${If} $QuarnelOtherUsers <> 0
        StrCpy $0 other-user
        ${ExitDo}
      ${EndIf}
      ; Nobody to ask: close the current user's, and end them if they do not
      ; close (they keep no data that would be lost).
      ${If} $1 == 0
        Push 1
      ${ElseIf} $1 == 1
        Push 2
      ${Else}
        StrCpy $0 cancel
        ${ExitDo}
      ${EndIf}
    ${Else}
      ${If} $1 == 0
        MessageBox MB_YESNO|MB_ICONEXCLAMATION \
          "Quarnel está abierto y hay que cerrarlo para continuar con ${ACTION}.$\r$\n$\r$\n¿Desea cerrarlo ahora?" \
          IDYES close
      ${Else}
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
          "Quarnel sigue abierto: quizá espera la respuesta a un mensaje, o quarnel-calc está calculando o escribiendo un informe, o lo usa otro usuario en su sesión.$\r$\n$\r$\nCiérrelo y pulse Reintentar, o pulse Cancelar para no continuar con ${ACTION}." \
          IDRETRY close
      ${EndIf}
      StrCpy $0 cancel
      ${ExitDo}
      close:
      Push 1
    ${EndIf}
    Call ${PREFIX}StopQuarnelProcesses
    Pop $0
    IntOp $1 $1 + 1
  ${Loop}
  Pop $1
FunctionEnd

!macroend
