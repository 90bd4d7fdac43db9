#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, twice: the ordinary
# build (build/), then the checking build (build-asan/: clang with AddressSanitizer,
# LeakSanitizer, UndefinedBehaviorSanitizer, bounds checks and assertions), which runs
# the unit, display and end-to-end tests again and each fuzz harness for a short run.
# Tests of the real windows need a display: this starts its own Xvfb and openbox.
# QS_CHECKED_LABELS narrows the checking build's tests (a CTest label expression);
# QS_NO_CHECKED=1 leaves the checking build out.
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
  # the man page as well).
  scripts/build_checked.sh quarrystep quarrystep-levels packaging_docs quarrystep_unit_tests \
    quarrystep_display_tests level_line_fuzzer user_map_fuzzer board_builder_fuzzer xsb_fuzzer \
    md2_fuzzer settings_fuzzer image_fuzzer
fi
T2=$SECONDS

export SDL_AUDIODRIVER=dummy
export LIBGL_ALWAYS_SOFTWARE=1
if [ -z "${QS_KEEP_DISPLAY:-}" ]; then
  for n in $(seq 91 120); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then DISPLAY_NUM=$n; break; fi
  done
  Xvfb ":$DISPLAY_NUM" -screen 0 1024x768x24 -nolisten tcp > /tmp/qs-xvfb.log 2>&1 &
  XVFB_PID=$!
  export DISPLAY=":$DISPLAY_NUM"
  for _ in $(seq 1 50); do xdpyinfo > /dev/null 2>&1 && break; sleep 0.1; done
  openbox > /tmp/qs-openbox.log 2>&1 &
  WM_PID=$!
  trap 'kill $WM_PID $XVFB_PID 2>/dev/null || true' EXIT
  sleep 0.5
fi

status=0
(cd build && ctest --output-on-failure -j2 --timeout 600) || status=1
T3=$SECONDS

if [ -z "${QS_NO_CHECKED:-}" ]; then
  # Any sanitizer report ends the program that hit it, and so fails its test.
  export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  export LSAN_OPTIONS=suppressions=$ROOT/tests/sanitizer/lsan.supp:print_suppressions=0
  export QS_E2E_WAIT=60 # the checking build takes longer to show its windows
  (cd build-asan && ctest --output-on-failure -j2 --timeout 900 \
    -L "${QS_CHECKED_LABELS:-^(unit|display|e2e|fuzz)\$}") || status=1
fi
T4=$SECONDS

echo "Times: ordinary build $((T1 - T0)) s, checking build $((T2 - T1)) s," \
  "ordinary tests $((T3 - T2)) s, checking tests $((T4 - T3)) s, all $((T4 - T0)) s"
exit $status
