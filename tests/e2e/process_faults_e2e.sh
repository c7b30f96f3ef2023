#!/usr/bin/env bash
# The real program cut short from outside:
#  - killed outright (SIGKILL) at random moments of its start, while it saves
#    the skill into a settings file of some megabytes, TRIES times: the file is
#    afterwards always whole, the old one or the new one, and the next start
#    shows the launcher;
#  - ended by SIGTERM in the middle of a game: it ends at once, and the next
#    start shows the launcher and no warning;
#  - its X server killed in the middle of a game: it ends within 2 seconds,
#    without a crash or a sanitizer report.
program=$1
tries=${2:-50}
. "$(dirname "$0")/xsession.sh"
conf_dir=$XDG_CONFIG_HOME/VandrelPack
conf=$conf_dir/VandrelPack.conf
mkdir -p "$conf_dir"

no_sanitizer_report() {
    grep -q "ERROR: AddressSanitizer\|runtime error" "$1" && fail "$2: sanitizer report"
    return 0
}

# A launcher shows, and no warning that another copy runs.
launcher_starts() {
    "$program" >"$E2E_WORK/$1.log" 2>&1 &
    PACK=$!; E2E_PIDS+=("$PACK")
    LAUNCHER=$(wait_for_window "Vandrel Pack v1.93" 90) || fail "$1: no launcher window"
    sleep 0.3
    wait_for_window "Vandrel Pack" 1 >/dev/null && fail "$1: a warning was shown"
    grep -q "already running" "$E2E_WORK/$1.log" && fail "$1: \"already running\" on standard error"
    return 0
}

close_launcher() {
    close_request "$LAUNCHER"
    wait_for_exit "$PACK" 20 || fail "$1: closing the launcher did not end the program"
    [ "$EXIT_STATUS" -eq 0 ] || fail "$1: the program ended with status $EXIT_STATUS"
    no_sanitizer_report "$E2E_WORK/$1.log" "$1"
}

# start_game NAME: a launcher, then Zumpel picked from its "Play" menu and started.
start_game() {
    launcher_starts "$1"
    xdotool mousemove --window "$LAUNCHER" 20 10 click 1
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$LAUNCHER")"
    xdotool mousemove $((X + 60)) $((Y + 30)) click 1
    GAME=$(wait_for_window "Zumpel" 60) || fail "$1: Zumpel did not open"
    sleep 0.5
    # The start button has the focus as the window opens.
    xdotool windowfocus --sync "$GAME" key Return
    sleep 1
}

# --- SIGKILL while the settings are written ---
# The group the pack writes into, and two megabytes of keys around it that
# every save rewrites: a save takes long enough for kills to land inside it.
python3 - "$conf" <<'PY'
import sys
with open(sys.argv[1], "w") as out:
    out.write("[Settings]\nFullScreen=False\n")
    for group in range(40):
        out.write(f"[Other{group}]\n")
        for key in range(1000):
            out.write(f"key{key}=value {group} {key} {'x' * 20}\n")
PY
python3 - "$conf" "$E2E_WORK/reference" <<'PY'
import configparser, sys
parser = configparser.RawConfigParser(strict=True)
parser.optionxform = str
parser.read(sys.argv[1], encoding="latin-1")
lines = [f"{section}/{key}={value}\n" for section in parser.sections() if section != "Settings"
         for key, value in parser.items(section)]
open(sys.argv[2], "w").write("".join(sorted(lines)))
PY

# whole_file TRY: the file parses as settings, every other key is as it was,
# and the skill is either not there yet or the 1 the start stores.
whole_file() {
    python3 - "$conf" "$E2E_WORK/reference" <<'PY' || fail "try $1: the settings file is damaged"
import configparser, sys
parser = configparser.RawConfigParser(strict=True)
parser.optionxform = str
parser.read(sys.argv[1], encoding="latin-1")
others = [f"{section}/{key}={value}\n" for section in parser.sections() if section != "Settings"
          for key, value in parser.items(section)]
if "".join(sorted(others)) != open(sys.argv[2]).read():
    sys.exit("other keys lost or changed")
settings = dict(parser.items("Settings"))
if settings.get("FullScreen") != "False" or settings.get("Skill", "1") != "1":
    sys.exit(f"the pack's own keys read {settings}")
PY
}

# Drops the stored skill (atomically, as the pack writes), so the next start saves it again.
forget_skill() {
    sed '/^Skill=/d' "$conf" >"$conf.new" && mv "$conf.new" "$conf"
}

# How long an undisturbed start takes to have saved: kills land at random
# moments from the start to a little after that.
forget_skill
started=$(date +%s%N)
"$program" >"$E2E_WORK/calibrate.log" 2>&1 &
PACK=$!; E2E_PIDS+=("$PACK")
for _ in $(seq 600); do grep -q '^Skill=' "$conf" && break; sleep 0.05; done
grep -q '^Skill=' "$conf" || fail "an undisturbed start did not save the skill within 30 s"
saved_after_ms=$((($(date +%s%N) - started) / 1000000))
kill -9 "$PACK"; wait "$PACK" 2>/dev/null
whole_file calibration

mid_save=0
for try in $(seq "$tries"); do
    forget_skill
    rm -f "$conf.lock"
    delay_ms=$((RANDOM % (saved_after_ms + saved_after_ms / 4 + 1)))
    "$program" >"$E2E_WORK/kill-$try.log" 2>&1 &
    PACK=$!; E2E_PIDS+=("$PACK")
    sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
    kill -9 "$PACK"; wait "$PACK" 2>/dev/null
    # A save holds the file's lock from before it writes until the new file is in place.
    [ -e "$conf.lock" ] && mid_save=$((mid_save + 1))
    whole_file "$try"
done
echo "$tries kills at random moments of a start ($mid_save in the middle of a save): the file stayed whole"
[ "$mid_save" -ge 3 ] || fail "only $mid_save of $tries kills came while the settings were saved"
launcher_starts after-kills
grep -q '^Skill=1$' "$conf" || fail "the start after the kills did not save the skill"
whole_file after-kills
close_launcher after-kills
echo "after the kills: the launcher, the file whole with Skill=1"

# --- SIGTERM in the middle of a game ---
start_game sigterm
kill -TERM "$PACK"
wait_for_exit "$PACK" 5 || fail "SIGTERM did not end the program within 5 s"
[ "$EXIT_STATUS" -eq 0 ] || [ "$EXIT_STATUS" -eq 143 ] || fail "SIGTERM: the program ended with status $EXIT_STATUS"
no_sanitizer_report "$E2E_WORK/sigterm.log" sigterm
launcher_starts after-sigterm
close_launcher after-sigterm
echo "SIGTERM in a game: ended (status $EXIT_STATUS); the next start shows the launcher"

# --- the X server killed in the middle of a game ---
start_game display-lost
kill -9 "$XVFB_PID"
killed=$(date +%s%N)
ended=
for _ in $(seq 60); do
    kill -0 "$PACK" 2>/dev/null || { ended=yes; break; }
    sleep 0.05
done
took_ms=$((($(date +%s%N) - killed) / 1000000))
[ -n "$ended" ] || fail "the program still ran 3 s after its X server was killed"
wait "$PACK"; status=$?
[ "$took_ms" -le 2000 ] || fail "the program ended ${took_ms} ms after its X server was killed, not within 2 s"
[ "$status" -lt 128 ] || fail "the program crashed (status $status) when its X server was killed"
no_sanitizer_report "$E2E_WORK/display-lost.log" display-lost
XVFB_PID=
echo "X server killed in a game: the program ended after ${took_ms} ms with status $status"
echo "process faults end-to-end: passed"
