#!/bin/bash
# The windowed game with no display to show it on: one line, exit code 1, nothing left running.
# usage: no_display_test.sh PATH_TO_ONET
onet=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
expected="onet: no display; use --headless for a run without a window"
failed=0
check() {  # check NAME ENV...
    local name=$1; shift
    local err rc
    err=$(env "$@" timeout 20 "$onet" --data-dir "$data" 2>&1 >/dev/null)
    rc=$?
    if [ "$rc" != 1 ] || [ "$err" != "$expected" ]; then
        echo "FAIL $name: exit $rc, stderr:"; echo "$err"; failed=1
    else
        echo "ok $name"
    fi
}
check "x11 forced, empty DISPLAY" DISPLAY= WAYLAND_DISPLAY= SDL_VIDEODRIVER=x11
check "no display variables" -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER
exit $failed
