#!/usr/bin/env bash
# The helper scripts: play.sh builds only the game and plays from a working copy of
# data/ that keeps the player's files; the level files keep their CR LF line ends;
# the include check catches a breach.
# Usage: scripts_test.sh SOURCE_DIR
set -u
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# play.sh builds the game's target and nothing else.
build_lines=$(grep -E '^[^#]*(cmake --build|scripts/build\.sh)' "$src/scripts/play.sh")
[ "$build_lines" = "scripts/build.sh quarrystep" ] || fail "play.sh does not build only the quarrystep target: $build_lines"
grep -q 'play_data.sh data build/data' "$src/scripts/play.sh" || fail "play.sh does not play from build/data"

# The working copy: refreshed from the source, the player's qst.ini and maps kept.
mkdir -p "$work/data/MDL" "$work/data/Save"
echo new > "$work/data/MDL/wall1.jpg"
echo shipped > "$work/data/qst.ini"
echo shipped > "$work/data/Save/a.qst"
echo level > "$work/data/origin.dat"
"$src/scripts/play_data.sh" "$work/data" "$work/copy" || fail "first refresh failed"
[ "$(cat "$work/copy/qst.ini")" = shipped ] || fail "a new copy has no qst.ini"
[ "$(cat "$work/copy/Save/a.qst")" = shipped ] || fail "a new copy has no shipped map"
echo player > "$work/copy/qst.ini"
echo player > "$work/copy/Save/a.qst"
echo mine > "$work/copy/Save/b.qst"
echo old > "$work/copy/MDL/wall1.jpg"
echo stale > "$work/copy/MDL/gone.jpg"
echo newer > "$work/data/MDL/wall1.jpg"
rm "$work/data/origin.dat"
"$src/scripts/play_data.sh" "$work/data" "$work/copy" || fail "second refresh failed"
[ "$(cat "$work/copy/qst.ini")" = player ] || fail "the player's qst.ini was overwritten"
[ "$(cat "$work/copy/Save/a.qst")" = player ] || fail "a player's map was overwritten"
[ -f "$work/copy/Save/b.qst" ] || fail "a player's own map was removed"
[ "$(cat "$work/copy/MDL/wall1.jpg")" = newer ] || fail "a changed data file was not refreshed"
[ ! -e "$work/copy/MDL/gone.jpg" ] || fail "a file the source lost is still in the copy"
[ ! -e "$work/copy/origin.dat" ] || fail "a removed level file is still in the copy"
[ "$(cat "$work/data/qst.ini")" = shipped ] || fail "the source qst.ini changed"

# The level files keep CR LF in any checkout.
if git -C "$src" rev-parse --git-dir > /dev/null 2>&1; then
  for f in origin.dat editor.dat; do
    attr=$(git -C "$src" check-attr text -- "data/$f" | sed 's/.*: //')
    [ "$attr" = unset ] || fail "data/$f may have its line ends converted (text: $attr)"
  done
fi
lines=$(grep -c $'\r$' "$src/data/origin.dat")
[ "$lines" -eq 100 ] || fail "data/origin.dat has $lines CR LF lines, not 100"

# The include check fails on a breach.
mkdir -p "$work/tree/scripts" "$work/tree/controls"
cp "$src/scripts/check_includes.sh" "$work/tree/scripts/"
echo '#include "controls/control.h"' > "$work/tree/controls/a.cpp"
touch "$work/tree/controls/control.h"
"$work/tree/scripts/check_includes.sh" > /dev/null || fail "the include check refuses a lawful include"
echo '#include "shell/main_form.h"' >> "$work/tree/controls/a.cpp"
if "$work/tree/scripts/check_includes.sh" > /dev/null 2>&1; then fail "the include check lets controls/ include shell/"; fi

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "scripts: all checks passed"
