#!/usr/bin/env bash
# A game plays on with no sound server, and with the server killed or frozen
# (SIGSTOP) in the middle of a game: frames keep coming (the playfield keeps
# changing between screenshots). Closing a game window in the middle of a
# frame, or the board game's window in the middle of a token move, ends the
# program at once with status 0 and no sanitizer report. Zumpel, Tumbla,
# Bounzo, Glyfo and Driving meet a missing server; Bounzo, Glyfo and Driving
# a killed one; Bounzo and Driving a frozen one.
program=$1
. "$(dirname "$0")/xsession.sh"
. "$(dirname "$0")/pulse_server.sh"
close_window="$(dirname "$0")/close_window.py"

# Stage point (x, y) of a full-screen game on the 1024 x 768 screen: the
# stage is 640 pixels wide (scale 1.6) unless WIDTH is given (Driving: 800).
at() { local width=${3:-640}; echo "$(( $1 * 1024 / width )) $(( $2 * 1024 / width ))"; }

# shot FILE CROP: that part of the screen as a plain pixel map (PPM), so
# equal bytes are an unchanged picture: no image comparison slows the pace
# on a loaded machine.
shot() { import -window root -crop "$2" -depth 8 "$1"; }

# The clock in microseconds. $SECONDS counts whole seconds: a deadline of
# SECONDS + 1 may come a moment after it is set, and two quick shots of a
# slow-moving field, equal by chance, would then count as a still one.
now_us() { echo "${EPOCHREALTIME//[!0-9]/}"; }

# changes_within SECONDS CROP BEFORE AFTER: takes shots of CROP into AFTER
# until one differs from BEFORE; fails (status 1) if none does in time.
changes_within() {
    local deadline=$(( $(now_us) + $1 * 1000000 ))
    while :; do
        shot "$4" "$2"
        cmp -s "$3" "$4" || return 0
        [ "$(now_us)" -lt "$deadline" ] || return 1
    done
}

# wait_until_still CROP: waits until two shots a tenth of a second apart are
# equal, the window drawn and idle (at most 10 s).
wait_until_still() {
    local deadline=$((SECONDS + 10))
    shot "$E2E_WORK/still-a.ppm" "$1"
    while [ "$SECONDS" -lt "$deadline" ]; do
        sleep 0.1
        shot "$E2E_WORK/still-b.ppm" "$1"
        cmp -s "$E2E_WORK/still-a.ppm" "$E2E_WORK/still-b.ppm" && return 0
        mv "$E2E_WORK/still-b.ppm" "$E2E_WORK/still-a.ppm"
    done
    return 1
}

# frames_keep_coming NAME SECONDS CROP KEYS [RESTART]: for SECONDS holds
# each of the steering KEYS in turn for a second (moving the figure onto
# what it catches or hits, which plays sounds) and checks the playfield
# (CROP of the screen) never stands still: each change must come within two
# seconds of the last (a game stalled by its sound server never changes).
# Where a game may end or stall on its own, RESTART starts a new one when the
# playfield stood still: then it must change within the next two seconds.
frames_keep_coming() {
    local name=$1 seconds=$2 crop=$3 keys=($4) restart=${5:-}
    local previous=$E2E_WORK/$name-a.ppm next=$E2E_WORK/$name-b.ppm start=$SECONDS held=-1 key
    shot "$previous" "$crop"
    while [ $((SECONDS - start)) -lt "$seconds" ]; do
        key=$(( (SECONDS - start) % ${#keys[@]} ))
        [ "$key" != "$held" ] && { xdotool keyup "${keys[@]}"; xdotool keydown "${keys[$key]}"; held=$key; }
        # A game that may end on its own is given a new one after a still second.
        if ! changes_within "$([ -n "$restart" ] && echo 1 || echo 2)" "$crop" "$previous" "$next"; then
            [ -n "$restart" ] || fail "$name: the playfield did not change for two seconds (no frames)"
            "$restart"
            changes_within 2 "$crop" "$previous" "$next" \
                || fail "$name: a new game did not change the playfield within two seconds (no frames)"
        fi
        mv "$next" "$previous"
    done
    xdotool keyup "${keys[@]}"
}

# zumpel_game NAME: opens Zumpel, starts it, plays, then closes the window mid-frame.
zumpel_game() {
    local name=$1
    start_and_pick "$program" 0
    local pack=$PACK game
    game=$(wait_for_window "Zumpel" 60) || fail "$name: no Zumpel window"
    wait_until_still 1024x768+0+0 || fail "$name: the window never settled"
    xdotool mousemove $(at 560 100) click 1                  # "Start the Game"
    frames_keep_coming "$name" 3 768x768+0+0 "l s k w"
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
    wait_until_still 1024x768+0+0 || fail "$name: the window never settled"
    xdotool mousemove $(at 552 132) click 1                  # "Start the Game"
    frames_keep_coming "$name" 2 768x768+0+0 "k l"
    close_mid_game "$name" "$game" "$pack"
}

# bounzo_rallies NAME SECONDS: serves again and again (each rally plays the
# bounce, paddle and lost-ball sounds), a new game every third serve (a game
# may be over: then nothing moves until the next one), and checks the court
# changes within two seconds of each serve, then lets the rally run. It ends
# serving, so that a close that follows comes mid-rally.
bounzo_rallies() {
    local name=$1 seconds=$2 crop=534x509+118+118 start=$SECONDS i=0
    local previous=$E2E_WORK/$name-a.ppm next=$E2E_WORK/$name-b.ppm
    while [ $((SECONDS - start)) -lt "$seconds" ]; do
        i=$((i + 1))
        [ $((i % 3)) -eq 0 ] && xdotool mousemove $(at 552 140) click 1                  # "New Game"
        shot "$previous" "$crop"
        xdotool mousemove $(at 240 236) click 1                                          # "Continue"
        changes_within 2 "$crop" "$previous" "$next" || fail "$name: the court stood still for two seconds (no frames)"
        sleep 0.4                                                                        # the rally plays
    done
    xdotool mousemove $(at 240 236) click 1
}

# Glyfo: "Start the Game"; a second click of the same control ("New Game")
# goes back to the empty field, so a new game takes two.
glyfo_start() { xdotool mousemove $(at 556 116) click 1; }
glyfo_new_game() { glyfo_start; xdotool click 1; }
# The first catch or food on the figure (which ends the game) plays a sound
# 5 to 15 s after the start; an ended game stands still till a new one.
glyfo_play() { frames_keep_coming "$1" "$2" 768x768+0+0 "k l" glyfo_new_game; }

# Driving: a new game from any phase, driven off in the lowest gear. Esc
# brings up the menu while driving; OK leaves the game-over panel (on the
# menu its place is empty); the menu's control then reads "New Game" or
# "Start the Game", and a second click of it starts (or falls on the road).
driving_new_game() {
    xdotool key Escape
    xdotool mousemove $(at 550 374 800) click 1                  # OK
    xdotool mousemove $(at 496 180 800) click 1 click 1
    xdotool key w
}
# Steering right all the time, the car leaves the road within seconds (its
# sound plays) and stops beside it: the road stands still, and a new game
# starts.
driving_play() { frames_keep_coming "$1" "$2" 1024x768+0+0 l driving_new_game; }

# sound_played: the game has played a sound, so a case about the sound
# server tests something. The game connects to the server at its first
# sound; with none there (PULSE_SERVER names a missing one) Qt reports the
# failed connection then.
sound_played() {
    if [ -n "${PULSE_SERVER:-}" ]; then
        grep -q "pa_context_connect() failed" "$E2E_WORK/pack.log"
    else
        [ "$(pactl list short clients 2>/dev/null | grep -vc pactl)" -gt 0 ]
    fi
}

# sound_fault_game NAME MENU-INDEX TITLE START PLAY [FAULT]: opens the game,
# runs START, plays (PLAY NAME SECONDS) until it has played a sound, applies
# FAULT to the sound server, plays on, then closes the window mid-frame.
sound_fault_game() {
    local name=$1 index=$2 title=$3 start=$4 play=$5 fault=${6:-}
    start_and_pick "$program" "$index"
    local pack=$PACK game
    game=$(wait_for_window "$title" 60) || fail "$name: no $title window"
    wait_until_still 1024x768+0+0 || fail "$name: the window never settled"
    "$start"
    "$play" "$name-before" 3
    for _ in $(seq 20); do sound_played && break; "$play" "$name-before" 2; done
    sound_played || fail "$name: the game played no sound, so the case would test nothing"
    case $fault in
        freeze) kill -STOP "$PULSE_PID" ;;
        kill) kill -9 "$PULSE_PID"; wait "$PULSE_PID" 2>/dev/null ;;
    esac
    "$play" "$name-after" 4
    close_mid_game "$name" "$game" "$pack"
    [ "$fault" = freeze ] && kill -CONT "$PULSE_PID"
    return 0
}

# bounzo_game NAME [FAULT]: Bounzo serves its own rallies.
bounzo_game() { sound_fault_game "$1" 3 Bounzo true bounzo_rallies "${2:-}"; }
glyfo_game() { sound_fault_game "$1" 1 Glyfo glyfo_start glyfo_play "${2:-}"; }
driving_game() { sound_fault_game "$1" 4 Driving driving_new_game driving_play "${2:-}"; }

export PULSE_SERVER=unix:$E2E_WORK/no-such-server
zumpel_game zumpel-no-server
tumbla_game tumbla-no-server
bounzo_game bounzo-no-server
glyfo_game glyfo-no-server
driving_game driving-no-server
unset PULSE_SERVER
if start_pulse child "$E2E_WORK"; then
    bounzo_game killed-server kill
    start_pulse child "$E2E_WORK" || fail "the sound server did not start again"
    glyfo_game glyfo-killed-server kill
    start_pulse child "$E2E_WORK" || fail "the sound server did not start again"
    driving_game driving-killed-server kill
    start_pulse child "$E2E_WORK" || fail "the sound server did not start again"
    bounzo_game frozen-server freeze
    # A server that still runs would keep the next one from starting.
    kill -9 "$PULSE_PID"; wait "$PULSE_PID" 2>/dev/null
    start_pulse child "$E2E_WORK" || fail "the sound server did not start again"
    driving_game driving-frozen-server freeze
else
    echo "no PulseAudio server could be started: frozen and killed server not tried"
fi

# The board game: close its window while a token moves, at a different
# moment each time: once its picture has changed two, four or six times
# since the roll (the first change may be the dice alone), so the close
# surely comes while the token walks. A short roll may land the token before
# a slow screenshot sees six changes; that close is checked all the same,
# and the game is played again with a new roll.
board_close() {
    local changes=$1 pack board seen=0
    start_and_pick "$program" 5
    pack=$PACK
    board=$(wait_for_window "Tervana INT" 60) || fail "no board window"
    eval "$(xdotool getwindowgeometry --shell "$board")"
    local crop=${WIDTH}x${HEIGHT}+$X+$Y
    wait_until_still "$crop" || fail "the board window never settled"
    xdotool mousemove $((X + 68 + 47 + 174 + 28)) $((Y + 67 + 46 + 112 + 12)) click 1   # the set-up's OK
    wait_until_still "$crop" || fail "the board window never settled after the set-up"
    shot "$E2E_WORK/board-a.ppm" "$crop"
    xdotool mousemove $((X + 68 + 24 + 60)) $((Y + 67 + 153 + 12)) click 1              # "Roll the dices"
    while [ "$seen" -lt "$changes" ] \
        && changes_within 2 "$crop" "$E2E_WORK/board-a.ppm" "$E2E_WORK/board-b.ppm"; do
        seen=$((seen + 1))
        mv "$E2E_WORK/board-b.ppm" "$E2E_WORK/board-a.ppm"
    done
    [ "$seen" -ge 1 ] || fail "the board did not change after the roll"
    "$close_window" "$board"
    wait_for_exit "$pack" 10 || fail "closing the board during a move did not end the program"
    [ "$EXIT_STATUS" -eq 0 ] || fail "the board game ended with status $EXIT_STATUS"
    grep -q "Sanitizer\|runtime error" "$E2E_WORK/pack.log" && fail "board close: sanitizer report"
    [ "$seen" -ge "$changes" ]
}
for changes in 2 4 6; do
    tries=0
    until board_close "$changes"; do
        tries=$((tries + 1))
        [ "$tries" -lt 5 ] || fail "no roll in five kept the token moving for $changes changes"
    done
done
echo "board game: closed during token moves, ended at once each time"
echo "game faults end-to-end: passed"
