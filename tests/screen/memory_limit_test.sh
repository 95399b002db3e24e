#!/bin/sh
# Short of address space, the game starts or says it is out of memory in one
# line of its own and ends with status 1; it never blames a font or a
# picture, and never crashes.
#   memory_limit_test.sh GAME
set -u
game=$1
failed=0
out=$(mktemp)
trap 'rm -f "$out"' EXIT

# One start under a limit: prints the outcome, "ran", "short", "loader" (the
# system's loader could not map a library) or "wrong".
try() {
  SDL_VIDEODRIVER=offscreen prlimit "$1" "$game" 2>"$out" &
  pid=$!
  # A game short of something ends by itself well within this.
  for tenth in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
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

check --as "$(seq 32000000 2000000 44000000)" "out of memory"
exit "$failed"
