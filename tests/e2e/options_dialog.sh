#!/usr/bin/env bash
# The options dialog in the real window: untick the move counter, choose Mosaic and
# Fastest and press Close; qst.ini holds the new values, the counter is gone, the
# walls change texture and a walk takes 4 ticks. Reopening shows the stored values; a
# change closed with the window manager's close command writes nothing. Without
# qst.ini the dialog shows all switches off, Quality, Slow and Impression.
set -euo pipefail
source "$(dirname "$0")/common.bash" "$@"

# Mean "r g b" of a rectangle of a window (client coordinates).
region_mean() {  # window x y w h
  window_geometry "$1"
  import -window root -crop "${4}x${5}+$((WX + $2))+$((WY + $3))" +repage -resize 1x1\! -depth 8 txt:- |
    awk 'NR == 2 {gsub(/[()]/, "", $2); print $2}' | tr ',' ' '
}
# Sum of the absolute channel differences of two "r g b" triples.
colour_distance() {
  local a=($1) b=($2) d=0 i
  for i in 0 1 2; do
    local x=$((a[i] - b[i]))
    d=$((d + (x < 0 ? -x : x)))
  done
  echo $d
}
ini_value() { sed -n "s/^$1 *= *//p" "$WORK/qst.ini" | head -1 | tr -d '\r'; }

open_options() {
  local before attempt
  before=$(log_count '^dialog Options$')
  # A click that only brings the window forward may be lost on a busy machine: try again
  # (a click there while the dialog is open reaches nothing, the main window being blocked).
  for attempt in 1 2 3; do
    xdotool windowactivate --sync "$MAIN_WIN" 2>/dev/null || true
    click_at "$MAIN_WIN" 502 288
    for _ in $(seq 1 40); do
      [ "$(log_count '^dialog Options$')" -gt "$before" ] && break 2
      sleep 0.1
    done
  done
  [ "$(log_count '^dialog Options$')" -gt "$before" ] || fail "Options did not open the dialog"
  OPT_WIN=$(wait_window '^Options$') || fail "the options window did not appear"
  sleep 0.3
}
# The last line the dialog logged about what its controls show.
shown() { grep '^options ' "$LOG" | tail -1; }
choose() {  # list-left list-top item
  click_at "$OPT_WIN" $(($1 + 30)) $(($2 + 10))
  click_at "$OPT_WIN" $(($1 + 30)) $(($2 + 21 + 1 + $3 * 13 + 6))
}

start_game
# The shipped settings: counter on, Classic walls, Normal speed.
grep -Eq '^CalcMoves *= *1' "$WORK/qst.ini" || fail "the data folder's qst.ini should switch the counter on"
sleep 1
COUNTER_BEFORE=$(region_mean "$MAIN_WIN" 23 47 100 12)
WALL_BEFORE=$(region_mean "$MAIN_WIN" 228 222 30 30)  # level 1's wall left of the box

open_options
shown | grep -q 'CalcMoves=1 .* Speed=Normal Skin=Classic' || fail "the dialog does not show qst.ini: $(shown)"
# The check box's glyph while ticked, to compare with the unticked one.
TICK_ON=$(region_mean "$OPT_WIN" 48 48 20 20)
click_at "$OPT_WIN" 60 58          # "Calculate Worker's Moves"
choose 88 231 3                    # Skin: Mosaic
choose 168 207 3                   # Worker's Animation: Fastest
shown | grep -q 'CalcMoves=0 .* Speed=Fastest Skin=Mosaic' || fail "the controls did not change: $(shown)"
TICK_OFF=$(region_mean "$OPT_WIN" 48 48 20 20)
[ "$(colour_distance "$TICK_ON" "$TICK_OFF")" -gt 20 ] || fail "the check box looks the same ticked and unticked"
click_at "$OPT_WIN" 107 292        # Close
for _ in $(seq 1 30); do xdotool search --onlyvisible --name '^Options$' > /dev/null 2>&1 || break; sleep 0.1; done
xdotool search --onlyvisible --name '^Options$' > /dev/null 2>&1 && fail "Close did not close the dialog"

[ "$(ini_value CalcMoves)" = 0 ] || fail "CalcMoves not written: $(cat "$WORK/qst.ini")"
[ "$(ini_value Skin)" = 3 ] || fail "Skin not written: $(cat "$WORK/qst.ini")"
[ "$(ini_value Speed)" = 3 ] || fail "Speed not written: $(cat "$WORK/qst.ini")"
[ "$(ini_value Song)" = 0 ] || fail "the other keys were not kept: $(cat "$WORK/qst.ini")"

# The settings show from the next frame the main window draws once it is active again:
# waited for, since a busy machine draws it later.
counter_hidden() {
  COUNTER_AFTER=$(region_mean "$MAIN_WIN" 23 47 100 12)
  [ "$(colour_distance "$COUNTER_BEFORE" "$COUNTER_AFTER")" -gt 10 ]
}
walls_changed() {
  WALL_AFTER=$(region_mean "$MAIN_WIN" 228 222 30 30)
  [ "$(colour_distance "$WALL_BEFORE" "$WALL_AFTER")" -gt 30 ]
}
wait_until counter_hidden || fail "the move counter is still shown ($COUNTER_BEFORE, now $COUNTER_AFTER)"
wait_until walls_changed || fail "the walls did not change to Mosaic ($WALL_BEFORE, now $WALL_AFTER)"

# One step of the worker, whichever way is free, takes 4 ticks at Fastest.
xdotool windowactivate --sync "$MAIN_WIN" 2>/dev/null || true
for key in Up Down Left Right; do
  xdotool key "$key"
  sleep 0.6
  [ "$(log_count '^walk ')" -gt 0 ] && break
done
grep -q '^walk ' "$LOG" || fail "the worker did not walk"
[ "$(grep '^walk ' "$LOG" | head -1)" = "walk 4 ticks" ] || fail "a walk at Fastest took $(grep '^walk ' "$LOG" | head -1)"

# Reopened, the dialog shows what was stored.
open_options
shown | grep -q 'CalcMoves=0 EnableSound=1 EnableMusic=1 Performance=Quality Speed=Fastest Skin=Mosaic$' ||
  fail "reopened, the dialog shows $(shown)"

# A change closed by the window manager's close command writes nothing.
STORED=$(md5sum < "$WORK/qst.ini")
click_at "$OPT_WIN" 60 58
choose 88 231 0
shown | grep -q 'CalcMoves=1 .* Skin=Classic$' || fail "the controls did not change: $(shown)"
xdotool windowactivate --sync "$OPT_WIN" 2>/dev/null || true
xdotool key alt+F4
for _ in $(seq 1 30); do xdotool search --onlyvisible --name '^Options$' > /dev/null 2>&1 || break; sleep 0.1; done
xdotool search --onlyvisible --name '^Options$' > /dev/null 2>&1 && fail "the close command did not close the dialog"
[ "$(md5sum < "$WORK/qst.ini")" = "$STORED" ] || fail "the close command wrote qst.ini: $(cat "$WORK/qst.ini")"
open_options
shown | grep -q 'CalcMoves=0 .* Speed=Fastest Skin=Mosaic$' || fail "the next showing shows $(shown)"
xdotool windowactivate --sync "$OPT_WIN" 2>/dev/null || true
xdotool key alt+F4
sleep 0.5
stop_game

# Without qst.ini: all switches off, Quality, Slow and Impression.
: > "$LOG"
(cd "$WORK" && rm -f qst.ini && exec "$GAME" > "$LOG" 2>&1) &
GAME_PID=$!
MAIN_WIN=$(wait_window '^Quarrystep$') || fail "the main window did not appear"
wait_log "^level 1$" || fail "level 1 was not loaded"
wait_ready
open_options
shown | grep -q 'CalcMoves=0 EnableSound=0 EnableMusic=0 Performance=Quality Speed=Slow Skin=Impression$' ||
  fail "without qst.ini the dialog shows $(shown)"
[ "$(colour_distance "$(region_mean "$OPT_WIN" 48 48 20 20)" "$TICK_OFF")" -lt 20 ] ||
  fail "without qst.ini the move counter box is not drawn unticked"
[ ! -e "$WORK/qst.ini" ] || fail "showing the dialog created qst.ini"
echo "PASS"
