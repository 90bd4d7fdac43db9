#!/usr/bin/env bash
# Configures and builds the checking build into build-asan/: clang with AddressSanitizer,
# LeakSanitizer, UndefinedBehaviorSanitizer, bounds checks and assertions, plus the fuzz
# harnesses. Arguments name targets to build (default: everything).
# -O1 with line tables only: quicker to compile than -O2 -g and still gives file:line in
# every sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
if command -v ccache > /dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
  -DQS_SANITIZE=ON -DQS_FUZZ=ON "${launcher[@]}" > /dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build-asan -j"$(nproc)" "${targets[@]}"
