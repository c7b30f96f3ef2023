#!/usr/bin/env bash
# Driving as a player meets it: pick it from the launcher, press "Start the
# Game", press W and see the road scroll, press Esc and see the menu with the
# road standing still, Esc again and steer a lane left with K and back with L
# (in neutral, where the road stands), then close the window: the program ends
# with status 0. Full screen (the default option) scales the 800 x 600 stage
# by 1.28 on the 1024 x 768 test screen.
program=$1
. "$(dirname "$0")/../../e2e/xsession.sh"

start_and_pick "$program" 4                                # Driving
pack=$PACK
window=$(wait_for_window "Driving") || fail "choosing Driving opened no Driving window"
sleep 0.5

# Stage point (x, y) on the screen.
at() { echo "$(( $1 * 128 / 100 )) $(( $2 * 128 / 100 ))"; }

# Counts the pixels of a colour class in the stage rectangle x y w h of a
# screenshot: car (the car's red), menu (the menu panel's cyan).
count_pixels() {
    local shot=$1 kind=$2; shift 2
    local x=$(( $1 * 128 / 100 )) y=$(( $2 * 128 / 100 )) w=$(( $3 * 128 / 100 )) h=$(( $4 * 128 / 100 ))
    convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 rgb:- | python3 -c '
import sys
kind = sys.argv[1]
data = sys.stdin.buffer.read()
def car(r, g, b): return r > 190 and g < 70 and b < 70
def menu(r, g, b): return r == 128 and g == 255 and b == 255
test = car if kind == "car" else menu
print(sum(1 for i in range(0, len(data), 3) if test(data[i], data[i + 1], data[i + 2])))' "$kind"
}

# wait_for_car X FROM: waits up to 10 s for the car to be in the lane at stage
# x X and gone from the lane at x FROM.
wait_for_car() {
    local there gone
    for _ in $(seq 50); do
        screenshot "$E2E_WORK/car.png"
        there=$(count_pixels "$E2E_WORK/car.png" car "$1" 544 32 32)
        gone=$(count_pixels "$E2E_WORK/car.png" car "$2" 544 32 32)
        [ "$there" -gt 150 ] && [ "$gone" -lt 5 ] && { echo "car pixels in the lane at x $1: $there"; return 0; }
        sleep 0.2
    done
    echo "car pixels: $there in the lane at x $1, $gone in the lane at x $2"
    return 1
}

screenshot "$E2E_WORK/ready.png"
[ "$(count_pixels "$E2E_WORK/ready.png" menu 216 160 365 233)" -gt 20000 ] || fail "no menu when the game is ready"
[ "$(count_pixels "$E2E_WORK/ready.png" car 384 544 32 32)" -gt 150 ] || fail "no red car in lane 13"

xdotool mousemove $(at 496 180) click 1                    # "Start the Game"
sleep 0.3
xdotool key w                                               # gear 2 on Medium
sleep 0.8
screenshot "$E2E_WORK/driving1.png"
sleep 0.3
screenshot "$E2E_WORK/driving2.png"
[ "$(count_pixels "$E2E_WORK/driving1.png" menu 216 160 365 233)" -lt 100 ] || fail "the menu stayed after the start"
# The road (lane marks, scenery) moved down between the two shots.
road="$(( 800 * 128 / 100 ))x$(( 500 * 128 / 100 ))+0+$(( 40 * 128 / 100 ))"   # below the status line
convert "$E2E_WORK/driving1.png" -crop "$road" +repage "$E2E_WORK/road1.png"
convert "$E2E_WORK/driving2.png" -crop "$road" +repage "$E2E_WORK/road2.png"
moved=$(compare -metric AE "$E2E_WORK/road1.png" "$E2E_WORK/road2.png" null: 2>&1 | cut -d' ' -f1)
echo "road pixels changed between two shots 0.3 s apart: $moved"
[ "$moved" -gt 2000 ] || fail "the road did not scroll"

xdotool key Escape                                          # the menu, the car in neutral
sleep 0.3
screenshot "$E2E_WORK/paused.png"
[ "$(count_pixels "$E2E_WORK/paused.png" menu 216 160 365 233)" -gt 20000 ] || fail "Esc did not show the menu"
sleep 0.3
screenshot "$E2E_WORK/paused2.png"
[ "$(compare -metric AE "$E2E_WORK/paused.png" "$E2E_WORK/paused2.png" null: 2>&1 | cut -d' ' -f1)" -eq 0 ] \
    || fail "the road still moves while the menu is shown"

xdotool key Escape                                          # on again, in neutral: the road stands
sleep 0.3
screenshot "$E2E_WORK/resumed.png"
[ "$(count_pixels "$E2E_WORK/resumed.png" menu 216 160 365 233)" -lt 100 ] || fail "Esc did not hide the menu again"
xdotool key k                                               # one lane to the left
wait_for_car 352 384 || fail "K did not steer the car into the lane on the left"
xdotool key l                                               # and back
wait_for_car 384 352 || fail "L did not steer the car back"

close_request "$window"
wait_for_exit "$pack" 20 || fail "closing the window did not end the program"
[ "$EXIT_STATUS" -eq 0 ] || { cat "$E2E_WORK/pack.log"; fail "the program ended with status $EXIT_STATUS"; }
echo "driving end-to-end: passed"
