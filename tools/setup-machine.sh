#!/usr/bin/env bash
# Installs the Debian 12 packages the pack needs: to build and play it (what
# ./run needs), and with --test also what its tests and the package check
# need (what ./test adds). Only missing packages are installed; through sudo
# when not root. README.md lists both sets: keep it in step.
set -euo pipefail

# Building and playing: the compiler and build tools, Qt, the fonts the
# program embeds, and the plug-in for a native window on Wayland. Sound goes
# through whatever server the desktop runs (Qt speaks its client protocol),
# so no sound server is installed here.
play=(
    cmake g++ ninja-build pkg-config
    qt6-base-dev qt6-base-private-dev qt6-multimedia-dev qt6-qpa-plugins qt6-wayland libgl-dev
    fonts-wine fonts-comic-neue fonts-liberation2
)

# Testing: GoogleTest; a private X server with the tools that drive it and
# read what it shows; a private sound server; a Wayland compositor; the
# accessibility bus and its Python bindings; and what checks the install and
# the Debian package.
testing=(
    libgtest-dev libgmock-dev python3
    xvfb xauth x11-utils x11-apps imagemagick xdotool
    pulseaudio pulseaudio-utils
    weston dbus dbus-bin dbus-daemon at-spi2-core gir1.2-atspi-2.0 python3-gi
    desktop-file-utils appstream dpkg-dev lintian man-db
)

packages=("${play[@]}")
case "${1:-}" in
    --test) packages+=("${testing[@]}") ;;
    "") ;;
    *) echo "usage: $0 [--test]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
