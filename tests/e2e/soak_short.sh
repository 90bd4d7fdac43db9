#!/usr/bin/env bash
# The short soak: levels 1-5 and 96-100 played with their stored solutions through the
# real window at the fastest walk, each won and followed by the next level, with the
# game's resident memory compared after 5 and after 10 levels (bench/soak_levels.sh
# plays all 100).
set -euo pipefail
SOAK_EVERY=5 exec bash "$(dirname "$0")/../../bench/soak_levels.sh" "$@" 1-5 96-100
