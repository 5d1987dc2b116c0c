#!/usr/bin/env bash
# Makes the pictures of the converter's panels and dialogs and of the host's
# main window (over samples/sample-scene.json) in docs/screenshots/:
# en/ (English module) and ja/ (Japanese module, on a Japanese system), each
# picture (PNG) with its layout (JSON: client origin, base units, every
# control's id, class, text and rectangle in pixels).
#
#   tools/make-screenshots.sh
#
# Installs whatever Debian packages are missing, builds the host program and
# its modules (the windows preset), and runs `vrn3host screenshot` under Wine
# on a virtual X screen (cmake/run-on-screen.sh: Xvfb, a second Wine prefix
# with the X11 driver and the test prefix's fonts).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

readonly required_packages=(
    cmake
    ninja-build
    # The windows preset configures with the test programs (GoogleTest's sources).
    googletest
    nlohmann-json3-dev
    libcli11-dev
    g++-mingw-w64-x86-64-posix
    binutils-mingw-w64-x86-64
    wine64
    wine
    fonts-wine
    fonts-ipafont-gothic
    xvfb
)

# shellcheck source=cmake/install-packages.sh
source cmake/install-packages.sh
install_missing_packages make-screenshots "${required_packages[@]}"

build=build/windows
echo "==> building vrn3host and its plug-in modules ($build)"
# The screen prefix is prepared while the program compiles.
bash cmake/run-wine-tests.sh --prefix-only --screen "$build" &
prefix_pid=$!
if [[ ! -f $build/CMakeCache.txt ]]; then
    cmake --preset windows >/dev/null
fi
cmake --build "$build" --target vrn3host keepalive -j2 >/dev/null
wait "$prefix_pid"

# The caption bars' font as LOGFONTW in hex: height (pixels, negative for the
# character height), bold, the character set, face.
logfont_hex() {
    local height=$1 charset=$2 face=$3 hex i
    hex=$(printf '%08x' $((height & 0xFFFFFFFF)) | sed 's/\(..\)\(..\)\(..\)\(..\)/\4\3\2\1/')
    hex+=000000000000000000000000bc020000
    hex+=000000$(printf '%02x' "$charset")00000022
    for ((i = 0; i < 32; i++)); do
        if ((i < ${#face})); then
            hex+=$(printf '%02x00' "'${face:i:1}")
        else
            hex+=0000
        fi
    done
    echo "$hex"
}

# shot <edition> <locale> <caption font face> <caption height> <character set>
shot() {
    local edition=$1 locale=$2 out=docs/screenshots/$1
    echo "==> vrn3host screenshot --edition $edition --out $out"
    rm -rf "$out"
    mkdir -p "$out"
    # A Japanese system shows window titles in a Japanese face: Wine's caption
    # face would fall back to one without Japanese glyphs.
    bash cmake/run-on-screen.sh --locale "$locale" "$build" reg add \
        'HKCU\Control Panel\Desktop\WindowMetrics' /v CaptionFont /t REG_BINARY \
        /d "$(logfont_hex "$4" "$5" "$3")" /f >/dev/null
    bash cmake/run-on-screen.sh --locale "$locale" "$build" "$build/bin/vrn3host.exe" screenshot --edition "$edition" \
        --scene samples/sample-scene.json --out "$out"
}

shot en en_US.UTF-8 "MS Shell Dlg" -11 0
shot ja ja_JP.UTF-8 "MS UI Gothic" -12 1
echo "==> written: docs/screenshots/en/, docs/screenshots/ja/"
