# Shared by the end-to-end tests: a private X server, settings and runtime
# directories, and small helpers to wait for windows. Source it; set
# E2E_SCREEN (WxHxD) first for another screen than 1024 x 768.
set -u
E2E_WORK=$(mktemp -d)
export HOME=$E2E_WORK/home XDG_CONFIG_HOME=$E2E_WORK/config XDG_RUNTIME_DIR=$E2E_WORK/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
E2E_PIDS=()

e2e_cleanup() {
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null; done
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
    rm -rf "$E2E_WORK"
}
trap e2e_cleanup EXIT

if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "skipped: Xvfb or xdotool is not installed"; exit 77
fi
exec 5>"$E2E_WORK/display"
# -noreset: by default the server resets when its last client leaves, and a
# program connecting during that reset is refused ("could not connect").
Xvfb -displayfd 5 -screen 0 "${E2E_SCREEN:-1024x768x24}" -nolisten tcp -noreset >"$E2E_WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do [ -s "$E2E_WORK/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$E2E_WORK/display")"

fail() {
    echo "FAILED: $*"
    for log in "$E2E_WORK"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log")"; tail -n 40 "$log"; }
    done
    exit 1
}

# close_request WINDOW: asks the window to close, as a window manager's close
# button does (there is no window manager here).
close_request() {
    "$(dirname "${BASH_SOURCE[0]}")/close_window.py" "$1"
}

# wait_for_window NAME [SECONDS]: prints the id of a visible window with exactly that title.
wait_for_window() {
    local name=$1 seconds=${2:-60} id
    for _ in $(seq $((seconds * 10))); do
        id=$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -n1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# wait_for_exit PID [SECONDS]: waits for a child to end; its status is left in EXIT_STATUS.
wait_for_exit() {
    local pid=$1 seconds=${2:-20}
    for _ in $(seq $((seconds * 10))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"; EXIT_STATUS=$?
            return 0
        fi
        sleep 0.1
    done
    return 1
}

screenshot() { import -window root "$1"; }

# start_and_pick PROGRAM INDEX: starts the pack (its pid in PACK) and picks
# item INDEX of the launcher's "Play" menu, as a player would with the mouse.
start_and_pick() {
    "$1" >"$E2E_WORK/pack.log" 2>&1 &
    PACK=$!; E2E_PIDS+=("$PACK")
    local launcher
    launcher=$(wait_for_window "Vandrel Pack v1.93") || fail "no launcher window"
    xdotool mousemove --window "$launcher" 20 10 click 1      # "Play"
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$launcher")"
    xdotool mousemove $((X + 60)) $((Y + 30 + $2 * 22)) click 1
}
