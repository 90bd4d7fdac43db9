#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with data/ as its working directory.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
cd data
exec ../build/quarrystep
