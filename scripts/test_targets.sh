#!/usr/bin/env bash
# Prints the targets the test command builds in the checking build: only what its
# tests run (the install test needs the level tool and the man page as well, the short
# soak its program under bench/, and each fuzz harness). The ordinary build builds its
# default target, which leaves out the tools and benchmarks no test runs.
set -euo pipefail
echo quarrystep quarrystep-levels packaging_docs quarrystep_unit_tests quarrystep_display_tests \
  bench_soak_levels_display level_line_fuzzer user_map_fuzzer board_builder_fuzzer xsb_fuzzer \
  md2_fuzzer settings_fuzzer player_files_fuzzer image_fuzzer
