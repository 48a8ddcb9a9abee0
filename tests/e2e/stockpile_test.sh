#!/usr/bin/env bash
# The stockpile in the real program, two users of one installation: the first chooses
# "Stockpile All Automatically" in the Setup menu and leaves the start page by a link, which
# puts the page into the stockpile with its record; the second user (other initials) is then
# shown the page from that copy, without converting it.
set -euo pipefail
bin=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"

# The installation and its pages are there for every user to read, as an intranet's are.
run="ESCDELAY=50 QUORVANE_DEV=1 USER= ../QV/quorvane"
e2e_start "chmod 755 . && mkdir -p QV && cp '$bin' QV/quorvane &&
  cp -r '$here/../../examples/intranet' site && chmod -R go+rX site && cd site &&
  $run /u=aaa index.htm; touch ../first-ended; $run /u=bbb index.htm"
perm="$E2E_DIR/QV/PERM"
e2e_wait_for "Northfield Works Intranet"

# File, Setup, Stockpile All Automatically; then the first link is followed.
e2e_keys M-f s a
e2e_keys Tab Enter
e2e_wait_for "Staff Handbook"
for _ in $(seq 50); do [ -s "$perm/QVPF.LST" ] && break; sleep 0.1; done
[ -f "$perm/qvpf.1" ] || e2e_fail "the page left was not stockpiled: $(ls -la "$perm")"
head -c 8 "$perm/QVPF.LST" | grep -qx 'qvpf.1  ' || e2e_fail "the first record does not name qvpf.1"
head -c 110 "$perm/QVPF.LST" | tail -c 90 | grep -q 'site.index\.htm *$' ||
  e2e_fail "the first record is not the start page's: $(head -c 110 "$perm/QVPF.LST" | tail -c 90)"
grep -qa $'^Title: Northfield Works Intranet\r$' "$perm/qvpf.1" || e2e_fail "qvpf.1 is no copy of the start page"
# Every user adds to the stockpile; a copy is read by all and changed by its maker only.
[ "$(stat -c %a "$perm")" = 1777 ] || e2e_fail "PERM has mode $(stat -c %a "$perm")"
[ "$(stat -c %a "$perm/QVPF.LST")" = 666 ] || e2e_fail "QVPF.LST has mode $(stat -c %a "$perm/QVPF.LST")"
[ "$(stat -c %a "$perm/qvpf.1")" = 644 ] || e2e_fail "qvpf.1 has mode $(stat -c %a "$perm/qvpf.1")"

# The copy is marked, so that the second user's screen tells where the page came from.
sed -i 's/^Title: Northfield Works Intranet\r$/Title: Northfield Works Intranet (stockpiled)\r/' \
  "$perm/qvpf.1"
e2e_keys Escape
for _ in $(seq 50); do [ -f "$E2E_DIR/first-ended" ] && break; sleep 0.1; done
[ -f "$E2E_DIR/first-ended" ] || e2e_fail "Esc did not end the first user's run"

e2e_wait_for "Northfield Works Intranet (stockpiled)"
ls "$E2E_DIR/QV/TEMP" | grep -q 'qv\$BBB' && e2e_fail "the second user's page was converted again"
e2e_keys Escape
code=$(e2e_wait_exit)
[ "$code" = 0 ] || e2e_fail "exit code $code"
echo "stockpile: ok"
