#!/usr/bin/env bash
# Configures and builds Quarrystep into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}"
cmake -S . -B build -DCMAKE_BUILD_TYPE="$BUILD_TYPE" > /dev/null
cmake --build build -j"$(nproc)"
