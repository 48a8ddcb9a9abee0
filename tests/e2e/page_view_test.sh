#!/usr/bin/env bash
# The real binary converts and shows a document at 80 x 25, pages down, and Esc ends it with
# the closing banner and exit code 0.
set -euo pipefail
bin=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"

page="$here/../fixtures/e2e/sample.txt"
e2e_start "ESCDELAY=50 QUORVANE_DEV=1 '$bin' /u=pv '$page'"
e2e_wait_for "Quorvane sample page"
e2e_screen | sed -n 2p | grep -q "Quorvane sample page" || e2e_fail "the first page line is not on row 2"
e2e_wait_for "Line 22 of the sample page"
e2e_keys PageDown
e2e_wait_for "Line 43 of the sample page"
e2e_screen | sed -n 2p | grep -q "Line 22 of the sample" || e2e_fail "PgDn did not put line 22 at the top"
e2e_keys Escape
code=$(e2e_wait_exit)
[ "$code" = 0 ] || e2e_fail "exit code $code"
e2e_wait_for "Quorvane 1.4 Browser"
echo "page view: ok"
