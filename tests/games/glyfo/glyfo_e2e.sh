#!/usr/bin/env bash
# Glyfo as a player meets it: pick it from the launcher, start, watch letters,
# digits and food fall, step the figure right with L, pause with Esc, resume,
# then close the window: the program ends with status 0. Full screen (the
# default option) scales the 640 x 480 stage by 1.6 on the 1024 x 768 screen.
# Food needs over four seconds of play to reach the figure, so the game is
# still on when it is paused.
program=$1
. "$(dirname "$0")/../../e2e/xsession.sh"

start_and_pick "$program" 1                                # Glyfo
pack=$PACK
window=$(wait_for_window "Glyfo") || fail "choosing Glyfo opened no Glyfo window"
sleep 0.5

# Stage point (x, y) on the screen.
at() { echo "$(( $1 * 16 / 10 )) $(( $2 * 16 / 10 ))"; }

# crop SHOT X Y W H: the stage rectangle of a screenshot as raw RGB bytes.
crop() {
    local shot=$1; shift
    convert "$shot" -crop "$(( $3 * 16 / 10 ))x$(( $4 * 16 / 10 ))+$(( $1 * 16 / 10 ))+$(( $2 * 16 / 10 ))" \
        +repage -depth 8 rgb:-
}

# Counts pixels of the stage rectangle X Y W H whose colour passes a python test on r, g, b.
count_pixels() {
    local shot=$1 test=$2; shift 2
    crop "$shot" "$@" | python3 -c "
import sys
d = sys.stdin.buffer.read()
print(sum(1 for i in range(0, len(d), 3) if (lambda r, g, b: $test)(d[i], d[i + 1], d[i + 2])))"
}

# Pixels that differ between two screenshots in the stage rectangle X Y W H.
changed_pixels() {
    local a=$1 b=$2; shift 2
    local geometry="$(( $3 * 16 / 10 ))x$(( $4 * 16 / 10 ))+$(( $1 * 16 / 10 ))+$(( $2 * 16 / 10 ))"
    convert "$a" -crop "$geometry" +repage "$E2E_WORK/crop-a.png"
    convert "$b" -crop "$geometry" +repage "$E2E_WORK/crop-b.png"
    compare -metric AE "$E2E_WORK/crop-a.png" "$E2E_WORK/crop-b.png" null: 2>&1 | cut -d' ' -f1
}

# The figure's red cap: strong red, little green and blue (the sky has none; the
# ground, from y 464 on, is left out).
red='r > 180 and g < 80 and b < 80'
figure_red() { count_pixels "$1" "$red" "$2" 456 16 8; }
# "Paused" in red.
paused_red() { count_pixels "$1" "$red" 488 424 137 17; }

screenshot "$E2E_WORK/ready.png"
[ "$(figure_red "$E2E_WORK/ready.png" 240)" -gt 8 ] || fail "no figure at its start on the idle playfield"

xdotool mousemove $(at 556 116) click 1                    # "Start the Game"
sleep 1
screenshot "$E2E_WORK/falling.png"
xdotool key --delay 50 l l l l l                             # five columns right
sleep 0.2
screenshot "$E2E_WORK/moved.png"
xdotool key Escape
sleep 0.2
screenshot "$E2E_WORK/paused1.png"
sleep 0.3
screenshot "$E2E_WORK/paused2.png"

# Looked at during the pause, so the game's time does not run meanwhile.
entered=$(changed_pixels "$E2E_WORK/ready.png" "$E2E_WORK/falling.png" 0 0 480 440)
moved=$(changed_pixels "$E2E_WORK/falling.png" "$E2E_WORK/moved.png" 0 0 480 440)
echo "playfield pixels changed: $entered after the start, $moved by the next screenshot"
[ "${entered%.*}" -gt 1000 ] || fail "no objects came into the playfield"
[ "${moved%.*}" -gt 1000 ] || fail "the objects do not fall"
echo "figure's cap: $(figure_red "$E2E_WORK/moved.png" 320) red pixels at column 320, $(figure_red "$E2E_WORK/moved.png" 240) at the start"
[ "$(figure_red "$E2E_WORK/moved.png" 320)" -gt 8 ] || fail "L did not bring the figure five columns right"
[ "$(figure_red "$E2E_WORK/moved.png" 240)" -lt 3 ] || fail "the figure is still at its start"
[ "$(paused_red "$E2E_WORK/ready.png")" -lt 3 ] || fail "\"Paused\" showed before the pause"
[ "$(paused_red "$E2E_WORK/paused1.png")" -gt 15 ] || fail "Esc did not show \"Paused\""
still=$(changed_pixels "$E2E_WORK/paused1.png" "$E2E_WORK/paused2.png" 0 0 480 480)
[ "${still%.*}" -eq 0 ] || fail "the objects went on falling during the pause ($still pixels changed)"

xdotool key Escape
sleep 0.3
screenshot "$E2E_WORK/resumed.png"
[ "$(paused_red "$E2E_WORK/resumed.png")" -lt 3 ] || fail "\"Paused\" stayed after Esc resumed"
resumed=$(changed_pixels "$E2E_WORK/paused2.png" "$E2E_WORK/resumed.png" 0 0 480 440)
[ "${resumed%.*}" -gt 500 ] || fail "the objects did not fall again after resuming"

close_request "$window"
wait_for_exit "$pack" 20 || fail "closing the Glyfo window did not end the program"
[ "$EXIT_STATUS" -eq 0 ] || { cat "$E2E_WORK/pack.log"; fail "the program ended with status $EXIT_STATUS"; }
echo "glyfo end-to-end: passed"
