#!/bin/sh
# Builds the Debian package, has lintian check it, checks what it holds, then
# starts the game it installs under Xvfb and checks that its window is there
# with the application ID as its class.
#
# The game is unpacked into a scratch root and started from there. In CI, or
# when NOVAFERRY_SYSTEM_INSTALL=1, the package is instead installed system-wide
# with apt (which pulls in its dependencies) and the installed game started.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
app=$2

out=$(cd "$build" && cpack -G DEB 2>&1) || { echo "$out"; exit 1; }
# Named from cpack's own report: packages of older versions may lie beside it.
deb=$(echo "$out" | sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p')
[ -f "$deb" ] || { echo "$out"; echo "cpack named no .deb"; exit 1; }
echo "package: $(basename "$deb")"
dpkg-deb -f "$deb" Version Depends Recommends Suggests

# The package asks for what the game loads and nothing more. Depends: what the
# binary links. Recommends: what SDL loads for a Wayland window (EGL, OpenGL
# ES, libdecor's plugin). Suggests: Mesa's driver, which a Wayland desktop has.
status=0
for field in Depends Recommends Suggests; do
  case $field in
    Depends) want="libc6 libgcc-s1 libsdl2-2.0-0 libstdc++6 libx11-6" ;;
    Recommends) want="libdecor-0-plugin-1-cairo libegl1 libgles2" ;;
    Suggests) want="libgl1-mesa-dri" ;;
  esac
  got=$(dpkg-deb -f "$deb" "$field" | tr ',' '\n' | sed 's/(.*)//; s/ //g' | grep . | LC_ALL=C sort | tr '\n' ' ')
  if [ "$got" != "$want " ]; then
    echo "$field: $got"
    echo "wanted: $want"
    status=1
  fi
done
[ "$status" -eq 0 ] || exit 1

# Packed again, it is the same package, byte for byte: its files are dated at
# the last commit.
cp "$deb" "$deb.first"
(cd "$build" && cpack -G DEB >/dev/null 2>&1) || { echo "cpack failed the second time"; exit 1; }
cmp -s "$deb" "$deb.first" || { rm -f "$deb.first"; echo "two packs of one commit differ"; exit 1; }
rm -f "$deb.first"

# Some lintian releases refuse to run as root unless given --allow-root.
as_root=""
[ "$(id -u)" -ne 0 ] || ! lintian --allow-root --version >/dev/null 2>&1 || as_root=--allow-root
status=0
out=$(lintian $as_root --fail-on error,warning --display-info "$deb" 2>&1) || status=$?
echo "lintian: ${out:-no tags}"
[ "$status" -eq 0 ] || { echo "lintian failed with status $status"; exit 1; }
# Missing bindnow and fortify are only info tags, yet the build promises both.
if echo "$out" | grep -q ' hardening-'; then
  echo "lintian finds the game not hardened"
  exit 1
fi

work=$(mktemp -d)
xvfb=""
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

root=$work/root
dpkg-deb -x "$deb" "$root"
expected=$(sed "s/@APP@/$app/g" "$here/installed_files.txt")
actual=$(cd "$root" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
if [ "$actual" != "$expected" ]; then
  echo "the package's files differ from the promised list:"
  printf '%s\n' "$expected" >"$work/want"
  printf '%s\n' "$actual" | diff "$work/want" - || true
  exit 1
fi
dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./md5sums >"$work/md5sums"
(cd "$root" && md5sum --quiet -c "$work/md5sums") || { echo "md5sums do not match the files"; exit 1; }
[ "$(wc -l <"$work/md5sums")" -eq "$(echo "$actual" | wc -l)" ] || { echo "md5sums miss files"; exit 1; }
version=$(dpkg-deb -f "$deb" Version)
gzip -dc "$root/usr/share/doc/novaferry/changelog.Debian.gz" | head -1 | grep -qF "novaferry ($version)" \
  || { echo "changelog.Debian.gz does not start at $version"; exit 1; }
exec=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$app.desktop")
[ "$exec" = /usr/games/novaferry ] || { echo "the desktop entry starts $exec"; exit 1; }
binary=$root$exec
# lintian checks the rest of the hardening, but not this.
readelf --dyn-syms -W "$binary" | grep -q ' __stack_chk_fail' || { echo "$exec has no stack protector"; exit 1; }

if [ "${CI:-}" = true ] || [ "${NOVAFERRY_SYSTEM_INSTALL:-}" = 1 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  out=$(DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --reinstall "$deb" 2>&1) || { echo "$out"; exit 1; }
  [ "$(dpkg-query -W -f='${Version}' novaferry)" = "$version" ] || { echo "apt did not install $version"; exit 1; }
  where="installed system-wide"
  game_path=$exec
else
  where="unpacked into a scratch root"
  game_path=$binary
fi

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=:$(cat "$work/display")
export DISPLAY

"$game_path" 2>"$work/stderr" &
game=$!
window=$(timeout 20 xdotool search --sync --name '^NOVAFERRY ver1\.00$' | head -1)
class=$(xprop -id "$window" WM_CLASS)
echo "window $window: $class"
[ "$class" = "WM_CLASS(STRING) = \"$app\", \"$app\"" ] || { echo "WM_CLASS is not $app"; exit 1; }

kill -TERM "$game"
status=0
wait "$game" || status=$?
game=""
[ "$status" -eq 0 ] || { echo "the game exited with $status on SIGTERM"; cat "$work/stderr"; exit 1; }
echo "deb package: lintian clean, files and checksums as promised, $where, started, window class $app, clean exit"
