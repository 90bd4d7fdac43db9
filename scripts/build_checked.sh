#!/usr/bin/env bash
# Configures and builds the checking build into build-asan/ (QS_BUILD_DIR to change
# it): clang with AddressSanitizer, LeakSanitizer, UndefinedBehaviorSanitizer, bounds
# checks and assertions, plus the fuzz harnesses. Arguments name targets to build
# (default: everything).
# -O1 with line tables only: quicker to compile than -O2 -g and still gives file:line in
# every sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${QS_BUILD_DIR:-build-asan}
args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" -DQS_SANITIZE=ON -DQS_FUZZ=ON)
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
