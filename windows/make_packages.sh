#!/bin/sh
# Makes the Windows packages from the built game: a portable zip and an
# installer, the same bytes from the same tree every time. Every date in them
# is SOURCE_DATE_EPOCH, else the last commit's.
#   make_packages.sh GAME SOURCE_DIR VERSION OUT_ZIP OUT_INSTALLER
set -eu
game=$1
source=$2
version=$3
zip_out=$4
installer_out=$5
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct 2>/dev/null) || {
    echo "make_packages.sh: set SOURCE_DATE_EPOCH: $source is not a git checkout"
    exit 1
  }
fi
export SOURCE_DATE_EPOCH TZ=UTC
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage=$work/NOVAFERRY
mkdir "$stage"
cp "$game" "$stage/novaferry.exe"
# Text for Notepad: lines end in CR LF.
for text in "windows/README.txt:README.txt" "LICENSE:LICENSE.txt" \
            "assets/VL-Gothic-LICENSE.txt:VL-Gothic-LICENSE.txt"; do
  sed 's/$/\r/' "$source/${text%%:*}" > "$stage/${text#*:}"
done
touch -h -d "@$SOURCE_DATE_EPOCH" "$stage" "$stage"/*
files="NOVAFERRY/novaferry.exe NOVAFERRY/README.txt NOVAFERRY/LICENSE.txt NOVAFERRY/VL-Gothic-LICENSE.txt"

rm -f "$zip_out"
# No directory entries and no extra fields: names, dates and bytes alone.
(cd "$work" && zip -q -X -D -9 "$work/novaferry.zip" $files)
cp "$work/novaferry.zip" "$zip_out"

size_kb=$(du -k -c "$stage"/* | tail -1 | cut -f1)
makensis -V2 -NOCD -INPUTCHARSET UTF8 \
  "-DVERSION=$version" "-DSTAGE=$stage" "-DICON=$source/assets/novaferry.ico" \
  "-DSIZE_KB=$size_kb" "-DOUTFILE=$installer_out" "$source/windows/installer.nsi" > "$work/makensis.log" 2>&1 || {
  cat "$work/makensis.log"
  exit 1
}
