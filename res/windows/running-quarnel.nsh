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
; Only what stock NSIS has: the System plug-in over kernel32 and user32.
;
; !insertmacro QUARNEL_RUNNING_FUNCTIONS "" "la instalación" (and with "un.")
; defines ${PREFIX}CloseRunningQuarnel: leaves "ok" in $0 when none runs any
; more, "cancel" when the user chose not to go on or, silently, when even
; ending the processes failed.

!include "LogicLib.nsh"
!include "WinMessages.nsh"

!define /ifndef PROCESS_QUERY_LIMITED_INFORMATION 0x1000
; The same, with PROCESS_TERMINATE (0x0001) and SYNCHRONIZE (0x00100000).
!define QUARNEL_PROCESS_ACCESS 0x00101001
; Room for 4096 process ids.
!define QUARNEL_PID_BUFFER 16384

!macro QUARNEL_RUNNING_FUNCTIONS PREFIX ACTION

; Goes through the running Quarnel programs. On the stack: 0 only counts them,
; 1 also asks each of their visible windows to close (the main window, or a
; message box it shows), 2 ends their processes. Leaves their number on the
; stack.
Function ${PREFIX}QuarnelProcesses
  Exch $0
  Push $R0
  Push $R1
  Push $R2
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
  System::Alloc ${QUARNEL_PID_BUFFER}
  Pop $1
  System::Call 'kernel32::K32EnumProcesses(p r1, i ${QUARNEL_PID_BUFFER}, *i .r2) i .r3'
  ${If} $3 <> 0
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
          ${If} $0 == 1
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
          ${ElseIf} $0 == 2
            System::Call 'kernel32::TerminateProcess(p r6, i 1) i'
            System::Call 'kernel32::WaitForSingleObject(p r6, i 5000) i'
          ${EndIf}
        ${EndIf}
        System::Call 'kernel32::CloseHandle(p r6) i'
      ${EndIf}
      IntOp $3 $3 + 1
    ${EndWhile}
  ${EndIf}
  System::Free $1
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
      ; Nobody to ask: close it, and end it if it does not close (it keeps no
      ; data that would be lost).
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
          "Quarnel sigue abierto: quizá espera la respuesta a un mensaje, o quarnel-calc está calculando o escribiendo un informe.$\r$\n$\r$\nCiérrelo y pulse Reintentar, o pulse Cancelar para no continuar con ${ACTION}." \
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
