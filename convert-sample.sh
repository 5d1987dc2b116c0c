#!/usr/bin/env bash
# Converts the bundled sample scene with the stand-in host program, the way a
# user runs a batch conversion: first every material (--all), then the line
# effects. Installs whatever Debian packages are missing, builds only the host
# program and its plug-in modules (the windows preset), and runs it under Wine.
#
#   ./convert-sample.sh
#
# Prints the two reports and writes build/sample-converted.json (materials
# converted) and build/sample-converted-lines.json (line effects too).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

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
)

# shellcheck source=cmake/install-packages.sh
source cmake/install-packages.sh
install_missing_packages convert-sample "${required_packages[@]}"

build=build/windows
echo "==> building vrn3host and its plug-in modules ($build)"
# The Wine prefix is prepared while the program compiles.
bash cmake/run-wine-tests.sh --prefix-only "$build" &
prefix_pid=$!
if [[ ! -f $build/CMakeCache.txt ]]; then
    cmake --preset windows >/dev/null
fi
cmake --build "$build" --target vrn3host -j2 >/dev/null
wait "$prefix_pid"

export WINEPREFIX="$PWD/$build/wineprefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe,winedbg.exe=d"
unset DISPLAY
host() {
    wine "$build/bin/vrn3host.exe" "$@"
}

sample=samples/sample-scene.json
echo "==> vrn3host info $sample"
host info "$sample"
echo
echo "==> vrn3host convert $sample --all -o build/sample-converted.json"
host convert "$sample" --all -o build/sample-converted.json
echo
echo "==> vrn3host convert-lines build/sample-converted.json -o build/sample-converted-lines.json"
host convert-lines build/sample-converted.json -o build/sample-converted-lines.json
echo
echo "==> written: build/sample-converted.json, build/sample-converted-lines.json"
