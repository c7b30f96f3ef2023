#!/usr/bin/env bash
# A Glyfo record entered and found again in the launcher's Scores window,
# through the accessibility bus: see records_e2e.py.
program=$1
here=$(dirname "$0")
. "$here/../../e2e/xsession.sh"
. "$here/../../e2e/accessibility_bus.sh"

"$ATSPI_PYTHON" "$here/records_e2e.py" "$program" "$E2E_WORK" || fail "the records driver failed"
[ -f "$HOME/.local/share/VandrelPack/VandrelPack/records.json" ] || fail "no record file in the data folder"
# E2E_KEEP=<folder> keeps the screenshots for a look.
[ -n "${E2E_KEEP:-}" ] && cp "$E2E_WORK"/*.png "$E2E_KEEP"/
echo "records end-to-end: passed"
