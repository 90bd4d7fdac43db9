#!/usr/bin/env bash
# The previous and next buttons, a restart by clicking the level number, and the go-to
# dialog opened by a right click on it: "007" loads level 7, "101" loads nothing.
set -euo pipefail
source "$(dirname "$0")/common.bash" "$@"
start_game

click_at "$MAIN_WIN" 526 318
wait_log "^level 2$" || fail "next did not load level 2"
click_at "$MAIN_WIN" 526 318
wait_log "^level 3$" || fail "next did not load level 3"
click_at "$MAIN_WIN" 478 318
[ "$(log_count '^level 2$')" = 2 ] || sleep 1
[ "$(log_count '^level 2$')" = 2 ] || fail "previous did not load level 2 again"

click_at "$MAIN_WIN" 502 319
sleep 0.5
[ "$(log_count '^level 2$')" = 3 ] || fail "a click on the level number did not restart level 2"

click_at "$MAIN_WIN" 502 319 3
GOTO=$(wait_window '^Go to$') || fail "a right click on the level number opened no go-to dialog"
window_geometry "$GOTO"
[ "$WW" = 306 ] && [ "$WH" = 184 ] || fail "go-to dialog is ${WW}x${WH}"
xdotool type --delay 120 "007"
sleep 0.3
click_at "$GOTO" 99 144
wait_log "^level 7$" || fail "go to 007 did not load level 7"
sleep 0.3
xdotool search --onlyvisible --name '^Go to$' > /dev/null && fail "the go-to dialog stayed open after Load"

BEFORE=$(grep -c '^level ' "$WORK/game.log")
click_at "$MAIN_WIN" 502 319 3
GOTO=$(wait_window '^Go to$') || fail "the go-to dialog did not open again"
xdotool type --delay 120 "101"
sleep 0.3
click_at "$GOTO" 99 144
sleep 0.8
[ "$(grep -c '^level ' "$WORK/game.log")" = "$BEFORE" ] || fail "go to 101 loaded a level"
xdotool search --onlyvisible --name '^Go to$' > /dev/null && fail "the go-to dialog stayed open after 101"

# Cancel closes it and changes nothing.
click_at "$MAIN_WIN" 502 319 3
GOTO=$(wait_window '^Go to$') || fail "the go-to dialog did not open a third time"
click_at "$GOTO" 205 144
sleep 0.5
xdotool search --onlyvisible --name '^Go to$' > /dev/null && fail "Cancel left the go-to dialog open"
[ "$(grep -c '^level ' "$WORK/game.log")" = "$BEFORE" ] || fail "Cancel loaded a level"
echo "PASS"
