#!/usr/bin/env bash
# A board game played through accessibility (board_resume_e2e.py), the program
# killed with kill -9, started again and continued: the screen must be the one
# before the kill.
program=$1
here=$(dirname "$0")
. "$here/../e2e/xsession.sh"
. "$here/../e2e/accessibility_bus.sh"
save=$HOME/.local/share/VandrelPack/VandrelPack/tervana-game.json

"$program" --game tervana >"$E2E_WORK/pack.log" 2>&1 &
pack=$!
E2E_PIDS+=("$pack")
"$ATSPI_PYTHON" "$here/board_resume_e2e.py" play "$E2E_WORK" "$pack" "$save" 2>"$E2E_WORK/driver.log" \
    || fail "playing through accessibility failed"
kill -9 "$pack"
wait "$pack" 2>/dev/null

"$program" --game tervana >"$E2E_WORK/pack2.log" 2>&1 &
pack=$!
E2E_PIDS+=("$pack")
"$ATSPI_PYTHON" "$here/board_resume_e2e.py" continue "$E2E_WORK" "$pack" "$save" 2>"$E2E_WORK/driver2.log" \
    || fail "continuing through accessibility failed"
[ -n "${E2E_KEEP:-}" ] && cp "$E2E_WORK"/*.png "$E2E_KEEP"/
wait_for_exit "$pack" 20 || fail "the close button did not end the program"
echo "board game resumed after kill -9: passed"
