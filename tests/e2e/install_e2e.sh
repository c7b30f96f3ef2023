#!/usr/bin/env bash
# Installs the build into a temporary prefix as a user would, checks what a
# desktop needs (the desktop entry and the AppStream metadata validate, the
# icon at every size under the application id, as pixel art), then starts the installed
# program: the launcher opens with the pack's icon and the window class the
# desktop entry names, and a desktop action's command opens its game.
build=$1
app_id=$2
. "$(dirname "$0")/xsession.sh"
for tool in desktop-file-validate appstreamcli identify; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
prefix=$E2E_WORK/prefix
cmake --install "$build" --prefix "$prefix" >"$E2E_WORK/install.log" 2>&1 || fail "cmake --install failed"

desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
[ -x "$prefix/bin/vandrel-pack" ] || fail "no bin/vandrel-pack"
[ -f "$desktop" ] || fail "no desktop entry $desktop"
[ -f "$metainfo" ] || fail "no metadata $metainfo"
desktop-file-validate "$desktop" >"$E2E_WORK/desktop-file-validate.log" 2>&1 || fail "desktop-file-validate failed"
appstreamcli validate --no-net "$metainfo" >"$E2E_WORK/appstreamcli.log" 2>&1 || fail "appstreamcli validate failed"
grep -qx "<id>$app_id</id>" <(sed 's/^ *//' "$metainfo") || fail "the metadata's id is not $app_id"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry's icon is not $app_id"
for size in 16 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [ -f "$icon" ] || fail "no ${size} px icon"
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "the ${size} px icon is $(identify -format '%wx%h' "$icon")"
    # Crisp pixel art: each pixel fully drawn or fully clear, from a small palette.
    [ "$(convert "$icon" -alpha extract -format '%k' info:)" -le 2 ] || fail "the ${size} px icon has soft edges"
    [ "$(convert "$icon" -format '%k' info:)" -le 12 ] || fail "the ${size} px icon is not drawn from a small palette"
done

# The installed program, started from the prefix like a menu entry would.
export PATH=$prefix/bin:$PATH
vandrel-pack >"$E2E_WORK/pack.log" 2>&1 &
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
