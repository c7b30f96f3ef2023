#!/usr/bin/env bash
# tools/screenshots.sh [PROGRAM]
#
# Takes the screenshots of the software centre metadata and the README from
# the real program under a private Xvfb: the launcher, then every game of the
# pack that this build has, each started with --game in a window. Writes
# docs/screenshots/<name>.png, rewrites the screenshot list of the README and
# says which games it skipped. Rerun CMake afterwards so the metadata lists the
# new pictures.
#
# PROGRAM defaults to build/release/vandrel-pack (./run builds it).
# Needs Xvfb, xdotool and ImageMagick (tools/setup-machine.sh --test installs them).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build/release/vandrel-pack}")
out=$root/docs/screenshots
[ -x "$program" ] || { echo "no program at $program: build it first (./run)" >&2; exit 1; }
mkdir -p "$out"

work=$(mktemp -d)
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY QT_SCALE_FACTOR
mkdir -p "$HOME" "$XDG_CONFIG_HOME/VandrelPack" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# Windowed games at Medium, so each picture is the game at its own size.
printf '[Settings]\nFullScreen=False\nSkill=1\nPenguin=True\n' >"$XDG_CONFIG_HOME/VandrelPack/VandrelPack.conf"

pack=
cleanup() {
    [ -n "$pack" ] && kill "$pack" 2>/dev/null
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

exec 5>"$work/display"
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"

wait_for_window() {
    for _ in $(seq 200); do
        xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 && return 0
        sleep 0.1
    done
    return 1
}

stop_pack() {
    kill "$pack" 2>/dev/null || true
    wait "$pack" 2>/dev/null || true
    pack=
}

# The launcher as it first appears.
"$program" >"$work/launcher.log" 2>&1 &
pack=$!
launcher=$(wait_for_window "Vandrel Pack v1.93") || { echo "no launcher window" >&2; exit 1; }
sleep 0.5
import -window "$launcher" "$out/launcher.png"
stop_pack
taken=(launcher)

# What a player does in each game before the picture is taken: enough play to
# show the game as it looks while played. Window point (x, y) is $(at x y).
play_zumpel() {
    xdotool mousemove $(at 560 100) click 1                 # "Start the Game"
    sleep 0.3
    for key in l w k w l s; do
        xdotool keydown $key; sleep 0.45; xdotool keyup $key
    done
    xdotool key Escape                                       # pause: the picture stays
}
play_tervana_int() {
    xdotool mousemove $(at $((68 + 47 + 19)) $((67 + 46 + 40))) click 1    # "3 players"
    sleep 0.3
    xdotool mousemove $(at $((68 + 47 + 174 + 28)) $((67 + 46 + 112 + 12))) click 1    # "OK"
    sleep 0.8
    xdotool mousemove $(at $((68 + 24 + 60)) $((67 + 153 + 12))) click 1   # "Roll the dices"
    sleep 3
}
at() { echo "$((X + $1)) $((Y + $2))"; }

# Each game's name on the command line and its window's title.
declare -A titles=([zumpel]=Zumpel [glyfo]=Glyfo [tumbla]=Tumbla [bounzo]=Bounzo [driving]=Driving
                   [tervana-int]="Tervana INT")
skipped=()
for name in zumpel glyfo tumbla bounzo driving tervana-int; do
    "$program" --game "$name" >"$work/$name.log" 2>&1 &
    pack=$!
    sleep 0.5
    if ! kill -0 "$pack" 2>/dev/null; then
        skipped+=("$name"); pack=; continue                 # not in this build
    fi
    window=$(wait_for_window "${titles[$name]}") || { echo "no window titled ${titles[$name]}" >&2; exit 1; }
    sleep 0.8
    eval "$(xdotool getwindowgeometry --shell "$window")"
    hook=play_${name//-/_}
    if declare -F "$hook" >/dev/null; then "$hook"; else sleep 1.5; fi
    sleep 0.3
    import -window "$window" "$out/$name.png"
    stop_pack
    taken+=("$name")
done

# The README shows every picture taken, between its two markers.
table=$work/table.md
{
    echo "<!-- screenshots: written by tools/screenshots.sh -->"
    for name in "${taken[@]}"; do
        echo "![${name}](docs/screenshots/${name}.png)"
    done
    echo "<!-- end of screenshots -->"
} >"$table"
python3 - "$root/README.md" "$table" <<'EOF'
import re, sys
readme, table = sys.argv[1], open(sys.argv[2]).read().rstrip("\n")
text = open(readme).read()
pattern = re.compile(r"<!-- screenshots:.*?<!-- end of screenshots -->", re.S)
if not pattern.search(text):
    sys.exit("README.md has no screenshot markers")
open(readme, "w").write(pattern.sub(lambda _: table, text))
EOF
echo "screenshots in docs/screenshots: ${taken[*]}"
[ ${#skipped[@]} -eq 0 ] || echo "not in this build, skipped: ${skipped[*]}"
