#!/usr/bin/env bash
# The level grid in the real window: L opens it on the level in hand, a click on a
# thumbnail plays that level and closes the grid; from the go-to dialog's line it
# opens too, and End then Enter plays the last level.
set -euo pipefail
source "$(dirname "$0")/common.bash" "$@"
start_game

xdotool key l
GRID=$(wait_window '^Levels$') || fail "L opened no level grid"
window_geometry "$GRID"
[ "$WW" = 496 ] && [ "$WH" = 452 ] || fail "the level grid is ${WW}x${WH}"
wait_log "^levels 100$" || fail "the grid does not show the 100 levels"
wait_log "^levels chosen 1$" || fail "the grid did not open on level 1"

# Level 8: the second row's second thumbnail (slots of 76 x 86 from 20, 40).
click_at "$GRID" $((20 + 76 + 38)) $((40 + 86 + 33))
wait_log "^level 8$" || fail "a click on level 8's thumbnail did not play it"
sleep 0.3
xdotool search --onlyvisible --name '^Levels$' > /dev/null && fail "the grid stayed open after the click"

# From the go-to dialog: its line, then End and Enter.
click_at "$MAIN_WIN" 502 319 3
GOTO=$(wait_window '^Go to$') || fail "a right click on the level number opened no go-to dialog"
click_at "$GOTO" 153 40
GRID=$(wait_window '^Levels$') || fail "the go-to dialog's line opened no level grid"
wait_log "^levels chosen 8$" || fail "the grid did not open on level 8"
xdotool mousemove 5 5
xdotool key End
wait_log "^levels chosen 100$" || fail "End did not choose the last level"
xdotool key Return
wait_log "^level 100$" || fail "Enter did not play level 100"
echo "PASS"
