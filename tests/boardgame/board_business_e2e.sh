#!/usr/bin/env bash
# The business menu driven through accessibility (AT-SPI), as an assistive tool
# would: see board_business_e2e.py. Starts its own session bus and accessibility
# bus beside the private X server.
program=$1
here=$(dirname "$0")
. "$here/../e2e/xsession.sh"

python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher
if ! "$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null || [ ! -x "$launcher" ] \
    || ! command -v dbus-daemon >/dev/null; then
    echo "skipped: AT-SPI is not installed (tools/setup-machine.sh installs it)"; exit 77
fi

bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || fail "no session bus"
export DBUS_SESSION_BUS_ADDRESS=$(echo "$bus" | sed -n 1p)
E2E_PIDS+=("$(echo "$bus" | sed -n 2p)")
"$launcher" --launch-immediately >"$E2E_WORK/atspi.log" 2>&1 &
bus_launcher=$!
# The accessibility bus runs as the launcher's children; end them with it.
atspi_cleanup() {
    for child in $(pgrep -P "$bus_launcher" 2>/dev/null); do kill "$child" 2>/dev/null; done
    kill "$bus_launcher" 2>/dev/null
    e2e_cleanup
}
trap atspi_cleanup EXIT

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$program" >"$E2E_WORK/pack.log" 2>&1 &
pack=$!
E2E_PIDS+=("$pack")
"$python" "$here/board_business_e2e.py" "$E2E_WORK" "$pack" 2>"$E2E_WORK/driver.log" || fail "the accessibility driver failed"
# E2E_KEEP=<folder> keeps the screenshots for a look.
[ -n "${E2E_KEEP:-}" ] && cp "$E2E_WORK"/*.png "$E2E_KEEP"/
wait_for_exit "$pack" 20 || fail "the close button did not end the program"
[ "$EXIT_STATUS" -eq 0 ] || fail "the program ended with status $EXIT_STATUS"
echo "board game business end-to-end: passed"
