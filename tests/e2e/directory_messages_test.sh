#!/usr/bin/env bash
# A plain start through the wrapper with a QVDIR.CFG that names a stockpile directory that
# is not there: the message about it shows once, and after OK the page is on the screen
# (the run under the wrapper reads the file again, and only that run says so). The file
# keeps its entry.
set -euo pipefail
bin=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"

page="$here/../fixtures/e2e/sample.txt"
e2e_start "mkdir -p QV/TEMP && cp '$bin' QV/quorvane &&
  printf 'TEMPDIR=%s\r\nPERMDIR=C:\\\\no\\\\such\\\\dir\r\nCFGDIR=%s\r\n' \"\$(pwd)/QV/TEMP\" \"\$(pwd)/QV/TEMP\" > QV/QVDIR.CFG &&
  ESCDELAY=50 USER= QV/quorvane /u=a3 '$page'"
e2e_wait_for "Permanent files directory C:\\no\\such\\dir is not valid"
e2e_keys Enter
e2e_wait_for "Line 22 of the sample page"
grep -q 'PERMDIR=C:\\no\\such\\dir' "$E2E_DIR/QV/QVDIR.CFG" || e2e_fail "QVDIR.CFG lost its entry"
e2e_keys Escape
code=$(e2e_wait_exit)
[ "$code" = 0 ] || e2e_fail "exit code $code"
echo "directory messages: ok"
