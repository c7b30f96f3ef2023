#!/usr/bin/env bash
# Starts a private PulseAudio server whose only sink writes what it plays to a
# pipe in real time, plays sound slot 1 through the program's player (as the
# games do, and synchronously) and reads
# the pipe: the clip's samples must arrive. Exits 77 (skipped) where no server
# can be started.
set -u
player=$1
clip=$2 # the WAV file of slot 1, as the build made it
work=$(mktemp -d)
reader=
cleanup() {
    pactl exit >/dev/null 2>&1
    [ -n "$reader" ] && kill "$reader" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
. "$(dirname "$0")/../e2e/pulse_server.sh"

export XDG_RUNTIME_DIR=$work/runtime HOME=$work
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

start_pulse daemon "$work" \
        "module-pipe-sink file=$work/sink.fifo format=u8 rate=11025 channels=1 sink_name=vandrel_test use_system_clock_for_timing=yes" \
    || { echo "skipped: $PULSE_FAILURE"; exit 77; }
# The server loads its sink before it answers, so the pipe is there by now.
[ -p "$work/sink.fifo" ] || { echo "the PulseAudio server made no pipe for its sink"; exit 1; }
cat "$work/sink.fifo" > "$work/recorded.raw" &
reader=$!
sleep 0.3

# Once as the games play it (the call returns at once), once synchronously
# (the call returns when the clip has been played).
"$player" 1 || { echo "the player failed"; exit 1; }
"$player" 1 sync || { echo "the synchronous player failed"; exit 1; }
# The server hands the sound to the pipe with its own latency: let it drain.
sleep 1.5

# Every audible sample of the clip (away from the 128 midpoint) must have been played, twice.
python3 - "$work/recorded.raw" "$clip" <<'PY'
import sys
recorded = open(sys.argv[1], 'rb').read()
clip = open(sys.argv[2], 'rb').read()
samples = clip[clip.index(b'data') + 8:]
audible = lambda data: sum(1 for b in data if abs(b - 128) > 10)
got, sent = audible(recorded), 2 * audible(samples)
print(f"the sink played {len(recorded)} samples: {got} audible of the two clips' {sent}")
sys.exit(0 if sent > 0 and got >= 0.95 * sent else 1)
PY
