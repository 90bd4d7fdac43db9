#!/usr/bin/env bash
# The main window opens centred at 559 x 499, cut to its outline (its corner pixel is
# not the window's), follows a left or middle drag in its top strip exactly, ignores a press just below
# the strip (y = 30), and a right click in the strip minimises it.
set -euo pipefail
source "$(dirname "$0")/common.bash" "$@"
start_game

window_geometry "$MAIN_WIN"
[ "$WW" = 559 ] && [ "$WH" = 499 ] || fail "main window is ${WW}x${WH}"
eval "$(xdotool getdisplaygeometry --shell)"
[ "$WX" = $((WIDTH / 2 - 559 / 2)) ] && [ "$WY" = $((HEIGHT / 2 - 499 / 2)) ] ||
  fail "main window at $WX,$WY is not centred on ${WIDTH}x${HEIGHT}"

ROOT=$(root_window)
[ "$(window_under $((WX + 1)) $((WY + 1)))" = "$ROOT" ] || fail "the cut-off corner (1,1) belongs to the window"
[ "$(window_under $((WX + 2)) $((WY + 496)))" = "$ROOT" ] || fail "the cut-off corner (2,496) belongs to the window"
[ "$(window_under $((WX + 100)) $((WY + 100)))" != "$ROOT" ] || fail "(100,100) is not the window's"

drag_at "$MAIN_WIN" 100 20 50 40
BX=$WX BY=$WY
window_geometry "$MAIN_WIN"
[ "$WX" = $((BX + 50)) ] && [ "$WY" = $((BY + 40)) ] || fail "drag in the strip moved the window to $WX,$WY (from $BX,$BY)"

# The middle button drags too, followed by the game itself: exactly as far as the pointer.
BX=$WX BY=$WY
drag_at "$MAIN_WIN" 120 20 -70 35 2
window_geometry "$MAIN_WIN"
[ "$WX" = $((BX - 70)) ] && [ "$WY" = $((BY + 35)) ] || fail "a middle drag moved the window to $WX,$WY (from $BX,$BY)"

drag_at "$MAIN_WIN" 100 30 60 30
BX=$WX BY=$WY
window_geometry "$MAIN_WIN"
[ "$WX" = "$BX" ] && [ "$WY" = "$BY" ] || fail "a press at y = 30 moved the window"

click_at "$MAIN_WIN" 150 15 3
sleep 0.5
xprop -id "$MAIN_WIN" WM_STATE | grep -q "Iconic" || fail "a right click in the strip did not minimise"
echo "PASS"
