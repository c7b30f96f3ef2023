#!/usr/bin/env bash
# The real program under Xvfb: the launcher window appears with its title,
# size and menu; a second copy warns and ends while the first runs on; a copy
# killed outright does not block the next start.
program=$1
. "$(dirname "$0")/xsession.sh"

"$program" >"$E2E_WORK/first.log" 2>&1 &
first=$!; E2E_PIDS+=("$first")
launcher=$(wait_for_window "Vandrel Pack v1.93") || fail "no launcher window"
eval "$(xdotool getwindowgeometry --shell "$launcher")"
[ "$WIDTH" -eq 245 ] || fail "launcher is $WIDTH wide, not 245"
[ "$HEIGHT" -gt 93 ] && [ "$HEIGHT" -lt 140 ] || fail "launcher height $HEIGHT is not the client area plus a menu bar"
# A first start stores the skill at once, in the user's settings file.
grep -qx 'Skill=1' "$XDG_CONFIG_HOME/VandrelPack/VandrelPack.conf" 2>/dev/null \
    || fail "the first start did not write Skill=1 to ~/.config/VandrelPack/VandrelPack.conf"

# Clicking "Options" on the menu bar opens its menu over the desktop below.
screenshot "$E2E_WORK/closed.png"
xdotool mousemove --window "$launcher" 60 10 click 1
sleep 0.7
screenshot "$E2E_WORK/menu.png"
changed=$(compare -metric AE "$E2E_WORK/closed.png" "$E2E_WORK/menu.png" null: 2>&1 | cut -d' ' -f1)
[ "${changed%.*}" -gt 2000 ] || fail "no menu opened from the menu bar ($changed pixels changed)"
xdotool key Escape
sleep 0.2

"$program" >"$E2E_WORK/second.log" 2>&1 &
second=$!; E2E_PIDS+=("$second")
warning=$(wait_for_window "Vandrel Pack") || fail "the second copy showed no warning"
kill -0 "$second" 2>/dev/null || fail "the second copy ended before its warning was dismissed"
xdotool windowfocus --sync "$warning"; xdotool key Return
wait_for_exit "$second" || fail "the second copy did not end after its warning"
[ "$EXIT_STATUS" -eq 0 ] || fail "the second copy ended with status $EXIT_STATUS"
kill -0 "$first" 2>/dev/null || fail "the first copy ended too"
wait_for_window "Vandrel Pack v1.93" 2 >/dev/null || fail "the first launcher window is gone"

# A copy killed outright leaves its lock behind; the next start takes it over.
kill -9 "$first"; wait "$first" 2>/dev/null
"$program" >"$E2E_WORK/third.log" 2>&1 &
third=$!; E2E_PIDS+=("$third")
wait_for_window "Vandrel Pack v1.93" >/dev/null || fail "a stale lock blocked the next start"
wait_for_window "Vandrel Pack" 1 >/dev/null && fail "the next start warned about a copy that is gone"
echo "launcher end-to-end: passed"
