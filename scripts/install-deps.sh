#!/usr/bin/env bash
# Installs the Debian packages Varnello needs to build, test, package and run; does nothing when all are present.
# dpkg-dev and file let CPack find the shared-library dependencies; dbus-daemon, appstream and
# desktop-file-utils are used by the tests. qt6-speech-dev's CMake files need qt6-declarative-dev (QmlIntegration)
# without depending on it; the flite plugin speaks offline. speech-dispatcher with espeak-ng is offered beside it:
# flite breaks off some texts ("Audio streaming error.") on some sound outputs, speech-dispatcher says them whole.
# The room view is served by Qt HttpServer and WebSockets, draws its QR code with libqrencode, and its
# page is tested in headless Chromium.
set -euo pipefail

packages=(cmake g++ make pkg-config qt6-base-dev qt6-multimedia-dev qt6-svg-dev libplist-dev
          gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
          dpkg-dev file dbus-daemon appstream desktop-file-utils
          qt6-speech-dev qt6-declarative-dev qt6-speech-flite-plugin
          qt6-speech-speechd-plugin speech-dispatcher-espeak-ng
          qt6-httpserver-dev qt6-websockets-dev libqrencode-dev chromium)
# The second compiler and libFuzzer, for the clang preset and the fuzz targets.
packages+=(clang libclang-rt-dev)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
    echo "Run this script as root, or install them with apt-get as root, then build again." >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
