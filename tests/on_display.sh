#!/usr/bin/env bash
# Runs a test on the X display that CTest lent it. The test command starts a few
# Xvfb displays and hands CTest a resource spec of them ("display" entries with ids
# such as d91 for :91); a test that asks for one display gets its id in
# CTEST_RESOURCE_GROUP_0_DISPLAY ("id:d91,slots:1"). Run without a spec, the test
# keeps the DISPLAY it was given.
set -euo pipefail
spec=${CTEST_RESOURCE_GROUP_0_DISPLAY:-}
if [ -n "$spec" ]; then
  id=${spec#id:}
  id=${id%%,*}
  export DISPLAY=":${id#d}"
fi
exec "$@"
