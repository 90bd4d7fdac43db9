#!/usr/bin/env bash
# Configures and builds Quarrystep into build/ (QS_BUILD_DIR to change it): the named
# targets, or the default one (the game, its tools that tests run, and the tests).
# Ninja when installed, ccache when installed, optimised, without debug information
# (BUILD_TYPE=RelWithDebInfo adds it; QS_UNITY_BUILD=OFF compiles file by file).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${QS_BUILD_DIR:-build}
args=(-DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG")
if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja > /dev/null; then args+=(-G Ninja); fi
if command -v ccache > /dev/null; then
  args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # Paths inside the tree are hashed as relative ones, so every clone shares the cache.
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(pwd)} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
fi
if [ -n "${QS_UNITY_BUILD:-}" ]; then args+=(-DQS_UNITY_BUILD="$QS_UNITY_BUILD"); fi
cmake -S . -B "$dir" "${args[@]}" > /dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$dir" -j"$(nproc)" "${targets[@]}"
