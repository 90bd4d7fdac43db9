#!/usr/bin/env bash
# Giving up in the real window: Shift+P asks first; N keeps the puzzle unspoiled. Asked
# again and answered Y, the solver works in the background (the game's log says "replay
# SOLVER THINKING...") and the worker then plays its solution to the end, where no
# victory comes, no level follows and no progress is written; Escape stops it. With
# QS_SHOTS set, screenshots are kept there.
set -euo pipefail
source "$(dirname "$0")/common.bash" "$@"
start_game

shot() {  # name
  [ -n "${QS_SHOTS:-}" ] || return 0
  mkdir -p "$QS_SHOTS"
  import -window root "$QS_SHOTS/$1.png"
}
dialogs() { log_count '^dialog Question$'; }

xdotool windowactivate --sync "$MAIN_WIN" 2> /dev/null || true
xdotool key shift+p
QUESTION=$(wait_window '^Question$') || fail "Shift+P asked nothing"
shot give-up-question
xdotool windowactivate --sync "$QUESTION" 2> /dev/null || true
xdotool key n
sleep 1
xdotool search --onlyvisible --name '^Question$' > /dev/null && fail "N left the question open"
grep -q '^replay SOLVER' "$LOG" && fail "N still asked the solver"

xdotool windowactivate --sync "$MAIN_WIN" 2> /dev/null || true
xdotool key shift+p
QUESTION=$(wait_window '^Question$') || fail "Shift+P did not ask again"
[ "$(dialogs)" = 2 ] || fail "the question was not shown twice"
xdotool windowactivate --sync "$QUESTION" 2> /dev/null || true
xdotool key y
wait_log '^replay SOLVER THINKING...$' || fail "Y did not ask the solver"
WAIT_SECONDS=$((WAIT_SECONDS * 2)) wait_log '^replay SOLVER 2/' || fail "the solver's solution was not played"
shot give-up-solver-playing
WAIT_SECONDS=$((WAIT_SECONDS * 3)) wait_log '^replay SOLVER [0-9]*/[0-9]* END$' || fail "the solution did not end"
sleep 3  # longer than a victory's delay
shot give-up-solver-end
grep -q '^message Victory' "$LOG" && fail "the solver's win showed a victory"
[ "$(log_count '^level 2$')" = 0 ] || fail "the solver's win went on to level 2"
[ ! -e "$XDG_DATA_HOME/quarrystep/origin.progress" ] || fail "the solver's win was recorded"
xdotool key Escape
wait_log '^replay off$' || fail "Escape did not stop the solution"
echo "PASS"
