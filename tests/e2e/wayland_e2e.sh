#!/usr/bin/env bash
# The pack on Wayland, under a headless Weston that this test starts: the
# launcher opens, its Play item opens Zumpel full screen, Exit ends the
# program; the board game opens at its own size. Driven through the
# accessibility bus (wayland_driver.py), on a private session bus.
program=$(realpath "$1")
set -u
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3  # the system's, which has the accessibility bindings
if ! command -v weston >/dev/null || ! command -v dbus-run-session >/dev/null; then
    echo "skipped: weston or dbus-run-session is not installed"; exit 77
fi
if ! ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1; then
    echo "skipped: Qt's Wayland plug-in (qt6-wayland) is not installed"; exit 77
fi
if ! "$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
    echo "skipped: the accessibility bindings (gir1.2-atspi-2.0, python3-gi) are not installed"; exit 77
fi

work=$(mktemp -d)
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
weston=
cleanup() {
    [ -n "$weston" ] && kill "$weston" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

weston --backend=headless-backend.so --no-config --socket=vandrel-e2e --idle-time=0 \
    --width=1024 --height=768 >"$work/weston.log" 2>&1 &
weston=$!
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/vandrel-e2e" ] && break; sleep 0.05; done
[ -S "$XDG_RUNTIME_DIR/vandrel-e2e" ] || { echo "FAILED: weston did not start"; cat "$work/weston.log"; exit 1; }

unset DISPLAY
export WAYLAND_DISPLAY=vandrel-e2e QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
cd "$work"
dbus-run-session -- "$python" "$here/wayland_driver.py" "$program" 2> >(grep -v "^dbus-daemon" >&2)
status=$?
if [ "$status" -ne 0 ]; then
    for log in pack.log weston.log; do echo "--- $log"; tail -n 80 "$work/$log"; done
fi
exit "$status"
