#!/usr/bin/env bash
# Makes the fuzz harnesses' seed corpora from the shipped data (run from the source tree;
# needs ImageMagick and a built quarrystep-levels). The corpora are committed; running
# this again rewrites them, keeping the regression inputs of fixed findings.
set -euo pipefail
cd "$(dirname "$0")/../.."
OUT=tests/fuzz/corpus
LEVELS_TOOL=${LEVELS_TOOL:-build/tools/levels/quarrystep-levels}
# Regression inputs (files named regression-*) stay; everything else is made anew.
find "$OUT" -type f ! -name "regression-*" -delete 2>/dev/null || true
mkdir -p "$OUT"/{level_line,user_map,board_builder,xsb,md2,settings,player_files,image}

# Level lines: the first byte picks the line (value - 8), the rest is the file.
lines() { tr -d '\r' < data/origin.dat | sed -n "$1p"; }
for n in 1 2 50 100 101; do
  { printf "\\x$(printf %02x $((n + 8)))"; head -c 2040 data/origin.dat; } > "$OUT/level_line/origin-$n"
done
{ printf '\x09'; cat data/editor.dat; } > "$OUT/level_line/editor"
{ printf '\x09'; lines 1 | head -c 60; printf '\r\n'; } > "$OUT/level_line/short-line"

# User maps: one board, 100 bytes and no line end.
for n in 1 7 42 100; do lines "$n" | head -c 100 > "$OUT/user_map/level-$n.qst"; done
cp data/editor.dat "$OUT/user_map/editor.dat"

# Boards with the keys of their stored solutions (0 Left, 1 Up, 2 Right, 3 Down at the
# default camera: u is Right, d Left, r Down, l Up), and an undo at the end.
for n in 1 2 3 10 60 100; do
  solution=$(awk -v n="$n" '$1 == n {print $4}' tools/levelgen/solutions.txt)
  {
    lines "$n" | head -c 100
    keys=$(echo "$solution" | tr 'uUdDrRlL' '22003311')
    for ((i = 0; i < ${#keys}; i++)); do printf "\\x0${keys:i:1}"; done
    printf '\x04\x04'
  } > "$OUT/board_builder/level-$n"
done

# XSB: levels exported by the level tool.
for n in 1 5 99; do "$LEVELS_TOOL" show data/origin.dat "$n" > "$OUT/xsb/level-$n.xsb"; done
tmp=$(mktemp -d); "$LEVELS_TOOL" export data/origin.dat "$tmp/all.xsb" > /dev/null
head -40 "$tmp/all.xsb" > "$OUT/xsb/several.xsb"; rm -rf "$tmp"

# Models: the small ones whole (the worker is 180 KB, too slow to mutate well).
cp data/MDL/bench.md2 data/MDL/lantern.md2 "$OUT/md2/"

# Settings.
cp data/qst.ini "$OUT/settings/qst.ini"
printf '[Options]\r\nSkin=0x3\r\nSpeed= -1 \r\nSong=7\r\n' > "$OUT/settings/hex-and-blanks.ini"
printf '; a comment\n[Other]\nKey=1\n\n[Options]\nCalcMoves=yes\nPerformance=1\n' > "$OUT/settings/other-section.ini"

# The player's files beside the settings: each input is read as all of them.
printf '[Keys]\nUp=W, K\nLeft=A,H\nRestart=ctrl+shift+r, F13\nUndoMove=\nQueueSteps=1\n[Progress]\nStartAtFirstUnsolved=1\n' \
  > "$OUT/player_files/keys.ini"
printf 'quarrystep-progress 1\n# level best-moves best-pushes date\n1 12 3 2026-12-16\n2 40 9 2026-12-17\n' \
  > "$OUT/player_files/origin.progress"
printf 'quarrystep-progress 1\r\n\r\n7 5 5 2026-01-02\r\n3 9 2 2025-11-30\r\n' > "$OUT/player_files/crlf.progress"
head -12 data/optimal_pushes.txt > "$OUT/player_files/optimal_pushes.txt"
# Records by board (the key is level 1's fingerprint) and one whose key is not hex.
key1=$(awk '$1 == 1 {print $3}' data/optimal_pushes.txt)
printf 'quarrystep-progress 2\n# board level best-moves best-pushes date\n%s 1 9 5 2026-12-01\nlevel-140 140 30 8 2026-12-02\n' \
  "$key1" > "$OUT/player_files/boards.progress"

# Pictures: small crops of the shipped textures and the font, in the game's formats.
convert data/MDL/wood.jpg -crop 16x16+0+0 +repage -quality 80 "$OUT/image/wood-16.jpg"
convert data/MDL/glow.jpg -resize 8x8 -interlace Plane "$OUT/image/glow-progressive.jpg"
convert data/MDL/skin.jpg -crop 12x10+40+40 +repage -colorspace Gray "$OUT/image/skin-gray.jpg"
convert data/MDL/font.bmp -crop 9x7+0+0 +repage BMP3:"$OUT/image/font-24bit.bmp"
convert data/MDL/font.bmp -crop 8x8+0+0 +repage -type Palette BMP3:"$OUT/image/font-palette.bmp"
convert data/MDL/ui/check_on.bmp -crop 6x6+0+0 +repage BMP3:"$OUT/image/check.bmp"
echo "corpora written to $OUT"
