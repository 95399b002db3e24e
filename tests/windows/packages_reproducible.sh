#!/bin/sh
# A second build of the same tree, elsewhere, makes the same zip and
# installer, byte for byte.
#   packages_reproducible.sh SOURCE_DIR TOOLCHAIN DECODED_PICTURES ZIP INSTALLER
set -eu
source=$1
toolchain=$2
decoded=$3
zip=$4
installer=$5
again=$(mktemp -d)
trap 'rm -rf "$again"' EXIT
cmake -S "$source" -B "$again" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DBUILD_TESTING=OFF \
  -DNOVAFERRY_DECODED_PICTURES="$decoded" > "$again/configure.log" 2>&1 || {
  cat "$again/configure.log"
  exit 1
}
cmake --build "$again" --parallel 2 --target windows_packages > "$again/build.log" 2>&1 || {
  tail -20 "$again/build.log"
  exit 1
}
status=0
for package in "$zip" "$installer"; do
  cmp "$package" "$again/packages/$(basename "$package")" || {
    echo "$(basename "$package") came out different from a second build"
    status=1
  }
done
exit $status
