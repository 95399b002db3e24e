#!/bin/sh
# SIGINT, SIGTERM and SIGHUP end the game promptly with status 0.
set -u
game=$1
failed=0
for signal in INT TERM HUP; do
  SDL_VIDEODRIVER=offscreen "$game" &
  pid=$!
  sleep 1
  kill -s "$signal" "$pid"
  wait "$pid"
  status=$?
  if [ "$status" -ne 0 ]; then
    echo "SIG$signal: status $status"
    failed=1
  fi
done
exit "$failed"
