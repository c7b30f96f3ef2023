#!/usr/bin/env bash
# The board game as players meet it: pick it from the launcher, choose three
# players, type a name, press OK and see three player panels (cyan, yellow,
# green) and no fourth; roll once; then close with the title bar's close
# button and see the program end with status 0.
program=$1
. "$(dirname "$0")/../e2e/xsession.sh"

start_and_pick "$program" 5                                # the board game
pack=$PACK
board=$(wait_for_window "Tervana INT") || fail "choosing the board game opened no board window"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$board")"
# Board window point (x, y) on the screen; the centre panel starts at (68, 67).
at() { echo "$((X + $1)) $((Y + $2))"; }

xdotool mousemove $(at $((68 + 47 + 19)) $((67 + 46 + 40))) click 1         # "3 players"
sleep 0.3
xdotool mousemove $(at $((68 + 47 + 141 + 40)) $((67 + 46 + 12))) click 1   # first name box
xdotool key ctrl+a
xdotool type --delay 30 "Ana"
xdotool mousemove $(at $((68 + 47 + 174 + 28)) $((67 + 46 + 112 + 12))) click 1  # "OK"
sleep 0.8
screenshot "$E2E_WORK/started.png"

# Counts pixels of one colour inside a rectangle of the board window.
colour_pixels() {
    local x=$(( X + $2 )) y=$(( Y + $3 ))
    convert "$E2E_WORK/started.png" -crop "$4x$5+$x+$y" +repage -depth 8 rgb:- | python3 -c "
import sys
data = sys.stdin.buffer.read(); r, g, b = $1
print(sum(1 for i in range(0, len(data), 3) if (data[i], data[i+1], data[i+2]) == (r, g, b)))"
}
# Panels (twips / 15): 1 at (297, 113), 2 at (428, 113), 3 at (297, 188), 4 at (428, 188); 112 x 67.
cyan=$(colour_pixels "(192, 255, 255)" 297 113 112 67)
yellow=$(colour_pixels "(255, 255, 192)" 428 113 112 67)
green=$(colour_pixels "(192, 255, 192)" 297 188 112 67)
grey=$(colour_pixels "(224, 224, 224)" 428 188 112 67)
echo "panel colours: cyan $cyan, yellow $yellow, green $green, fourth panel grey $grey"
[ "$cyan" -gt 3000 ] && [ "$yellow" -gt 3000 ] && [ "$green" -gt 3000 ] || fail "three player panels are not shown"
[ "$grey" -lt 500 ] || fail "a fourth panel is shown for three players"

xdotool mousemove $(at $((68 + 24 + 60)) $((67 + 153 + 12))) click 1        # "Roll the dices"
sleep 2.5
screenshot "$E2E_WORK/rolled.png"
changed=$(compare -metric AE "$E2E_WORK/started.png" "$E2E_WORK/rolled.png" null: 2>&1 | cut -d' ' -f1)
[ "${changed%.*}" -gt 500 ] || fail "rolling changed nothing on the board ($changed pixels)"

# The close button sits at the right end of the title bar (547 wide, at the centre panel's top).
xdotool mousemove $(at $((68 + 547 - 12 - 19 + 9)) $((67 + 2 + 9))) click 1
wait_for_exit "$pack" 20 || fail "the title bar's close button did not end the program"
[ "$EXIT_STATUS" -eq 0 ] || fail "the program ended with status $EXIT_STATUS"
echo "board game end-to-end: passed"
