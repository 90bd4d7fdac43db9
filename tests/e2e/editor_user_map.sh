#!/usr/bin/env bash
# The editor with the mouse alone: walls, two boxes, two places and the worker placed
# by clicks on the 3D view; saved through the desktop's file chooser as "mine" (a
# 100-byte Save/mine.qst holding the board clicked); test-played and won with keys,
# after which the editor is back with the map; then, while playing level 2, the map
# loaded through the chooser: the level number stays, and winning it goes on to
# level 2 again. With QS_SHOTS set, screenshots are kept in that folder.
set -euo pipefail
source "$(dirname "$0")/common.bash" "$@"
export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
start_game
TOOL="$(dirname "$GAME")/tools/levels/quarrystep-levels"
[ -x "$TOOL" ] || fail "the level tool $TOOL is missing"

# Plays a LURD solution one key at a time, each once the step before has ended (the
# game logs every finished step), so a slow machine drops no key.
play_steps() {
  local key done_steps
  for key in $(lurd_keys "$1"); do
    done_steps=$(log_count '^walk ')
    xdotool key "$key"
    wait_count '^walk ' $((done_steps + 1)) || fail "the step $key did not end"
    sleep 0.1
  done
}

shot() {  # name
  [ -n "${QS_SHOTS:-}" ] || return 0
  mkdir -p "$QS_SHOTS"
  import -window root "$QS_SHOTS/$1.png"
}

# Bright pixels of the "Wall" label of the tool palette: its text shows only in the editor.
palette_shown() {
  window_geometry "$MAIN_WIN"
  local lit
  lit=$(import -window root -crop "33x13+$((WX + 496))+$((WY + 340))" png:- |
    convert - -colorspace gray -threshold 70% -format "%[fx:int(w*h*mean)]" info:)
  [ "$lit" -gt 8 ]
}

# Client pixels of the cells (row, column) at the starting camera, on the floor tiles.
declare -A CELL=(
  [3,3]="248 221" [3,4]="258 233" [3,5]="269 247"
  [5,4]="219 247" [5,6]="240 278" [6,5]="208 270"
  [5,7]="252 296" [7,5]="185 278" [6,7]="229 306"
)
click_cell() { click_at "$MAIN_WIN" ${CELL[$1]}; }
TOOL_WALL="478 346" TOOL_BOX="478 370" TOOL_WORKER="478 394" TOOL_PLACE="478 418"

# Answers the open chooser with a path typed into it.
answer_chooser() {  # title text
  local chooser
  chooser=$(wait_window "^$1\$") || fail "the chooser \"$1\" did not appear"
  xdotool windowactivate --sync "$chooser" 2> /dev/null || true
  sleep 0.5
  [ "$1" = "Open" ] && { xdotool key ctrl+l; sleep 0.3; }
  xdotool type --delay 40 "$2"
  sleep 0.5
  # The first Enter may only take the completion that GTK offers.
  for _ in 1 2 3; do
    xdotool key Return
    sleep 1
    xdotool search --onlyvisible --name "^$1\$" > /dev/null 2>&1 || return 0
  done
  fail "the chooser \"$1\" stayed open"
}

xdotool windowactivate --sync "$MAIN_WIN" 2> /dev/null || true
click_at "$MAIN_WIN" 200 60  # a press in the view of the level set edits nothing
palette_shown && fail "the tool palette shows while playing"
click_at "$MAIN_WIN" 502 148  # Editor
wait_until palette_shown || fail "the Editor button did not open the editor"

click_at "$MAIN_WIN" $TOOL_WALL
for cell in 3,3 3,4 3,5; do click_cell $cell; done
click_at "$MAIN_WIN" $TOOL_BOX
click_cell 5,6
click_cell 6,5
click_at "$MAIN_WIN" $TOOL_PLACE
click_cell 5,7
click_cell 7,5
click_at "$MAIN_WIN" $TOOL_WORKER
click_cell 5,4
click_at "$MAIN_WIN" $TOOL_WALL
window_geometry "$MAIN_WIN"
xdotool mousemove $((WX + ${CELL[6,7]% *})) $((WY + ${CELL[6,7]#* }))  # a tile glows under the pointer
sleep 0.8
shot editor_palette

click_at "$MAIN_WIN" 502 176  # Save
wait_log "^chooser save$" || fail "Save did not open the chooser"
sleep 1.5
shot editor_chooser
answer_chooser "Save As" mine
wait_log "^chooser .*/Save/mine$" || fail "the chooser did not answer Save/mine"
MAP="$WORK/Save/mine.qst"
[ -f "$MAP" ] || fail "Save/mine.qst was not written"
[ "$(stat -c %s "$MAP")" = 100 ] || fail "Save/mine.qst is $(stat -c %s "$MAP") bytes"
EXPECTED=$'##########\n#        #\n# ###    #\n#        #\n#  @ $.  #\n#   $    #\n#   .    #\n#        #\n#        #\n##########'
GOT=$("$TOOL" show "$MAP" 1)
[ "$GOT" = "$EXPECTED" ] || fail "the saved map is not the board clicked:
$GOT"

# Test play: the worker walks right once, pushes right, walks back, pushes down.
click_at "$MAIN_WIN" 502 204  # Play
sleep 0.5
palette_shown && fail "the palette stays in test play"
play_steps rRlD
shot editor_test_map_solved  # within the victory second: both boxes on their places
wait_log "^message Victory! Moves: 4$" || fail "the test map was not won in 4 moves"
MESSAGE=$(wait_window '^Message$') || fail "no victory message"
sleep 0.5
shot editor_test_map_won
click_at "$MESSAGE" 152 153
sleep 1
message_gone() { ! xdotool search --onlyvisible --name '^Message$' > /dev/null; }
wait_until message_gone || fail "the message dialog is still shown"
wait_until palette_shown || fail "after the won test map the editor is not back"
# The editor holds the map as saved: saved again, it is the same file.
click_at "$MAIN_WIN" 502 176  # Save
wait_log "^chooser save$" || fail "Save did not open the chooser again"
answer_chooser "Save As" again
wait_log "^chooser .*/Save/again$" || fail "the chooser did not answer Save/again"
cmp -s "$MAP" "$WORK/Save/again.qst" || fail "the editor did not come back with the map"
[ "$(log_count '^level ')" = 1 ] || fail "the test map changed the level"

# Loaded while playing level 2: the number stays 2 and winning goes on to level 2.
click_at "$MAIN_WIN" 526 318  # next level
wait_log "^level 2$" || fail "next did not load level 2"
palette_shown && fail "the palette stays after a level change"
click_at "$MAIN_WIN" 502 260  # Load
wait_log "^chooser open$" || fail "Load did not open the chooser"
answer_chooser Open "$MAP"
wait_log "^chooser $MAP$" || fail "the chooser did not answer $MAP"
sleep 0.5
[ "$(log_count '^level ')" = 2 ] || fail "loading the map changed the level number"
xdotool windowactivate --sync "$MAIN_WIN" 2> /dev/null || true
play_steps rRlD
wait_count '^message Victory! Moves: 4$' 2 || fail "the loaded map was not won in 4 moves"
MESSAGE=$(wait_window '^Message$') || fail "no victory message for the loaded map"
click_at "$MESSAGE" 152 153
wait_count '^level 2$' 2 || fail "winning the loaded map did not go on to level 2"
echo "PASS"
