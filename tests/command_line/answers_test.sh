#!/bin/sh
# answers_test.sh PROGRAM NAME VERSION: PROGRAM answers --help and --version
# as GNU tools do, with no display in reach, and refuses anything else with
# one line and status 2.
set -u
program=$1 name=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# run WANT_STATUS ARGS...: runs the program with no display; its output lands in $work.
run() {
  want=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$@" >"$work/out" 2>"$work/err"
  status=$?
  if [ "$status" -ne "$want" ]; then
    echo "$name $*: status $status, wanted $want"
    sed 's/^/  stderr: /' "$work/err"
    failures=$((failures + 1))
    return 1
  fi
}

fail() {
  echo "$name $case: $1"
  failures=$((failures + 1))
}

case=--help
if run 0 --help; then
  [ -s "$work/err" ] && fail "wrote to standard error"
  head -1 "$work/out" | grep -q "^Usage: $name " || fail "no usage line: $(head -1 "$work/out")"
  for option in --help --version; do
    grep -q -- "^ *$option " "$work/out" || fail "does not explain $option"
  done
fi

case=--version
if run 0 --version; then
  [ -s "$work/err" ] && fail "wrote to standard error"
  [ "$(head -1 "$work/out")" = "$name $version" ] || fail "first line is: $(head -1 "$work/out")"
fi

for case in --bogus -x --help=now; do
  if run 2 "$case"; then
    [ -s "$work/out" ] && fail "wrote to standard output"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "said $(wc -l <"$work/err") lines"
    grep -q "^$name: .*'$case'.*--help" "$work/err" || fail "said: $(cat "$work/err")"
  fi
done

# An answer that cannot be written is a failure, said in one line.
case="--help into a full disk"
env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help >/dev/full 2>"$work/err"
status=$?
[ "$status" -eq 1 ] || fail "status $status, wanted 1"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "said: $(cat "$work/err")"

exit $((failures > 0))
