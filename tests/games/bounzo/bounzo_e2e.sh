#!/usr/bin/env bash
# Bounzo as a player meets it: pick it from the launcher, press "Continue",
# pause with Esc ("Paused" shows), see the served ball fly between pauses,
# move the paddle with L, K, W and S, resume, then close the window: the
# program ends with status 0. Full screen (the default option) scales the 640 x 480 stage by 1.6
# on the 1024 x 768 test screen.
program=$1
. "$(dirname "$0")/../../e2e/xsession.sh"

start_and_pick "$program" 3                                # Bounzo
pack=$PACK
window=$(wait_for_window "Bounzo") || fail "choosing Bounzo opened no Bounzo window"
sleep 0.5

# Stage point (x, y) on the screen.
at() { echo "$(( $1 * 16 / 10 )) $(( $2 * 16 / 10 ))"; }

# measure SHOT KIND: "count x y" of the pixels of one kind inside the court's
# sky (stage 74..408 x 74..392, clear of its border), x and y their mean place
# in stage pixels.
#   grey:   the grey ball's darker half (dark grey with a hint of blue)
#   paddle: the player's light blue paddle (greener than the sky and the blue ball)
measure() {
    convert "$1" -crop 534x509+118+118 +repage -depth 8 rgb:- | python3 -c '
import sys
kind = sys.argv[1]
data = sys.stdin.buffer.read()
width = 534
n = sx = sy = 0
for i in range(0, len(data), 3):
    r, g, b = data[i], data[i + 1], data[i + 2]
    if kind == "grey":
        hit = 15 < r < 140 and abs(r - g) < 6 and 3 <= b - r <= 16
    else:
        hit = g > 170 and b >= 240 and g - r >= 65
    if hit:
        p = i // 3
        n += 1; sx += p % width; sy += p // width
print(n, (sx // n + 118) * 10 // 16 if n else -1, (sy // n + 118) * 10 // 16 if n else -1)' "$2"
}

# Red pixels of "Paused" in its place (stage 488, 416, 137 x 17).
paused_pixels() {
    convert "$1" -crop "$(( 137 * 16 / 10 ))x$(( 17 * 16 / 10 ))+$(( 488 * 16 / 10 ))+$(( 416 * 16 / 10 ))" +repage \
        -depth 8 rgb:- | python3 -c '
import sys
d = sys.stdin.buffer.read()
print(sum(1 for i in range(0, len(d), 3) if d[i] > 200 and d[i + 1] < 80 and d[i + 2] < 80))'
}

# "Continue" shows at its place as it did when the game was ready.
continue_area() { convert "$1" -crop "$(( 97 * 16 / 10 ))x$(( 24 * 16 / 10 ))+$(( 192 * 16 / 10 ))+$(( 224 * 16 / 10 ))" +repage "$2"; }
continue_shown() {
    continue_area "$1" "$E2E_WORK/continue-now.png"
    [ "$(compare -metric AE -fuzz 10% "$E2E_WORK/continue-ready.png" "$E2E_WORK/continue-now.png" null: 2>&1 | cut -d' ' -f1)" -lt 300 ]
}
# The game runs for a moment between two presses of Esc, and is paused again.
run_for() { xdotool key Escape; sleep "$1"; xdotool key Escape; sleep 0.2; }

screenshot "$E2E_WORK/ready.png"
continue_area "$E2E_WORK/ready.png" "$E2E_WORK/continue-ready.png"
read -r n px0 py0 < <(measure "$E2E_WORK/ready.png" paddle)
echo "ready: paddle at ($px0, $py0)"
[ "$n" -gt 100 ] && [ $(( px0 - 240 )) -lt 6 ] && [ $(( 240 - px0 )) -lt 6 ] || fail "the player's paddle is not served in the middle ($n pixels at $px0)"
[ "$(paused_pixels "$E2E_WORK/ready.png")" -eq 0 ] || fail "\"Paused\" shows before the game runs"
xdotool key Escape                                           # ignored while Continue shows
sleep 0.2
screenshot "$E2E_WORK/ready-esc.png"
[ "$(paused_pixels "$E2E_WORK/ready-esc.png")" -eq 0 ] || fail "Esc paused a game that was not running"

# Serve, and pause at once: the paused screen shows the ball near its start.
xdotool mousemove $(at 240 236) click 1 key Escape           # "Continue", then Esc
sleep 0.3
screenshot "$E2E_WORK/flying1.png"
[ "$(paused_pixels "$E2E_WORK/flying1.png")" -gt 20 ] || fail "Esc did not show \"Paused\""
run_for 0.3
screenshot "$E2E_WORK/flying2.png"
[ "$(compare -metric AE "$E2E_WORK/flying2.png" "$E2E_WORK/flying1.png" null: 2>&1 | cut -d' ' -f1)" -gt 0 ] \
    || fail "nothing moved while the game ran"
sleep 0.3
screenshot "$E2E_WORK/flying3.png"
[ "$(compare -metric AE "$E2E_WORK/flying2.png" "$E2E_WORK/flying3.png" null: 2>&1 | cut -d' ' -f1)" -eq 0 ] \
    || fail "the court moved during the pause"
read -r n1 bx1 by1 < <(measure "$E2E_WORK/flying1.png" grey)
read -r n2 bx2 by2 < <(measure "$E2E_WORK/flying2.png" grey)
echo "the served ball: ($bx1, $by1), then ($bx2, $by2)"
[ "$n1" -gt 15 ] && [ "$n2" -gt 15 ] || fail "no grey ball in flight ($n1, $n2 pixels)"
[ "$by2" -lt $(( by1 - 10 )) ] || fail "the served ball did not rise"
[ "$bx2" -ne "$bx1" ] || fail "the served ball did not fly sideways"

# Holding a key while the game runs for a moment moves the paddle its way.
# Should the ball drop meanwhile, Continue serves again and the move is retried.
move() {
    local key=$1 attempt before after
    for attempt in 1 2 3; do
        screenshot "$E2E_WORK/before-$key.png"
        if continue_shown "$E2E_WORK/before-$key.png"; then
            xdotool mousemove $(at 240 236) click 1 key Escape
            sleep 0.3
            screenshot "$E2E_WORK/before-$key.png"
        fi
        before=$(measure "$E2E_WORK/before-$key.png" paddle)
        xdotool keydown "$key"
        run_for 0.3
        xdotool keyup "$key"
        screenshot "$E2E_WORK/after-$key.png"
        continue_shown "$E2E_WORK/after-$key.png" && continue
        after=$(measure "$E2E_WORK/after-$key.png" paddle)
        set -- $before $after
        echo "$key: paddle from ($2, $3) to ($5, $6)" >&2
        echo "$(( $5 - $2 )) $(( $6 - $3 ))"
        return
    done
    fail "the ball kept dropping while the paddle moved"
}
read -r ldx ldy < <(move l)
read -r kdx kdy < <(move k)
read -r wdx wdy < <(move w)
read -r sdx sdy < <(move s)
# Straight moves: the other coordinate stays within a few pixels (the ball may pass over the paddle).
small() { [ "$1" -ge -8 ] && [ "$1" -le 8 ]; }
[ "$ldx" -gt 20 ] && small "$ldy" || fail "L did not move the paddle right ($ldx, $ldy)"
[ "$kdx" -lt -20 ] && small "$kdy" || fail "K did not move the paddle left ($kdx, $kdy)"
[ "$wdy" -lt -20 ] && small "$wdx" || fail "W did not move the paddle up ($wdx, $wdy)"
[ "$sdy" -gt 20 ] && small "$sdx" || fail "S did not move the paddle down ($sdx, $sdy)"

xdotool key Escape                                           # resume
sleep 0.3
screenshot "$E2E_WORK/resumed.png"
[ "$(paused_pixels "$E2E_WORK/resumed.png")" -eq 0 ] || fail "the second Esc did not resume"

# Closing the window, as a window manager asks it to, ends the program.
close_request "$window"
wait_for_exit "$pack" 20 || fail "closing the window did not end the program"
[ "$EXIT_STATUS" -eq 0 ] || { cat "$E2E_WORK/pack.log"; fail "the program ended with status $EXIT_STATUS"; }
echo "bounzo end-to-end: passed"
