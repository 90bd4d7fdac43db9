#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, twice: the ordinary
# build (build/), then the checking build (build-asan/: clang with AddressSanitizer,
# LeakSanitizer, UndefinedBehaviorSanitizer, bounds checks and assertions), which runs
# the unit, display and end-to-end tests again and each fuzz harness for a short run.
# Tests of the real windows need a display: this starts an Xvfb with openbox for each
# build, and the two test runs go side by side (the end-to-end tests mostly wait).
# QS_CHECKED_LABELS narrows the checking build's tests (a CTest label expression),
# QS_NO_CHECKED=1 leaves that build out, QS_CTEST_ARGS adds arguments to both test runs
# (e.g. "-R e2e_"), and QS_KEEP_DISPLAY=1 runs both on the current DISPLAY, one by one.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
scripts/setup.sh
scripts/check_includes.sh

T0=$SECONDS
scripts/build.sh
T1=$SECONDS
if [ -z "${QS_NO_CHECKED:-}" ]; then
  # Only what the checking build's tests run (the install test needs the level tool and
  # the man page as well, the short soak its program under bench/).
  scripts/build_checked.sh quarrystep quarrystep-levels packaging_docs quarrystep_unit_tests \
    quarrystep_display_tests bench_soak_levels_display level_line_fuzzer user_map_fuzzer \
    board_builder_fuzzer xsb_fuzzer md2_fuzzer settings_fuzzer player_files_fuzzer image_fuzzer
fi
T2=$SECONDS

export SDL_AUDIODRIVER=dummy
export LIBGL_ALWAYS_SOFTWARE=1
PIDS=()
trap 'for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT
# Starts Xvfb and openbox on a free display and prints its name.
start_display() {
  local n
  for n in $(seq 91 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then break; fi
  done
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp > "/tmp/qs-xvfb-$n.log" 2>&1 &
  PIDS+=($!)
  for _ in $(seq 1 50); do DISPLAY=":$n" xdpyinfo > /dev/null 2>&1 && break; sleep 0.1; done
  DISPLAY=":$n" openbox > "/tmp/qs-openbox-$n.log" 2>&1 &
  PIDS+=($!)
  sleep 0.5
  DISPLAY_NAME=":$n"
}

read -r -a EXTRA <<< "${QS_CTEST_ARGS:-}"
ordinary_tests() {
  # The full soak (label soak) is left out; its short form is an e2e test.
  cd "$ROOT/build" && ctest --output-on-failure -j2 --timeout 600 -LE '^soak$' "${EXTRA[@]}"
}
# Any sanitizer report ends the program that hit it, and so fails its test.
checked_tests() {
  export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  export LSAN_OPTIONS=suppressions=$ROOT/tests/sanitizer/lsan.supp:print_suppressions=0
  export QS_E2E_WAIT=60 # the checking build takes longer to show its windows
  cd "$ROOT/build-asan" && ctest --output-on-failure -j2 --timeout 900 \
    -L "${QS_CHECKED_LABELS:-^(unit|display|e2e|fuzz)\$}" "${EXTRA[@]}"
}

status=0
if [ -n "${QS_KEEP_DISPLAY:-}" ] || [ -n "${QS_NO_CHECKED:-}" ]; then
  if [ -z "${QS_KEEP_DISPLAY:-}" ]; then start_display; export DISPLAY=$DISPLAY_NAME; fi
  (ordinary_tests) || status=1
  T3=$SECONDS
  if [ -z "${QS_NO_CHECKED:-}" ]; then (checked_tests) || status=1; fi
else
  start_display
  (export DISPLAY=$DISPLAY_NAME; ordinary_tests) > build/test-output.log 2>&1 &
  ORDINARY=$!
  start_display
  (export DISPLAY=$DISPLAY_NAME; checked_tests) > build-asan/test-output.log 2>&1 &
  CHECKED=$!
  wait $ORDINARY || status=1
  T3=$SECONDS
  echo "=== ordinary build's tests (build/test-output.log)"
  cat build/test-output.log
  wait $CHECKED || status=1
  echo "=== checking build's tests (build-asan/test-output.log)"
  cat build-asan/test-output.log
fi
T4=$SECONDS

echo "Times: ordinary build $((T1 - T0)) s, checking build $((T2 - T1)) s," \
  "tests: the ordinary build's ended after $((T3 - T2)) s, the checking build's after $((T4 - T2)) s, all $((T4 - T0)) s"
exit $status
