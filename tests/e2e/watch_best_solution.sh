#!/usr/bin/env bash
# Watching a kept solution in the real window: level 30 is won with its solution played
# on the keys, and the progress file keeps that solution with the record. Back on level
# 30, P plays it again from the level's start (the game's log follows it as "replay
# REPLAY 3/32"), Space pauses it (no step while paused), Left and Right step back and
# forth, Space goes on to the end, where no victory comes, no level follows and the
# progress file is unchanged; Escape returns to the level's start. With QS_SHOTS set,
# screenshots are kept there.
set -euo pipefail
source "$(dirname "$0")/common.bash" "$@"
start_game
[ "${OWN_LEVELS:-0}" = 0 ] || { echo "SKIP: the shipped levels are not at hand"; exit 0; }

LEVEL=30
shot() {  # name
  [ -n "${QS_SHOTS:-}" ] || return 0
  mkdir -p "$QS_SHOTS"
  import -window root "$QS_SHOTS/$1.png"
}
go_to_level() {  # number
  click_at "$MAIN_WIN" 502 319 3
  local goto
  goto=$(wait_window '^Go to$') || fail "a right click on the level number opened no go-to dialog"
  xdotool type --delay 120 "$(printf '%03d' "$1")"
  sleep 0.3
  click_at "$goto" 99 144
}

go_to_level "$LEVEL"
wait_log "^level $LEVEL$" || fail "the go-to dialog did not load level $LEVEL"
SOLUTION=$(level_solution "$LEVEL")
xdotool windowactivate --sync "$MAIN_WIN" 2> /dev/null || true
play_solution "$SOLUTION"
wait_log "^message Victory! Moves: ${#SOLUTION}" || fail "the solution (${#SOLUTION} moves) did not win level $LEVEL"
MESSAGE=$(wait_window '^Message$') || fail "no victory message"
click_at "$MESSAGE" 152 153
wait_log "^level $((LEVEL + 1))$" || fail "the win did not go on to level $((LEVEL + 1))"
PROGRESS="$XDG_DATA_HOME/quarrystep/origin.progress"
grep -q " $SOLUTION =$" "$PROGRESS" || fail "the progress file does not keep the solution: $(cat "$PROGRESS")"
KEPT=$(md5sum < "$PROGRESS")

click_at "$MAIN_WIN" 478 318  # the level before
wait_count "^level $LEVEL$" 2 || fail "previous did not load level $LEVEL again"
xdotool windowactivate --sync "$MAIN_WIN" 2> /dev/null || true
N=${#SOLUTION}
xdotool key p
wait_log "^replay REPLAY 3/$N$" || fail "P did not play the kept solution"
shot replay-under-way
xdotool key space
wait_log "^replay REPLAY [0-9]*/$N PAUSED$" || fail "Space did not pause the solution"
sleep 0.5
AT=$(grep '^replay REPLAY [0-9]*/'"$N"' PAUSED$' "$LOG" | tail -1 | sed 's/^replay REPLAY \([0-9]*\)\/.*/\1/')
sleep 1
[ "$(grep -c '^replay ' "$LOG")" -gt 0 ] && [ "$(grep '^replay ' "$LOG" | tail -1)" = "replay REPLAY $AT/$N PAUSED" ] ||
  fail "the worker went on while paused: $(grep '^replay ' "$LOG" | tail -1)"
shot replay-paused
xdotool key Left
wait_log "^replay REPLAY $((AT - 1))/$N PAUSED$" || fail "Left did not step back"
xdotool key Left
wait_log "^replay REPLAY $((AT - 2))/$N PAUSED$" || fail "Left did not step back twice"
xdotool key Right
wait_count "^replay REPLAY $((AT - 1))/$N PAUSED$" 2 || fail "Right did not step forth"
xdotool key space
WAIT_SECONDS=$((WAIT_SECONDS * 3)) wait_log "^replay REPLAY $N/$N END$" || fail "the solution did not play to its end"
sleep 3  # longer than a victory's delay
shot replay-end
[ "$(log_count '^message Victory')" = 1 ] || fail "the replay's win showed a victory"
[ "$(log_count "^level $((LEVEL + 1))$")" = 1 ] || fail "the replay's win went on to the next level"
[ "$(md5sum < "$PROGRESS")" = "$KEPT" ] || fail "the replay changed the progress file"
xdotool key Escape
wait_log "^replay off$" || fail "Escape did not stop the solution"
wait_count "^level $LEVEL$" 4 || fail "Escape did not return to the level's start"
echo "PASS"
