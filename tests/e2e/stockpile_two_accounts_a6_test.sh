#!/usr/bin/env bash
# The stockpile shared by two accounts of one installation, as an intranet's users share it:
# root stockpiles the start page with Ctrl+P, and "nobody" is shown that page from root's
# copy; "nobody" stockpiles the handbook, and root is then shown the handbook from that copy.
# Neither converts a page the other has stockpiled, and each copy names its page in the index.
set -euo pipefail
bin=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"

command -v runuser >/dev/null || { echo "stockpile two accounts: runuser is missing" >&2; exit 1; }

run="ESCDELAY=50 QUORVANE_DEV=1 USER= ../QV/quorvane"
as_nobody="runuser -u nobody -- env TERM=\$TERM HOME=/tmp ESCDELAY=50 QUORVANE_DEV=1 USER= ../QV/quorvane"
e2e_start "chmod 755 . && mkdir -p QV && chmod 755 QV && cp '$bin' QV/quorvane && chmod 755 QV/quorvane &&
  cp -r '$here/../../examples/intranet' site && chmod -R go+rX site && cd site &&
  $run /u=a6r index.htm; touch ../root-ended;
  $as_nobody /u=a6n index.htm; touch ../nobody-ended;
  $run /u=a6r handbook.htm"
perm="$E2E_DIR/QV/PERM"
temp="$E2E_DIR/QV/TEMP"

# wait_for_file FILE: waits until FILE is there.
wait_for_file() {
  for _ in $(seq 100); do [ -e "$1" ] && return 0; sleep 0.1; done
  e2e_fail "$1 never appeared"
}

# record N: the N-th record of the index, its blanks at the end left off.
record() { dd if="$perm/QVPF.LST" bs=110 skip=$(($1 - 1)) count=1 2>/dev/null; }

# mark COPY TITLE: the copy's title gets a mark, so the screen tells that the copy is shown.
mark() { sed -i "s/^Title: $2\r\$/Title: $2 (copy)\r/" "$perm/$1"; }

e2e_wait_for "Northfield Works Intranet"
e2e_keys C-p
wait_for_file "$perm/qvpf.1"
[ "$(stat -c %U "$perm/qvpf.1")" = root ] || e2e_fail "qvpf.1 is not root's"
record 1 | head -c 8 | grep -qx 'qvpf.1  ' || e2e_fail "record 1 does not name qvpf.1"
record 1 | tail -c 90 | grep -q 'site.index\.htm *$' || e2e_fail "record 1: $(record 1)"
mark qvpf.1 "Northfield Works Intranet"
e2e_keys Escape
wait_for_file "$E2E_DIR/root-ended"

# The other account is shown root's copy and converts nothing.
e2e_wait_for "Northfield Works Intranet (copy)"
ls "$temp" | grep -q 'qv\$A6N\.' && e2e_fail "nobody converted the start page again: $(ls "$temp")"
e2e_keys Tab Enter
e2e_wait_for "Staff Handbook"
e2e_keys C-p
wait_for_file "$perm/qvpf.2"
[ "$(stat -c %U "$perm/qvpf.2")" = nobody ] || e2e_fail "qvpf.2 is not nobody's"
[ "$(stat -c %s "$perm/QVPF.LST")" = 220 ] || e2e_fail "the index is not two records long"
record 2 | tail -c 90 | grep -q 'site.handbook\.htm *$' || e2e_fail "record 2: $(record 2)"
mark qvpf.2 "Staff Handbook"
e2e_keys Escape
wait_for_file "$E2E_DIR/nobody-ended"

# Root is shown nobody's copy of the handbook.
e2e_wait_for "Staff Handbook (copy)"
ls "$temp" | grep -q 'qv\$A6R\.' && e2e_fail "root converted the handbook again: $(ls "$temp")"
e2e_keys Escape
code=$(e2e_wait_exit)
[ "$code" = 0 ] || e2e_fail "exit code $code"
echo "stockpile two accounts: ok"
