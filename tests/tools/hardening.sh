#!/usr/bin/env bash
# The programs the package ships are hardened as Debian builds its own: every symbol
# bound at start (BIND_NOW, so the relocation table is read-only) and the C library's
# checked calls in place of the plain ones (_FORTIFY_SOURCE).
# Usage: hardening.sh PROGRAM...
set -u
failures=0
for program in "$@"; do
  name=$(basename "$program")
  if ! readelf -d -W "$program" | grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW'; then
    echo "FAIL: $name is not linked with -z now"
    failures=$((failures + 1))
  fi
  if ! readelf --dyn-syms -W "$program" | grep -Eq ' __[a-z0-9_]+_chk(@|$)'; then
    echo "FAIL: $name calls no checked (fortified) C library function"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo "all programs hardened"
exit "$failures"
