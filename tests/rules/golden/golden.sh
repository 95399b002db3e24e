#!/bin/sh
# golden.sh check|update REPLAY NAME...: plays each NAME.replay through REPLAY.
# check compares the output with NAME.jsonl byte for byte and shows the
# differences; update rewrites NAME.jsonl from it.
set -u
mode=$1 replay=$2
shift 2
out=$(mktemp)
trap 'rm -f "$out"' EXIT
status=0
for name; do
  if ! "$replay" "$name.replay" >"$out"; then
    echo "$name.replay: novaferry-replay failed"
    status=1
  elif [ "$mode" = update ]; then
    cat "$out" >"$name.jsonl"
  elif ! diff -u --label "$name.jsonl" --label "novaferry-replay $name.replay" "$name.jsonl" "$out"; then
    status=1
  fi
done
exit $status
