#!/usr/bin/env bash
# The real program's command line. --help and --version answer without a
# display, and so does every line that is refused, in one line with status 2;
# help that cannot be written ends with a failure; an unknown game starts nothing;
# --game opens each game of this build with the launcher hidden and the stored
# options applied (a game not in this build is refused as not available);
# Exit of a game started that way ends the program; and a second start with
# --game only warns, leaving the first copy as it was.
program=$1
. "$(dirname "$0")/xsession.sh"
settings=$XDG_CONFIG_HOME/VandrelPack/VandrelPack.conf
store() { mkdir -p "$(dirname "$settings")"; printf '[Settings]\n%s\n' "$@" >"$settings"; }
launcher_shown() { xdotool search --onlyvisible --name '^Vandrel Pack v1\.93$' >/dev/null 2>&1; }

no_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@"; }

# Help and version are text on standard output, with no display at all.
no_display --help >"$E2E_WORK/help.txt" 2>"$E2E_WORK/help.log" || fail "--help ended with status $?"
grep -q -- '--game <name>' "$E2E_WORK/help.txt" || fail "--help does not describe --game: $(cat "$E2E_WORK/help.txt")"
grep -q 'tervana-int' "$E2E_WORK/help.txt" || fail "--help does not name the games"
for option in --version -V -v; do
    version=$(no_display "$option" 2>"$E2E_WORK/version.log") || fail "$option ended with status $?"
    [ "$version" = "Vandrel Pack 1.93" ] || fail "$option printed '$version'"
done

# Help that does not reach its reader is a failure, said on standard error.
no_display --help >/dev/full 2>"$E2E_WORK/full.log" && fail "--help into a full output ended with status 0"
grep -q 'cannot write' "$E2E_WORK/full.log" || fail "--help into a full output gave no reason: $(cat "$E2E_WORK/full.log")"
no_display --help >&- 2>/dev/null && fail "--help into a closed output ended with status 0"

# Every refused line, with no display at all: nothing on standard output, one
# line on standard error naming the program, status 2 (never Qt's abort).
bad_lines=("--bogus" "-x" "--help-all" "--version=3" "--game" "--help --bogus" "--game pong" "zumpel"
           "-style fusion --bogus" "-V --game")
for line in "${bad_lines[@]}"; do
    # shellcheck disable=SC2086 # each line is split into its arguments
    no_display $line >"$E2E_WORK/bad.out" 2>"$E2E_WORK/bad.err"
    status=$?
    [ "$status" -eq 2 ] || fail "'$line' with no display ended with status $status: $(cat "$E2E_WORK/bad.err")"
    [ ! -s "$E2E_WORK/bad.out" ] || fail "'$line' printed to standard output"
    [ "$(wc -l <"$E2E_WORK/bad.err")" -eq 1 ] || fail "'$line' did not write one line: $(cat "$E2E_WORK/bad.err")"
    grep -q '^vandrel-pack: ' "$E2E_WORK/bad.err" || fail "'$line' gave no clear reason: $(cat "$E2E_WORK/bad.err")"
    echo "'$line': $(cat "$E2E_WORK/bad.err")"
done

# An unknown game: the valid names on standard error, status 2, nothing started
# (no window, and no settings written as a launcher would at once).
"$program" --game pong >"$E2E_WORK/pong.out" 2>"$E2E_WORK/pong.err"
status=$?
[ "$status" -eq 2 ] || fail "an unknown game ended with status $status, not 2"
[ ! -s "$E2E_WORK/pong.out" ] || fail "an unknown game printed to standard output"
grep -q "there is no game called 'pong'" "$E2E_WORK/pong.err" || fail "no reason given: $(cat "$E2E_WORK/pong.err")"
grep -q "the games are: .*zumpel" "$E2E_WORK/pong.err" || fail "the valid names are not listed: $(cat "$E2E_WORK/pong.err")"
[ ! -e "$settings" ] || fail "an unknown game started the launcher (settings were written)"

# Every game by the name of its desktop action: its window opens and the
# launcher never shows. Windowed, from the stored option.
declare -A titles=([zumpel]=Zumpel [glyfo]=Glyfo [tumbla]=Tumbla [bounzo]=Bounzo [driving]=Driving
                   [tervana-int]="Tervana INT")
store "FullScreen=False"
for name in zumpel glyfo tumbla bounzo driving tervana-int; do
    "$program" --game "$name" >"$E2E_WORK/$name.log" 2>&1 &
    pack=$!; E2E_PIDS+=("$pack")
    if wait_for_exit "$pack" 3; then
        # Not part of this build yet: refused like an unknown game, saying so.
        [ "$EXIT_STATUS" -eq 2 ] || fail "--game $name ended at once with status $EXIT_STATUS"
        grep -q "the game '${titles[$name]}' is not available in this build" "$E2E_WORK/$name.log" \
            || fail "--game $name did not say the game is not available: $(cat "$E2E_WORK/$name.log")"
        echo "$name: not in this build, refused with status 2"
        continue
    fi
    window=$(wait_for_window "${titles[$name]}") || fail "--game $name opened no ${titles[$name]} window"
    sleep 0.3
    launcher_shown && fail "--game $name showed the launcher"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "$name: window ${WIDTH} x ${HEIGHT}, launcher hidden"
    kill "$pack"; wait "$pack" 2>/dev/null
done

# The stored options are applied: Zumpel full screen covers the screen, and
# its Exit button ends the program, as when chosen from the Play menu.
store "FullScreen=True"
"$program" --game ZUMPEL >"$E2E_WORK/zumpel-full.log" 2>&1 &
pack=$!; E2E_PIDS+=("$pack")
window=$(wait_for_window "Zumpel") || fail "--game ZUMPEL opened no Zumpel window"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -eq 1024 ] && [ "$HEIGHT" -eq 768 ] || fail "Zumpel is $WIDTH x $HEIGHT, not full screen as stored"
launcher_shown && fail "--game ZUMPEL showed the launcher"
xdotool mousemove $(( 560 * 16 / 10 )) $(( 124 * 16 / 10 )) click 1     # "Exit" on the stage scaled by 1.6
wait_for_exit "$pack" 20 || fail "Exit did not end a game started with --game"
[ "$EXIT_STATUS" -eq 0 ] || fail "Exit ended the program with status $EXIT_STATUS"

# The single-instance rule holds with --game: the second copy warns and ends,
# the first keeps its launcher and opens no game.
"$program" >"$E2E_WORK/first.log" 2>&1 &
first=$!; E2E_PIDS+=("$first")
wait_for_window "Vandrel Pack v1.93" >/dev/null || fail "no launcher window"
"$program" --game zumpel >"$E2E_WORK/second.log" 2>&1 &
second=$!; E2E_PIDS+=("$second")
warning=$(wait_for_window "Vandrel Pack") || fail "a second copy with --game showed no warning"
xdotool windowfocus --sync "$warning"; xdotool key Return
wait_for_exit "$second" || fail "the second copy did not end after its warning"
[ "$EXIT_STATUS" -eq 0 ] || fail "the second copy ended with status $EXIT_STATUS"
kill -0 "$first" 2>/dev/null || fail "the first copy ended too"
launcher_shown || fail "the first copy's launcher is gone"
wait_for_window "Zumpel" 1 >/dev/null && fail "the second start opened Zumpel"
echo "command line end-to-end: passed"
