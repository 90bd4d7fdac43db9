#!/usr/bin/env bash
# The game is heard: with SDL's disk audio driver the output is captured to a file.
# A push adds non-silent audio; with sound off a push adds only silence; with music on
# the output is not silent within 2 s of start-up.
set -euo pipefail
source "$(dirname "$0")/common.bash" "$@"
command -v sox > /dev/null || fail "sox is missing"

export SDL_AUDIODRIVER=disk
# Each run plays a fresh copy of the data with its own settings and capture file.
SOURCE="$WORK/source"
mkdir -p "$SOURCE"
cp -r "$DATA"/. "$SOURCE"/
DATA="$SOURCE"

settings() {  # EnableSound EnableMusic
  printf '[Options]\r\nCalcMoves=1\r\nEnableSound=%s\r\nEnableMusic=%s\r\nPerformance=0\r\nSpeed=1\r\nSkin=1\r\n' \
    "$1" "$2" > "$SOURCE/qst.ini"
}

# Peak amplitude (0..1) of the captured output from byte $2 on, for $3 seconds at most.
peak_after() {  # file from_byte seconds
  local bytes=$(( $3 * 44100 * 4 ))
  tail -c +$(($2 + 1)) "$1" | head -c "$bytes" > "$WORK/part.raw"
  [ -s "$WORK/part.raw" ] || { echo 0; return; }
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$WORK/part.raw" -n stat 2>&1 | awk '/^Maximum amplitude/ {print $3}'
}

# Walks and pushes until the first push of level 1's solution.
first_push() {
  local solution step
  solution=$(level_solution 1)
  [ -n "$solution" ] || fail "no solution for level 1"
  step=$(sed -E 's/^([a-z]*[A-Z]).*/\1/' <<< "$solution")
  xdotool windowactivate --sync "$MAIN_WIN" 2>/dev/null || click_at "$MAIN_WIN" 200 200
  play_solution "$step"
}

run() {  # name EnableSound EnableMusic
  settings "$2" "$3"
  export SDL_DISKAUDIOFILE="$WORK/$1.raw"
  start_game
}

quiet() { awk -v p="$1" 'BEGIN {exit !(p < 0.003)}'; }

# 1. Sound on, music off: silence until the push, then the push is heard.
run push 1 0
sleep 1
BEFORE=$(stat -c %s "$WORK/push.raw")
quiet "$(peak_after "$WORK/push.raw" 0 60)" || fail "output before any push is not silent"
first_push
sleep 1.5
PEAK=$(peak_after "$WORK/push.raw" "$BEFORE" 10)
echo "push: peak $PEAK after byte $BEFORE"
quiet "$PEAK" && fail "a push added no sound (peak $PEAK)"
stop_game

# 2. Sound off: a push adds only silence.
run silent 0 0
sleep 1
BEFORE=$(stat -c %s "$WORK/silent.raw")
first_push
sleep 1.5
PEAK=$(peak_after "$WORK/silent.raw" 0 60)
echo "sound off: peak $PEAK"
quiet "$PEAK" || fail "with sound off the output is not silent (peak $PEAK)"
stop_game

# 3. Music on: heard within 2 s of the main window's showing (the output opens
# earlier, during start-up; the music starts when the window first becomes active).
settings 0 1
export SDL_DISKAUDIOFILE="$WORK/music.raw"
cp -r "$DATA"/. "$WORK"/
(cd "$WORK" && exec "$GAME" > "$LOG" 2>&1) &
GAME_PID=$!
wait_window '^Quarrystep$' > /dev/null || fail "the main window did not appear"
SHOWN=$(stat -c %s "$WORK/music.raw")
sleep 3
PEAK=$(peak_after "$WORK/music.raw" "$SHOWN" 2)
echo "music: peak $PEAK in the 2 s after the window showed (byte $SHOWN)"
quiet "$PEAK" && fail "with music on the 2 s after the window showed are silent (peak $PEAK)"
grep -q "Can't" "$LOG" && fail "an audio message was shown"
echo "PASS"
