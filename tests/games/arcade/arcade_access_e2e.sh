#!/usr/bin/env bash
# The five arcade games without a mouse, through the real window system and
# the accessibility bus: see arcade_access_e2e.py. MODE is "keyboard" (start,
# play, pause, resume, new game and exit with keys alone) or "reader" (every
# changing figure read as shown; a hidden button pressed does nothing).
program=$1
mode=$2
here=$(dirname "$0")
. "$here/../../e2e/xsession.sh"
. "$here/../../e2e/accessibility_bus.sh"

"$ATSPI_PYTHON" "$here/arcade_access_e2e.py" "$program" "$mode" "$E2E_WORK" || fail "the $mode driver failed"
# E2E_KEEP=<folder> keeps the screenshots for a look.
[ -n "${E2E_KEEP:-}" ] && cp "$E2E_WORK"/*.png "$E2E_KEEP"/
echo "arcade games, $mode: passed"
