#!/usr/bin/env bash
# A game plays on with no sound server, and with the server killed or frozen
# (SIGSTOP) in the middle of a game: frames keep coming (the playfield keeps
# changing between screenshots). Closing a game window in the middle of a
# frame, or the board game's window in the middle of a token move, ends the
# program at once with status 0 and no sanitizer report.
program=$1
. "$(dirname "$0")/xsession.sh"
close_window="$(dirname "$0")/close_window.py"

start_pulse() {
    command -v pulseaudio >/dev/null && command -v pactl >/dev/null || return 1
    pulseaudio --daemonize=no --exit-idle-time=-1 -n --load=module-native-protocol-unix \
        --load="module-null-sink sink_name=vandrel_test" --log-target=file:"$E2E_WORK/pulse.log" &
    PULSE_PID=$!; E2E_PIDS+=("$PULSE_PID")
    for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
    pactl info >/dev/null 2>&1 || return 1
    pactl set-default-sink vandrel_test
}

# Stage point (x, y) of a full-screen game on the 1024 x 768 screen (scale 1.6).
at() { echo "$(( $1 * 16 / 10 )) $(( $2 * 16 / 10 ))"; }

# frames_keep_coming NAME SECONDS: steers the figure around (catching foods,
# which plays sounds) and checks the playfield changes every half second.
frames_keep_coming() {
    local name=$1 seconds=$2 previous= shot changed keys=(l s k w)
    for i in $(seq $((seconds * 2))); do
        [ $((i % 2)) -eq 1 ] && { xdotool keyup l s k w; xdotool keydown "${keys[$(( (i / 2) % 4 ))]}"; }
        sleep 0.5
        shot=$E2E_WORK/$name-$i.png
        import -window root -crop 768x768+0+0 "$shot"
        if [ -n "$previous" ]; then
            changed=$(compare -metric AE "$previous" "$shot" null: 2>&1 | cut -d' ' -f1)
            [ "${changed%.*}" -gt 0 ] || fail "$name: the playfield did not change for half a second (no frames)"
        fi
        previous=$shot
    done
    xdotool keyup l s k w
}

# zumpel_game NAME: opens Zumpel, starts it, plays, then closes the window mid-frame.
zumpel_game() {
    local name=$1
    start_and_pick "$program" 0
    local pack=$PACK game
    game=$(wait_for_window "Zumpel" 60) || fail "$name: no Zumpel window"
    sleep 0.5
    xdotool mousemove $(at 560 100) click 1                  # "Start the Game"
    frames_keep_coming "$name" 3
    close_mid_game "$name" "$game" "$pack"
}

close_mid_game() {
    "$close_window" "$2"
    wait_for_exit "$3" 10 || fail "$1: closing the game mid-frame did not end the program"
    [ "$EXIT_STATUS" -eq 0 ] || fail "$1: the program ended with status $EXIT_STATUS"
    grep -q "Sanitizer\|runtime error" "$E2E_WORK/pack.log" && fail "$1: sanitizer report"
    echo "$1: the close ended the program at once"
}

# tumbla_game NAME: opens Tumbla, starts it, plays, then closes the window mid-frame.
tumbla_game() {
    local name=$1
    start_and_pick "$program" 2
    local pack=$PACK game
    game=$(wait_for_window "Tumbla" 60) || fail "$name: no Tumbla window"
    sleep 0.5
    xdotool mousemove $(at 552 132) click 1                  # "Start the Game"
    xdotool keydown k; sleep 1; xdotool keyup k
    close_mid_game "$name" "$game" "$pack"
}

# bounzo_rallies NAME SECONDS: serves again and again (each rally plays the
# bounce, paddle and lost-ball sounds), a new game every 1.5 s (a game may be
# over: then nothing moves until the next one), and checks the court never
# stands still for three half seconds in a row.
bounzo_rallies() {
    local name=$1 seconds=$2 previous= shot changed still=0
    for i in $(seq $((seconds * 2))); do
        [ $((i % 3)) -eq 0 ] && { xdotool mousemove $(at 552 140) click 1; sleep 0.1; }  # "New Game"
        xdotool mousemove $(at 240 236) click 1                                          # "Continue"
        sleep 0.4
        shot=$E2E_WORK/$name-$i.png
        import -window root -crop 534x509+118+118 "$shot"
        if [ -n "$previous" ]; then
            changed=$(compare -metric AE "$previous" "$shot" null: 2>&1 | cut -d' ' -f1)
            if [ "${changed%.*}" -gt 0 ]; then still=0; else still=$((still + 1)); fi
            [ "$still" -lt 3 ] || fail "$name: the court stood still for 1.5 s (no frames)"
        fi
        previous=$shot
    done
}

# bounzo_game NAME [FAULT]: plays Bounzo with sound, applies FAULT to the sound
# server mid-game, plays on, then closes the window mid-frame.
bounzo_game() {
    local name=$1 fault=${2:-}
    start_and_pick "$program" 3
    local pack=$PACK game
    game=$(wait_for_window "Bounzo" 60) || fail "$name: no Bounzo window"
    sleep 0.5
    bounzo_rallies "$name-before" 3
    if [ -n "$fault" ]; then
        clients=$(pactl list short clients 2>/dev/null | grep -vc pactl)
        [ "$clients" -gt 0 ] || fail "$name: the game never reached the sound server, so the fault would test nothing"
    fi
    case $fault in
        freeze) kill -STOP "$PULSE_PID" ;;
        kill) kill -9 "$PULSE_PID"; wait "$PULSE_PID" 2>/dev/null ;;
    esac
    bounzo_rallies "$name-after" 4
    xdotool mousemove $(at 240 236) click 1
    close_mid_game "$name" "$game" "$pack"
    [ "$fault" = freeze ] && kill -CONT "$PULSE_PID"
    return 0
}

export PULSE_SERVER=unix:$E2E_WORK/no-such-server
zumpel_game zumpel-no-server
tumbla_game tumbla-no-server
bounzo_game bounzo-no-server
unset PULSE_SERVER
if start_pulse; then
    bounzo_game killed-server kill
    start_pulse || fail "the sound server did not start again"
    bounzo_game frozen-server freeze
else
    echo "no PulseAudio server could be started: frozen and killed server not tried"
fi

# The board game: close its window while a token moves, at a different moment each time.
for delay in 0.05 0.2 0.4; do
    start_and_pick "$program" 5
    pack=$PACK
    board=$(wait_for_window "Tervana INT" 60) || fail "no board window"
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$board")"
    xdotool mousemove $((X + 68 + 47 + 174 + 28)) $((Y + 67 + 46 + 112 + 12)) click 1   # the set-up's OK
    sleep 0.5
    xdotool mousemove $((X + 68 + 24 + 60)) $((Y + 67 + 153 + 12)) click 1              # "Roll the dices"
    sleep "$delay"
    "$close_window" "$board"
    wait_for_exit "$pack" 10 || fail "closing the board during a move did not end the program"
    [ "$EXIT_STATUS" -eq 0 ] || fail "the board game ended with status $EXIT_STATUS"
    grep -q "Sanitizer\|runtime error" "$E2E_WORK/pack.log" && fail "board close: sanitizer report"
done
echo "board game: closed during token moves, ended at once each time"
echo "game faults end-to-end: passed"
