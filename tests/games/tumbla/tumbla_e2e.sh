#!/usr/bin/env bash
# Tumbla as a player meets it: pick it from the launcher, open and close Help,
# start, walk the figure with K, S, L and W and see it move in screenshots
# (taken while Esc pauses the game and shows "Paused"), resume, press Exit,
# and the program ends with status 0. Full screen (the default option) scales the 640 x 480 stage
# by 1.6 on the 1024 x 768 test screen. Easy gives the walk time to finish
# before the first square reaches the ground.
program=$1
. "$(dirname "$0")/../../e2e/xsession.sh"

mkdir -p "$XDG_CONFIG_HOME/VandrelPack"
printf '[Settings]\nSkill=0\n' >"$XDG_CONFIG_HOME/VandrelPack/VandrelPack.conf"

start_and_pick "$program" 2                                # Tumbla
pack=$PACK
wait_for_window "Tumbla" >/dev/null || fail "choosing Tumbla opened no Tumbla window"
sleep 0.5

# Stage point (x, y) on the screen.
at() { echo "$(( $1 * 16 / 10 )) $(( $2 * 16 / 10 ))"; }

# count_pixels SHOT X Y W H R G B: pixels within 24 of colour (R, G, B) in the
# stage rectangle x y w h of a screenshot.
count_pixels() {
    local shot=$1
    local x=$(( $2 * 16 / 10 )) y=$(( $3 * 16 / 10 )) w=$(( $4 * 16 / 10 )) h=$(( $5 * 16 / 10 ))
    convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 rgb:- | python3 -c '
import sys
r, g, b = (int(v) for v in sys.argv[1:4])
data = sys.stdin.buffer.read()
print(sum(1 for i in range(0, len(data), 3)
          if abs(data[i] - r) <= 24 and abs(data[i + 1] - g) <= 24 and abs(data[i + 2] - b) <= 24))' "$6" "$7" "$8"
}

# The figure's face in the cells of court columns c0..c1, rows r0..r1 (the
# court's cells start at stage (66, 66)).
figure_in() {
    local shot=$1 c0=$2 c1=$3 r0=$4 r1=$5
    count_pixels "$shot" $(( 66 + 16 * c0 )) $(( 66 + 16 * r0 )) $(( 16 * (c1 - c0 + 1) )) $(( 16 * (r1 - r0 + 1) )) 255 206 160
}

expect_figure() {  # SHOT WHAT C0 C1 R0 R1: the figure is there
    local n; n=$(figure_in "$1" "$3" "$4" "$5" "$6")
    echo "figure pixels $2: $n"
    [ "$n" -ge 15 ] || fail "the figure is not $2"
}
expect_no_figure() {
    local n; n=$(figure_in "$1" "$3" "$4" "$5" "$6")
    echo "figure pixels $2: $n"
    [ "$n" -lt 5 ] || fail "the figure is still $2"
}

hold() { xdotool keydown "$1"; sleep "$2"; xdotool keyup "$1"; sleep 0.15; }

screenshot "$E2E_WORK/ready.png"
expect_figure "$E2E_WORK/ready.png" "at its start" 10 10 16 16

xdotool mousemove $(at 552 180) click 1                      # "Help"
sleep 0.5
screenshot "$E2E_WORK/help.png"
panel=$(count_pixels "$E2E_WORK/help.png" 100 123 269 227 255 224 192)
echo "help panel pixels: $panel"
[ "$panel" -gt 50000 ] || fail "Help showed no help panel"
xdotool mousemove $(at 345 338) click 1                      # "OK"
sleep 0.5
screenshot "$E2E_WORK/help-closed.png"
[ "$(count_pixels "$E2E_WORK/help-closed.png" 100 123 269 227 255 224 192)" -lt 100 ] || fail "OK left the help panel"

# The game is paused for every screenshot, so that a slow machine cannot
# use up the first square's fall (10 s at Easy) before the walk is done.
pause_and_shoot() {
    xdotool key Escape
    sleep 0.3
    screenshot "$E2E_WORK/$1"
    xdotool key Escape
    sleep 0.2
}
xdotool mousemove $(at 552 132) click 1                      # "Start the Game"
sleep 0.3
screenshot "$E2E_WORK/running.png"
hold k 1.8                                                   # ten cells left, to the edge
pause_and_shoot left.png
hold s 0.9                                                   # four rows down, to the ground
pause_and_shoot down.png
hold l 0.4                                                   # a few cells right
pause_and_shoot right.png
hold w 0.4                                                   # a few rows up
pause_and_shoot up.png
sleep 0.3
screenshot "$E2E_WORK/resumed.png"

expect_no_figure "$E2E_WORK/left.png" "at its start" 10 10 16 16
expect_figure "$E2E_WORK/left.png" "at the left edge" 0 0 16 16
expect_no_figure "$E2E_WORK/down.png" "on row 16" 0 0 16 16
expect_figure "$E2E_WORK/down.png" "on the ground" 0 0 20 20
expect_no_figure "$E2E_WORK/right.png" "in the corner" 0 0 20 20
expect_figure "$E2E_WORK/right.png" "along the ground" 1 8 20 20
expect_no_figure "$E2E_WORK/up.png" "on the ground" 0 20 20 20
expect_figure "$E2E_WORK/up.png" "above the ground" 1 8 15 19

paused_pixels() { count_pixels "$E2E_WORK/$1" 488 248 137 17 255 0 0; }
[ "$(paused_pixels running.png)" -lt 5 ] || fail "\"Paused\" shows while the game runs"
for shot in left.png down.png right.png up.png; do
    n=$(paused_pixels $shot)
    echo "red \"Paused\" pixels in $shot: $n"
    [ "$n" -gt 40 ] || fail "Esc did not show \"Paused\" for $shot"
done
[ "$(paused_pixels resumed.png)" -lt 5 ] || fail "the last Esc did not resume"

xdotool mousemove $(at 552 156) click 1                      # "Exit"
wait_for_exit "$pack" 20 || fail "Exit did not end the program"
[ "$EXIT_STATUS" -eq 0 ] || { cat "$E2E_WORK/pack.log"; fail "the program ended with status $EXIT_STATUS"; }
echo "tumbla end-to-end: passed"
