# Shared by the end-to-end tests that drive the pack as an assistive tool
# does: a private session bus and accessibility (AT-SPI) bus beside the
# private X server. Source it after xsession.sh; it skips the test (77) when
# AT-SPI is not installed, and sets ATSPI_PYTHON to the interpreter whose
# bindings reach the bus.
ATSPI_PYTHON=/usr/bin/python3
atspi_bus_launcher=/usr/libexec/at-spi-bus-launcher
if ! "$ATSPI_PYTHON" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null \
    || [ ! -x "$atspi_bus_launcher" ] || ! command -v dbus-daemon >/dev/null; then
    echo "skipped: AT-SPI is not installed (tools/setup-machine.sh --test installs it)"; exit 77
fi

atspi_session=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || fail "no session bus"
export DBUS_SESSION_BUS_ADDRESS=$(echo "$atspi_session" | sed -n 1p)
E2E_PIDS+=("$(echo "$atspi_session" | sed -n 2p)")
"$atspi_bus_launcher" --launch-immediately >"$E2E_WORK/atspi.log" 2>&1 &
atspi_launcher_pid=$!
# The accessibility bus runs as the launcher's children; end them with it.
atspi_cleanup() {
    for child in $(pgrep -P "$atspi_launcher_pid" 2>/dev/null); do kill "$child" 2>/dev/null; done
    kill "$atspi_launcher_pid" 2>/dev/null
    e2e_cleanup
}
trap atspi_cleanup EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
