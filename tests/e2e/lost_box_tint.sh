#!/usr/bin/env bash
# A push that loses the box, in the real window: the box pushed onto a wall with no
# place turns dull red (many more red pixels in the 3D view), and Enter, which undoes
# the push, takes the red away. With QS_SHOTS set, a screenshot is kept there.
set -euo pipefail
source "$(dirname "$0")/assist_data.bash"
make_assist_data "$2"
source "$(dirname "$0")/common.bash" "$1" "$ASSIST_DATA"
trap 'cleanup; rm -rf "$ASSIST_DATA"' EXIT
start_assist_game
RED='r > 70 && r > g + 45 && r > b + 45 && g < 90'
BEFORE=$(view_pixels "$MAIN_WIN" "$RED")

play_solution "U"  # the box goes up onto the top wall
wait_log '^lost boxes 1$' || fail "the lost box was not marked"
sleep 0.3
AFTER=$(view_pixels "$MAIN_WIN" "$RED")
echo "red pixels: $BEFORE before the push, $AFTER after"
[ "$AFTER" -gt $((BEFORE + 150)) ] || fail "the lost box is not tinted red ($BEFORE -> $AFTER red pixels)"
assist_shot lost_box_red

xdotool key Return
wait_log '^lost boxes$' || fail "the undo did not take the mark away"
sleep 0.3
UNDONE=$(view_pixels "$MAIN_WIN" "$RED")
echo "red pixels after the undo: $UNDONE"
[ "$UNDONE" -lt $((AFTER - 150)) ] || fail "the red stays after the undo ($AFTER -> $UNDONE)"
echo "PASS"
