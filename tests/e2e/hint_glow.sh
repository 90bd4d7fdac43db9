#!/usr/bin/env bash
# H in the real window: the solver's hint lights the box (many warm bright pixels
# appear in the 3D view) and the player's board stays as it was; a second H shows the
# box's whole run of pushes. With QS_SHOTS set, a screenshot is kept there.
set -euo pipefail
source "$(dirname "$0")/assist_data.bash"
make_assist_data "$2"
source "$(dirname "$0")/common.bash" "$1" "$ASSIST_DATA"
trap 'cleanup; rm -rf "$ASSIST_DATA"' EXIT
start_assist_game
WARM='r > 200 && g > 160 && b < 150 && r - b > 90'
BEFORE=$(view_pixels "$MAIN_WIN" "$WARM")

xdotool key h
wait_log '^hint ' || fail "H showed no hint"
sleep 0.5
AFTER=$(view_pixels "$MAIN_WIN" "$WARM")
echo "warm pixels: $BEFORE before H, $AFTER after"
[ "$AFTER" -gt $((BEFORE + 150)) ] || fail "the hinted box does not glow ($BEFORE -> $AFTER warm pixels)"
# The hint is a push of the only box, which stands at row 3, column 4.
grep -q '^hint 3,4 to ' "$LOG" || fail "the hint is not a push of the box at row 3, column 4: $(grep '^hint' "$LOG")"
assist_shot hint_glow
[ "$(log_count '^walk ')" = 0 ] || fail "the hint moved the worker"

xdotool key h
for _ in $(seq 1 $((WAIT_SECONDS * 10))); do
  [ "$(log_count '^hint ')" = 2 ] && break
  sleep 0.1
done
[ "$(log_count '^hint ')" = 2 ] || fail "a second H showed no run of pushes"
RUN=$(grep '^hint ' "$LOG" | tail -1)
[ "$(grep -o ' to ' <<<"$RUN" | wc -l)" -ge 2 ] || fail "the second hint is not the box's whole run: $RUN"
assist_shot hint_run
echo "PASS"
