#!/usr/bin/env bash
# Installs the Debian 12 packages the pack needs to build, run and be tested.
# Only missing packages are installed; through sudo when not root.
set -euo pipefail

packages=(
    cmake g++ ninja-build pkg-config python3
    qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev
    libgtest-dev libgmock-dev
    fonts-wine fonts-comic-neue fonts-liberation2
    xvfb xauth x11-utils x11-apps imagemagick xdotool
    pulseaudio pulseaudio-utils
    desktop-file-utils appstream dpkg-dev
    weston qt6-wayland dbus dbus-bin dbus-daemon at-spi2-core gir1.2-atspi-2.0 python3-gi
)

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
