#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# Tests of the real windows need a display: this starts its own Xvfb and openbox.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check_includes.sh
scripts/build.sh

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

cd build
ctest --output-on-failure -j2 --timeout 600
