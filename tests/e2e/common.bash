# Shared steps of the end-to-end tests (sourced, not run): a copy of the data folder
# to play in, starting the game there with its log, finding its windows by title,
# pointer, key and pixel helpers, and stopping the game whatever happens.
# Usage in a test: source common.bash "$@"  (arguments: game program, data folder)

GAME=$(readlink -f "$1")
DATA=$(readlink -f "$2")
if [ -z "${DISPLAY:-}" ]; then
  echo "SKIP: no display"
  exit 0
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# The game prints the lines the tests follow ("ready" once its main window is mapped
# and its first frame drawn, "level N", "dialog ...", "walk N ticks" ...).
export QUARRYSTEP_TEST_LINES=1
# Seconds to wait for a window or a line of the log; the checking build needs longer.
WAIT_SECONDS=${QS_E2E_WAIT:-10}

WORK=$(mktemp -d /tmp/qs-e2e.XXXXXX)
# The progress file of the game goes to a folder of the test, never the player's.
export XDG_DATA_HOME="$WORK/xdg-data"
LOG="$WORK/game.log"
GAME_PID=""

stop_game() {
  if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then
    # A message box is shown by a process of its own, a child of the game's.
    pkill -KILL -P "$GAME_PID" 2>/dev/null || true
    kill "$GAME_PID" 2>/dev/null || true
    for _ in $(seq 1 20); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$GAME_PID" 2>/dev/null || true
  fi
  GAME_PID=""
}
# In the checking build a sanitizer report in the game's log fails the test, even when
# the game went on or the test had already passed.
sanitizer_report() { grep -Eq '^==[0-9]+==ERROR: |runtime error: ' "$LOG" 2>/dev/null; }
cleanup() {
  stop_game
  if sanitizer_report; then
    echo "FAIL: sanitizer report in the game's log:"
    cat "$LOG"
    rm -rf "$WORK"
    exit 1
  fi
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  echo "--- game log:"
  cat "$LOG" 2>/dev/null || true
  exit 1
}

# A small level set of our own when the data folder has none: level n is one of three
# boards in turn; level 1 is solved by walking right once and pushing right three times.
write_own_levels() {
  awk 'BEGIN {
    split("##########|#@ $  .  #|##########", a, "|");
    split("##########|#  @$ .  #|#        #|##########", b, "|");
    split("#####|#@$.#|#####", c, "|");
    code[" "] = 0; code["#"] = 1; code["@"] = 2; code["."] = 3; code["$"] = 4; code["*"] = 5; code["+"] = 6;
    for (n = 0; n < 100; n++) {
      line = ""; k = 0;
      for (r = 1; r <= 10; r++) {
        row = "";
        if (n % 3 == 0 && r in a) row = a[r];
        if (n % 3 == 1 && r in b) row = b[r];
        if (n % 3 == 2 && r in c) row = c[r];
        for (col = 1; col <= 10; col++) {
          ch = substr(row, col, 1); if (ch == "") ch = " ";
          k++; line = line sprintf("%c", code[ch] + 40 + k);
        }
      }
      printf "%s\r\n", line;
    }
  }' > "$WORK/origin.dat"
}

# The LURD solution of level $1 (u/d/l/r: row-1, row+1, column-1, column+1).
level_solution() {
  if [ "${OWN_LEVELS:-0}" = 1 ]; then
    case "$1" in 1) echo "rRRR" ;; 2) echo "RR" ;; *) echo "R" ;; esac
    return
  fi
  local tool
  tool="$(dirname "$GAME")/tools/levels/quarrystep-levels"
  [ -x "$tool" ] || fail "the level tool $tool is missing"
  "$tool" solve "$WORK/origin.dat" "$1" | head -1
}

# Plays a LURD solution with the arrow keys, one step at a time: each key waits for the
# game's "walk" line of the step before (a key pressed while the worker walks is ignored).
play_solution() {
  local key walks
  for key in $(lurd_keys "$1"); do
    walks=$(log_count '^walk ')
    xdotool key "$key"
    for _ in $(seq 1 $((WAIT_SECONDS * 10))); do
      [ "$(log_count '^walk ')" -gt "$walks" ] && break
      sleep 0.1
    done
  done
}

# The game's arrow key for each LURD step.
lurd_keys() {
  local s=$1 i
  for ((i = 0; i < ${#s}; i++)); do
    case "${s:i:1}" in
      u | U) echo Right ;;
      d | D) echo Left ;;
      r | R) echo Down ;;
      l | L) echo Up ;;
    esac
  done
}

start_game() {
  cp -r "$DATA"/. "$WORK"/
  OWN_LEVELS=0
  if [ ! -s "$WORK/origin.dat" ]; then
    write_own_levels
    OWN_LEVELS=1
  fi
  # A test may prepare the folder before the game starts (a qst.ini of its own).
  if declare -F before_start > /dev/null; then before_start; fi
  (cd "$WORK" && exec "$GAME" > "$LOG" 2>&1) &
  GAME_PID=$!
  MAIN_WIN=$(wait_window '^Quarrystep$') || fail "the main window did not appear"
  wait_log "^level 1$" || fail "level 1 was not loaded"
  wait_ready
}

# Waits until the game has drawn its first frame and takes input.
wait_ready() {
  wait_log "^ready$" || fail "the game did not draw its first frame"
}

# The id of the visible window with that title (a regular expression), waiting up to
# WAIT_SECONDS. Only the running game's windows count: on a busy machine the X server
# may still show a window of the game stopped just before.
wait_window() {
  local id owner=()
  [ -z "$GAME_PID" ] || owner=(--all --pid "$GAME_PID")
  for _ in $(seq 1 $((WAIT_SECONDS * 10))); do
    id=$(xdotool search --onlyvisible "${owner[@]}" --name "$1" 2>/dev/null | head -1)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  return 1
}

# Waits up to WAIT_SECONDS for a line of the game's log matching the expression.
wait_log() {
  for _ in $(seq 1 $((WAIT_SECONDS * 10))); do
    grep -q -- "$1" "$LOG" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

# Runs a check until it holds, up to WAIT_SECONDS.
wait_until() {
  for _ in $(seq 1 $((WAIT_SECONDS * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

log_count() { grep -c -- "$1" "$LOG" 2>/dev/null || true; }

# Waits until the log holds a line `count` times.
wait_count() {  # expression count
  for _ in $(seq 1 $((WAIT_SECONDS * 10))); do
    [ "$(log_count "$1")" = "$2" ] && return 0
    sleep 0.1
  done
  return 1
}

# Sets WX WY WW WH for a window.
window_geometry() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  WX=$X WY=$Y WW=$WIDTH WH=$HEIGHT
}

# Pointer actions at client coordinates of a window.
click_at() {  # window x y [button]
  window_geometry "$1"
  xdotool mousemove $((WX + $2)) $((WY + $3))
  sleep 0.2
  xdotool click "${4:-1}"
  sleep 0.3
}

drag_at() {  # window x y dx dy [button]
  window_geometry "$1"
  local x=$((WX + $2)) y=$((WY + $3)) i
  xdotool mousemove $x $y
  sleep 0.2
  xdotool mousedown "${6:-1}"
  sleep 0.2
  for i in 1 2 3 4 5; do
    xdotool mousemove $((x + $4 * i / 5)) $((y + $5 * i / 5))
    sleep 0.1
  done
  xdotool mouseup "${6:-1}"
  sleep 0.4
}

# The window under the pointer at a screen point, as X reports it.
window_under() {
  xdotool mousemove "$1" "$2"
  sleep 0.2
  eval "$(xdotool getmouselocation --shell)"
  echo "$WINDOW"
}

root_window() { xwininfo -root | awk '/Window id:/ {print $4}' | xargs printf "%d\n"; }

# "r g b" of a screen pixel.
screen_pixel() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- | awk 'NR == 2 {gsub(/[()]/, "", $2); print $2}' | tr ',' ' '
}
