#!/usr/bin/env bash
# While a dialog is shown, a click on the main window hands the focus back to the
# dialog, and the dialog's Cancel then takes the first click.
set -euo pipefail
source "$(dirname "$0")/common.bash" "$@"
start_game

# Next takes the first click while the main window has the focus.
click_at "$MAIN_WIN" 526 318
wait_log "^level 2$" || fail "the first click on Next was lost"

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
