#!/usr/bin/env bash
# Builds the Debian package with CPack from the build folder, checks that its
# dependencies were computed from the binary (each library package with the
# version dpkg-shlibdeps found, not a hand-written list) and that lintian
# finds no error and no warning in it (nor, in an optimised build, a missing
# hardening flag), unpacks it into a temporary root and starts the program
# from there.
build=$1
. "$(dirname "$0")/xsession.sh"
for tool in cpack dpkg-deb dpkg-shlibdeps lintian; do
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
# Qt's private API, which the board's fit uses, holds for one Qt release only:
# Qt's symbols file makes dpkg-shlibdeps pin that release.
grep -Eq "(^|, )qt6-base-abi \(= [0-9.]+\)(,|$)" <<<"$depends" || fail "Depends does not pin qt6-base-abi: $depends"
[ "$(dpkg-deb --field "$deb" Package)" = "vandrel-pack" ] || fail "the package is not called vandrel-pack"
[ "$(dpkg-deb --field "$deb" Version)" = "1.93-1" ] || fail "the version is not 1.93-1"
dpkg-deb --field "$deb" Recommends | grep -q qt6-wayland || fail "qt6-wayland is not recommended"

# lintian as a distribution runs it; the package carries any override it needs.
lintian --display-info --fail-on error,warning "$deb" >"$E2E_WORK/lintian.log" 2>&1 \
    || fail "lintian found errors or warnings: $(cat "$E2E_WORK/lintian.log")"
cat "$E2E_WORK/lintian.log"
if grep -Eq '^CMAKE_BUILD_TYPE:STRING=(Release|RelWithDebInfo|MinSizeRel)$' "$build/CMakeCache.txt"; then
    grep -q 'hardening-' "$E2E_WORK/lintian.log" && fail "the optimised build lacks hardening: $(grep hardening- "$E2E_WORK/lintian.log")"
fi

root=$E2E_WORK/root
dpkg-deb -x "$deb" "$root" || fail "the package does not unpack"
for file in usr/games/vandrel-pack usr/share/applications/*.desktop usr/share/metainfo/*.metainfo.xml \
            usr/share/icons/hicolor/512x512/apps/*.png usr/share/man/man6/vandrel-pack.6.gz \
            usr/share/doc/vandrel-pack/copyright usr/share/doc/vandrel-pack/changelog.Debian.gz; do
    compgen -G "$root/$file" >/dev/null || fail "the package has no $file"
done
grep -qx 'Exec=/usr/games/vandrel-pack' "$root"/usr/share/applications/*.desktop \
    || fail "the packaged desktop entry does not start /usr/games/vandrel-pack"
[ "$("$root/usr/games/vandrel-pack" --version 2>/dev/null)" = "Vandrel Pack 1.93" ] || fail "the packaged program's --version"
"$root/usr/games/vandrel-pack" >"$E2E_WORK/pack.log" 2>&1 &
pack=$!; E2E_PIDS+=("$pack")
wait_for_window "Vandrel Pack v1.93" >/dev/null || fail "the packaged program opened no launcher"
echo "package end-to-end: passed"
