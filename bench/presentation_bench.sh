#!/usr/bin/env bash
# Runs presentation_bench for every case on private Xvfb screens (a window on
# 1920 x 1080, full screen on 1920 x 1080 and 3840 x 2160), both the paced way
# and the reference (whole repaint after every step), and prints one table.
#   bench/presentation_bench.sh <build dir> [seconds per run, default 20] [runs per case, default 3]
#
# A shared machine's speed drifts by a third from minute to minute, so every
# case runs several times, the ways taking turns, and each figure printed is
# the median of its runs. A frame lasts 128 ms: a 20 s run has about 150
# frames, enough for its frame-error p99 to be more than its single worst frame.
set -euo pipefail
build=${1:?build directory}
seconds=${2:-20}
runs=${3:-3}
bench="$build/bench/presentation_bench"
[ -x "$bench" ] || { echo "build with -DVANDREL_BENCH=ON first: $bench is missing" >&2; exit 1; }

. "$(dirname "$0")/bench_screens.sh"

every_case() {
    for scene in zumpel sprites; do
        for way in every paced; do
            HOME="$home" DISPLAY="$display" QT_QPA_PLATFORM=xcb "$bench" "$scene" "$way" "$mode" "$seconds" "$server" \
                2>/dev/null >>"$rows" || echo "$scene $way $mode failed" >&2
        done
    done
}
on_every_screen every_case

printf '%-7s %-6s %-6s %-9s %-9s %6s %7s %7s %7s %7s %7s %7s %6s %4s %4s\n' scene way mode screen shown \
    'CPU%' 'srvCPU%' 'paint/s' 'pnt p50' 'pnt p99' 'err p50' 'err p99' frames Hz runs
# Cases in the order they ran; each column's median over the case's runs.
awk "$median_awk"'
    { key = $1 " " $2 " " $3 " " $4; if (!(key in count)) { order[++cases] = key; shown[key] = $5 }
      n = ++count[key]; for (c = 6; c <= 14; ++c) value[key, c, n] = $c }
    END { for (k = 1; k <= cases; ++k) { key = order[k]; split(key, f, " ")
          printf "%-7s %-6s %-6s %-9s %-9s %6.1f %7.1f %7.1f %7.3f %7.3f %7.3f %7.3f %6d %4d %4d\n", f[1], f[2], f[3], f[4],
              shown[key], median(key, 6), median(key, 7), median(key, 8), median(key, 9), median(key, 10),
              median(key, 11), median(key, 12), median(key, 13), median(key, 14), count[key] } }
' "$rows"
