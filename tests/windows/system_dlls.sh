#!/bin/sh
# Each program imports only DLLs that every Windows has: the C and C++
# runtimes are linked in, and XInput is loaded only when it is there.
#   system_dlls.sh OBJDUMP PROGRAM...
set -u
objdump=$1
shift
status=0
for program; do
  imports=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p')
  [ -n "$imports" ] || { echo "$program: no imports read"; status=1; }
  for dll in $imports; do
    case $(echo "$dll" | tr '[:upper:]' '[:lower:]') in
      kernel32.dll | user32.dll | gdi32.dll | winmm.dll | msvcrt.dll) ;;
      *) echo "$(basename "$program") imports $dll, which Windows does not ship"; status=1 ;;
    esac
  done
done
exit $status
