#!/usr/bin/env bash
# The pack at QT_SCALE_FACTOR=2 on a 1600 x 1440 screen (tall enough for the
# board at 2 x 682), from screenshots:
# Zumpel's playfield and the board's pictures show every picture pixel as
# exactly 2 x 2 device pixels (no smoothing, aligned, and not coarser), while
# the texts of the launcher, of Zumpel's help and of the board's title bar are
# drawn at the device resolution, not enlarged.
program=$1
E2E_SCREEN=1600x1440x24
. "$(dirname "$0")/xsession.sh"
blocks() { python3 "$(dirname "$0")/pixel_blocks.py" "$@"; }
mkdir -p "$XDG_CONFIG_HOME/VandrelPack"
printf '[Settings]\nFullScreen=False\n' >"$XDG_CONFIG_HOME/VandrelPack/VandrelPack.conf"
export QT_SCALE_FACTOR=2

# run NAME ARGS...: starts the pack, waits for the window titled NAME and
# leaves its id in WINDOW and its geometry in X, Y, WIDTH, HEIGHT.
run() {
    local title=$1; shift
    "$program" "$@" >"$E2E_WORK/pack.log" 2>&1 &
    PACK=$!; E2E_PIDS+=("$PACK")
    WINDOW=$(wait_for_window "$title") || fail "no $title window at scale 2"
    sleep 0.8
    eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
}
stop() { kill "$PACK"; wait "$PACK" 2>/dev/null; }

run "Vandrel Pack v1.93"
[ "$WIDTH" -eq 490 ] || fail "the launcher is $WIDTH device pixels wide, not 2 x 245"
import -window "$WINDOW" "$E2E_WORK/launcher.png"
# The welcome text, below the menu bar (whose height is even at scale 2).
read -r _ sharp _ <<<"$(blocks "$E2E_WORK/launcher.png" 0 $((HEIGHT - 186)) 490 130)"
echo "launcher text: $sharp sharp blocks"
[ "$sharp" -gt 200 ] || fail "the launcher's text is enlarged, not drawn at the device resolution"
stop

run "Zumpel" --game zumpel
[ "$WIDTH" -eq 1280 ] && [ "$HEIGHT" -eq 960 ] || fail "Zumpel is $WIDTH x $HEIGHT, not 2 x 640 x 480"
xdotool mousemove $((X + 1120)) $((Y + 200)) click 1          # "Start the Game" at (560, 100)
sleep 0.3
xdotool keydown l; sleep 1; xdotool keyup l
xdotool keydown w; sleep 0.6; xdotool keyup w
xdotool key Escape                                             # pause; the picture stays
sleep 0.5
import -window "$WINDOW" "$E2E_WORK/zumpel.png"
read -r split _ detail <<<"$(blocks "$E2E_WORK/zumpel.png" 0 0 960 960)"
echo "Zumpel playfield: $split split 2 x 2 blocks, $detail with detail finer than 4 x 4"
[ "$split" -eq 0 ] || fail "$split blocks of the playfield are not single picture pixels (smoothed or misaligned)"
[ "$detail" -gt 200 ] || fail "the playfield shows no single-pixel detail ($detail): its pixels are larger than 2 x 2"
read -r _ sharp _ <<<"$(blocks "$E2E_WORK/zumpel.png" 976 592 296 208)"
echo "Zumpel help text: $sharp sharp blocks"
[ "$sharp" -gt 200 ] || fail "Zumpel's help text is enlarged, not drawn at the device resolution"
stop

run "Tervana INT" --game tervana-int
import -window "$WINDOW" "$E2E_WORK/board.png"
# The title bar's caption, on the centre panel at (68, 67).
read -r _ sharp _ <<<"$(blocks "$E2E_WORK/board.png" 156 134 200 40)"
echo "board title: $sharp sharp blocks"
[ "$sharp" -gt 50 ] || fail "the board's title is enlarged, not drawn at the device resolution"
# The Start corner of the board is pixel art: every pixel a 2 x 2 square.
read -r split _ detail <<<"$(blocks "$E2E_WORK/board.png" 0 0 130 130)"
echo "board corner: $split split blocks, $detail with detail"
[ "$split" -eq 0 ] && [ "$detail" -gt 50 ] || fail "the board's pictures are not shown as 2 x 2 pixels"
stop
echo "HiDPI end-to-end: passed"
