#!/usr/bin/env bash
# The installed game: installed into a temporary prefix and started from another folder
# with HOME in a temporary folder, it reads the shipped data from PREFIX/share, keeps
# qst.ini in $HOME/.config/quarrystep (copied from the shipped one) and writes nothing
# under the prefix. The Exit button's "Song" is the setting changed.
set -euo pipefail
source "$(dirname "$0")/common.bash" "$@"
BUILD=$(dirname "$GAME")
PREFIX="$WORK/prefix"
cmake --install "$BUILD" --prefix "$PREFIX" > "$WORK/install.log" 2>&1 || fail "install failed: $(cat "$WORK/install.log")"
for f in bin/quarrystep bin/quarrystep-levels share/quarrystep/origin.dat share/quarrystep/MDL/soldier.md2 \
         share/applications/org.quarrystep.Quarrystep.desktop share/metainfo/org.quarrystep.Quarrystep.metainfo.xml \
         share/icons/hicolor/48x48/apps/quarrystep.png share/man/man6/quarrystep-levels.6.gz; do
  [ -e "$PREFIX/$f" ] || fail "the install lacks $f"
done
snapshot() { (cd "$PREFIX" && find . -printf '%p %y %s %m %T@\n' | sort && find . -type f -exec sha256sum {} + | sort); }
snapshot > "$WORK/before.txt"

export HOME="$WORK/home"
unset XDG_DATA_HOME XDG_CONFIG_HOME
mkdir -p "$HOME" "$WORK/elsewhere"
LOG="$WORK/game.log"
(cd "$WORK/elsewhere" && exec "$PREFIX/bin/quarrystep" > "$LOG" 2>&1) &
GAME_PID=$!
MAIN_WIN=$(wait_window '^Quarrystep$') || fail "the installed game's window did not appear"
wait_log "^level 1$" || fail "level 1 was not loaded from the shipped data"
wait_ready
CONFIG="$HOME/.config/quarrystep/qst.ini"
[ -f "$CONFIG" ] || fail "qst.ini was not copied to $CONFIG"
cmp -s "$CONFIG" "$PREFIX/share/quarrystep/qst.ini" || fail "the copied qst.ini differs from the shipped one"
[ -f "$HOME/.local/share/quarrystep/origin.dat" ] || fail "the level set was not copied to the data folder"
[ -d "$HOME/.local/share/quarrystep/Save" ] || fail "the Save folder was not made"

click_at "$MAIN_WIN" 502 444   # Exit: writes Song
for _ in $(seq 1 $((WAIT_SECONDS * 10))); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$GAME_PID" 2>/dev/null && fail "Exit did not end the installed game"
wait "$GAME_PID" || fail "the installed game ended with an error"
GAME_PID=""

grep -Eq '^Song *= *1$' "$CONFIG" || fail "Song was not written to $CONFIG: $(cat "$CONFIG")"
[ -L "$HOME/.local/share/quarrystep/qst.ini" ] || fail "writing qst.ini replaced its link in the data folder"
snapshot > "$WORK/after.txt"
diff "$WORK/before.txt" "$WORK/after.txt" > "$WORK/prefix.diff" || fail "the prefix changed: $(cat "$WORK/prefix.diff")"
[ -z "$(ls -A "$WORK/elsewhere")" ] || fail "the game wrote into its working folder: $(ls -A "$WORK/elsewhere")"
echo "PASS"
