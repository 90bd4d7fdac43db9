#!/usr/bin/env bash
# Walking by mouse on level 1 of the shipped set: clicks on the box beside the worker
# push it, a click on a floor tile walks the worker there along a shortest path one
# animated step at a time, a click on a wall does nothing, and three pushes and two
# walks win the level with its fewest pushes named in the victory message. Backspace
# then Ctrl+Y take back and redo a step in the real window.
set -euo pipefail
source "$(dirname "$0")/common.bash" "$@"
start_game
[ "$OWN_LEVELS" = 0 ] || { echo "SKIP: the click positions are those of the shipped level 1"; exit 0; }
xdotool windowactivate --sync "$MAIN_WIN" 2>/dev/null || true

# Main-window pixels of the cells at the starting camera (worker at row 4, column 9;
# its box at column 8; the place at column 5).
BOX_R4C8="292 290"   # top of the box at row 4, column 8
BOX_R4C7="277 271"
TILE_R2C6="301 254"
TILE_R4C7="274 287"
BOX_R4C6="263 253"
WALL_R3C9="333 300"

click_cell() { click_at "$MAIN_WIN" $1; }
walks() { log_count '^walk '; }
# The game logs "walk N ticks" when the worker stops: a click walk's steps follow each
# other without a stop, so a walk of k steps is one line of k times a step's ticks.
last_walk_ticks() { grep '^walk ' "$LOG" | tail -1 | awk '{print $2}'; }

click_cell "$WALL_R3C9"
sleep 1
grep -q '^click walk' "$LOG" && fail "a click on a wall planned a walk"
[ "$(walks)" = 0 ] || fail "a click on a wall moved the worker"

click_cell "$BOX_R4C8"
wait_log '^click walk 4,8: 1 steps$' || fail "a click on the box beside the worker did not push it"
wait_log '^click walk ended at 4,8$' || fail "the push did not end with the worker on the box's cell"
wait_log '^walk ' || fail "the push did not end"
STEP_TICKS=$(last_walk_ticks)
click_cell "$BOX_R4C7"
wait_log '^click walk ended at 4,7$' || fail "the second push did not end"

click_cell "$TILE_R2C6"
wait_log '^click walk 2,6: 3 steps$' || fail "a click on row 2, column 6 did not plan the 3-step walk"
wait_log '^click walk ended at 2,6$' || fail "the walk did not end on row 2, column 6"
sleep 0.3
[ "$(last_walk_ticks)" = $((3 * STEP_TICKS)) ] ||
  fail "the 3-step walk took $(last_walk_ticks) ticks, not 3 steps of $STEP_TICKS"
if [ -n "${QS_SCREENSHOTS:-}" ]; then import -window "$MAIN_WIN" "$QS_SCREENSHOTS/click_walk_after_walk.png" || true; fi

# Backspace takes the last step back at once; Ctrl+Y walks it again, one step.
WALKS=$(walks)
xdotool key BackSpace
sleep 0.5
[ "$(walks)" = "$WALKS" ] || fail "Backspace walked instead of taking the step back"
xdotool key ctrl+y
for _ in $(seq 1 $((WAIT_SECONDS * 10))); do [ "$(walks)" -gt "$WALKS" ] && break; sleep 0.1; done
[ "$(last_walk_ticks)" = "$STEP_TICKS" ] || fail "Ctrl+Y did not redo one step"

# A key during a walk stops it after the step under way.
window_geometry "$MAIN_WIN"
read -r PX PY <<< "$TILE_R4C7"
xdotool mousemove $((WX + PX)) $((WY + PY)) sleep 0.2 click 1 sleep 0.05 key q
wait_log '^click walk 4,7: 3 steps$' || fail "the walk back was not planned"
wait_log '^click walk ended at 2,7$' || fail "a key did not stop the walk after its first step"
click_cell "$TILE_R4C7"
wait_log '^click walk ended at 4,7$' || fail "the walk back did not end on row 4, column 7"
click_cell "$BOX_R4C6"
wait_log '^message Victory! Moves: 9, optimal in 3 pushes!$' || fail "no victory with the optimum named"
if [ -n "${QS_SCREENSHOTS:-}" ]; then
  MESSAGE=$(wait_window '^Message$') && import -window root "$QS_SCREENSHOTS/click_walk_victory.png" || true
fi
echo "PASS"
