#!/usr/bin/env bash
# Starts and quits a program that plays a clip, again and again, against a
# private PulseAudio server, quitting while the clip still plays: the audio
# library must never abort as the program ends. Exits 77 (skipped) where no
# server can be started.
#   audio_teardown_e2e.sh <play_sound_slot> [runs, default 100]
set -u
player=$1
runs=${2:-100}
work=$(mktemp -d)
cleanup() {
    pactl exit >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT
. "$(dirname "$0")/../e2e/pulse_server.sh"

export XDG_RUNTIME_DIR=$work/runtime HOME=$work
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
start_pulse daemon "$work" || { echo "skipped: $PULSE_FAILURE"; exit 77; }

failures=0
for run in $(seq "$runs"); do
    # Quit at a different moment of the clip each time, from at once to past its end.
    quit_ms=$(( (run * 37) % 400 ))
    if [ $((run % 4)) -eq 0 ]; then mode=sync; else mode=async; fi
    if ! "$player" $((run % 6)) "$mode" "$quit_ms" >"$work/run.log" 2>&1; then
        failures=$((failures + 1))
        echo "run $run (slot $((run % 6)), $mode, quit after $quit_ms ms) failed:"
        tail -5 "$work/run.log"
    fi
done
echo "$runs starts and quits, $failures failed"
[ "$failures" -eq 0 ]
