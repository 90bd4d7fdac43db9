#!/usr/bin/env bash
# Screenshots of the real main window at level 100 in each of the four skins, as kept
# under docs/screenshots/. Needs a display (under Xvfb: DISPLAY=:N) and xdotool and
# ImageMagick's import, as the end-to-end tests do.
# Usage: scripts/screenshots.sh [build folder] [output folder]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(readlink -f "${1:-$ROOT/build}")
OUT=$(readlink -f "${2:-$ROOT/docs/screenshots}")
SKINS=(classic impression artistic mosaic)

for skin in 0 1 2 3; do
  data=$(mktemp -d /tmp/qs-shots.XXXXXX)
  cp -r "$ROOT/data/." "$data/"
  sed -i "s/^Skin=.*/Skin=$skin/; s/^EnableSound=.*/EnableSound=0/; s/^EnableMusic=.*/EnableMusic=0/" "$data/qst.ini"
  (
    source "$ROOT/tests/e2e/common.bash" "$BUILD/quarrystep" "$data"
    start_game
    click_at "$MAIN_WIN" 502 319 3
    GOTO=$(wait_window '^Go to$') || fail "a right click on the level number opened no go-to dialog"
    xdotool type --delay 120 "100"
    sleep 0.3
    click_at "$GOTO" 99 144
    wait_log "^level 100$" || fail "level 100 was not loaded"
    xdotool mousemove 0 0  # no hover light on a button
    sleep 1.5
    import -window "$MAIN_WIN" "$OUT/level100_${SKINS[$skin]}.png"
    echo "$OUT/level100_${SKINS[$skin]}.png"
  )
  rm -rf "$data"
done
