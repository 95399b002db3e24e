#!/bin/sh
# The Windows game under Wine as one program, for the command line's tests.
exec "$NOVAFERRY_WINE" "$NOVAFERRY_WINDOWS_GAME" "$@"
