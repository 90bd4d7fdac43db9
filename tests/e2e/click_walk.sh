#!/usr/bin/env bash
# Walking by mouse on level 1 of the shipped set: clicks on the box beside the worker
# push it, a click on a floor tile walks the worker there along a shortest path one
# animated step at a time, a click on a wall does nothing, and five pushes and the walks
# around the box win the level with its fewest pushes named in the victory message.
# Backspace then Ctrl+Y take back and redo a step in the real window.
set -euo pipefail
source "$(dirname "$0")/common.bash" "$@"
start_game
[ "$OWN_LEVELS" = 0 ] || { echo "SKIP: the click positions are those of the shipped level 1"; exit 0; }
xdotool windowactivate --sync "$MAIN_WIN" 2>/dev/null || true

# Main-window pixels of the cells at the starting camera. Level 1 is a corridor, row 2
# from column 2 (the worker on the place) to column 6, with the box at column 3 and
# row 3 open below columns 4 to 6: the box goes right twice, the worker walks round it
# and pushes it back left three times.
BOX_R2C3="268 203"   # top of the box at row 2, column 3
BOX_R2C4="281 214"
BOX_R2C5="291 228"
TILE_R2C6="303 244"
TILE_R3C5="277 250"
WALL_R3C2="230 215"

click_cell() { click_at "$MAIN_WIN" $1; }
walks() { log_count '^walk '; }
# The game logs "walk N ticks" when the worker stops: a click walk's steps follow each
# other without a stop, so a walk of k steps is one line of k times a step's ticks.
last_walk_ticks() { grep '^walk ' "$LOG" | tail -1 | awk '{print $2}'; }

click_cell "$WALL_R3C2"
sleep 1
grep -q '^click walk' "$LOG" && fail "a click on a wall planned a walk"
[ "$(walks)" = 0 ] || fail "a click on a wall moved the worker"

click_cell "$BOX_R2C3"
wait_log '^click walk 2,3: 1 steps$' || fail "a click on the box beside the worker did not push it"
wait_log '^click walk ended at 2,3$' || fail "the push did not end with the worker on the box's cell"
wait_log '^walk ' || fail "the push did not end"
STEP_TICKS=$(last_walk_ticks)
click_cell "$BOX_R2C4"
wait_log '^click walk ended at 2,4$' || fail "the second push did not end"

# Round the box through row 3: four steps.
click_cell "$TILE_R2C6"
wait_log '^click walk 2,6: 4 steps$' || fail "a click on row 2, column 6 did not plan the 4-step walk"
wait_log '^click walk ended at 2,6$' || fail "the walk did not end on row 2, column 6"
sleep 0.3
[ "$(last_walk_ticks)" = $((4 * STEP_TICKS)) ] ||
  fail "the 4-step walk took $(last_walk_ticks) ticks, not 4 steps of $STEP_TICKS"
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
read -r PX PY <<< "$TILE_R3C5"
xdotool mousemove $((WX + PX)) $((WY + PY)) sleep 0.2 click 1 sleep 0.05 key q
wait_log '^click walk 3,5: 2 steps$' || fail "the walk down was not planned"
wait_log '^click walk ended at 3,6$' || fail "a key did not stop the walk after its first step"
click_cell "$TILE_R2C6"
wait_log '^click walk 2,6: 1 steps$' || fail "the walk back was not planned"
wait_log '^click walk ended at 2,6$' || fail "the walk back did not end on row 2, column 6"
# Three pushes left take the box home: 2 + 4 + 1 + 1 + 3 moves.
click_cell "$BOX_R2C5"
wait_log '^click walk ended at 2,5$' || fail "the first push back did not end"
click_cell "$BOX_R2C4"
wait_log '^click walk ended at 2,4$' || fail "the second push back did not end"
click_cell "$BOX_R2C3"
wait_log '^message Victory! Moves: 11, optimal in 5 pushes!$' || fail "no victory with the optimum named"
if [ -n "${QS_SCREENSHOTS:-}" ]; then
  MESSAGE=$(wait_window '^Message$') && import -window root "$QS_SCREENSHOTS/click_walk_victory.png" || true
fi
echo "PASS"
