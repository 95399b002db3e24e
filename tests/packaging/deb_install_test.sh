#!/bin/sh
# Builds the Debian package, has lintian check it, checks what it holds, then
# installs it with apt where users install it: in a fresh minimal Debian 12
# root, once with its Recommends and once without. In each the installed game
# starts on X (the host's Xvfb) and, with the Recommends, on Wayland (a nested
# weston), and must show the title screen to the pixel with nothing on
# standard error; without them, on Wayland it must say in one line what is
# missing. Prints how many packages and megabytes each install adds.
#
# The base root is made once with debootstrap and kept in the build folder;
# making it and chrooting into it take root (sudo otherwise).
#   deb_install_test.sh BUILD APP_ID
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
app=$2
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo

out=$(cd "$build" && cpack -G DEB 2>&1) || { echo "$out"; exit 1; }
# Named from cpack's own report: packages of older versions may lie beside it.
deb=$(echo "$out" | sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p')
[ -f "$deb" ] || { echo "$out"; echo "cpack named no .deb"; exit 1; }
echo "package: $(basename "$deb")"
dpkg-deb -f "$deb" Version Depends Recommends Suggests

# The package asks for what the game loads and nothing more. Depends: what the
# binary links. Recommends: what a Wayland window takes besides (EGL, OpenGL
# ES, Mesa's drivers behind them, libdecor's plugin for its frame).
status=0
for field in Depends Recommends Suggests; do
  case $field in
    Depends) want="libc6 libgcc-s1 libsdl2-2.0-0 libstdc++6 libwayland-client0 libx11-6" ;;
    Recommends) want="libdecor-0-plugin-1-cairo libegl1 libgl1-mesa-dri libgles2" ;;
    Suggests) want="" ;;
  esac
  got=$(dpkg-deb -f "$deb" "$field" | tr ',' '\n' | sed 's/(.*)//; s/ //g' | grep . | LC_ALL=C sort | tr '\n' ' ')
  if [ "$got" != "${want:+$want }" ]; then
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
roots=$build/fresh-root
# Never removes a root while anything is still mounted in it.
unmountAll() {
  for mounted in $(awk -v roots="$roots/" 'index($2, roots) == 1 { print $2 }' /proc/mounts | sort -r); do
    $sudo umount "$mounted" || return 1
  done
}
cleanup() {
  if unmountAll; then
    $sudo rm -rf --one-file-system "$roots/with-recommends" "$roots/without-recommends"
  else
    echo "could not unmount what $roots holds: left as it is"
  fi
  rm -rf "$work"
}
trap cleanup EXIT
# Interrupted, it still unmounts what it bound into the roots.
trap 'exit 1' INT TERM HUP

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


# The base: Debian 12 as debootstrap makes it, with nothing more than apt
# needs, and no service started by what is installed in it.
base=$roots/base
if [ ! -e "$roots/base.complete" ]; then
  $sudo rm -rf --one-file-system "$base"
  mkdir -p "$roots"
  out=$($sudo debootstrap --variant=minbase bookworm "$base" http://deb.debian.org/debian 2>&1) \
    || { echo "$out" | tail -20; echo "debootstrap could not make a Debian 12 root"; exit 1; }
  printf '#!/bin/sh\nexit 101\n' | $sudo tee "$base/usr/sbin/policy-rc.d" >/dev/null
  $sudo chmod 755 "$base/usr/sbin/policy-rc.d"
  touch "$roots/base.complete"
fi
out=$($sudo chroot "$base" apt-get update 2>&1) || { echo "$out"; echo "apt-get update failed in the root"; exit 1; }

installed() {
  $sudo chroot "$1" dpkg-query -W -f='${Package} ${Installed-Size}\n' | LC_ALL=C sort
}
installed "$base" >"$work/base-packages"

# A copy of the base with the package installed by apt; prints what that added.
installInto() {
  target=$roots/$1
  shift
  $sudo rm -rf --one-file-system "$target"
  $sudo cp -a "$base" "$target"
  $sudo cp "$deb" "$target/root/novaferry.deb"
  out=$($sudo chroot "$target" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y "$@" /root/novaferry.deb 2>&1) || { echo "$out" >&2; echo "apt could not install the package" >&2; return 1; }
  $sudo rm "$target/root/novaferry.deb"
  [ "$($sudo chroot "$target" dpkg-query -W -f='${Version}' novaferry)" = "$version" ] \
    || { echo "apt did not install $version" >&2; return 1; }
  installed "$target" | LC_ALL=C join -v 1 - "$work/base-packages" >"$work/added"
  others=$(grep -vc '^novaferry ' "$work/added")
  megabytes=$(awk '{ kib += $2 } END { printf "%.1f", kib * 1024 / 1000000 }' "$work/added")
  echo "$others packages and the game, $megabytes MB"
}

# The game in the root, its windows on the host's X and Wayland servers: their
# sockets, and the folder where weston makes its runtime directory, are bound
# into the root at the same places.
mountInto() {
  target=$roots/$1
  $sudo mount -t proc proc "$target/proc"
  $sudo mount --bind /dev "$target/dev"
  $sudo mkdir -p "$target/tmp/.X11-unix" "$target$work/tmp"
  $sudo mount --bind /tmp/.X11-unix "$target/tmp/.X11-unix"
  $sudo mount --bind "$work/tmp" "$target$work/tmp"
}
mkdir -p "$work/tmp" /tmp/.X11-unix
onScreen="$build/tests/packaging/installed_game_on_screen"
# The checker starts programs by their paths.
chroot=$(command -v chroot)
[ -z "$sudo" ] || chroot="$(command -v sudo) $chroot"
startIn() {
  target=$roots/$1
  where=$2
  rm -f "$work/stderr"
  # shellcheck disable=SC2086
  TMPDIR=$work/tmp "$onScreen" "$where" "$work" $chroot "$target" \
    /usr/bin/env HOME=/root /usr/games/novaferry
}

with=$(installInto with-recommends -o APT::Install-Recommends=true)
without=$(installInto without-recommends --no-install-recommends)
echo "installed in a fresh Debian 12 root with its Recommends: $with"
echo "installed in a fresh Debian 12 root without them: $without"
for mode in with-recommends without-recommends; do
  mountInto "$mode"
  printf '%s, ' "$mode"
  startIn "$mode" x
done
printf 'with-recommends, '
startIn with-recommends wayland
# Without them a Wayland window cannot be made: one line must say why.
printf 'without-recommends, '
startIn without-recommends wayland-refused
echo "deb package: lintian clean, files and checksums as promised, installed by apt in fresh roots, the title screen on X and Wayland"
