#!/usr/bin/env bash
# The installed game moved, installed twice, or without usable XDG folders. Started once
# from one prefix, that prefix moved away and the game started from its new place: the
# links left in the player's data folder are made again, and the game starts cleanly,
# with no "File not found" box. With a plain file where the data folder must go, the
# first thing shown is a box naming the folder and the reason, before the main window;
# Exit then says that the settings were not saved. With QS_SHOTS set, a screenshot of
# the moved game is kept there.
set -euo pipefail
source "$(dirname "$0")/common.bash" "$@"
BUILD=$(dirname "$GAME")
cmake --install "$BUILD" --prefix "$WORK/first" > "$WORK/install.log" 2>&1 || fail "install failed: $(cat "$WORK/install.log")"
export HOME="$WORK/home"
unset XDG_DATA_HOME XDG_CONFIG_HOME
mkdir -p "$HOME" "$WORK/elsewhere"
USER_DATA="$HOME/.local/share/quarrystep"

# Starts the installed program at $1 and waits for level 1 and the first frame.
start_installed() {
  (cd "$WORK/elsewhere" && exec "$1" > "$LOG" 2>&1) &
  GAME_PID=$!
  MAIN_WIN=$(wait_window '^Quarrystep$') || fail "the installed game's window did not appear"
  wait_log "^level 1$" || fail "level 1 was not loaded"
  wait_ready
}
# A message box of the game: SDL shows it from a process of its own, in a window of the
# game's title with no class.
wait_box() {
  local id
  for _ in $(seq 1 $((WAIT_SECONDS * 10))); do
    id=$(xwininfo -root -tree | awk '/"Quarrystep": \(\)/ {print $1; exit}')
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  return 1
}
exit_game() {
  click_at "$MAIN_WIN" 502 444   # Exit
  for _ in $(seq 1 $((WAIT_SECONDS * 10))); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$GAME_PID" 2>/dev/null && fail "Exit did not end the game"
  wait "$GAME_PID" || fail "the game ended with an error"
  GAME_PID=""
}

start_installed "$WORK/first/bin/quarrystep"
[ "$(readlink "$USER_DATA/MDL")" = "$WORK/first/share/quarrystep/MDL" ] || fail "MDL was not linked to the first install"
exit_game

# Moved: the links of the data folder now point nowhere.
mv "$WORK/first" "$WORK/moved"
start_installed "$WORK/moved/bin/quarrystep"
[ "$(log_count 'File not found')" -eq 0 ] || fail "the moved game could not find its files"
for entry in MDL sys Music editor.dat; do
  [ "$(readlink "$USER_DATA/$entry")" = "$WORK/moved/share/quarrystep/$entry" ] ||
    fail "$entry still links to $(readlink "$USER_DATA/$entry")"
done
if [ -n "${QS_SHOTS:-}" ]; then
  mkdir -p "$QS_SHOTS"
  import -window "$MAIN_WIN" "$QS_SHOTS/install_moved.png"
fi
exit_game

# A second install beside the moved one: its own data is linked, the moved one's left.
cmake --install "$BUILD" --prefix "$WORK/second" > "$WORK/install.log" 2>&1 || fail "the second install failed"
start_installed "$WORK/second/bin/quarrystep"
[ "$(readlink "$USER_DATA/MDL")" = "$WORK/second/share/quarrystep/MDL" ] || fail "MDL still links to the moved install"
[ -d "$WORK/moved/share/quarrystep/MDL" ] || fail "the other install was changed"
exit_game

# No usable data folder: a plain file stands where it must go.
echo "a file" > "$WORK/blocker"
export XDG_DATA_HOME="$WORK/blocker/data"
(cd "$WORK/elsewhere" && exec "$WORK/second/bin/quarrystep" > "$LOG" 2>&1) &
GAME_PID=$!
BOX=$(wait_box) || fail "nothing was shown"
sleep 1
grep -q '^level 1$' "$LOG" && fail "the main window came first: the folder's problem was not shown in a box"
grep -q "$WORK/blocker/data/quarrystep" "$LOG" || fail "the box does not name the folder"
grep -q 'Not a directory' "$LOG" || fail "the box does not give the reason"
xdotool key --window "$BOX" Return
wait_log "^level 1$" || fail "the game did not go on after the box"
wait_ready
MAIN_WIN=$(wait_window '^Quarrystep$')
click_at "$MAIN_WIN" 502 444   # Exit: the settings cannot be saved
wait_log 'The settings were not saved' || fail "Exit did not say the settings were not saved"
NOTE=$(wait_box) || fail "no box at Exit"
xdotool key --window "$NOTE" Return
for _ in $(seq 1 $((WAIT_SECONDS * 10))); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$GAME_PID" 2>/dev/null && fail "the game did not end after the box at Exit"
GAME_PID=""
echo "PASS"
