#!/usr/bin/env bash
# Runs presentation_bench for every case on private Xvfb screens (a window on
# 1920 x 1080, full screen on 1920 x 1080 and 3840 x 2160), both the paced way
# and the reference (whole repaint after every step), and prints one table.
#   bench/presentation_bench.sh <build dir> [seconds per case, default 10]
set -euo pipefail
build=${1:?build directory}
seconds=${2:-10}
bench="$build/bench/presentation_bench"
[ -x "$bench" ] || { echo "build with -DVANDREL_BENCH=ON first: $bench is missing" >&2; exit 1; }

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

printf '%-7s %-6s %-10s %-9s %-9s %6s %6s %7s %7s %7s %7s %7s %5s %5s\n' scene way mode screen shown \
    'CPU%' 'srvCPU%' 'paint/s' 'pnt p50' 'pnt p99' 'err p50' 'err p99' frames Hz
run_screen() {
    local size=$1 mode=$2 display=:$((90 + RANDOM % 100))
    Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
    local server=$!
    for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
    for scene in zumpel sprites; do
        for way in every paced; do
            HOME="$home" DISPLAY="$display" QT_QPA_PLATFORM=xcb "$bench" "$scene" "$way" "$mode" "$seconds" "$server" \
                2>/dev/null || echo "$scene $way $mode failed"
        done
    done
    kill "$server"; wait "$server" 2>/dev/null || true
}
run_screen 1920x1080 windowed
run_screen 1920x1080 fullscreen
run_screen 3840x2160 fullscreen
