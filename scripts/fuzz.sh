#!/usr/bin/env bash
# Runs the fuzz harnesses for as long as asked, at the lowest priority.
#   scripts/fuzz.sh [-t SECONDS | -n RUNS] [HARNESS...]
# Harnesses: level_line user_map board_builder xsb md2 settings player_files image (default: all,
# one after another). Builds them first into build-asan/ (clang, ASan + UBSan).
# Inputs found to add coverage go to build-asan/fuzz-corpus/HARNESS, crashes to
# build-asan/fuzz-artifacts/; a finding goes into tests/fuzz/corpus/ once it is fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
LIMIT=(-max_total_time=600)
while getopts "t:n:" opt; do
  case $opt in
    t) LIMIT=(-max_total_time="$OPTARG") ;;
    n) LIMIT=(-runs="$OPTARG") ;;
    *) echo "usage: $0 [-t SECONDS | -n RUNS] [HARNESS...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
HARNESSES=("$@")
[ ${#HARNESSES[@]} -gt 0 ] || HARNESSES=(level_line user_map board_builder xsb md2 settings player_files image)

scripts/build_checked.sh "${HARNESSES[@]/%/_fuzzer}"
mkdir -p build-asan/fuzz-artifacts
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
status=0
for h in "${HARNESSES[@]}"; do
  mkdir -p "build-asan/fuzz-corpus/$h"
  echo "== $h"
  # The runs sit at the lowest priority, so on a busy machine an input that takes half a
  # second can wait many seconds for the processor: only a minute counts as a hang.
  nice -n 19 "build-asan/tests/fuzz/${h}_fuzzer" "${LIMIT[@]}" -timeout=60 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="build-asan/fuzz-artifacts/$h-" \
    "build-asan/fuzz-corpus/$h" "tests/fuzz/corpus/$h" 2>&1 | tee "build-asan/fuzz-artifacts/$h.log" |
    grep -E "^(#[0-9]+ +DONE|==[0-9]+==|SUMMARY|stat::number_of_executed_units|property broken)" || true
  [ "${PIPESTATUS[0]}" -eq 0 ] || status=1
done
exit $status
