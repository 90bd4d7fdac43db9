#!/usr/bin/env bash
# Configures a build folder and builds it; shared by build.sh and build_checked.sh.
#   scripts/configure_and_build.sh DIR [CMAKE_ARG...] -- [TARGET...]
# Ninja when installed (a folder keeps the generator it was made with), ccache when
# installed, QS_UNITY_BUILD=OFF to compile file by file; no targets: the default one.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
shift
args=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do args+=("$1"); shift; done
[ $# -gt 0 ] && shift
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
