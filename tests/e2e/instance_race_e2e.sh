#!/usr/bin/env bash
# Ten times, two copies of the program start at the same instant: exactly one
# launcher appears, the other copy warns and ends with status 0 once its
# warning is dismissed.
program=$1
pairs=${2:-10}
. "$(dirname "$0")/xsession.sh"

# Visible windows with exactly this title.
count_windows() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }

for pair in $(seq "$pairs"); do
    # Both copies wait on one gate and are released together.
    gate=$E2E_WORK/gate-$pair
    mkfifo "$gate"
    ( read -r _ <"$gate"; exec "$program" ) >"$E2E_WORK/a-$pair.log" 2>&1 &
    a=$!
    ( read -r _ <"$gate"; exec "$program" ) >"$E2E_WORK/b-$pair.log" 2>&1 &
    b=$!
    E2E_PIDS+=("$a" "$b")
    sleep 0.2
    echo go >"$gate"
    wait_for_window "Vandrel Pack v1.93" 90 >/dev/null || fail "pair $pair: no launcher at all"
    warning=$(wait_for_window "Vandrel Pack" 90) || fail "pair $pair: no warning from the second copy"
    sleep 1
    launchers=$(count_windows "Vandrel Pack v1.93")
    [ "$launchers" -eq 1 ] || fail "pair $pair: $launchers launchers"
    # The copy that warned ends when its warning is dismissed; the other runs on.
    xdotool windowfocus --sync "$warning"; xdotool key Return
    ended=
    for _ in $(seq 200); do
        kill -0 "$a" 2>/dev/null || { ended=$a; survivor=$b; break; }
        kill -0 "$b" 2>/dev/null || { ended=$b; survivor=$a; break; }
        sleep 0.1
    done
    [ -n "$ended" ] || fail "pair $pair: the warned copy did not end"
    wait "$ended"; status=$?
    [ "$status" -eq 0 ] || fail "pair $pair: the warned copy ended with status $status"
    kill -0 "$survivor" 2>/dev/null || fail "pair $pair: the launcher's copy ended too"
    "$(dirname "$0")/close_window.py" "$(xdotool search --onlyvisible --name "^Vandrel Pack v1.93\$" | head -n1)"
    wait_for_exit "$survivor" 20 || fail "pair $pair: closing the launcher did not end its copy"
    [ "$EXIT_STATUS" -eq 0 ] || fail "pair $pair: the launcher's copy ended with status $EXIT_STATUS"
    grep -q "Sanitizer\|runtime error" "$E2E_WORK"/[ab]-"$pair".log && fail "pair $pair: sanitizer report"
    for _ in $(seq 50); do [ "$(count_windows "Vandrel Pack v1.93")" -eq 0 ] && break; sleep 0.1; done
done
echo "$pairs pairs of simultaneous starts: one launcher each time"
echo "instance race end-to-end: passed"
