#!/bin/sh
# Short of file descriptors, or (with --memory) of address space, the game
# starts or says what it is short of in its last line and ends with status 1;
# it never blames a font or a picture, and never crashes.
#   resource_limits_test.sh GAME [--memory]
set -u
game=$1
memory=${2:-}
failed=0
out=$(mktemp)
trap 'rm -f "$out"' EXIT

# One start under a limit: prints the outcome, "ran", "short" or "loader".
try() {
  SDL_VIDEODRIVER=offscreen prlimit "$1" "$game" 2>"$out" &
  pid=$!
  sleep 0.5
  kill -s TERM "$pid" 2>/dev/null
  wait "$pid"
  status=$?
  said=$(grep '^novaferry: ' "$out")
  if [ "$status" -eq 0 ] && [ -z "$said" ]; then
    echo ran
  elif [ "$status" -eq 127 ] && grep -q 'error while loading shared libraries' "$out"; then
    echo loader
  elif [ "$status" -eq 1 ] && [ "$(printf '%s\n' "$said" | wc -l)" -eq 1 ] &&
    printf '%s\n' "$said" | grep -q "^novaferry: $2"; then
    echo short
  else
    echo "$1: status $status: $(cat "$out")" >&2
    echo wrong
  fi
}

check() {  # limit option, values, expected message
  option=$1
  expected=$3
  shortSeen=0
  for value in $2; do
    case $(try "$option=$value" "$expected") in
      short) shortSeen=1 ;;
      wrong) failed=1 ;;
    esac
  done
  if [ "$shortSeen" -eq 0 ]; then
    echo "no limit in $option=$2 made the game say: $expected" >&2
    failed=1
  fi
}

check --nofile "4 5 6 8" "out of file descriptors"
if [ "$memory" = --memory ]; then
  check --as "$(seq 31000000 1000000 44000000)" "out of memory"
fi
exit "$failed"
