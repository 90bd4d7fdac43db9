#!/usr/bin/env bash
# Solving level 1 with its known solution shows the message dialog "Victory! Moves: N"
# (with ", optimal in P pushes!" after it, as the solver's solutions have the fewest
# pushes of the shipped levels) centred over the main window; OK closes it and level 2
# follows, its number on show, and the keys play level 2.
set -euo pipefail
source "$(dirname "$0")/common.bash" "$@"
start_game

# The victory message of a solution: the game's text, then the optimum when the
# shipped level set (whose fewest pushes are on record) is played.
victory_text() {
  local pushes
  pushes=$(tr -cd 'UDLR' <<< "$1" | wc -c)
  if [ "$OWN_LEVELS" = 0 ]; then echo "Victory! Moves: ${#1}, optimal in $pushes pushes!"; else echo "Victory! Moves: ${#1}"; fi
}

SOLUTION=$(level_solution 1)
[ -n "$SOLUTION" ] || fail "no solution for level 1"
xdotool windowactivate --sync "$MAIN_WIN" 2>/dev/null || click_at "$MAIN_WIN" 200 200
play_solution "$SOLUTION"
wait_log "^message $(victory_text "$SOLUTION")$" || fail "no victory message with ${#SOLUTION} moves"
MESSAGE=$(wait_window '^Message$') || fail "the message dialog is not shown"
window_geometry "$MAIN_WIN"
MX=$WX MY=$WY
window_geometry "$MESSAGE"
[ "$WW" = 306 ] && [ "$WH" = 184 ] || fail "message dialog is ${WW}x${WH}"
[ "$WX" = $((MX + 559 / 2 - 306 / 2)) ] && [ "$WY" = $((MY + 499 / 2 - 184 / 2)) ] ||
  fail "message dialog at $WX,$WY is not centred over the main window at $MX,$MY"
# The black text lies on the picture's light plaque: some of its pixels are dark.
DARK=$(import -window root -crop "273x17+$((WX + 16))+$((WY + 64))" png:- |
  convert - -colorspace gray -threshold 30% -format "%[fx:int(w*h*(1-mean))]" info:)
[ "$DARK" -gt 20 ] || fail "no dark text on the message line ($DARK pixels)"

click_at "$MESSAGE" 152 153
wait_log "^level 2$" || fail "OK did not load level 2"
sleep 0.5
xdotool search --onlyvisible --name '^Message$' > /dev/null && fail "the message dialog is still shown"

# The keys reach the main window again once the dialog has closed: level 2 is won too.
SOLUTION2=$(level_solution 2)
play_solution "$SOLUTION2"
wait_log "^message $(victory_text "$SOLUTION2")$" || fail "after the message the keys no longer reach the game"
echo "PASS"
