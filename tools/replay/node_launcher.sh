#!/bin/sh
# Runs the driver built for Node, $0.js, with the standard input and output
# as they were given. Node puts /dev/null, open for reading and writing, on a
# standard descriptor that is closed when it starts, where the driver would
# read an empty script or write its output nowhere; a closed one gets /dev/null
# the other way round instead, so that reading or writing it fails as on a
# closed descriptor. The test runs `true`: a failed redirection of a special
# built-in such as `:` ends the shell.
if ! { true 3<&0; } 2>/dev/null; then
  exec 0>/dev/null
fi
if ! { true 3>&1; } 2>/dev/null; then
  exec 1</dev/null
fi
exec node "$0.js" "$@"
