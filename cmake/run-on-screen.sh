#!/usr/bin/env bash
# Runs one Windows program of a build under Wine on a screen of its own: a
# virtual X server (Xvfb) and the build's screen prefix (Wine's X11 driver in
# a virtual desktop, Wine's fonts and the Japanese fonts as in the test
# prefix; made by cmake/run-wine-tests.sh --prefix-only --screen).
#
#   cmake/run-on-screen.sh [--locale LOCALE] <windows build dir> <program> [arguments...]
#
# --locale gives Wine's processes the system locale (LANG and LC_ALL), as
# ja_JP.UTF-8 gives a Japanese system with code page 932.
# For programs that draw and read the screen (pictures of dialogs, checks of
# what the screen shows); the tests' own prefix has no display at all. The
# session is the program's alone: its Wine server and X server end with it.
# Exits with the program's exit code.
set -euo pipefail

die() {
    echo "run-on-screen: $*" >&2
    exit 1
}

wine=(wine)
if [[ ${1-} == --locale ]]; then
    [[ $# -ge 2 ]] || die "--locale needs a locale"
    # Only for Wine: the shell need not know the locale.
    wine=(env "LANG=$2" "LC_ALL=$2" wine)
    shift 2
fi
[[ $# -ge 2 ]] || die "usage: $0 [--locale LOCALE] <windows build dir> <program> [arguments...]"
build_dir=$(cd "$1" && pwd)
shift
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

command -v Xvfb >/dev/null || die "Xvfb is not installed (Debian package xvfb)"
bash "$here/run-wine-tests.sh" --prefix-only --screen "$build_dir" >&2

export WINEPREFIX="$build_dir/wineprefix-screen"
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe,winedbg.exe=d"

keepalive_exe="$build_dir/bin/keepalive.exe"
[[ -f $keepalive_exe ]] || die "$keepalive_exe is missing: build the windows preset first"

# One session at a time in the screen prefix: its virtual desktop belongs to
# one X server. Wine processes inherit the descriptor, so the lock is free
# only once the session's wineserver is gone.
exec 9>"$build_dir/wineprefix-screen-session.lock"
flock -w 900 9 || die "timed out waiting for another session on $WINEPREFIX"

session_dir=$(mktemp -d)
xvfb_pid=
keepalive_pid=
end_session() {
    if [[ -n $keepalive_pid ]]; then
        kill "$keepalive_pid" 2>/dev/null || true
        wait "$keepalive_pid" 2>/dev/null || true
    fi
    wineserver -k 2>/dev/null || true
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$session_dir"
}
trap end_session EXIT

# Xvfb takes the first free display number and writes it to descriptor 3.
# The screen is the virtual desktop's size (cmake/run-wine-tests.sh).
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
    3>"$session_dir/display" >"$session_dir/xvfb.log" 2>&1 &
xvfb_pid=$!
for ((tenths = 0; tenths < 100; tenths++)); do
    [[ -s $session_dir/display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || die "Xvfb ended: $(cat "$session_dir/xvfb.log")"
    sleep 0.1
done
[[ -s $session_dir/display ]] || die "Xvfb did not start within 10 s"
export DISPLAY=":$(head -n 1 "$session_dir/display")"

# Left over from a session that was killed before its cleanup ran.
wineserver -k 2>/dev/null || true
wineserver -p
# The first Wine process starts Wine's services, which keep the descriptors
# they inherit: they get the keepalive's files, not the caller's pipes.
"${wine[@]}" "$keepalive_exe" >"$session_dir/keepalive.out" 2>/dev/null &
keepalive_pid=$!
for ((tenths = 0; tenths < 600; tenths++)); do
    grep -q '^ready' "$session_dir/keepalive.out" 2>/dev/null && break
    kill -0 "$keepalive_pid" 2>/dev/null || die "keepalive.exe ended before it was ready"
    sleep 0.1
done
grep -q '^ready' "$session_dir/keepalive.out" 2>/dev/null || die "keepalive.exe was not ready within 60 s"

status=0
"${wine[@]}" "$@" || status=$?
exit "$status"
