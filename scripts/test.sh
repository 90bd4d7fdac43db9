#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests and runs every test, twice:
# the ordinary build (build/), then the checking build (build-asan/: clang with
# AddressSanitizer, LeakSanitizer, UndefinedBehaviorSanitizer, bounds checks and
# assertions), which runs the unit, display and end-to-end tests again and each fuzz
# harness for a short run.
# The ordinary build's tests start as soon as it is built and run while the checking
# build compiles, so both cores stay busy. Tests of the real windows need displays:
# each test run gets a pool of Xvfb displays with openbox, and CTest lends one to each
# display or end-to-end test, so several run at once.
# QS_CHECKED_LABELS narrows the checking build's tests (a CTest label expression),
# QS_NO_CHECKED=1 leaves that build out, QS_CTEST_ARGS adds arguments to both test runs
# (e.g. "-R e2e_"), QS_DISPLAYS sets the displays of each pool (default 3) and
# QS_KEEP_DISPLAY=1 runs everything on the current DISPLAY, one test at a time.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
T_SETUP=$SECONDS
scripts/setup.sh
T0=$SECONDS
scripts/check_includes.sh

export SDL_AUDIODRIVER=dummy
export LIBGL_ALWAYS_SOFTWARE=1
PIDS=()
trap 'for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT

# Starts COUNT displays (Xvfb with openbox), each on a free display number, and writes
# CTest's description of them (its resource file) to FILE.
start_displays() {
  local count=$1 file=$2 n=90 ids=()
  while [ ${#ids[@]} -lt "$count" ]; do
    n=$((n + 1))
    if [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; then continue; fi
    # Large enough for the game's window at twice its size, which the scale tests need.
    Xvfb ":$n" -screen 0 1920x1200x24 -nolisten tcp > "/tmp/qs-xvfb-$n.log" 2>&1 &
    PIDS+=($!)
    ids+=("$n")
  done
  for n in "${ids[@]}"; do
    for _ in $(seq 1 50); do DISPLAY=":$n" xdpyinfo > /dev/null 2>&1 && break; sleep 0.1; done
    DISPLAY=":$n" openbox > "/tmp/qs-openbox-$n.log" 2>&1 &
    PIDS+=($!)
  done
  sleep 0.5
  {
    echo '{"version": {"major": 1, "minor": 0}, "local": [{"display": ['
    local sep=""
    for n in "${ids[@]}"; do echo "$sep{\"id\": \"d$n\", \"slots\": 1}"; sep=","; done
    echo ']}]}'
  } > "$file"
  FIRST_DISPLAY=":${ids[0]}"
}

read -r -a EXTRA <<< "${QS_CTEST_ARGS:-}"
DISPLAYS=${QS_DISPLAYS:-3}
# Starts the displays of the test run in FOLDER (in this shell, so that the trap above
# stops them), or keeps the current display.
prepare_pool() {
  if [ -z "${QS_KEEP_DISPLAY:-}" ]; then
    start_displays "$DISPLAYS" "$1/displays.json"
    echo "$FIRST_DISPLAY" > "$1/displays.first"
  fi
}
# CTest's arguments for the test run in FOLDER: its pool of displays, or the current one.
pool_args() {
  if [ -n "${QS_KEEP_DISPLAY:-}" ]; then
    POOL=(-j1)
  else
    DISPLAY=$(cat "$1/displays.first")
    export DISPLAY
    POOL=(-j$((DISPLAYS + 1)) --resource-spec-file "$1/displays.json")
  fi
}
# A failed test runs once more and fails the run only if it fails again: the window
# tests share two cores with a compiler, and a test that fails both times is a fault.
# The first failure stays in the log for anyone chasing a test that is not steady.
RETRY=(--repeat until-pass:2)
ordinary_tests() {
  pool_args "$ROOT/build"
  # Waits are for the game's own lines, so a longer limit costs nothing when all goes
  # well; it covers the checking build compiling beside these tests, which can leave a
  # window's program a small share of the two cores for a while.
  export QS_E2E_WAIT=60
  # The full soak (label soak) is left out; its short form is an e2e test.
  cd "$ROOT/build" && ctest --output-on-failure "${POOL[@]}" --timeout 600 -LE '^soak$' "${RETRY[@]}" "${EXTRA[@]}"
}
# Any sanitizer report ends the program that hit it, and so fails its test.
checked_tests() {
  pool_args "$ROOT/build-asan"
  export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  export LSAN_OPTIONS=suppressions=$ROOT/tests/sanitizer/lsan.supp:print_suppressions=0
  export QS_E2E_WAIT=60 # the checking build takes longer to show its windows
  cd "$ROOT/build-asan" && ctest --output-on-failure "${POOL[@]}" --timeout 900 "${RETRY[@]}" \
    -L "${QS_CHECKED_LABELS:-^(unit|display|e2e|fuzz)\$}" "${EXTRA[@]}"
}

status=0
scripts/build.sh
T1=$SECONDS
prepare_pool "$ROOT/build"
if [ -n "${QS_NO_CHECKED:-}" ]; then
  (ordinary_tests) || status=1
  T2=$T1; T3=$SECONDS; T4=$T3
elif [ -n "${QS_KEEP_DISPLAY:-}" ]; then
  scripts/build_checked.sh $(scripts/test_targets.sh)
  T2=$SECONDS
  prepare_pool "$ROOT/build-asan"
  (ordinary_tests) || status=1
  T3=$SECONDS
  (checked_tests) || status=1
  T4=$SECONDS
else
  # The ordinary build's tests note when they end, which is before the wait below.
  rm -f build/tests-ended
  (status=0; ordinary_tests || status=$?; echo $SECONDS > "$ROOT/build/tests-ended"; exit $status) \
    > build/test-output.log 2>&1 &
  ORDINARY=$!
  PIDS+=($ORDINARY)
  # The ordinary build's tests mostly wait for the game, so the checking build gets
  # what the cores have left; the tests' waits allow for it.
  scripts/build_checked.sh $(scripts/test_targets.sh)
  T2=$SECONDS
  prepare_pool "$ROOT/build-asan"
  (checked_tests) > build-asan/test-output.log 2>&1 &
  CHECKED=$!
  PIDS+=($CHECKED)
  wait $ORDINARY || status=1
  T3=$(cat build/tests-ended 2> /dev/null || echo $SECONDS)
  echo "=== ordinary build's tests (build/test-output.log)"
  cat build/test-output.log
  wait $CHECKED || status=1
  T4=$SECONDS
  echo "=== checking build's tests (build-asan/test-output.log)"
  cat build-asan/test-output.log
fi

echo "Times: setup $((T0 - T_SETUP)) s, ordinary build $((T1 - T0)) s, checking build $((T2 - T1)) s" \
  "(beside the ordinary build's tests), the ordinary build's tests ended after $((T3 - T1)) s," \
  "the checking build's $((T4 - T2)) s after it was built; all $((T4 - T_SETUP)) s"
exit $status
