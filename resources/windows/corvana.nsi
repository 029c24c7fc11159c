; The Windows installer of Corvana, made with NSIS on Linux (makensis) from the portable program
; folder: makensis -DVERSION=0.1.0 -DSOURCE=<folder> -DOUTFILE=<setup.exe> corvana.nsi
; A per-user install under %LOCALAPPDATA%\Programs\Corvana, without administrator rights: the
; capacity libraries live in the program folder (CCP\CCDB) and must stay writable for the user
; who plans with them. The uninstaller removes what the installer put there and leaves the
; user's libraries.
; A 64-bit installer for the 64-bit programs (and for a Wine that runs 64-bit programs only).
Target amd64-unicode
!ifndef VERSION
  !error "VERSION must be defined"
!endif
!ifndef SOURCE
  !error "SOURCE (the portable program folder) must be defined"
!endif
!ifndef OUTFILE
  !error "OUTFILE must be defined"
!endif

Name "Corvana ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Corvana"
SetCompressor /SOLID lzma
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Corvana"
; Project files (.cvproj) open in Corvana - 1, for this user like the install itself.
!define PROJECT_EXTENSION_KEY "Software\Classes\.cvproj"
!define PROJECT_TYPE "Corvana.Project"
!define PROJECT_TYPE_KEY "Software\Classes\${PROJECT_TYPE}"
; SHChangeNotify(SHCNE_ASSOCCHANGED): Explorer shows the new icon and opener without a restart.
!define NOTIFY_ASSOCIATIONS "shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Corvana"
  SetOutPath "$INSTDIR"
  ; The libraries are the user's once they exist: a new version never resets them.
  File /r /x gc /x fc "${SOURCE}\*.*"
  SetOutPath "$INSTDIR\CCP\CCDB"
  SetOverwrite off
  File "${SOURCE}\CCP\CCDB\gc"
  File "${SOURCE}\CCP\CCDB\fc"
  SetOverwrite on
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateDirectory "$SMPROGRAMS\Corvana"
  CreateShortcut "$SMPROGRAMS\Corvana\Corvana - 1.lnk" "$INSTDIR\corvana-1.exe"
  CreateShortcut "$SMPROGRAMS\Corvana\Corvana - 2.lnk" "$INSTDIR\corvana-2.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Corvana"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Corvana"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1

  ; The type's icon lies beside the installer's input, not in the portable folder, which
  ; registers nothing.
  File "${SOURCE}\..\corvana-project.ico"
  WriteRegStr HKCU "${PROJECT_EXTENSION_KEY}" "" "${PROJECT_TYPE}"
  WriteRegStr HKCU "${PROJECT_TYPE_KEY}" "" "Corvana 工程"
  WriteRegStr HKCU "${PROJECT_TYPE_KEY}\DefaultIcon" "" "$INSTDIR\corvana-project.ico"
  WriteRegStr HKCU "${PROJECT_TYPE_KEY}\shell\open\command" "" '"$INSTDIR\corvana-1.exe" "%1"'
  System::Call "${NOTIFY_ASSOCIATIONS}"
SectionEnd

Section "Uninstall"
  ; Everything the installer put there: the files of the program folder, its sub-folders (the
  ; list is made from the portable folder when the installer is built), the model catalogue, the
  ; logo and the contact line; CCP\CCDB (the libraries, their locks) stays.
  Delete "$INSTDIR\*.*"
  !include "${SOURCE}\..\uninstall-folders.nsh"
  RMDir /r "$INSTDIR\CCP\CCD"
  Delete "$INSTDIR\CCP\logo.png"
  Delete "$INSTDIR\CCP\contact"
  RMDir "$INSTDIR\CCP"
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\Corvana\Corvana - 1.lnk"
  Delete "$SMPROGRAMS\Corvana\Corvana - 2.lnk"
  RMDir "$SMPROGRAMS\Corvana"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"

  ; The extension only while it is still ours: another program may have taken it since.
  DeleteRegKey HKCU "${PROJECT_TYPE_KEY}"
  ReadRegStr $0 HKCU "${PROJECT_EXTENSION_KEY}" ""
  StrCmp $0 "${PROJECT_TYPE}" 0 +2
    DeleteRegKey HKCU "${PROJECT_EXTENSION_KEY}"
  System::Call "${NOTIFY_ASSOCIATIONS}"
SectionEnd
