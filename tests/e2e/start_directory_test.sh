#!/usr/bin/env bash
# A plain start with no page named, from a copy of the sample intranet: the program hands
# over to its wrapper, which runs it in the program's own directory, and the run under the
# wrapper still opens the default page of the directory the user started in.
set -euo pipefail
bin=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"

e2e_start "mkdir -p QV && cp '$bin' QV/quorvane && cp -r '$here/../../examples/intranet' site &&
  cd site && ESCDELAY=50 USER= QUORVANE_DEV= ../QV/quorvane /u=a3"
e2e_wait_for "Northfield Works Intranet"
[ -f "$E2E_DIR/QV/TEMP/QV0A3.BAT" ] || e2e_fail "the plain start wrote no wrapper"
e2e_keys Escape
code=$(e2e_wait_exit)
[ "$code" = 0 ] || e2e_fail "exit code $code"
echo "start directory: ok"
