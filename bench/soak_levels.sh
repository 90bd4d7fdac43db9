#!/usr/bin/env bash
# Soak: plays shipped levels with their stored solutions through the real game window,
# at the fastest walking speed, with real key events (xdotool through the X server into
# SDL's event queue). Each level must end in "Victory! Moves: N" with N the solution's
# length (and any remark on the record), and OK on the message must load the next level. Prints the time of each level
# and the game's resident memory every EVERY levels played; that memory must stay
# within 5 % of the first figure.
#   bench/soak_levels.sh GAME DATA [RANGE...]     RANGE: N or FIRST-LAST (default 1-100)
# Environment: SOAK_EVERY (levels between memory figures, default 10), QS_E2E_WAIT
# (seconds to wait for a step, default 10; the checking build needs more).
# Needs a display with a window manager (scripts/test.sh starts Xvfb and openbox).
set -euo pipefail
SOURCE_DIR=$(cd "$(dirname "$0")/.." && pwd)
SOLUTIONS="$SOURCE_DIR/tools/levelgen/solutions.txt"
GAME_ARG=$1
DATA_ARG=$2
shift 2
RANGES=("$@")
[ ${#RANGES[@]} -gt 0 ] || RANGES=(1-100)
EVERY=${SOAK_EVERY:-10}

# The game plays from a copy of the data folder whose qst.ini asks for the fastest walk.
SOAK_DATA=$(mktemp -d /tmp/qs-soak-data.XXXXXX)
cp -r "$(readlink -f "$DATA_ARG")"/. "$SOAK_DATA"/
sed -i 's/^Speed=.*/Speed=3/' "$SOAK_DATA/qst.ini"
grep -q '^Speed=3' "$SOAK_DATA/qst.ini" || { echo "FAIL: qst.ini has no Speed key"; exit 1; }
source "$SOURCE_DIR/tests/e2e/common.bash" "$GAME_ARG" "$SOAK_DATA"
trap 'exec {LINES_FD}<&- 2>/dev/null || true; cleanup; rm -rf "$SOAK_DATA"' EXIT

start_game
# The game's log, line by line as it is written.
exec {LINES_FD}< <(tail -n +1 -F --pid=$$ "$LOG" 2>/dev/null)

# Reads the log until a line matches the expression (kept in LINE); fails after
# WAIT_SECONDS of silence.
LINE=""
next_line() {
  while IFS= read -r -t "$WAIT_SECONDS" -u "$LINES_FD" LINE; do
    [[ $LINE =~ $1 ]] && return 0
  done
  return 1
}
next_line '^ready$' || fail "no ready line in the log"

solution_of() { awk -v n="$1" '$1 == n {print $4}' "$SOLUTIONS"; }
rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$GAME_PID/status"; }
now_ms() { date +%s%3N; }

go_to_level() {
  click_at "$MAIN_WIN" 502 319 3
  local goto
  goto=$(wait_window '^Go to$') || fail "the go-to dialog did not open"
  xdotool type --delay 60 "$(printf %03d "$1")"
  click_at "$goto" 99 144
  next_line "^level $1\$" || fail "go to $1 did not load level $1"
}

play_level() {
  local n=$1 solution key
  solution=$(solution_of "$n")
  [ -n "$solution" ] || fail "no stored solution for level $n"
  xdotool windowactivate --sync "$MAIN_WIN" > /dev/null 2>&1 || true
  for key in $(lurd_keys "$solution"); do
    xdotool key "$key"
    # A key pressed while the worker walks is ignored: each waits for the step before.
    next_line '^walk ' || fail "level $n: a step of $solution got no walk line"
  done
  next_line '^message ' || fail "level $n: no message after the solution"
  # The count may be followed by a remark on the record (", optimal in N pushes!").
  [[ $LINE =~ ^message\ Victory!\ Moves:\ ${#solution}(,.*)?$ ]] || fail "level $n: '$LINE' after ${#solution} moves"
  local box
  box=$(wait_window '^Message$') || fail "level $n: the message dialog is not shown"
  click_at "$box" 152 153
  if [ "$n" -lt 100 ]; then
    next_line "^level $((n + 1))\$" || fail "level $n: OK did not load level $((n + 1))"
  else
    sleep 0.5
  fi
  xdotool search --onlyvisible --name '^Message$' > /dev/null && fail "level $n: the message dialog stayed open"
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended after level $n"
}

played=0
current=1
base_rss=""
total_start=$(now_ms)
printf "%-6s %8s %6s\n" level seconds moves
for range in "${RANGES[@]}"; do
  first=${range%-*}
  last=${range#*-}
  [ "$first" = "$current" ] || go_to_level "$first"
  for ((n = first; n <= last; n++)); do
    start=$(now_ms)
    play_level "$n"
    end=$(now_ms)
    solution=$(solution_of "$n")
    printf "%-6s %8.2f %6d\n" "$n" "$(((end - start)))e-3" "${#solution}"
    played=$((played + 1))
    current=$((n + 1))
    if [ $((played % EVERY)) -eq 0 ]; then
      rss=$(rss_kb)
      [ -n "$base_rss" ] || base_rss=$rss
      drift=$(awk -v r="$rss" -v b="$base_rss" 'BEGIN {printf "%+.1f", (r - b) * 100 / b}')
      echo "memory after $played levels (level $n): $rss kB resident, $drift % against the first figure"
      awk -v r="$rss" -v b="$base_rss" 'BEGIN {exit !(r <= b * 1.05 && r >= b * 0.95)}' ||
        fail "resident memory $rss kB is not within 5 % of $base_rss kB"
    fi
  done
done
total_end=$(now_ms)
echo "levels played: $played in $(((total_end - total_start) / 1000)) s"

# Exit ends the game normally, so that in the checking build LeakSanitizer looks at
# what is left: a report makes the exit status non-zero.
click_at "$MAIN_WIN" 502 444
for _ in $(seq 1 $((WAIT_SECONDS * 10))); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$GAME_PID" 2>/dev/null && fail "Exit did not end the game"
wait "$GAME_PID" || fail "the game ended with status $? after the soak"
GAME_PID=""
echo "PASS"
