# Shared by the tests that play sound: a private PulseAudio server whose one
# sink, vandrel_test, is the default. Source it, with XDG_RUNTIME_DIR (where
# the server makes its socket) already set to a private folder.

# start_pulse MODE FOLDER [SINK]: starts the server, logging to
# FOLDER/pulse.log, and waits until it answers. MODE "daemon" lets it detach
# (`pactl exit` stops it); MODE "child" keeps it a child of the script, its
# pid in PULSE_PID and added to E2E_PIDS (ended on exit by xsession.sh), to
# be killed or frozen in the middle of a test. SINK is the sink's module
# line (naming it vandrel_test), a null sink by default. Where no server comes up, fails (status 1)
# with the reason in PULSE_FAILURE.
start_pulse() {
    local mode=$1 folder=$2 sink=${3:-module-null-sink sink_name=vandrel_test}
    local server=(pulseaudio --exit-idle-time=-1 -n --load=module-native-protocol-unix --load="$sink"
                  --log-target=file:"$folder/pulse.log")
    PULSE_FAILURE=
    if ! command -v pulseaudio >/dev/null || ! command -v pactl >/dev/null; then
        PULSE_FAILURE="pulseaudio or pactl is not installed"; return 1
    fi
    if [ "$mode" = child ]; then
        "${server[@]}" --daemonize=no &
        PULSE_PID=$!; E2E_PIDS+=("$PULSE_PID")
    elif ! "${server[@]}" --daemonize=yes 2>"$folder/pulse.err"; then
        PULSE_FAILURE="no PulseAudio server could be started: $(cat "$folder/pulse.err")"; return 1
    fi
    for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
    pactl info >/dev/null 2>&1 || { PULSE_FAILURE="the PulseAudio server did not answer"; return 1; }
    pactl set-default-sink vandrel_test || { PULSE_FAILURE="the PulseAudio server has no sink vandrel_test"; return 1; }
}
