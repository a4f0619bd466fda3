#!/usr/bin/env bash
# Installs the Debian packages Varnello needs; does nothing when all are present.
#
#   scripts/install-deps.sh           what building, packaging and running the app need
#   scripts/install-deps.sh --tests   that, and what the tests and CI's other checks add
#
# When another program holds the package manager (automatic updates on a freshly booted machine),
# this waits for it, up to five minutes, and says so, instead of failing.
set -euo pipefail

usage="Usage: $0 [--tests]"
with_tests=false
for argument in "$@"; do
    case "$argument" in
        --tests) with_tests=true ;;
        -h|--help) echo "$usage"; exit 0 ;;
        *) echo "Unknown option '$argument'. $usage" >&2; exit 2 ;;
    esac
done

# Building: the compiler, CMake and the Qt modules the app links (the room view is served by Qt
# HttpServer and WebSockets and draws its QR code with libqrencode; qt6-speech-dev's CMake files need
# qt6-declarative-dev for QmlIntegration without depending on it). ccache, when present, is used by
# the build to skip recompiling what did not change.
packages=(cmake g++ make pkg-config ccache
          qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-speech-dev qt6-declarative-dev
          qt6-httpserver-dev qt6-websockets-dev libqrencode-dev)
# The translations: lupdate and lrelease (qt6-l10n-tools) and CMake's LinguistTools (qt6-tools-dev) build
# the .qm files from the .ts files in translations/.
packages+=(qt6-l10n-tools qt6-tools-dev)
# Running: the GStreamer elements that play the sounds, and the voices of the announcements: flite
# offline, and speech-dispatcher with espeak-ng beside it, which says whole the texts that flite breaks
# off ("Audio streaming error.") on some sound outputs.
packages+=(gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
           qt6-speech-flite-plugin qt6-speech-speechd-plugin speech-dispatcher-espeak-ng)
# Qt's own translations, for its standard buttons and dialogs ("Schließen", "Annuler") in the app's language.
packages+=(qt6-translations-l10n)
# Packaging: dpkg-buildflags gives the release build the distribution's hardening flags; dpkg-dev and
# file let CPack find the shared-library dependencies of the .deb.
packages+=(dpkg-dev file)

if $with_tests; then
    # libplist is the reference the property-list tests and a benchmark compare our reader with;
    # dbus-daemon runs the screen-saver test's private bus; appstream and desktop-file-utils
    # validate the installed metadata; lintian checks the .deb; the room view's page is tested in
    # headless Chromium and headless Firefox ESR, the browsers of the room's phones and TVs.
    packages+=(libplist-dev dbus-daemon appstream desktop-file-utils lintian chromium firefox-esr)
    # The second compiler and libFuzzer, for the clang preset and the fuzz targets.
    packages+=(clang libclang-rt-dev)
fi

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

lock_wait_s=300
# apt waits for the dpkg lock by itself (DPkg::Lock::Timeout) and reports every second while it
# does; the same report is shown once.
apt_get() {
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout="$lock_wait_s" "$@" 2>&1 |
        awk '/^Waiting for cache lock/ { if (seen[$0]++) next; print; print "Waiting up to 5 minutes for it to finish..."; fflush(); next }
             { print; fflush() }'
    return "${PIPESTATUS[0]}"
}

# apt-get update does not wait for the lock of the package lists: try again until it is free.
update_log=$(mktemp)
trap 'rm -f "$update_log"' EXIT
deadline=$((SECONDS + lock_wait_s))
told=false
until apt_get update -q >"$update_log"; do
    if ! grep -q "Could not get lock" "$update_log" || [ "$SECONDS" -ge "$deadline" ]; then
        cat "$update_log" >&2
        echo "Could not update the package lists (see above); install these packages by hand: ${missing[*]}" >&2
        exit 1
    fi
    if ! $told; then
        echo "Another program is using the package manager: $(grep -m1 -o 'It is held by .*' "$update_log")"
        echo "Waiting up to 5 minutes for it to finish..."
        told=true
    fi
    sleep 5
done
cat "$update_log"
apt_get install -y -q --no-install-recommends "${missing[@]}"
