#!/usr/bin/env bash
# The editor's solvability line in the real window: the base board is checked at once
# ("Solvable: 3 pushes" at the foot of the 3D view), and a place added with the mouse
# makes it say "1 box, 2 places". With QS_SHOTS set, a screenshot is kept there.
set -euo pipefail
source "$(dirname "$0")/assist_data.bash"
make_assist_data "$2"
source "$(dirname "$0")/common.bash" "$1" "$ASSIST_DATA"
trap 'cleanup; rm -rf "$ASSIST_DATA"' EXIT
start_game
# The line's letters: bright amber pixels in the strip at the foot of the view.
line_pixels() {
  window_geometry "$MAIN_WIN"
  import -window root -crop "300x14+$((WX + 13 + 10))+$((WY + 43 + 420))" -depth 8 txt:- |
    awk -F'[(,)]' 'NR > 1 { if ($3 > 180 && $4 > 100 && $5 < 120) n++ } END { print n + 0 }'
}
[ "$(line_pixels)" -lt 20 ] || fail "a solvability line shows outside the editor"

click_at "$MAIN_WIN" 502 148  # Editor
wait_log '^solvability Solvable: 3 pushes$' || fail "the editor's board was not found solvable in 3 pushes"
sleep 0.3
LIT=$(line_pixels)
echo "line pixels: $LIT"
[ "$LIT" -gt 100 ] || fail "the line does not show at the foot of the view ($LIT pixels)"
assist_shot editor_solvability_line

click_at "$MAIN_WIN" 478 418  # the place tool
click_at "$MAIN_WIN" 219 247  # row 5, column 4
wait_log '^solvability 1 box, 2 places$' || fail "an added place did not change the line"
echo "PASS"
