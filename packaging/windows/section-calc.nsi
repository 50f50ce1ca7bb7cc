; The Windows installer: section-calc.exe and section-props.exe, the
; licence, the documents and the example tables in one folder; a Start-menu
; entry under the window's Chinese name; an uninstaller with its entry in the
; list of installed programs. Silent with /S (and /D=FOLDER, last, for
; another folder).
;
; packaging/windows/CMakeLists.txt builds it with
;   makensis -INPUTCHARSET UTF8 -DVERSION=... -DSTAGE=... -DFILES=... -DOUTFILE=... section-calc.nsi
; STAGE holds the files to install, FILES (files.nsh) names them.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!include MUI2.nsh

; The program's icon for the installer and the uninstaller, where the tree has it.
!ifdef ICON
  !define MUI_ICON "${ICON}"
  !define MUI_UNICON "${ICON}"
!endif

!define APP_NAME "截面几何性质计算"
!define PUBLISHER "Section calculator maintainers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\section-calc"
!define SHORTCUT "$SMPROGRAMS\${APP_NAME}.lnk"
; The same program with its sheet window open (--sheet).
!define SHEET_SHORTCUT "$SMPROGRAMS\${APP_NAME} - section and property sheet.lnk"

Name "${APP_NAME}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\section-calc"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
ShowInstDetails show
ShowUninstDetails show
BrandingText "section-calc ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "section-calc"
VIAddVersionKey /LANG=0 "FileDescription" "${APP_NAME} (section-calc) setup"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "MIT licence"

!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; English where the system's language is neither of the two.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "SimpChinese"

!include "${FILES}"

Section "section-calc"
  SetShellVarContext all
  !insertmacro InstallFiles
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\section-calc.exe" "" "$INSTDIR\section-calc.exe" 0
  CreateShortcut "${SHEET_SHORTCUT}" "$INSTDIR\section-calc.exe" "--sheet" "$INSTDIR\section-calc.exe" 0
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${APP_NAME} (section-calc)"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\section-calc.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

; Only what the installer put there goes: a folder chosen for the program
; that holds files of the user's own keeps them.
Section "Uninstall"
  SetShellVarContext all
  Delete "${SHORTCUT}"
  Delete "${SHEET_SHORTCUT}"
  !insertmacro UninstallFiles
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
