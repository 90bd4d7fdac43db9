#!/usr/bin/env bash
# Runs a test on the X display that CTest lent it. The test command starts a few
# Xvfb displays and describes them to CTest in a resource file ("display" entries with
# ids such as d91 for :91); a test that asks for one display gets its id in
# CTEST_RESOURCE_GROUP_0_DISPLAY ("id:d91,slots:1"). Run without that file, the test
# keeps the DISPLAY it was given.
set -euo pipefail
lent=${CTEST_RESOURCE_GROUP_0_DISPLAY:-}
if [ -n "$lent" ]; then
  id=${lent#id:}
  id=${id%%,*}
  export DISPLAY=":${id#d}"
fi
exec "$@"
