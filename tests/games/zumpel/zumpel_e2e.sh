#!/usr/bin/env bash
# Zumpel as a player meets it: pick it from the launcher, start, hold L, see
# the figure run right leaving a trail of fire, press Exit, and the program
# ends with status 0. Full screen (the default option) scales the 640 x 480
# stage by 1.6 on the 1024 x 768 test screen.
program=$1
. "$(dirname "$0")/../../e2e/xsession.sh"

start_and_pick "$program" 0                                # Zumpel
pack=$PACK
wait_for_window "Zumpel" >/dev/null || fail "choosing Zumpel opened no Zumpel window"
sleep 0.5

# Stage point (x, y) on the screen.
at() { echo "$(( $1 * 16 / 10 )) $(( $2 * 16 / 10 ))"; }

# Counts fire-coloured pixels (strong red, some green, little blue) in the
# stage rectangle x y w h of a screenshot.
fire_pixels() {
    local shot=$1; shift
    local x=$(( $1 * 16 / 10 )) y=$(( $2 * 16 / 10 )) w=$(( $3 * 16 / 10 )) h=$(( $4 * 16 / 10 ))
    convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 rgb:- | python3 -c '
import sys
data = sys.stdin.buffer.read()
print(sum(1 for i in range(0, len(data), 3) if data[i] > 200 and 40 < data[i + 1] < 215 and data[i + 2] < 90))'
}

screenshot "$E2E_WORK/ready.png"
xdotool mousemove $(at 560 100) click 1                      # "Start the Game"
sleep 0.3
xdotool keydown l
# A loaded machine runs fewer frames a second: look until the trail is long enough.
for _ in $(seq 20); do
    sleep 0.5
    screenshot "$E2E_WORK/played.png"
    after=$(fire_pixels "$E2E_WORK/played.png" 240 256 240 16)
    [ "$after" -gt 800 ] && break
done
xdotool keyup l

before=$(fire_pixels "$E2E_WORK/ready.png" 240 256 240 16)
echo "fire-coloured pixels right of the start: $before before, $after after holding L"
[ "$before" -lt 50 ] || fail "fire on the row before the game started"
[ "$after" -gt 800 ] || fail "holding L left no trail of fire to the right"
# The figure is no longer on its start cell.
convert "$E2E_WORK/ready.png" -crop 26x26+$(( 224 * 16 / 10 ))+$(( 256 * 16 / 10 )) +repage "$E2E_WORK/start-ready.png"
convert "$E2E_WORK/played.png" -crop 26x26+$(( 224 * 16 / 10 ))+$(( 256 * 16 / 10 )) +repage "$E2E_WORK/start-played.png"
[ "$(compare -metric AE "$E2E_WORK/start-ready.png" "$E2E_WORK/start-played.png" null: 2>&1 | cut -d' ' -f1)" -gt 50 ] \
    || fail "the figure did not leave its start cell"

xdotool mousemove $(at 560 124) click 1                      # "Exit"
wait_for_exit "$pack" 20 || fail "Exit did not end the program"
[ "$EXIT_STATUS" -eq 0 ] || { cat "$E2E_WORK/pack.log"; fail "the program ended with status $EXIT_STATUS"; }
echo "zumpel end-to-end: passed"
