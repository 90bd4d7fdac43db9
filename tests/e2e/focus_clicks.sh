#!/usr/bin/env bash
# A click that gives a window the focus also acts on what it falls on: Next takes the
# first click after another program had the focus; while a dialog is shown, a click on
# the main window hands the focus back to the dialog, and the dialog's Cancel then
# takes the first click.
set -euo pipefail
source "$(dirname "$0")/common.bash" "$@"
OTHER_PID=""
trap '[ -n "$OTHER_PID" ] && kill "$OTHER_PID" 2>/dev/null; cleanup' EXIT
start_game

# Another program's window has the focus; one click on Next loads level 2.
xmessage -geometry +8+8 "another program" &
OTHER_PID=$!
OTHER=$(wait_window '^xmessage$') || fail "the other program's window did not appear"
xdotool windowactivate --sync "$OTHER" 2>/dev/null || true
sleep 0.3
[ "$(xdotool getactivewindow)" = "$OTHER" ] || fail "the other window did not take the focus"
click_at "$MAIN_WIN" 526 318
wait_log "^level 2$" || fail "the first click on Next after another window had the focus was lost"
kill "$OTHER_PID" 2>/dev/null || true
OTHER_PID=""

# The go-to dialog is shown; a click on the main window beside it gives the focus
# back to the dialog, and one click on Cancel closes it.
click_at "$MAIN_WIN" 502 319 3
GOTO=$(wait_window '^Go to$') || fail "a right click on the level number opened no go-to dialog"
click_at "$MAIN_WIN" 60 250
sleep 0.3
[ "$(xdotool getactivewindow)" = "$GOTO" ] || fail "a click on the main window kept the focus from the go-to dialog"
click_at "$GOTO" 205 144
sleep 0.5
xdotool search --onlyvisible --name '^Go to$' > /dev/null && fail "the first click on Cancel after a click on the main window was lost"
[ "$(log_count '^level ')" = 2 ] || fail "the clicks loaded a level"
echo "PASS"
