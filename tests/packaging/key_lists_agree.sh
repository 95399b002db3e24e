#!/bin/sh
# key_lists_agree.sh SOURCE_DIR: the keys the README's table, the man page
# and the AppStream metadata list are the same, in the same order.
set -u
src=$1
readme=$(sed -n '/^| Key | What it does |$/,/^$/p' "$src/README.md" | sed -n '3,$s/^| \([^|]*\) |.*/\1/p')
man=$(sed -n '/^\.SH KEYS$/,/^\.SH /p' "$src/packaging/novaferry.6" | sed -n '/^\.TP$/{n;s/^\.B //p}')
metainfo=$(sed -n '/<p>Controls:<\/p>/,/<\/ul>/s/^ *<li>\([^:]*\):.*<\/li>$/\1/p' \
  "$src/packaging/org.novaferry.NovaFerry.metainfo.xml")
status=0
[ -n "$readme" ] || { echo "README.md: no key table found"; status=1; }
for other in man metainfo; do
  eval "list=\$$other"
  if [ "$list" != "$readme" ]; then
    echo "the $other key list differs from the README's:"
    printf '%s\n' "$readme" >"${TMPDIR:-/tmp}/keys.$$"
    printf '%s\n' "$list" | diff "${TMPDIR:-/tmp}/keys.$$" - 
    rm -f "${TMPDIR:-/tmp}/keys.$$"
    status=1
  fi
done
[ "$status" -eq 0 ] && printf 'keys: %s\n' "$readme" | tr '\n' ';'
exit "$status"
