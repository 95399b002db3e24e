#!/bin/sh
# Installs into a scratch DESTDIR and checks that every promised file is there
# and that nothing lands outside usr/.
set -eu
build=$1
app=$2
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
DESTDIR=$dest cmake --install "$build" --prefix /usr >/dev/null

expected="usr/bin/novaferry
usr/share/applications/$app.desktop
usr/share/doc/novaferry/copyright
usr/share/icons/hicolor/128x128/apps/$app.png
usr/share/icons/hicolor/32x32/apps/$app.png
usr/share/icons/hicolor/48x48/apps/$app.png
usr/share/icons/hicolor/64x64/apps/$app.png
usr/share/man/man6/novaferry.6.gz
usr/share/metainfo/$app.metainfo.xml"
actual=$(cd "$dest" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
if [ "$actual" != "$expected" ]; then
  echo "installed files differ from the promised list:"
  printf '%s\n' "$expected" >"$dest.want"
  printf '%s\n' "$actual" | diff "$dest.want" - || true
  rm -f "$dest.want"
  exit 1
fi
for size in 32 48 64 128; do
  file "$dest/usr/share/icons/hicolor/${size}x${size}/apps/$app.png" | grep -q "$size x $size, 8-bit/color RGBA" \
    || { echo "icon $size is not a ${size}x$size RGBA PNG"; exit 1; }
done
gzip -dc "$dest/usr/share/man/man6/novaferry.6.gz" | grep -q '^\.TH NOVAFERRY 6'
echo "install tree: $(echo "$actual" | wc -l) files, all promised"
