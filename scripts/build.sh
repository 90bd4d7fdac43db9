#!/usr/bin/env bash
# Configures and builds Quarrystep into build/ (QS_BUILD_DIR to change it): the named
# targets, or the default one (the game, its tools that tests run, and the tests).
# Ninja when installed, ccache when installed, optimised, without debug information
# (BUILD_TYPE=RelWithDebInfo adds it; QS_UNITY_BUILD=OFF compiles file by file).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${QS_BUILD_DIR:-build}
args=(-DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG")
exec scripts/configure_and_build.sh "$dir" "${args[@]}" -- "$@"
