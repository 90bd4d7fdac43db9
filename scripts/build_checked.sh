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
exec scripts/configure_and_build.sh "$dir" "${args[@]}" -- "$@"
