#!/usr/bin/env bash
# Runs the tests of a Windows build under Wine, in one warm Wine session.
#
#   cmake/run-wine-tests.sh [--prefix-only] <windows build dir> [ctest arguments...]
#   cmake/run-wine-tests.sh --prefix-only --screen <windows build dir>
#
# The Wine prefix lives in <build dir>/wineprefix and is created on first use.
# With --prefix-only the script only makes sure the prefix exists, so that it can
# be created while the build is still compiling. Prefix creation and test sessions
# of one build folder take a lock, so a session started meanwhile waits for the
# prefix to be complete. Exits with CTest's exit code.
#
# With --screen the script makes the second prefix, <build dir>/wineprefix-screen,
# whose programs draw on an X display (Wine's X11 driver, in a virtual desktop
# that draws caption bars) with the same fonts: cmake/run-on-screen.sh runs
# programs in it.
set -euo pipefail

die() {
    echo "run-wine-tests: $*" >&2
    exit 1
}

prefix_only=0
screen=0
if [[ ${1-} == --prefix-only ]]; then
    prefix_only=1
    shift
    if [[ ${1-} == --screen ]]; then
        screen=1
        shift
    fi
fi
[[ $# -ge 1 ]] || die "usage: $0 [--prefix-only [--screen]] <windows build dir> [ctest arguments...]"
mkdir -p "$1"
build_dir=$(cd "$1" && pwd)
shift

prefix_name=wineprefix
graphics=null
# The size of the screen prefix's virtual desktop: the tallest panel (the
# material converter, 477 dialog units) is about 800 pixels high.
readonly screen_size=1280x1024
if ((screen)); then
    prefix_name=wineprefix-screen
    graphics=x11
fi

# Must match VRN3_WINE_TEST_ENVIRONMENT in cmake/Vrn3Testing.cmake.
export WINEPREFIX="$build_dir/$prefix_name"
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe,winedbg.exe=d"
unset DISPLAY

command -v wine >/dev/null || die "wine is not installed"
command -v wineserver >/dev/null || die "wineserver is not installed"

prefix_stamp="$WINEPREFIX/.vrn3-prefix-complete"
prefix_log="$build_dir/$prefix_name-setup.log"

# Wine's 32-bit side: with it a 64-bit prefix needs the 32-bit system in its
# syswow64 folder (wine64 alone leaves that empty), and a
# prefix made before it was installed cannot start any program.
wine32_loader=/usr/lib/wine/wine

prefix_is_complete() {
    [[ -f $prefix_stamp ]] && grep -q "\"Graphics\"=\"$graphics\"" "$WINEPREFIX/user.reg" 2>/dev/null &&
        { [[ ! -x $wine32_loader ]] || [[ -f $WINEPREFIX/drive_c/windows/syswow64/kernel32.dll ]]; }
}

create_prefix() {
    echo "run-wine-tests: creating the Wine prefix $WINEPREFIX"
    # A prefix without the stamp is what an interrupted creation left behind.
    rm -rf "$WINEPREFIX"
    # Wine creates only the last component of the prefix path.
    mkdir -p "$(dirname "$WINEPREFIX")"
    {
        wine wineboot -i
        # The null driver: no display needed, and dialogs run as they would on a
        # desktop (with the default driver and no display they fail with -1).
        # The screen prefix draws on X instead, in a virtual desktop.
        wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d "$graphics" /f
        if ((screen)); then
            wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f
            wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$screen_size" /f
        fi
        # Returns when the server has exited, which is when the registry files are
        # written; right after wineboot they may not exist yet.
        wineserver -w
    } >"$prefix_log" 2>&1 || die "creating the Wine prefix failed; see $prefix_log"
    grep -q "\"Graphics\"=\"$graphics\"" "$WINEPREFIX/user.reg" 2>/dev/null ||
        die "the Wine prefix has no $graphics graphics driver in $WINEPREFIX/user.reg; see $prefix_log"
    touch "$prefix_stamp"
}

# The Japanese edition's dialogs ask for "MS UI Gothic", which Wine does not
# have: the IPA Gothic faces of Debian's fonts-ipafont-gothic are put into the
# prefix's Fonts folder and named in its font substitutes for the Japanese
# faces a template may ask for. A prefix made before this was added gets it on
# its next use; the stamp records it.
ipa_fonts=(/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf
    /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf)
fonts_stamp="$WINEPREFIX/.vrn3-japanese-fonts"

japanese_fonts_are_mapped() {
    [[ -f $fonts_stamp ]] && grep -q '"MS UI Gothic"="IPAPGothic"' "$WINEPREFIX/system.reg" 2>/dev/null
}

map_japanese_fonts() {
    local font
    for font in "${ipa_fonts[@]}"; do
        if [[ ! -f $font ]]; then
            echo "run-wine-tests: $font is missing (Debian package fonts-ipafont-gothic);" \
                "Japanese dialogs will show no Japanese glyphs" >&2
            return 0
        fi
    done
    echo "run-wine-tests: mapping the Japanese dialog fonts in $WINEPREFIX"
    # A server left by a killed session would keep `wineserver -w` waiting.
    wineserver -k 2>/dev/null || true
    local fonts_dir="$WINEPREFIX/drive_c/windows/Fonts"
    mkdir -p "$fonts_dir"
    for font in "${ipa_fonts[@]}"; do
        ln -sf "$font" "$fonts_dir/$(basename "$font")"
    done
    # regedit reads a UTF-16 file whatever the locale, which the full-width
    # face names need.
    local reg_file="$build_dir/$prefix_name-japanese-fonts.reg"
    {
        printf '\xef\xbb\xbfWindows Registry Editor Version 5.00\r\n\r\n'
        printf '[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]\r\n'
        printf '"MS UI Gothic"="IPAPGothic"\r\n'
        printf '"MS PGothic"="IPAPGothic"\r\n'
        printf '"ＭＳ Ｐゴシック"="IPAPGothic"\r\n'
        printf '"MS Gothic"="IPAGothic"\r\n'
        printf '"ＭＳ ゴシック"="IPAGothic"\r\n'
    } | iconv -f UTF-8 -t UTF-16LE >"$reg_file"
    {
        wine regedit /S "$(winepath -w "$reg_file")"
        # As at creation: the registry files are written when the server exits.
        wineserver -w
    } >>"$prefix_log" 2>&1 || die "mapping the Japanese fonts failed; see $prefix_log"
    grep -q '"MS UI Gothic"="IPAPGothic"' "$WINEPREFIX/system.reg" ||
        die "the font substitutes are missing from $WINEPREFIX/system.reg; see $prefix_log"
    touch "$fonts_stamp"
}

# A fresh prefix has an empty Fonts folder, and Debian's Wine does not load the
# fonts of its own data folder: "MS Sans Serif" then falls back to whatever
# fontconfig offers (Liberation Sans, or an IPA face once those are in the
# prefix), whose sizes are not a Windows machine's. Wine's own fonts (Debian's
# fonts-wine: the bitmap MS Sans Serif, Tahoma, Marlett, the system fonts) are
# put into the Fonts folder, so that dialogs get the faces and text sizes a
# Windows machine shows. The stamp records it, also for an older prefix.
wine_fonts_dir=/usr/share/wine/fonts
wine_fonts_stamp="$WINEPREFIX/.vrn3-wine-fonts"

wine_fonts_are_linked() {
    [[ -f $wine_fonts_stamp ]] && [[ -e $WINEPREFIX/drive_c/windows/Fonts/sserife.fon ]]
}

link_wine_fonts() {
    if [[ ! -f $wine_fonts_dir/sserife.fon ]]; then
        echo "run-wine-tests: $wine_fonts_dir/sserife.fon is missing (Debian package fonts-wine);" \
            "dialogs will not show MS Sans Serif" >&2
        return 0
    fi
    echo "run-wine-tests: linking Wine's fonts into $WINEPREFIX"
    local fonts_dir="$WINEPREFIX/drive_c/windows/Fonts"
    mkdir -p "$fonts_dir"
    local font
    for font in "$wine_fonts_dir"/*.ttf "$wine_fonts_dir"/*.fon; do
        [[ -f $font ]] && ln -sf "$font" "$fonts_dir/$(basename "$font")"
    done
    touch "$wine_fonts_stamp"
}

# Held until this script ends. Wine processes inherit the descriptor, so the lock
# is free only once the session's wineserver is gone as well.
exec 9>"$build_dir/$prefix_name.lock"
flock -w 900 9 || die "timed out waiting for another Wine session on $build_dir"

prefix_is_complete || create_prefix
japanese_fonts_are_mapped || map_japanese_fonts
wine_fonts_are_linked || link_wine_fonts
if ((prefix_only)); then
    exit 0
fi

keepalive_exe="$build_dir/bin/keepalive.exe"
[[ -f $keepalive_exe ]] || die "$keepalive_exe is missing: build the windows preset first"

# Left over from a session that was killed before its cleanup ran.
wineserver -k 2>/dev/null || true

keepalive_pid=
end_session() {
    if [[ -n $keepalive_pid ]]; then
        kill "$keepalive_pid" 2>/dev/null || true
        wait "$keepalive_pid" 2>/dev/null || true
    fi
    # Never `wineserver -w` here: a persistent server does not exit by itself.
    wineserver -k 2>/dev/null || true
}
trap end_session EXIT

# One persistent server for the whole run instead of one per test program.
wineserver -p

keepalive_out="$build_dir/keepalive.out"
rm -f "$keepalive_out"
wine "$keepalive_exe" >"$keepalive_out" 2>/dev/null &
keepalive_pid=$!

# Bounded: a first start after creating the prefix takes a few seconds.
for ((tenths = 0; tenths < 600; tenths++)); do
    if grep -q '^ready' "$keepalive_out" 2>/dev/null; then
        break
    fi
    kill -0 "$keepalive_pid" 2>/dev/null || die "keepalive.exe ended before it was ready"
    sleep 0.1
done
grep -q '^ready' "$keepalive_out" 2>/dev/null ||
    die "keepalive.exe was not ready within 60 s"

status=0
ctest --test-dir "$build_dir" --timeout 120 --output-on-failure --no-tests=error "$@" ||
    status=$?
if ((status != 0)); then
    echo "run-wine-tests: Windows tests FAILED (ctest exit code $status)" >&2
fi
exit "$status"
