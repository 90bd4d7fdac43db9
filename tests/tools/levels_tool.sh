#!/usr/bin/env bash
# quarrystep-levels on small files: exit codes, messages and what gets written.
# Usage: levels_tool.sh TOOL DATA_DIR
set -u
tool=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0

# expect CODE PATTERN COMMAND...: the command exits with CODE and its output matches PATTERN.
expect() {
  local code=$1 pattern=$2
  shift 2
  local out
  out=$("$tool" "$@" 2>&1)
  local got=$?
  if [ "$got" -ne "$code" ] || ! grep -qE -- "$pattern" <<<"$out"; then
    echo "FAIL: $* -> exit $got (wanted $code, output matching '$pattern'):"
    echo "$out" | head -20
    failures=$((failures + 1))
  fi
}

# A whole set, the first three lines of it, and the set with LF line ends.
cp "$data/origin.dat" set.dat
head -c 306 "$data/origin.dat" > three.dat
tr -d '\r' < "$data/origin.dat" > lf.dat
mkdir sub && cp three.dat sub/origin.dat

expect 0 '^three.dat: holds 3 level' validate three.dat
expect 0 'three.dat:2: level 2 ok, [0-9]+ pushes; CPU [0-9.]+ s, [0-9]+ positions, peak memory [0-9.]+ MB' validate three.dat
expect 1 'needs exactly 100 lines ending in CR LF; this file has 3' validate --set three.dat
expect 1 'needs exactly 100 lines' validate sub/origin.dat
expect 1 'holds 1 level.*' validate lf.dat
expect 1 'lf.dat:1: a line feed with no carriage return' validate lf.dat
expect 2 'unknown option --fast' validate --fast three.dat
expect 2 '--max-memory needs a positive number' validate --max-memory -5 three.dat

# solve: the answer, its effort, the keys of the default camera, and the limits.
expect 0 '^moves 7, pushes 3$' solve set.dat 2
expect 0 '^CPU [0-9.]+ s, [0-9]+ positions, peak memory' solve set.dat 2
# RdrruLL: column + 1 is the Down key, row + 1 Left, row - 1 Right, column - 1 Up.
expect 0 '^Down, Left, Down x2, Right, Up x2$' solve --keys set.dat 2
expect 0 'fewest pushes only' solve --pushes-only set.dat 2
expect 3 'set.dat:99: level 99 undecided: gave up within the limits' solve --max-memory 0.3 set.dat 99
expect 2 'there is no level "101"' solve set.dat 101

# audit on the shipped set (one run): each level's figures, the block means, and every
# target met.
audit=$("$tool" audit "$data/origin.dat" 2>&1)
audit_code=$?
[ "$audit_code" -eq 0 ] || { echo "FAIL: audit origin.dat -> exit $audit_code (wanted 0)"; failures=$((failures + 1)); }
for pattern in '^ +1 +1 +5 +9 +4 +0 +0 +0 +[0-9]+$' '^ +100 +8 +105 +319 +96 +68 +5 +0 +[0-9]+$' \
  '^ +91-100 +96\.1 +82\.8 +9\.2 ' '^100 level\(s\) audited: every target met$'; do
  if ! grep -qE -- "$pattern" <<<"$audit"; then
    echo "FAIL: audit origin.dat: no line matching '$pattern':"
    echo "$audit" | tail -20
    failures=$((failures + 1))
  fi
done

# import: a stray character stops it; a broken level is named and nothing is written.
printf '; one\n#####\n#@$.#\n#####\n\n#####\n#@$.#\n#\t  #\n#####\n' > stray.xsb
expect 2 '^stray.xsb:8: stray character a tab in column 2' import stray.xsb out.dat
{
  printf '#####\n#@$.#\n#####\n\n#####\n# $.#\n#####\n\n#####\n#@$. \n#####\n\n'
  printf '######\n#@$.@#\n######\n\n##########\n#@$$$$$$$#\n#$$$$    #\n#........#\n#...     #\n##########\n'
} > broken.xsb
expect 1 'broken.xsb:5: level 2 has 0 workers' import broken.xsb out.dat
expect 1 'broken.xsb:9: level 3 is not enclosed' import broken.xsb out.dat
expect 1 'broken.xsb:13: level 4 has 2 workers' import broken.xsb out.dat
expect 1 'broken.xsb:17: level 5 has 11 boxes' import broken.xsb out.dat
[ -e out.dat ] && { echo "FAIL: import wrote out.dat for a broken level"; failures=$((failures + 1)); }
printf '#####\n#@$.#\n#####\n' > good.xsb
expect 0 'Wrote 1 level' import good.xsb out.dat

# A file whose lines the game would run together is refused by every command, not read
# as one long level.
for cmd in "show lf.dat 1" "solve lf.dat 1" "export lf.dat lf.xsb"; do
  # shellcheck disable=SC2086
  expect 2 '^lf.dat:1: a line feed with no carriage return' $cmd
done
[ -e lf.xsb ] && { echo "FAIL: export wrote lf.xsb from a file with bare line feeds"; failures=$((failures + 1)); }
# A byte-order mark before the first row is not part of it.
printf '\xEF\xBB\xBF#####\n#@$.#\n#####\n' > bom.xsb
expect 0 'Wrote 1 level' import bom.xsb bom.dat
# A folder in a file's place is called a folder.
mkdir folder.dat
for cmd in "show folder.dat 1" "validate folder.dat" "export folder.dat f.xsb" "import folder.dat f.dat"; do
  # shellcheck disable=SC2086
  expect 2 '^folder.dat: This is a folder, not a file' $cmd
done

[ "$failures" -eq 0 ] && echo "all level tool checks passed"
exit "$failures"
