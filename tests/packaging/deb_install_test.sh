#!/bin/sh
# Builds the Debian package, installs it with apt (which pulls in its
# dependencies), starts the installed game under Xvfb and checks that its
# window is there with the application ID as its class.
set -eu
build=$(cd "$1" && pwd)
app=$2
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo

out=$(cd "$build" && cpack -G DEB 2>&1) || { echo "$out"; exit 1; }
deb=$(ls "$build"/novaferry_*_*.deb)
echo "package: $(basename "$deb")"
dpkg-deb -f "$deb" Depends
out=$(DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --reinstall "$deb" 2>&1) || { echo "$out"; exit 1; }

work=$(mktemp -d)
xvfb=""
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=:$(cat "$work/display")
export DISPLAY

/usr/bin/novaferry 2>"$work/stderr" &
game=$!
window=$(timeout 20 xdotool search --sync --name '^NOVAFERRY ver1\.00$' | head -1)
class=$(xprop -id "$window" WM_CLASS)
echo "window $window: $class"
[ "$class" = "WM_CLASS(STRING) = \"$app\", \"$app\"" ] || { echo "WM_CLASS is not $app"; exit 1; }

kill -TERM "$game"
status=0
wait "$game" || status=$?
game=""
[ "$status" -eq 0 ] || { echo "installed game exited with $status on SIGTERM"; cat "$work/stderr"; exit 1; }
echo "deb package: installed, started, window class $app, clean exit"
