#!/usr/bin/env bash
# The board game killed (kill -9) at random moments of play, again and again:
# every start after a kill must find the previous save or the new one whole,
# offer it with "Continue" (never refuse it) and play on from it. Between the
# starts the file itself is checked: whole JSON, a saved game of this version.
# VANDREL_KILL_TRIES sets the number of kills (100).
program=$1
here=$(dirname "$0")
. "$here/../e2e/xsession.sh"

tries=${VANDREL_KILL_TRIES:-100}
folder=$HOME/.local/share/VandrelPack/VandrelPack
save=$folder/tervana-game.json
RANDOM=2026

# Window pixels of the controls the script presses (the layout's twips / 15).
OK_AT="318 237"        # the set-up dialog's OK
CONTINUE_AT="261 237"  # "Continue", beside it
TURN_AT="156 232"      # Roll and Next share one place

check_save() {
    python3 - "$save" <<'PY' || fail "try $1: the save is not whole"
import json, sys
game = json.load(open(sys.argv[1], encoding="utf-8"))
assert game["format"] == "Tervana INT saved game" and game["version"] == 1
assert sorted(game["deck"]) == list(range(1, 29))
assert len(game["players"]) == game["playerCount"]
PY
}

for try in $(seq "$tries"); do
    "$program" --game tervana >"$E2E_WORK/pack.log" 2>&1 &
    pack=$!
    E2E_PIDS+=("$pack")
    board=$(wait_for_window "Tervana INT") || fail "try $try: no board window"
    eval "$(xdotool getwindowgeometry --shell "$board")"
    at() { echo $((X + $1)) $((Y + $2)); }
    if [ -e "$save" ]; then
        xdotool mousemove $(at $CONTINUE_AT) click 1
        resumed=$((${resumed:-0} + 1))
    else
        xdotool mousemove $(at $OK_AT) click 1
    fi
    # Rolls and Nexts, then the kill, at a random moment of the play.
    for _ in $(seq $((RANDOM % 6 + 1))); do
        xdotool mousemove $(at $TURN_AT) click 1
        sleep "0.$((RANDOM % 2))$((RANDOM % 10))"
    done
    kill -9 "$pack"
    wait "$pack" 2>/dev/null
    grep -q "refused" "$E2E_WORK/pack.log" && fail "try $try: the start refused the save of the try before"
    ls "$folder"/tervana-game.refused-* >/dev/null 2>&1 && fail "try $try: a save was set aside"
    [ -e "$save" ] && check_save "$try"
done
[ "${resumed:-0}" -ge $((tries / 2)) ] || fail "only ${resumed:-0} of $tries starts found a save to continue"

# The last save still plays on: Continue, a roll, and the save moves on with it.
before=$(sha256sum <"$save")
"$program" --game tervana >"$E2E_WORK/pack.log" 2>&1 &
pack=$!
E2E_PIDS+=("$pack")
board=$(wait_for_window "Tervana INT") || fail "no board window at the end"
eval "$(xdotool getwindowgeometry --shell "$board")"
xdotool mousemove $(at $CONTINUE_AT) click 1
for _ in $(seq 100); do
    xdotool mousemove $(at $TURN_AT) click 1
    sleep 0.2
    [ "$(sha256sum <"$save")" != "$before" ] && break
done
[ "$(sha256sum <"$save")" != "$before" ] || fail "the continued game was not played on"
check_save end
close_request "$board"
wait_for_exit "$pack" 20 || fail "the board did not close"
grep -q "refused" "$E2E_WORK/pack.log" && fail "the last start refused the save"
echo "board game killed $tries times: every save whole ($resumed continued)"
