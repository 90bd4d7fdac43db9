#!/usr/bin/env bash
# Shows where a cold build's and a test run's time goes.
#
#   scripts/build_profile.sh build [ordinary|checked] [DIR]
#       A cold build (no ccache) of what the test command builds, with Ninja, in DIR
#       (default /tmp/qs-profile-<kind>, emptied first); then the report below.
#   scripts/build_profile.sh report DIR
#       The report of an existing Ninja build folder: wall time, the time spent per
#       target (its compiles and its link), the slowest translation units and links.
#   scripts/build_profile.sh tests LOG...
#       The slowest tests of ctest logs ("Test #N: name .... Passed 1.23 sec" lines).
#
# Figures come from Ninja's own log (.ninja_log: start and end of every step, in ms).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
TOP=${QS_PROFILE_TOP:-15}

report() {
  local dir=$1
  [ -f "$dir/.ninja_log" ] || { echo "no .ninja_log in $dir (not a Ninja build)" >&2; exit 2; }
  # Only the last entry of each output counts (an output built twice keeps its last run).
  awk -v top="$TOP" '
    /^#/ { next }
    { start[$4] = $1; end[$4] = $2 }
    END {
      first = -1; last = 0
      for (o in start) {
        if (first < 0 || start[o] < first) first = start[o]
        if (end[o] > last) last = end[o]
        ms = end[o] - start[o]
        if (o ~ /\.o$/) {
          target = o
          if (match(o, /CMakeFiles\/[^\/]+\.dir\//)) {
            target = substr(o, RSTART + 11, RLENGTH - 16)
          }
          compile[target] += ms; ncompile[target]++
          tu[o] = ms; total_compile += ms
        } else if (o !~ /(^|\/)(build\.ninja|CMakeFiles\/.*|.*\.cmake)$/ && ms > 0) {
          link[o] = ms; total_link += ms
        }
      }
      printf "wall %.1f s; compiling %.1f s over %d units; linking %.1f s (summed over both cores)\n",
        (last - first) / 1000, total_compile / 1000, length(tu), total_link / 1000
      print "\n== per target: compile s (units), link s"
      for (t in compile) rows[t] = compile[t]
      n = 0
      for (t in rows) keys[++n] = t
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (rows[keys[j]] > rows[keys[i]]) { k = keys[i]; keys[i] = keys[j]; keys[j] = k }
      for (i = 1; i <= n; i++) {
        t = keys[i]; l = 0
        for (o in link) { name = o; sub(/.*\//, "", name); sub(/^lib/, "", name); sub(/\.a$/, "", name); if (name == t) l = link[o] }
        printf "%8.1f (%3d) %7.1f  %s\n", compile[t] / 1000, ncompile[t], l / 1000, t
      }
      print "\n== slowest translation units, s"
      n = 0; for (o in tu) ukeys[++n] = o
      for (i = 1; i <= n && i <= top; i++) for (j = i + 1; j <= n; j++) if (tu[ukeys[j]] > tu[ukeys[i]]) { k = ukeys[i]; ukeys[i] = ukeys[j]; ukeys[j] = k }
      for (i = 1; i <= n && i <= top; i++) printf "%8.1f  %s\n", tu[ukeys[i]] / 1000, ukeys[i]
      print "\n== slowest links, s"
      n = 0; for (o in link) lkeys[++n] = o
      for (i = 1; i <= n && i <= top; i++) for (j = i + 1; j <= n; j++) if (link[lkeys[j]] > link[lkeys[i]]) { k = lkeys[i]; lkeys[i] = lkeys[j]; lkeys[j] = k }
      for (i = 1; i <= n && i <= top; i++) printf "%8.1f  %s\n", link[lkeys[i]] / 1000, lkeys[i]
    }' "$dir/.ninja_log"
}

tests() {
  # "  1/370 Test  #12: name ......   Passed    1.23 sec"
  grep -hE 'Test +#[0-9]+: ' "$@" | sed -E 's/.*Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec.*/\2 \1/' |
    sort -rn | awk -v top="$TOP" '{ sum += $1; if (NR <= top) printf "%8.1f  %s\n", $1, $2 }
      END { printf "%d tests, %.1f s in all (summed over parallel runs)\n", NR, sum }'
}

build() {
  local kind=${1:-ordinary}
  local dir=${2:-/tmp/qs-profile-$kind}
  rm -rf "$dir"
  export CCACHE_DISABLE=1
  local t0=$SECONDS
  case $kind in
    ordinary) QS_BUILD_DIR=$dir scripts/build.sh ;;
    checked) QS_BUILD_DIR=$dir scripts/build_checked.sh $(scripts/test_targets.sh checked) ;;
    *) echo "build ordinary|checked [DIR]" >&2; exit 2 ;;
  esac
  echo "== $kind build from nothing: $((SECONDS - t0)) s of wall time"
  report "$dir"
}

case ${1:-} in
  build) shift; build "$@" ;;
  report) shift; report "$1" ;;
  tests) shift; tests "$@" ;;
  *) sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
esac
