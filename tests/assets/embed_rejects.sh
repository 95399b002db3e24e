#!/bin/sh
# The build step that embeds a picture stops with a clear one-line message on a missing,
# damaged or wrongly sized picture, and leaves no generated source behind.
# usage: embed_rejects.sh <novaferry-embed-picture> <a good 32 x 32 .gif> <scratch dir>
set -u
embed=$1
good=$2
out=$3
rm -rf "$out" && mkdir -p "$out"
head -c 900 "$good" >"$out/cut.gif"
echo "this is not a picture at all" >"$out/not-a-picture.gif"
failed=0

expect_rejection() {
  picture=$1 height=$2 message=$3
  if "$embed" "$picture" jiki1 32 "$height" "$out/out.cpp" 2>"$out/error"; then
    echo "accepted $picture"
    failed=1
  elif [ -e "$out/out.cpp" ]; then
    echo "left $out/out.cpp behind for $picture"
    failed=1
  elif [ "$(wc -l <"$out/error")" -ne 1 ] || ! grep -q "^novaferry-embed-picture: $message" "$out/error"; then
    echo "unexpected message for $picture: $(cat "$out/error")"
    failed=1
  fi
}

expect_rejection "$out/missing.gif" 32 "picture $out/missing.gif is missing$"
expect_rejection "$out/not-a-picture.gif" 32 "picture $out/not-a-picture.gif is broken: "
expect_rejection "$out/cut.gif" 32 "picture $out/cut.gif is broken: "
expect_rejection "$good" 31 "picture $good is broken: 32 x 32 pixels instead of 32 x 31$"
exit $failed
