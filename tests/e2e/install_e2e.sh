#!/usr/bin/env bash
# Installs the build into a temporary prefix as a user would, checks what a
# desktop needs (the desktop entry and the AppStream metadata validate, the
# icon at every size under the application id, as pixel art) and what a
# distribution needs (the program among the games, the manual page rendering
# what --help says, the licences and the changelog), then starts the installed
# program: the launcher opens with the pack's icon and the window class the
# desktop entry names, and a desktop action's command opens its game.
build=$1
app_id=$2
. "$(dirname "$0")/xsession.sh"
for tool in desktop-file-validate appstreamcli identify man col; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
prefix=$E2E_WORK/prefix
cmake --install "$build" --prefix "$prefix" >"$E2E_WORK/install.log" 2>&1 || fail "cmake --install failed"

desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
program=$prefix/games/vandrel-pack
[ -x "$program" ] || fail "no games/vandrel-pack"
[ -f "$desktop" ] || fail "no desktop entry $desktop"
[ -f "$metainfo" ] || fail "no metadata $metainfo"
desktop-file-validate "$desktop" >"$E2E_WORK/desktop-file-validate.log" 2>&1 \
    || fail "desktop-file-validate failed: $(cat "$E2E_WORK/desktop-file-validate.log")"
appstreamcli validate --pedantic --no-net "$metainfo" >"$E2E_WORK/appstreamcli.log" 2>&1 \
    || fail "appstreamcli validate failed: $(cat "$E2E_WORK/appstreamcli.log")"
grep -qx "<id>$app_id</id>" <(sed 's/^ *//' "$metainfo") || fail "the metadata's id is not $app_id"
grep -q "<project_license>.*OFL-1.1.*</project_license>" "$metainfo" || fail "the metadata names no licence of the fonts"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry's icon is not $app_id"
# Every command of the entry names the installed program by its path.
grep '^Exec=' "$desktop" | grep -qv "^Exec=$program\( \|$\)" && fail "an Exec line does not start $program"
grep -qx "TryExec=$program" "$desktop" || fail "the desktop entry's TryExec is not $program"

# The licences and the changelog where Debian keeps them.
doc=$prefix/share/doc/vandrel-pack
for font in tahoma.ttf ComicNeue-Regular.otf LiberationSans-Regular.ttf; do
    grep -q "^Files: .*$font" "$doc/copyright" 2>/dev/null || fail "the copyright file does not cover $font"
done
gzip -dc "$doc/changelog.Debian.gz" | head -1 | grep -q '^vandrel-pack (1\.93-1) ' \
    || fail "the changelog does not open with 1.93-1"

# The manual page renders without a warning and says what --help says: its
# description and options sections hold the same words in the same order.
page=$prefix/share/man/man6/vandrel-pack.6.gz
[ -f "$page" ] || fail "no manual page $page"
LC_ALL=C MANWIDTH=400 man --warnings -l "$page" 2>"$E2E_WORK/man.err" | col -bx >"$E2E_WORK/man.txt"
[ ! -s "$E2E_WORK/man.err" ] || fail "the manual page renders with warnings: $(cat "$E2E_WORK/man.err")"
grep -q '^NAME' "$E2E_WORK/man.txt" || fail "the manual page did not render: $(cat "$E2E_WORK/man.txt")"
env -u DISPLAY "$program" --help >"$E2E_WORK/help.txt" || fail "the installed --help failed"
words() { tr -s ' \n' '\n\n' | grep -v '^$'; }
section() { sed -n "/^$1\$/,/^[A-Z][A-Z ]*\$/p" "$E2E_WORK/man.txt" | sed '1d;$d' | grep -v 'VANDREL-PACK(6)'; }
diff <(sed -n '2,/^$/p' "$E2E_WORK/help.txt" | words) <(section DESCRIPTION | words) >"$E2E_WORK/man-description.diff" \
    || fail "the manual page's description is not --help's: $(cat "$E2E_WORK/man-description.diff")"
diff <(sed -n '/^Options:$/,$p' "$E2E_WORK/help.txt" | sed '1d; s/<\([^>]*\)>/\1/g' | words) \
     <(sed -n '/^OPTIONS$/,$p' "$E2E_WORK/man.txt" | sed '1d' | grep -v 'VANDREL-PACK(6)' | words) \
     >"$E2E_WORK/man-options.diff" || fail "the manual page's options are not --help's: $(cat "$E2E_WORK/man-options.diff")"

for size in 16 24 32 48 64 128 256 512; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [ -f "$icon" ] || fail "no ${size} px icon"
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "the ${size} px icon is $(identify -format '%wx%h' "$icon")"
    # Crisp pixel art: each pixel fully drawn or fully clear, from a small palette.
    [ "$(convert "$icon" -alpha extract -format '%k' info:)" -le 2 ] || fail "the ${size} px icon has soft edges"
    [ "$(convert "$icon" -format '%k' info:)" -le 12 ] || fail "the ${size} px icon is not drawn from a small palette"
done
# The scalable icon is the same pixel art: its squares, laid on a 64 px grid,
# are the 64 px icon's pixels, and nothing lies where that icon is clear.
svg=$prefix/share/icons/hicolor/scalable/apps/$app_id.svg
[ -f "$svg" ] || fail "no scalable icon"
convert "$prefix/share/icons/hicolor/64x64/apps/$app_id.png" -depth 8 rgba:"$E2E_WORK/icon64.rgba"
differing=$(python3 - "$svg" "$E2E_WORK/icon64.rgba" <<'PYTHON'
import re, sys
import xml.etree.ElementTree as tree
root = tree.parse(sys.argv[1]).getroot()
assert root.get("viewBox") == "0 0 64 64", root.get("viewBox")
drawn = {}
for rect in root.iter("{http://www.w3.org/2000/svg}rect"):
    x, y, w, h = (int(rect.get(k)) for k in ("x", "y", "width", "height"))
    for row in range(y, y + h):
        for column in range(x, x + w):
            drawn[(column, row)] = rect.get("fill").lower()
pixels = open(sys.argv[2], "rb").read()
differing = 0
for row in range(64):
    for column in range(64):
        r, g, b, a = pixels[(row * 64 + column) * 4:(row * 64 + column) * 4 + 4]
        expected = "#%02x%02x%02x" % (r, g, b) if a else None
        differing += drawn.get((column, row)) != expected
print(differing)
PYTHON
) || fail "the scalable icon cannot be read"
[ "$differing" = 0 ] || fail "the scalable icon differs from the 64 px icon in $differing pixels"

# The installed program, started from the prefix like a menu entry would.
"$program" >"$E2E_WORK/pack.log" 2>&1 &
pack=$!; E2E_PIDS+=("$pack")
launcher=$(wait_for_window "Vandrel Pack v1.93") || fail "the installed program opened no launcher"
class=$(xprop -id "$launcher" WM_CLASS | sed 's/.*, "\(.*\)"/\1/')
grep -qx "StartupWMClass=$class" "$desktop" || fail "the window class $class is not the desktop entry's StartupWMClass"
xprop -id "$launcher" _NET_WM_ICON | grep -q 'Icon (16 x 16)' || fail "the launcher carries no 16 px icon"
kill "$pack"; wait "$pack" 2>/dev/null

# A desktop action's command, as the desktop runs it.
exec_line=$(sed -n '/^\[Desktop Action zumpel\]/,/^$/s/^Exec=//p' "$desktop")
[ -n "$exec_line" ] || fail "the desktop entry has no Zumpel action"
$exec_line >"$E2E_WORK/action.log" 2>&1 &
pack=$!; E2E_PIDS+=("$pack")
wait_for_window "Zumpel" >/dev/null || fail "'$exec_line' opened no Zumpel window"
xdotool search --onlyvisible --name '^Vandrel Pack v1\.93$' >/dev/null 2>&1 && fail "'$exec_line' showed the launcher"
echo "install end-to-end: passed"
