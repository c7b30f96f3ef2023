#!/usr/bin/env bash
# Plays every arcade game's window at Hard on private Xvfb screens: in a
# window on 1920 x 1080, full screen on 1920 x 1080 and on 3840 x 2160; and
# the board game, four computer seats playing, in its window (it has no full
# screen) on 1920 x 1080 and on 3840 x 2160 at scale 2, as a 4K desktop shows
# it. Each case runs several times, the games taking turns, and one table of
# the medians is printed (see bench/ScreenFigures.h for what each column is),
# with the machine's speed before and after (bench/MachineSpeedBench.cpp).
#   bench/games_bench.sh <build dir> [seconds per run, default 10] [runs per case, default 3] [games...]
set -euo pipefail
build=${1:?build directory}
seconds=${2:-10}
runs=${3:-3}
shift $(( $# < 3 ? $# : 3 ))
games=("$@")
[ ${#games[@]} -gt 0 ] || games=(zumpel glyfo tumbla bounzo driving board)
for game in "${games[@]}" machine_speed; do
    [ -x "$build/bench/${game}_bench" ] || { echo "build with -DVANDREL_BENCH=ON first: $build/bench/${game}_bench is missing" >&2; exit 1; }
done
# The machine's speed as the runs begin and end: its drift moves every CPU figure.
speed_before=$("$build/bench/machine_speed_bench")

. "$(dirname "$0")/bench_screens.sh"

every_game() {
    local game game_mode scale
    for game in "${games[@]}"; do
        game_mode=$mode scale=1
        if [ "$game" = board ]; then
            [ "$mode" = fullscreen ] && [ "$size" = 1920x1080 ] && continue
            game_mode=windowed
            [ "$size" = 3840x2160 ] && scale=2
        fi
        HOME="$home" DISPLAY="$display" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale \
            "$build/bench/${game}_bench" "$seconds" "$game_mode" "$server" \
            2>/dev/null | grep '^ROW ' >>"$rows" || echo "$game $game_mode $size failed" >&2
    done
}
on_every_screen every_game
speed_after=$("$build/bench/machine_speed_bench")

printf '%-8s %-6s %-9s %6s %7s %7s %7s %7s %7s %7s %5s %5s %7s %7s %7s %7s %5s %4s\n' game mode screen \
    'CPU%' 'srvCPU%' 'steps/s' nominal 'paint/s' 'pnt p50' 'pnt p99' 'rq50' 'rq99' 'late50' 'late99' \
    'floor50' 'floor99' 'MB' runs
# Cases in the order they ran; each column the median over the case's runs.
awk "$median_awk"'
    { key = $2 " " $3 " " $4; if (!(key in count)) order[++cases] = key
      n = ++count[key]; for (c = 5; c <= 19; ++c) value[key, c, n] = $c }
    END { for (k = 1; k <= cases; ++k) { key = order[k]; split(key, f, " ")
          printf "%-8s %-6s %-9s %6.1f %7.1f %7.1f %7.1f %7.1f %7.3f %7.3f %5d %5d %7.3f %7.3f %7.3f %7.3f %5d %4d\n",
              f[1], f[2], f[3], median(key, 5), median(key, 6), median(key, 7), median(key, 8), median(key, 9),
              median(key, 10), median(key, 11), median(key, 12), median(key, 13), median(key, 14), median(key, 15),
              median(key, 16), median(key, 17), median(key, 18), count[key] } }
' "$rows"
echo "before the runs, $speed_before"
echo "after the runs,  $speed_after"
