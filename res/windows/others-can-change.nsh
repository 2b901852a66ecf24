; Whether someone other than the administrators, the system, Windows' own
; installer service and the user running this program can change a file or
; folder: its owner is someone else, or its permissions let someone else
; write into it, delete it or its entries, or change its permissions or
; owner. An old uninstaller in such a place (a folder outside Program Files
; made under C:\, which every signed-in user may change) may not be what was
; installed, and must not be run with an administrator's rights.
; Only what stock NSIS has: the System plug-in over advapi32 and kernel32.
;
; Push PATH, Call OthersCanChange (or un.OthersCanChange), Pop $0: "yes", "no",
; or "unknown" when the permissions could not be read.
; Push PATH, Push RIGHTS, Call OthersCanChangeWith: the same, counting only
; the given rights (for a folder above the one that matters: see
; QUARNEL_REPLACE_CHILD_RIGHTS).

!include "LogicLib.nsh"

; FILE_WRITE_DATA, FILE_APPEND_DATA, FILE_DELETE_CHILD, DELETE, WRITE_DAC,
; WRITE_OWNER, GENERIC_ALL, GENERIC_WRITE.
!define QUARNEL_CHANGE_RIGHTS 0x500D0046
; The rights on a folder above another that let someone put a folder of their
; own in that one's place: FILE_DELETE_CHILD, DELETE (then renaming it, and
; making another, is open to anyone who may add folders to its parent, as
; every signed-in user may to C:\), WRITE_DAC, WRITE_OWNER, GENERIC_ALL.
; Adding folders or files alone (what C:\ gives every signed-in user) is not
; among them: it changes nothing that is already there.
!define QUARNEL_REPLACE_CHILD_RIGHTS 0x100D0040
!define QUARNEL_INHERIT_ONLY_ACE 0x08
!define QUARNEL_ACCESS_ALLOWED_ACE 0
; Local System, the Administrators group, TrustedInstaller.
!define QUARNEL_TRUSTED_SIDS "|S-1-5-18|S-1-5-32-544|S-1-5-80-956008885-3418522649-1831038044-1853292631-2271478464|"

!macro QUARNEL_OTHERS_CAN_CHANGE_FUNCTION PREFIX

; The SID at the address on the stack, as text ("S-1-5-18"), on the stack.
Function ${PREFIX}QuarnelSidText
  Exch $0
  Push $1
  StrCpy $1 ""
  System::Call 'advapi32::ConvertSidToStringSidW(p r0, *p .r0) i .r1'
  ${If} $1 <> 0
    System::Call '*$0(&w${NSIS_MAX_STRLEN} .r1)'
    System::Call 'kernel32::LocalFree(p r0) p'
  ${Else}
    StrCpy $1 ""
  ${EndIf}
  StrCpy $0 $1
  Pop $1
  Exch $0
FunctionEnd

; Whether the SID text on the stack is one of the trusted ones or the
; running user's (in $R9, set by the caller): "yes"/"no".
Function ${PREFIX}QuarnelTrustedSid
  Exch $0
  Push $1
  Push $2
  StrCpy $1 "no"
  ${If} $0 != ""
    ${If} $0 == $R9
      StrCpy $1 "yes"
    ${Else}
      ; StrStr-like search in the list of trusted SIDs, "|" on both sides.
      StrLen $2 "|$0|"
      Push $3
      Push $4
      StrCpy $3 0
      ${Do}
        StrCpy $4 "${QUARNEL_TRUSTED_SIDS}" $2 $3
        ${If} $4 == "|$0|"
          StrCpy $1 "yes"
          ${ExitDo}
        ${EndIf}
        ${IfThen} $4 == "" ${|} ${ExitDo} ${|}
        IntOp $3 $3 + 1
      ${Loop}
      Pop $4
      Pop $3
    ${EndIf}
  ${EndIf}
  StrCpy $0 $1
  Pop $2
  Pop $1
  Exch $0
FunctionEnd

Function ${PREFIX}OthersCanChange
  Push ${QUARNEL_CHANGE_RIGHTS}
  Call ${PREFIX}OthersCanChangeWith
FunctionEnd

Function ${PREFIX}OthersCanChangeWith
  Exch $R8 ; the rights that count
  Exch
  Exch $0 ; the path
  Push $1
  Push $2
  Push $3
  Push $4
  Push $5
  Push $6
  Push $7
  Push $8
  Push $R9
  ; The user running this program, by its SID text, in $R9.
  StrCpy $R9 ""
  System::Call 'kernel32::GetCurrentProcess() p .r1'
  System::Call 'advapi32::OpenProcessToken(p r1, i 8, *p .r2) i .r3' ; TOKEN_QUERY
  ${If} $3 <> 0
    System::Alloc 1024
    Pop $4
    System::Call 'advapi32::GetTokenInformation(p r2, i 1, p r4, i 1024, *i .r5) i .r3' ; TokenUser
    ${If} $3 <> 0
      System::Call '*$4(p .r5)'
      Push $5
      Call ${PREFIX}QuarnelSidText
      Pop $R9
    ${EndIf}
    System::Free $4
    System::Call 'kernel32::CloseHandle(p r2) i'
  ${EndIf}

  StrCpy $8 "unknown"
  ; OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION; SE_FILE_OBJECT.
  System::Call 'advapi32::GetNamedSecurityInfoW(w r0, i 1, i 5, *p .r1, p 0, *p .r2, p 0, *p .r3) i .r4'
  ${If} $4 = 0
    StrCpy $8 "no"
    Push $1
    Call ${PREFIX}QuarnelSidText
    Call ${PREFIX}QuarnelTrustedSid
    Pop $4
    ${IfThen} $4 != "yes" ${|} StrCpy $8 "yes" ${|}
    ${If} $2 P= 0
      StrCpy $8 "yes" ; no permissions at all: everyone may do anything
    ${Else}
      ; ACL: revision, padding, size (2 bytes), number of entries (2 bytes).
      System::Call '*$2(&i1, &i1, &i2, &i2 .r5)'
      StrCpy $6 0
      ${Do}
        ${IfThen} $6 >= $5 ${|} ${ExitDo} ${|}
        ${IfThen} $8 != "no" ${|} ${ExitDo} ${|}
        System::Call 'advapi32::GetAce(p r2, i r6, *p .r7) i .r4'
        ${If} $4 <> 0
          ; ACE: type, flags, size (2 bytes), rights (4 bytes), then the SID.
          System::Call '*$7(&i1 .r1, &i1 .r4, &i2, i .r0)'
          IntOp $4 $4 & ${QUARNEL_INHERIT_ONLY_ACE}
          IntOp $0 $0 & $R8
          ${If} $1 = ${QUARNEL_ACCESS_ALLOWED_ACE}
          ${AndIf} $4 = 0
          ${AndIf} $0 <> 0
            IntPtrOp $7 $7 + 8
            Push $7
            Call ${PREFIX}QuarnelSidText
            Call ${PREFIX}QuarnelTrustedSid
            Pop $4
            ${IfThen} $4 != "yes" ${|} StrCpy $8 "yes" ${|}
          ${EndIf}
        ${EndIf}
        IntOp $6 $6 + 1
      ${Loop}
    ${EndIf}
    System::Call 'kernel32::LocalFree(p r3) p'
  ${EndIf}
  StrCpy $0 $8
  Pop $R9
  Pop $8
  Pop $7
  Pop $6
  Pop $5
  Pop $4
  Pop $3
  Pop $2
  Pop $1
  Exch $0
  Exch
  Pop $R8
FunctionEnd

!macroend
