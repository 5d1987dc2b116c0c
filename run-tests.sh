#!/usr/bin/env bash
# The project's one test command: installs whatever Debian packages are missing,
# then builds and tests the native build (with sanitizers) and the Windows builds
# for both processors (cross-compiled, tests under Wine; the 32-bit one under
# Wine's 32-bit side). Every build is tested even when an earlier one fails; the
# exit code is non-zero if anything failed.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

readonly required_packages=(
    cmake
    ninja-build
    make
    g++
    googletest
    libgtest-dev
    libbenchmark-dev
    # The native test of the screenshots' PNG writer reads its files with zlib.
    zlib1g-dev
    # Scene files of the host program (header-only; the cross build uses it too).
    nlohmann-json3-dev
    # The host program's command line (header-only; the cross build uses it too).
    libcli11-dev
    # A Japanese font for Wine: the plug-in's Japanese edition shows in it.
    fonts-ipafont-gothic
    # Wine's own fonts (MS Sans Serif among them), put into the Wine prefix.
    fonts-wine
    # A virtual X screen for the test of the dialogs as the screen shows them.
    xvfb
    g++-mingw-w64-x86-64-posix
    binutils-mingw-w64-x86-64
    wine64
    # /usr/bin/wine and wineserver: wine64 only recommends it.
    wine
    # The 32-bit Windows build and the Wine that runs its programs.
    g++-mingw-w64-i686-posix
    binutils-mingw-w64-i686
    wine32:i386
)

log() {
    echo "==> $*"
}

# shellcheck source=cmake/install-packages.sh
source cmake/install-packages.sh

# Tallies of the CTest runs, for the closing line.
tests_passed=0
tests_failed=0

# run_ctest <log file> <ctest arguments...>: runs CTest, shows its output and adds
# its counts to the tallies.
run_ctest() {
    local log_file=$1 status=0
    shift
    "$@" 2>&1 | tee "$log_file" || status=$?
    local summary
    summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log_file" |
        tail -n 1)
    if [[ $summary =~ ([0-9]+)\ tests?\ failed\ out\ of\ ([0-9]+) ]]; then
        tests_failed=$((tests_failed + BASH_REMATCH[1]))
        tests_passed=$((tests_passed + BASH_REMATCH[2] - BASH_REMATCH[1]))
    fi
    return "$status"
}

install_missing_packages run-tests "${required_packages[@]}" || {
    echo "run-tests: installing the required packages failed" >&2
    exit 1
}

native_result="not run"
windows_result="not run"

log "native: configure and build"
start=$SECONDS
if cmake --preset native && cmake --build --preset native -j2; then
    log "native: test"
    mkdir -p build/native
    if run_ctest build/native/ctest.log ctest --preset native; then
        native_result=passed
    else
        native_result="tests FAILED"
    fi
else
    native_result="build FAILED"
fi
log "native: $native_result ($((SECONDS - start)) s)"

# windows_build <preset> <build dir>: configures and builds a Windows preset
# while its Wine prefix is prepared, then runs its tests under Wine; sets
# windows_result.
windows_build() {
    local preset=$1 dir=$2 start=$SECONDS built prefix_pid prefix_status=0
    log "$preset: configure and build (Wine prefix prepared meanwhile)"
    mkdir -p "$dir"
    bash cmake/run-wine-tests.sh --prefix-only "$dir" &
    prefix_pid=$!
    if cmake --preset "$preset" && cmake --build --preset "$preset" -j2; then
        built=1
    else
        built=0
    fi
    wait "$prefix_pid" || prefix_status=$?
    if ((!built)); then
        windows_result="build FAILED"
    elif ((prefix_status != 0)); then
        windows_result="Wine prefix FAILED"
    else
        log "$preset: test under Wine"
        if run_ctest "$dir/ctest.log" bash cmake/run-wine-tests.sh "$dir"; then
            windows_result=passed
        else
            windows_result="tests FAILED"
        fi
    fi
    log "$preset: $windows_result ($((SECONDS - start)) s)"
}

windows_build windows build/windows
windows_x64_result=$windows_result
windows_build windows-x86 build/windows-x86
windows_x86_result=$windows_result

echo
echo "native:      $native_result"
echo "windows x64: $windows_x64_result"
echo "windows x86: $windows_x86_result"
echo "Total: $tests_passed passed, $tests_failed failed"

[[ $native_result == passed && $windows_x64_result == passed && $windows_x86_result == passed ]]
