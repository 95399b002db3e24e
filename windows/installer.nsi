; The installer: for the current user alone, no administrator needed; a
; Start-menu shortcut, an uninstaller and an entry in Apps (Add/Remove
; Programs). /S installs and uninstalls silently.
; makensis -DVERSION=... -DSTAGE=<folder with the files> -DICON=... -DSIZE_KB=... -DOUTFILE=...
; The game is 64-bit, and so is its installer, which Wine runs without a 32-bit part.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\NOVAFERRY"

Name "NOVAFERRY"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\NOVAFERRY"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "NOVAFERRY"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "NOVAFERRY installer"
VIAddVersionKey /LANG=1033 "CompanyName" "The NOVAFERRY developers"
VIAddVersionKey /LANG=1033 "LegalCopyright" "MIT License"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${STAGE}\novaferry.exe"
  File "${STAGE}\README.txt"
  File "${STAGE}\LICENSE.txt"
  File "${STAGE}\VL-Gothic-LICENSE.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\NOVAFERRY.lnk" "$INSTDIR\novaferry.exe" "" "$INSTDIR\novaferry.exe" 0
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "NOVAFERRY"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\novaferry.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The NOVAFERRY developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section Uninstall
  SetShellVarContext current
  Delete "$SMPROGRAMS\NOVAFERRY.lnk"
  Delete "$INSTDIR\novaferry.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\VL-Gothic-LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
