#!/bin/sh
# Installs into a scratch DESTDIR and checks that every promised file is there,
# that nothing lands outside usr/, and that the desktop entry starts the game
# where the install put it.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$1
app=$2
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT

# Installs with PREFIX into a fresh DESTDIR, which it prints.
install_to() {
  root=$(mktemp -d "$dest/root.XXXXXX")
  DESTDIR=$root cmake --install "$build" --prefix "$1" >/dev/null
  echo "$root"
}

# The desktop entry under ROOT/PREFIX validates and its Exec is EXEC, quoted
# when it has a space, naming the installed game.
check_exec() {
  entry=$1$2/share/applications/$app.desktop
  out=$(desktop-file-validate "$entry" 2>&1) || true
  [ -z "$out" ] || { echo "prefix $2: $out"; exit 1; }
  line=$(grep '^Exec=' "$entry")
  [ "$line" = "Exec=$3" ] || { echo "prefix $2: $line, not Exec=$3"; exit 1; }
  [ -x "$1$2/games/novaferry" ] || { echo "prefix $2: no game at $2/games/novaferry"; exit 1; }
}

tree=$(install_to /usr)
expected=$(sed "s/@APP@/$app/g" "$here/installed_files.txt")
actual=$(cd "$tree" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
if [ "$actual" != "$expected" ]; then
  echo "installed files differ from the promised list:"
  printf '%s\n' "$expected" >"$dest/want"
  printf '%s\n' "$actual" | diff "$dest/want" - || true
  exit 1
fi
# The metainfo names the theme's icon; every size drawn under assets/icons is
# installed in the theme, and no other, 48 pixels among them (the theme's
# convention asks every application for that size).
grep -q "<icon type=\"stock\">$app</icon>" "$tree/usr/share/metainfo/$app.metainfo.xml" \
  || { echo "the metainfo does not name the icon $app"; exit 1; }
drawn=$(cd "$here/../../assets/icons" && ls novaferry-*.png | sed 's/novaferry-\(.*\)\.png/\1/' | sort -n)
installed=$(cd "$tree/usr/share/icons/hicolor" && ls -d *x* | sed 's/x.*//' | sort -n)
[ -n "$drawn" ] && [ "$drawn" = "$installed" ] \
  || { echo "assets/icons has icons of" $drawn "but the install has" $installed; exit 1; }
echo "$installed" | grep -qx 48 || { echo "no 48-pixel icon in the theme"; exit 1; }
for size in $installed; do
  file "$tree/usr/share/icons/hicolor/${size}x${size}/apps/$app.png" | grep -q "$size x $size, 8-bit/color RGBA" \
    || { echo "icon $size is not a ${size}x$size RGBA PNG"; exit 1; }
done
gzip -dc "$tree/usr/share/man/man6/novaferry.6.gz" | grep -q '^\.TH NOVAFERRY 6'
gzip -dc "$tree/usr/share/doc/novaferry/changelog.Debian.gz" | head -1 | grep -q '^novaferry ('
check_exec "$tree" /usr /usr/games/novaferry
check_exec "$(install_to '/opt/nova ferry')" '/opt/nova ferry' '"/opt/nova ferry/games/novaferry"'
echo "install tree: $(echo "$actual" | wc -l) files, all promised; Exec follows the prefix"
