#!/usr/bin/env bash
# Installs what is missing, builds the game alone (not the tests and tools) and starts
# it in build/data, a working copy of data/ that keeps the player's qst.ini and maps.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh quarrystep
scripts/play_data.sh data build/data
cd build/data
exec ../quarrystep
