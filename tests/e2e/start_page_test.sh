#!/usr/bin/env bash
# A start with /u= initials from an installation of its own: the storage directories and
# QVDIR.CFG are made beside the program, the default page of the sample intranet (the
# current directory) is converted into the user's first temporary page file and shown, and
# Esc removes the user's temporary files and ends with the closing banner.
set -euo pipefail
bin=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"

e2e_start "mkdir -p QV && cp '$bin' QV/quorvane && cp -r '$here/../../examples/intranet' site &&
  cd site && ESCDELAY=50 QUORVANE_DEV=1 USER= ../QV/quorvane /u=tst"
install="$E2E_DIR/QV"
e2e_wait_for "Northfield Works Intranet"
[ -f "$install/QVDIR.CFG" ] || e2e_fail "no QVDIR.CFG beside the program"
grep -q '^TEMPDIR=.*\\TEMP'$'\r''$' "$install/QVDIR.CFG" || e2e_fail "QVDIR.CFG: $(cat "$install/QVDIR.CFG")"
[ -d "$install/PERM" ] || e2e_fail "no PERM directory"
[ -f "$install/TEMP/qv\$TST.1" ] || e2e_fail "the first page is not in TEMP/qv\$TST.1"
e2e_keys Escape
code=$(e2e_wait_exit)
[ "$code" = 0 ] || e2e_fail "exit code $code"
e2e_wait_for "Quorvane 1.4 Browser"
[ ! -e "$install/TEMP/qv\$TST.1" ] || e2e_fail "the temporary page file was left behind"
echo "start page: ok"
