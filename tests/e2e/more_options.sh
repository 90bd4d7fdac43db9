#!/usr/bin/env bash
# The more options dialog in the real window: F2 opens it with every switch off, a tick
# on "Arrows follow the view" and Close write it to qst.ini's own section and leave the
# "Options" section as it was; after a restart F2 shows it ticked. Escape closes it and
# Options without writing; F1 shows the help page, which Escape closes.
set -euo pipefail
source "$(dirname "$0")/common.bash" "$@"

options_lines() { sed -n '/^\[Options\]/,/^\[/p' "$WORK/qst.ini" | grep -v '^\[' | grep -v '^$' || true; }
shown() { grep '^more ' "$LOG" | tail -1; }

press_in_main() {  # key, then waits for a log line
  local before
  before=$(log_count "$2")
  for _ in 1 2 3; do
    xdotool windowactivate --sync "$MAIN_WIN" 2>/dev/null || true
    xdotool key "$1"
    for _ in $(seq 1 30); do
      [ "$(log_count "$2")" -gt "$before" ] && return 0
      sleep 0.1
    done
  done
  return 1
}

closed() { ! xdotool search --onlyvisible --name "^$1\$" > /dev/null 2>&1; }

start_game
OPTIONS_BEFORE=$(options_lines)
press_in_main F2 '^dialog More options$' || fail "F2 did not open the more options"
MORE_WIN=$(wait_window '^More options$') || fail "the more options window did not appear"
sleep 0.3
shown | grep -q '^more ArrowsFollowView=0 QueueSteps=0 KeyRepeat=Desktop WindowScale=1× RememberVolumes=0 ResumeLastSession=0 ShowPointerCell=0 ShakeOnMissedClick=0 AskBeforeDiscardingMap=0 NameSavedMap=0$' ||
  fail "the dialog shows $(shown)"
click_at "$MORE_WIN" 60 58     # "Arrows follow the view"
wait_until sh -c "grep '^more ' '$LOG' | tail -1 | grep -q 'ArrowsFollowView=1'" || fail "the tick did not show: $(shown)"
click_at "$MORE_WIN" 107 292   # Close
wait_until closed "More options" || fail "Close did not close the dialog"
sed -n '/^\[More\]/,/^\[/p' "$WORK/qst.ini" | grep -q '^ArrowsFollowView=1' || fail "not written: $(cat "$WORK/qst.ini")"
[ "$(options_lines)" = "$OPTIONS_BEFORE" ] || fail "the Options section changed: $(cat "$WORK/qst.ini")"

# Escape closes it and writes nothing.
STORED=$(md5sum < "$WORK/qst.ini")
press_in_main F2 '^dialog More options$' || fail "F2 did not open the more options again"
MORE_WIN=$(wait_window '^More options$') || fail "the more options window did not appear again"
sleep 0.3
click_at "$MORE_WIN" 60 84     # "Keep a key pressed mid-step"
xdotool key Escape
wait_until closed "More options" || fail "Escape did not close the dialog"
[ "$(md5sum < "$WORK/qst.ini")" = "$STORED" ] || fail "Escape wrote qst.ini: $(cat "$WORK/qst.ini")"

# Escape closes Options too, as the window manager's close does: nothing written.
OPT_BEFORE=$(log_count '^dialog Options$')
for _ in 1 2 3; do
  xdotool windowactivate --sync "$MAIN_WIN" 2>/dev/null || true
  click_at "$MAIN_WIN" 502 288
  wait_until sh -c "[ \$(grep -c '^dialog Options\$' '$LOG') -gt $OPT_BEFORE ]" && break
done
OPT_WIN=$(wait_window '^Options$') || fail "the options window did not appear"
sleep 0.3
click_at "$OPT_WIN" 60 58      # "Calculate Worker's Moves"
xdotool key Escape
wait_until closed Options || fail "Escape did not close Options"
[ "$(md5sum < "$WORK/qst.ini")" = "$STORED" ] || fail "Escape in Options wrote qst.ini: $(cat "$WORK/qst.ini")"

# F1: the help page, one page; Escape closes it.
press_in_main F1 '^dialog Help$' || fail "F1 did not open the help"
grep -q '^help [0-9]* lines$' "$LOG" || fail "no help page in the log"
[ "$(log_count '^message ')" = 0 ] || fail "the help came as message pages"
xdotool key Escape
wait_until closed Help || fail "Escape did not close the help"
stop_game

# A restart shows the stored setting.
: > "$LOG"
(cd "$WORK" && exec "$GAME" > "$LOG" 2>&1) &
GAME_PID=$!
MAIN_WIN=$(wait_window '^Quarrystep$') || fail "the main window did not appear after the restart"
wait_log "^level 1$" || fail "level 1 was not loaded after the restart"
wait_ready
press_in_main F2 '^dialog More options$' || fail "F2 did not open the more options after the restart"
sleep 0.3
shown | grep -q '^more ArrowsFollowView=1 QueueSteps=0 ' || fail "after a restart the dialog shows $(shown)"
echo "PASS"
