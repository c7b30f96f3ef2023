#!/usr/bin/env bash
# The board window on a screen of the given size (WxHxD) at the scales 1, 1.5
# and 2: it lies wholly on the screen, scaled down as a whole where it would
# not fit, and never below the largest quarter step that does.
program=$1
E2E_SCREEN=$2
. "$(dirname "$0")/xsession.sh"
read -r screen_width screen_height <<<"$(sed 's/x/ /; s/x.*//' <<<"$E2E_SCREEN")"

for scale in 1 1.5 2; do
    QT_SCALE_FACTOR=$scale "$program" --game tervana-int >"$E2E_WORK/pack-$scale.log" 2>&1 &
    pack=$!; E2E_PIDS+=("$pack")
    window=$(wait_for_window "Tervana INT") || fail "no board window at scale $scale"
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "scale $scale on ${screen_width} x ${screen_height}: ${WIDTH} x ${HEIGHT} at ${X}, ${Y}"
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$screen_width" ] && [ $((Y + HEIGHT)) -le "$screen_height" ] \
        || fail "at scale $scale the board (${WIDTH} x ${HEIGHT} at ${X}, ${Y}) leaves the ${screen_width} x ${screen_height} screen"
    # 682 window pixels across, shown at the scale or, where that does not fit, at
    # the largest quarter step that does.
    expected=$(python3 -c "
import math
scale = $scale
room = min($screen_width, $screen_height) / 682
print(round(682 * (scale if scale <= room else math.floor(room * 4) / 4)))")
    [ "$WIDTH" -eq "$expected" ] && [ "$HEIGHT" -eq "$expected" ] \
        || fail "at scale $scale the board is ${WIDTH} x ${HEIGHT}, not $expected x $expected"
    kill "$pack"; wait "$pack" 2>/dev/null
done
echo "board fit end-to-end: passed"
