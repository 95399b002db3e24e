#!/bin/sh
# The build step that embeds the pictures stops with a clear one-line message on a missing,
# damaged or wrongly sized picture, and leaves no generated source behind.
# usage: embed_rejects.sh <novaferry-embed-pictures> <assets folder> <scratch dir>
set -u
embed=$1
assets=$2
out=$3
failed=0

# Each case is the assets folder with jiki1.gif replaced by something else.
expect_rejection() {
  what=$1 message=$2
  if "$embed" "$out/assets" "$out/out.cpp" "$out/decoded.cpp" 2>"$out/error"; then
    echo "accepted $what"
    failed=1
  elif [ -e "$out/out.cpp" ] || [ -e "$out/decoded.cpp" ]; then
    echo "left generated source behind for $what"
    failed=1
  elif [ "$(wc -l <"$out/error")" -ne 1 ] || ! grep -q "^novaferry-embed-pictures: $message" "$out/error"; then
    echo "unexpected message for $what: $(cat "$out/error")"
    failed=1
  fi
}

fresh() {
  rm -rf "$out" && mkdir -p "$out" && cp -r "$assets" "$out/assets"
}

jiki1=$out/assets/jiki1.gif
fresh && rm "$jiki1"
expect_rejection "a missing picture" "picture $jiki1 is missing$"
fresh && echo "this is not a picture at all" >"$jiki1"
expect_rejection "not a picture" "picture $jiki1 is broken: "
fresh && head -c 900 "$assets/jiki1.gif" >"$jiki1"
expect_rejection "a cut picture" "picture $jiki1 is broken: "
fresh && cp "$assets/hito4.gif" "$jiki1"
expect_rejection "a wrong size" "picture $jiki1 is broken: 8 x 17 pixels instead of 32 x 32$"
fresh
"$embed" "$out/assets" "$out/out.cpp" "$out/decoded.cpp" || { echo "rejected the pictures as committed"; failed=1; }
exit $failed
