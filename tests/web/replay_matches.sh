#!/bin/sh
# The replay driver built for Node prints byte for byte what the desktop's
# prints, on standard output and standard error, and ends with the same status.
#   replay_matches.sh DESKTOP_REPLAY NODE_REPLAY_JS SCRIPT...
set -u
desktop=$1
web=$2
shift 2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0
for script; do
  "$desktop" "$script" > "$out/desktop.out" 2> "$out/desktop.err"
  echo "status $?" >> "$out/desktop.err"
  node "$web" "$script" > "$out/web.out" 2> "$out/web.err"
  echo "status $?" >> "$out/web.err"
  for stream in out err; do
    if ! cmp -s "$out/desktop.$stream" "$out/web.$stream"; then
      echo "$(basename "$script"): the two drivers' std$stream differ:"
      diff "$out/desktop.$stream" "$out/web.$stream" | head -5
      status=1
    fi
  done
  # Standard input as well as a file.
  node "$web" - < "$script" 2> /dev/null | cmp -s - "$out/desktop.out" || {
    echo "$(basename "$script"): read from standard input, the Node driver prints otherwise"
    status=1
  }
done
exit $status
