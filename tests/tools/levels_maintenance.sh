#!/usr/bin/env bash
# quarrystep-levels append and transpose: what they write, their exit codes and messages.
# Usage: levels_maintenance.sh TOOL DATA_DIR
set -u
tool=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# run CODE PATTERN COMMAND...: the command exits with CODE and its output matches PATTERN.
run() {
  local code=$1 pattern=$2
  shift 2
  local out got
  out=$("$tool" "$@" 2>&1)
  got=$?
  if [ "$got" -ne "$code" ] || ! grep -qE -- "$pattern" <<<"$out"; then
    fail "$* -> exit $got (wanted $code, output matching '$pattern'): $out"
  fi
}

cp "$data/origin.dat" set.dat
# A user map: level 1 of the set without its line end.
head -c 100 set.dat > map.qst

run 0 'appended' append set.dat map.qst
run 0 'appended' append set.dat map.qst
[ "$(stat -c %s set.dat)" = $((10200 + 2 * 102)) ] || fail "append did not add two lines"
[ "$(tail -c 204 set.dat | head -c 100)" = "$(head -c 100 set.dat)" ] || fail "the appended line is not the map"
cmp -s <(tail -c 102 set.dat) <(head -c 102 set.dat) || fail "the appended line does not end in CR LF"

# A file whose last line has no line end gets one before the new line.
head -c 204 "$data/origin.dat" > short.dat
cat short.dat map.qst > unterminated.dat  # three levels, the last one unterminated
run 0 'appended' append unterminated.dat map.qst
[ "$(stat -c %s unterminated.dat)" = $((304 + 2 + 102)) ] || fail "append did not end the last line first"
run 0 '' show unterminated.dat 4

# The game stops reading at an end-of-file mark (byte 26): the new line goes before it.
{ head -c 306 "$data/origin.dat"; printf '\032'; } > marked.dat
run 0 'appended' append marked.dat map.qst
[ "$("$tool" show marked.dat 4 2>&1)" = "$("$tool" show set.dat 1 2>&1)" ] \
  || fail "the level appended before the mark is not level 4"
[ "$(tail -c 1 marked.dat | od -An -tu1 | tr -d ' ')" = 26 ] || fail "append lost the end-of-file mark"

# Bad input: nothing is changed.
cp set.dat before.dat
printf 'short' > bad.qst
run 2 'bad.qst: .*5 characters' append set.dat bad.qst
run 2 'missing.qst: File not found' append set.dat missing.qst
run 2 'nothere.dat: File not found' append nothere.dat map.qst
[ ! -e nothere.dat ] || fail "append created a missing level file"
cmp -s set.dat before.dat || fail "a failed append changed the level file"

# transpose twice gives the set back; a set of fewer than 100 lines reads its last
# level for the rest, as the game does.
run 0 'transposed' transpose "$data/origin.dat" t.dat
[ "$(stat -c %s t.dat)" = 10200 ] || fail "transpose did not write 100 lines"
run 0 'transposed' transpose t.dat back.dat
cmp -s back.dat "$data/origin.dat" || fail "transposing twice did not give the set back"
run 0 '' show t.dat 1
head -c 306 "$data/origin.dat" > three.dat
run 0 'transposed' transpose three.dat t3.dat
[ "$(stat -c %s t3.dat)" = 10200 ] || fail "transpose of three lines did not write 100 lines"
cmp -s <(head -c 306 t3.dat) <(head -c 306 t.dat) || fail "levels 1..3 of a short set are not transposed"
cmp -s <(tail -c +307 t3.dat) <(for _ in $(seq 97); do head -c 306 t.dat | tail -c 102; done) \
  || fail "the last level of a short set does not fill levels 4..100"
printf 'x' > keep.dat
printf 'short line\r\n' > broken.dat
run 2 'broken.dat: .*characters' transpose broken.dat keep.dat
[ "$(cat keep.dat)" = x ] || fail "a failed transpose changed its output"
# LF line ends: the game reads the file as one line, its level 1 a hundred times over.
tr -d '\r' < "$data/origin.dat" > lf.dat
run 2 'lf.dat: Line 1 holds a line feed with no carriage return' transpose lf.dat keep.dat
[ "$(cat keep.dat)" = x ] || fail "a transpose of an LF file changed its output"
run 2 'wrong number of arguments' transpose t.dat

[ "$failures" -eq 0 ] && echo PASS
exit $((failures > 0))
