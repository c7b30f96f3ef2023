#!/usr/bin/env bash
# Builds the Debian package with CPack from the build folder, checks that its
# dependencies were computed from the binary (each library package with the
# version dpkg-shlibdeps found, not a hand-written list), unpacks it into a
# temporary root and starts the program from there.
build=$1
. "$(dirname "$0")/xsession.sh"
for tool in cpack dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$E2E_WORK/package" >"$E2E_WORK/cpack.log" 2>&1 || fail "cpack failed"
debs=("$E2E_WORK"/package/vandrel-pack_1.93-*_*.deb)
[ -f "${debs[0]}" ] || fail "no vandrel-pack_1.93-*.deb was made"
deb=${debs[0]}
dpkg-deb --info "$deb" >"$E2E_WORK/info.txt" || fail "dpkg-deb --info failed"
cat "$E2E_WORK/info.txt"

depends=$(dpkg-deb --field "$deb" Depends)
# The libraries the program links, each named with a minimum version.
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6; do
    grep -Eq "(^|, )${library//+/\\+} \(>= [0-9][^)]*\)(,|$)" <<<"$depends" \
        || fail "Depends does not name $library with a computed version: $depends"
done
[ "$(dpkg-deb --field "$deb" Package)" = "vandrel-pack" ] || fail "the package is not called vandrel-pack"
[ "$(dpkg-deb --field "$deb" Version)" = "1.93-1" ] || fail "the version is not 1.93-1"
dpkg-deb --field "$deb" Recommends | grep -q qt6-wayland || fail "qt6-wayland is not recommended"

root=$E2E_WORK/root
dpkg-deb -x "$deb" "$root" || fail "the package does not unpack"
for file in usr/bin/vandrel-pack usr/share/applications/*.desktop usr/share/metainfo/*.metainfo.xml \
            usr/share/icons/hicolor/256x256/apps/*.png; do
    compgen -G "$root/$file" >/dev/null || fail "the package has no $file"
done
[ "$("$root/usr/bin/vandrel-pack" --version 2>/dev/null)" = "Vandrel Pack 1.93" ] || fail "the packaged program's --version"
"$root/usr/bin/vandrel-pack" >"$E2E_WORK/pack.log" 2>&1 &
pack=$!; E2E_PIDS+=("$pack")
wait_for_window "Vandrel Pack v1.93" >/dev/null || fail "the packaged program opened no launcher"
echo "package end-to-end: passed"
