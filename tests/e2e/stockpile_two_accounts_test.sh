#!/usr/bin/env bash
# The stockpile shared by two accounts of one installation, as an intranet's users share it:
# root stockpiles the start page with Ctrl+P, and "nobody" is shown that page from root's
# copy; "nobody" stockpiles the handbook, and root is then shown the handbook from that copy.
# Neither converts a page the other has stockpiled, and each copy names its page in the index.
set -euo pipefail
bin=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"

e2e_need_runuser "stockpile two accounts"

run="ESCDELAY=50 QUORVANE_DEV=1 USER= ../QV/quorvane"
as_nobody="$E2E_AS_NOBODY ESCDELAY=50 QUORVANE_DEV=1 USER= ../QV/quorvane"
e2e_start "$(e2e_shared_installation "$bin") &&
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

# record N: the N-th record of the index.
record() { dd if="$perm/QVPF.LST" bs=110 skip=$(($1 - 1)) count=1 2>/dev/null; }

# stockpile N OWNER SOURCE TITLE: Ctrl+P on the page shown, which becomes qvpf.N, OWNER's,
# recorded as the N-th record under SOURCE (a pattern of the path's end); the copy's title
# then gets a mark, so that the screen tells when the copy is shown, and the run ends.
stockpile() {
  local copy="qvpf.$1"
  e2e_keys C-p
  # The copy is put in place before its record is written.
  for _ in $(seq 100); do
    [ "$(stat -c %s "$perm/QVPF.LST" 2>/dev/null)" = $((110 * $1)) ] && break
    sleep 0.1
  done
  [ "$(stat -c %s "$perm/QVPF.LST")" = $((110 * $1)) ] || e2e_fail "the index is not $1 records long"
  [ "$(stat -c %U "$perm/$copy")" = "$2" ] || e2e_fail "$copy is not $2's"
  record "$1" | head -c 8 | grep -qx "$copy *" || e2e_fail "record $1 does not name $copy"
  record "$1" | tail -c 90 | grep -q "$3 *\$" || e2e_fail "record $1: $(record "$1")"
  sed -i "s/^Title: $4\r\$/Title: $4 (copy)\r/" "$perm/$copy"
  e2e_keys Escape
}

# shown_from_copy TITLE INITIALS: the page is shown from its copy, and nothing was converted.
shown_from_copy() {
  e2e_wait_for "$1 (copy)"
  ls "$temp" | grep -q "qv\\\$$2\\." && e2e_fail "$2 converted the page again: $(ls "$temp")"
  return 0
}

e2e_wait_for "Northfield Works Intranet"
stockpile 1 root 'site.index\.htm' "Northfield Works Intranet"
wait_for_file "$E2E_DIR/root-ended"

# The other account is shown root's copy, and stockpiles the handbook.
shown_from_copy "Northfield Works Intranet" A6N
e2e_keys Tab Enter
e2e_wait_for "Staff Handbook"
stockpile 2 nobody 'site.handbook\.htm' "Staff Handbook"
wait_for_file "$E2E_DIR/nobody-ended"

# Root is shown nobody's copy of the handbook.
shown_from_copy "Staff Handbook" A6R
e2e_keys Escape
code=$(e2e_wait_exit)
[ "$code" = 0 ] || e2e_fail "exit code $code"
echo "stockpile two accounts: ok"
