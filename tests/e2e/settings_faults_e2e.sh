#!/usr/bin/env bash
# The real program against a settings store in a bad state: random bytes, a
# 10 MB file, values of the wrong type, a read-only file, a settings folder
# that cannot be written, no HOME at all. Each time the launcher comes up with
# no warning, Zumpel opens full screen as the default (or stored) option says,
# the program ends with status 0 and no sanitizer report, and no key the
# program did not mean to change differs afterwards.
#
# Where the test runs as root, file permissions do not stop writes: the cases
# that need them run the program as the unprivileged user "nobody" instead.
program=$1
. "$(dirname "$0")/xsession.sh"
close_window="$(dirname "$0")/close_window.py"
conf_dir=$XDG_CONFIG_HOME/VandrelPack
conf=$conf_dir/VandrelPack.conf
chmod 755 "$E2E_WORK"

as_root=no; [ "$(id -u)" -eq 0 ] && as_root=yes
nobody_runtime=$E2E_WORK/nobody-runtime
if [ $as_root = yes ]; then
    mkdir -p "$nobody_runtime" && chown nobody "$nobody_runtime" && chmod 700 "$nobody_runtime"
fi

# The keys of an INI file as "group/key=value" lines, sorted.
keys_of() {
    python3 - "$1" <<'PY'
import sys
group, keys = "", []
for raw in open(sys.argv[1], "rb").read().decode("latin-1").splitlines():
    line = raw.strip()
    if line.startswith("[") and line.endswith("]"):
        group = line[1:-1]
    elif "=" in line and not line.startswith(";"):
        key, value = line.split("=", 1)
        keys.append(f"{group}/{key.strip()}={value.strip()}")
print("\n".join(sorted(keys)))
PY
}

# run_pack CASE [unprivileged]: starts the pack, checks the launcher shows and
# no warning does, picks Zumpel, records its size in ZUMPEL_SIZE, closes it and
# checks the program ends cleanly.
run_pack() {
    local name=$1 who=${2:-}
    local log=$E2E_WORK/$name.log
    local -a run=("$program")
    if [ "$who" = unprivileged ] && [ $as_root = yes ]; then
        run=(setpriv --reuid=nobody --regid=nogroup --clear-groups -- env XDG_RUNTIME_DIR="$nobody_runtime" "$program")
    fi
    "${run[@]}" >"$log" 2>&1 &
    PACK=$!; E2E_PIDS+=("$PACK")
    local launcher
    launcher=$(wait_for_window "Vandrel Pack v1.93" 90) || fail "$name: no launcher window"
    sleep 0.5
    wait_for_window "Vandrel Pack" 1 >/dev/null && fail "$name: a warning was shown"
    grep -q "already running\|single-instance" "$log" && fail "$name: a false warning on standard error"
    xdotool mousemove --window "$launcher" 20 10 click 1
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$launcher")"
    xdotool mousemove $((X + 60)) $((Y + 30)) click 1
    local game
    game=$(wait_for_window "Zumpel" 60) || fail "$name: Zumpel did not open"
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$game")"
    ZUMPEL_SIZE=${WIDTH}x${HEIGHT}
    "$close_window" "$game"
    wait_for_exit "$PACK" 20 || fail "$name: closing Zumpel did not end the program"
    [ "$EXIT_STATUS" -eq 0 ] || fail "$name: the program ended with status $EXIT_STATUS"
    grep -q "Sanitizer\|runtime error" "$log" && fail "$name: sanitizer report"
    return 0
}

expect_full_screen() {
    [ "$ZUMPEL_SIZE" = 1024x768 ] || fail "$1: Zumpel is $ZUMPEL_SIZE, not full screen as the default says"
}

fresh_store() {
    chmod -R u+w "$conf_dir" 2>/dev/null
    rm -rf "$conf_dir"
    mkdir -p "$conf_dir"
}

# 1. Random bytes: the store is unreadable as settings, so the defaults hold.
fresh_store
python3 -c 'import random, sys; random.seed(15); sys.stdout.buffer.write(bytes(random.randrange(256) for _ in range(8192)))' >"$conf"
run_pack random-bytes
expect_full_screen random-bytes
echo "random bytes: started with the defaults"

# 2. A 10 MB file: a real group and ten megabytes of other keys, all kept.
fresh_store
python3 - "$conf" <<'PY'
import random, sys
random.seed(10)
with open(sys.argv[1], "w") as out:
    out.write("[Settings]\nSpeed=250\nLangM=1\n\n[Junk]\n")
    n = 0
    while out.tell() < 10 * 1024 * 1024:
        out.write(f"k{n}={random.getrandbits(256):064x}\n")
        n += 1
PY
keys_of "$conf" >"$E2E_WORK/big-before"
run_pack ten-megabytes
expect_full_screen ten-megabytes
keys_of "$conf" | grep -v '^Settings/Skill=' >"$E2E_WORK/big-after"
cmp -s "$E2E_WORK/big-before" "$E2E_WORK/big-after" || fail "ten-megabytes: keys changed ($(diff "$E2E_WORK/big-before" "$E2E_WORK/big-after" | head -3))"
grep -qx 'Skill=1' "$conf" || fail "ten-megabytes: the default skill was not stored"
echo "10 MB file: started, every key kept, Skill=1 added"

# 3. Values of the wrong type: none is a value the launcher would store, so it writes nothing.
for skill in abc 99999999999; do
    fresh_store
    printf '[Settings]\nSkill=%s\nFullScreen=maybe\nLangM=7\nSpeed=-4\n' "$skill" >"$conf"
    cp "$conf" "$E2E_WORK/wrong-before"
    run_pack "wrong-types-$skill"
    expect_full_screen "wrong-types-$skill"
    cmp -s "$conf" "$E2E_WORK/wrong-before" || fail "wrong types (Skill=$skill): the file changed: $(cat "$conf")"
    echo "wrong types (Skill=$skill, FullScreen=maybe, LangM=7, Speed=-4): defaults, file untouched"
done

# 4. A read-only file: what it holds is read (windowed), nothing is written, nothing is said.
fresh_store
printf '[Settings]\nFullScreen=False\nSpeed=100\n' >"$conf"
cp "$conf" "$E2E_WORK/readonly-before"
chmod 444 "$conf"; chmod 755 "$conf_dir"
[ $as_root = yes ] && chown -R nobody "$XDG_CONFIG_HOME"
run_pack read-only-file unprivileged
[ "$ZUMPEL_SIZE" = 640x480 ] || fail "read-only file: Zumpel is $ZUMPEL_SIZE though FullScreen=False is stored"
cmp -s "$conf" "$E2E_WORK/readonly-before" || fail "read-only file: the file changed"
echo "read-only file: its options were used, it was left alone"

# 5. A settings folder that cannot be written: the defaults, and no complaint.
fresh_store
chmod 555 "$conf_dir"
[ $as_root = yes ] && chown -R nobody "$XDG_CONFIG_HOME" && chmod 555 "$conf_dir"
run_pack unwritable-folder unprivileged
expect_full_screen unwritable-folder
[ -e "$conf" ] && fail "unwritable folder: a settings file appeared in it"
echo "unwritable settings folder: started with the defaults"

# 6. No HOME (and no XDG_CONFIG_HOME): the store falls back to a place that cannot be written.
fresh_store
saved_home=$HOME
unset HOME XDG_CONFIG_HOME
run_pack no-home unprivileged
expect_full_screen no-home
export HOME=$saved_home XDG_CONFIG_HOME=$E2E_WORK/config
echo "HOME unset: started with the defaults"
[ $as_root = yes ] && echo "(ran as root: the permission cases ran the program as the user nobody)"
echo "settings faults end-to-end: passed"
