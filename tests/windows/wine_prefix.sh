#!/bin/sh
# The Wine prefix the Windows tests share: `make` makes it fresh in
# $WINEPREFIX and keeps its wineserver up, so that each program the tests
# start finds it running; `end` stops the wineserver and removes the prefix.
set -eu
wineserver=$(dirname "$NOVAFERRY_WINE")/wineserver
case $1 in
  make)
    [ ! -e "$WINEPREFIX" ] || { "$wineserver" -k 2>/dev/null || true; rm -rf "$WINEPREFIX"; }
    mkdir -p "$WINEPREFIX" "$WINEPREFIX/home"
    # What the server and its services start with stays open as long as they
    # run: not the test's output.
    "$wineserver" -p > /dev/null 2>&1 < /dev/null
    # No display: the prefix is made headless, and each program shows on its test's own.
    # Its services stay up with the server and would hold a pipe open: the
    # output goes to a file.
    env -u DISPLAY "$NOVAFERRY_WINE" wineboot --init > "$WINEPREFIX.log" 2>&1 || true
    grep -v -e syswow64 -e "working directory" -e "has been updated" "$WINEPREFIX.log" || true
    rm -f "$WINEPREFIX.log"
    test -d "$WINEPREFIX/drive_c/windows/system32" || { echo "wineboot made no prefix in $WINEPREFIX"; exit 1; }
    # With no display its desktop process failed to start, and the first
    # window would fail with it: a new server starts one with that window.
    "$wineserver" -k
    "$wineserver" -p > /dev/null 2>&1 < /dev/null
    ;;
  end)
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    ;;
esac
