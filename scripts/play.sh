#!/usr/bin/env bash
# Installs what is missing, builds the game alone (not the tests and tools) and starts
# it in build/data, a working copy of data/ that keeps the player's qst.ini and maps.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}"
cmake -S . -B build -DCMAKE_BUILD_TYPE="$BUILD_TYPE" > /dev/null
cmake --build build --target quarrystep -j"$(nproc)"
scripts/play_data.sh data build/data
cd build/data
exec ../quarrystep
