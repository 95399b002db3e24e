#!/bin/sh
# replay_cli_case.sh REPLAY SCRIPT OUTPUT STATUS MESSAGE: runs REPLAY on SCRIPT
# with its standard output sent to the file OUTPUT, or closed for "closed", and
# checks its exit status and that its standard error is the one line MESSAGE.
set -u
replay=$1 script=$2 output=$3 want_status=$4 want_err=$5
err=$(mktemp)
trap 'rm -f "$err"' EXIT
if [ "$output" = closed ]; then
  "$replay" "$script" >&- 2>"$err"
else
  "$replay" "$script" >"$output" 2>"$err"
fi
status=$?
if [ "$status" -ne "$want_status" ] || [ "$(cat "$err")" != "$want_err" ]; then
  echo "expected status $want_status and: $want_err"
  echo "got status $status and: $(cat "$err")"
  exit 1
fi
