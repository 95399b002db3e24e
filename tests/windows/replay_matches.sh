#!/bin/sh
# The replay driver built for Windows prints, under Wine, byte for byte what
# the Linux one prints, on standard output and standard error, and ends with
# the same status, reading a script from a file or from standard input.
#   replay_matches.sh LINUX_REPLAY WINDOWS_REPLAY SCRIPT...
set -u
linux=$1
windows=$2
shift 2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0
for script; do
  name=$(basename "$script")
  "$linux" "$script" > "$out/linux.out" 2> "$out/linux.err"
  echo "status $?" >> "$out/linux.err"
  "$NOVAFERRY_WINE" "$windows" "$script" > "$out/windows.out" 2> "$out/windows.err"
  echo "status $?" >> "$out/windows.err"
  for stream in out err; do
    if ! cmp -s "$out/linux.$stream" "$out/windows.$stream"; then
      echo "$name: the two drivers' std$stream differ:"
      diff "$out/linux.$stream" "$out/windows.$stream" | head -5
      status=1
    fi
  done
  "$NOVAFERRY_WINE" "$windows" - < "$script" 2> /dev/null | cmp -s - "$out/linux.out" || {
    echo "$name: read from standard input, the Windows driver prints otherwise"
    status=1
  }
done
exit $status
