#!/usr/bin/env bash
# A collection in the real window: O opens the public practice boards (or a small
# collection of our own when they are not at hand) through the desktop's file chooser;
# the window's title names the collection's first level; its solution, worked out by
# the level tool and put on the clipboard, is pasted with Ctrl+V and replayed to the
# victory; the level is kept as solved in the collection's own progress file; Shift+O
# goes back to the shipped levels. With QS_SHOTS set, screenshots are kept there.
set -euo pipefail
source "$(dirname "$0")/common.bash" "$@"
export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
command -v xclip > /dev/null || { echo "SKIP: xclip is not installed"; exit 0; }
TOOL="$(dirname "$GAME")/tools/levels/quarrystep-levels"
[ -x "$TOOL" ] || fail "the level tool $TOOL is missing"
start_game

COLLECTION=""
for candidate in "$DATA/../../shared/bench/practice_boards.xsb" "$DATA/../../../shared/bench/practice_boards.xsb"; do
  [ -f "$candidate" ] && COLLECTION=$(readlink -f "$candidate") && break
done
FIRST_TITLE="^practice_boards .+ 696: Level 10 .Dries de Clercq., 3 boxes$"
if [ -z "$COLLECTION" ]; then
  COLLECTION="$WORK/rooms.xsb"
  printf 'Title: Rooms\n\n; First room\n#######\n#@ $ .#\n#######\nAuthor: Ann\n' > "$COLLECTION"
  FIRST_TITLE="^Rooms .+ First room .Ann.$"
fi

shot() {  # name
  [ -n "${QS_SHOTS:-}" ] || return 0
  mkdir -p "$QS_SHOTS"
  import -window root "$QS_SHOTS/$1.png"
}

XCLIP_PID=""
stop_xclip() { [ -z "$XCLIP_PID" ] || kill "$XCLIP_PID" 2> /dev/null || true; XCLIP_PID=""; }
trap 'stop_xclip; cleanup' EXIT

# Answers the open chooser with a path typed into it.
answer_chooser() {  # path
  local chooser
  chooser=$(wait_window '^Open$') || fail "the chooser did not appear"
  xdotool windowactivate --sync "$chooser" 2> /dev/null || true
  sleep 0.5
  xdotool key ctrl+l
  sleep 0.3
  xdotool type --delay 40 "$1"
  sleep 0.5
  for _ in 1 2 3; do
    xdotool key Return
    sleep 1
    xdotool search --onlyvisible --name '^Open$' > /dev/null 2>&1 || return 0
  done
  fail "the chooser stayed open"
}

xdotool windowactivate --sync "$MAIN_WIN" 2> /dev/null || true
xdotool key o
wait_log "^chooser open$" || fail "O did not open the chooser"
answer_chooser "$COLLECTION"
wait_log "^chooser $COLLECTION$" || fail "the chooser did not answer $COLLECTION"
wait_window "$FIRST_TITLE" > /dev/null || fail "the window's title does not name the collection's first level: $(xdotool getwindowname "$MAIN_WIN")"
[ "$(log_count '^level 1$')" = 2 ] || fail "the collection's level 1 was not loaded"
sleep 1
shot collection_opened

# The solution of the first level, from the level tool, pasted.
"$TOOL" import "$COLLECTION" "$WORK/collection.dat" > /dev/null 2>&1 || fail "the level tool could not read $COLLECTION"
SOLUTION=$("$TOOL" solve "$WORK/collection.dat" 1 | head -1)
[[ "$SOLUTION" =~ ^[lurdLURD]+$ ]] || fail "no solution from the level tool: $SOLUTION"
printf '%s\n' "$SOLUTION" | xclip -selection clipboard -quiet > /dev/null 2>&1 &
XCLIP_PID=$!
# xclip serves the text once it owns the clipboard; on a busy machine that takes a while.
wait_until sh -c "[ \"\$(xclip -selection clipboard -o 2> /dev/null)\" = '$SOLUTION' ]" ||
  fail "xclip did not take the clipboard"
xdotool windowactivate --sync "$MAIN_WIN" 2> /dev/null || true
xdotool key ctrl+v
WAIT_SECONDS=$((WAIT_SECONDS * 6)) wait_log "^message Victory! Moves: ${#SOLUTION}" ||
  fail "the pasted solution (${#SOLUTION} moves) did not win the level"
stop_xclip
MESSAGE=$(wait_window '^Message$') || fail "no victory message"
sleep 0.5
shot collection_pasted_solution_won
click_at "$MESSAGE" 152 153
wait_log "^level 2$" || fail "winning did not go on to the collection's level 2"

PROGRESS=$(ls "$XDG_DATA_HOME"/quarrystep/collections/*.progress 2> /dev/null | head -1)
[ -n "$PROGRESS" ] || fail "no progress file of the collection under $XDG_DATA_HOME/quarrystep/collections"
# A record: the board's key, the level it was solved at, best moves and pushes, the date.
grep -q '^[0-9a-f]* 1 119 ' "$PROGRESS" || fail "level 1 is not kept as solved in $PROGRESS:
$(cat "$PROGRESS")"
[ ! -e "$XDG_DATA_HOME/quarrystep/origin.progress" ] || fail "the shipped levels' progress was written"

LOADS=$(log_count '^level 1$')
sleep 1
shot collection_level_2
xdotool key shift+o
wait_window '^Quarrystep$' > /dev/null || fail "Shift+O did not go back to the shipped levels"
[ "$(log_count '^level 1$')" = $((LOADS + 1)) ] || fail "the shipped level 1 was not loaded again"
echo "PASS"
