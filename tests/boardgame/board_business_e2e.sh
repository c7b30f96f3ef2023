#!/usr/bin/env bash
# The board game driven through accessibility (AT-SPI), as an assistive tool
# would: the business menu (board_business_e2e.py, the default) or another
# driver named second (board_computer_e2e.py: against the computer). Starts its
# own session bus and accessibility bus beside the private X server.
program=$1
driver=${2:-board_business_e2e.py}
here=$(dirname "$0")
. "$here/../e2e/xsession.sh"
. "$here/../e2e/accessibility_bus.sh"

"$program" >"$E2E_WORK/pack.log" 2>&1 &
pack=$!
E2E_PIDS+=("$pack")
"$ATSPI_PYTHON" "$here/$driver" "$E2E_WORK" "$pack" 2>"$E2E_WORK/driver.log" || fail "the accessibility driver failed"
# E2E_KEEP=<folder> keeps the screenshots for a look.
[ -n "${E2E_KEEP:-}" ] && cp "$E2E_WORK"/*.png "$E2E_KEEP"/
wait_for_exit "$pack" 20 || fail "the close button did not end the program"
[ "$EXIT_STATUS" -eq 0 ] || fail "the program ended with status $EXIT_STATUS"
echo "board game end-to-end through accessibility ($driver): passed"
