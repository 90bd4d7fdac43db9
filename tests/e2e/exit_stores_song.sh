#!/usr/bin/env bash
# The Exit button writes "Song" to qst.ini (section Options, the other keys kept) and
# ends the program; closing the window another way leaves "Song" as it was.
set -euo pipefail
source "$(dirname "$0")/common.bash" "$@"
# The game starts with Song=5 stored: activation starts the music from the first song,
# so Exit stores 1 whatever was stored before.
before_start() { printf '[Options]\nCalcMoves=1\nSkin=2\nSong=5\n' > "$WORK/qst.ini"; }
start_game

click_at "$MAIN_WIN" 502 444
for _ in $(seq 1 $((WAIT_SECONDS * 10))); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$GAME_PID" 2>/dev/null && fail "Exit did not end the program"
wait "$GAME_PID" || fail "the program ended with an error"
GAME_PID=""
grep -Eq '^Song=1$' "$WORK/qst.ini" || fail "Song was not written: $(cat "$WORK/qst.ini")"
grep -Eq '^Skin=2$' "$WORK/qst.ini" || fail "other keys were lost: $(cat "$WORK/qst.ini")"

# Closed by the window manager's close command: Song stays as it was.
before_start() { printf '[Options]\nSong=5\n' > "$WORK/qst.ini"; }
start_game
xdotool windowactivate --sync "$MAIN_WIN" 2>/dev/null || true
xdotool key alt+F4
for _ in $(seq 1 $((WAIT_SECONDS * 10))); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$GAME_PID" 2>/dev/null && fail "the close command did not end the program"
GAME_PID=""
grep -Eq '^Song=5$' "$WORK/qst.ini" || fail "closing without Exit changed Song: $(cat "$WORK/qst.ini")"
echo "PASS"
