#!/usr/bin/env bash
# Without a /U= switch and without USER the real binary asks for the initials on the plain
# console before any window is shown. The plain start then hands over to its wrapper
# script, which starts the browser again with the initials on its command line, where they
# are upper-cased as every command line is; they name the user's files.
set -euo pipefail
bin=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"

page="$here/../fixtures/e2e/sample.txt"
e2e_start "mkdir -p QV && cp '$bin' QV/quorvane && ESCDELAY=50 USER= QV/quorvane '$page'"
e2e_wait_for "Quorvane User Login"
e2e_wait_for "Enter your three initials:"
e2e_keys "xyz" Enter
e2e_wait_for "Line 22 of the sample page"
[ -f "$E2E_DIR/QV/TEMP/qv\$XYZ.1" ] || e2e_fail "the first page is not in TEMP/qv\$XYZ.1"
e2e_keys Escape
code=$(e2e_wait_exit)
[ "$code" = 0 ] || e2e_fail "exit code $code"
[ ! -e "$E2E_DIR/QV/TEMP/qv\$XYZ.1" ] || e2e_fail "the temporary page file was left behind"
echo "login: ok"
