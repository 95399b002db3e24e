#!/bin/sh
# The installer under Wine: /S installs for the current user without a word,
# with the Start-menu shortcut and the entry in Apps; the installed game shows
# its title screen; the uninstaller, silent too, removes every file it put there
# and the entry.
#   installer_test.sh INSTALLER GAME_TESTS
set -u
installer=$1
game_tests=$2
wine=$NOVAFERRY_WINE
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\NOVAFERRY'
fail() {
  printf '%s\n' "$*"
  exit 1
}
users=$WINEPREFIX/drive_c/users
# The installer's and the uninstaller's session has no display: the games
# started after them, here and in the tests that follow, start on a
# wineserver of their own.
wineserver=$(dirname "$wine")/wineserver
freshSession() {
  "$wineserver" -k
  "$wineserver" -p > /dev/null 2>&1 < /dev/null
}
trap freshSession EXIT

"$wine" "$installer" /S > /dev/null 2>&1 || fail "the installer ended with status $?"
dir=$(find "$users" -type d -path '*/AppData/Local/Programs/NOVAFERRY' | head -1)
[ -n "$dir" ] || fail "nothing was installed under AppData\\Local\\Programs"
installed=$(cd "$dir" && ls | sort | tr '\n' ' ')
[ "$installed" = "LICENSE.txt README.txt VL-Gothic-LICENSE.txt novaferry.exe uninstall.exe " ] ||
  fail "installed: $installed"
shortcut=$(find "$users" -path '*/Start Menu/Programs/NOVAFERRY.lnk' | head -1)
[ -n "$shortcut" ] || fail "no Start-menu shortcut"
entry=$("$wine" reg query "$key" 2> /dev/null | tr -d '\r')
for value in 'DisplayName    REG_SZ    NOVAFERRY' 'DisplayVersion    REG_SZ    1.0.0' \
             'DisplayIcon    REG_SZ    C:\\users\\.*\\novaferry.exe,0' 'EstimatedSize    REG_DWORD    0x' \
             'UninstallString    REG_SZ    ".*\\uninstall.exe"'; do
  printf '%s\n' "$entry" | grep -q "$value" || fail "the Apps entry lacks $value: $entry"
done

freshSession
NOVAFERRY_WINDOWS_GAME=$dir/novaferry.exe "$game_tests" \
  --gtest_filter=GameUnderWine.TheWindowShowsTheCoresTitleScreenToThePixel > "$WINEPREFIX/installed-game.log" 2>&1 ||
  { cat "$WINEPREFIX/installed-game.log"; fail "the installed game did not show its title screen"; }

# The uninstaller runs on from a copy of itself in the temporary folder.
"$wine" "$dir/uninstall.exe" /S > /dev/null 2>&1 || fail "the uninstaller ended with status $?"
for _ in $(seq 1 300); do
  [ -e "$dir" ] || break
  sleep 0.1
done
[ ! -e "$dir" ] || fail "left behind: $(ls -A "$dir")"
[ ! -e "$shortcut" ] || fail "the shortcut is still there"
"$wine" reg query "$key" > /dev/null 2>&1 && fail "the Apps entry is still there"
exit 0
