#!/usr/bin/env bash
# The page area and the open dialog driven by mouse and keys on a site of its own: Alt with a
# key the program does not use does not end it, a click on a scroll bar that moves nothing
# leaves Tab and Enter with the page, the wheel never moves a page shown below its last
# screen against its turn, and the name box of the open dialog shows a short name typed over
# a long pattern whole.
set -euo pipefail
bin=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"

site=$(mktemp -d)
{
  echo "<html><head><title>Area page</title></head><body><pre>"
  echo "Row 1 of the area page"
  echo "Row 2 <a href=\"target.htm\">Go to the target</a>"
  for i in $(seq 3 59); do echo "Row $i of the area page"; done
  echo "Final row of the area page"
  echo "</pre></body></html>"
} >"$site/area.htm"
echo "<html><head><title>Target</title></head><body>The target page is shown.</body></html>" \
  >"$site/target.htm"

e2e_start "cd '$site' && ESCDELAY=50 QUORVANE_DEV=1 '$bin' /u=a4 area.htm"
trap 'e2e_stop; rm -rf "$site"' EXIT
e2e_wait_for "Row 1 of the area page"

# Alt with a key the program does not use is no Esc: the program goes on.
e2e_keys M-. M-BSpace M-" "
e2e_keys C-f
e2e_wait_for "Enter the word you seek:"
e2e_keys Escape
for _ in $(seq 50); do e2e_screen | grep -q "Enter the word" || break; sleep 0.1; done

# The vertical bar's upper arrow at the top moves nothing; Tab and Enter still follow the link.
e2e_screen | sed -n 2p | grep -q "▲" || e2e_fail "no upper arrow at the top of the bar"
tmux -L "$E2E_SOCKET" send-keys -t e2e -H 1b 5b 4d 20 6f 22 1b 5b 4d 23 6f 22
e2e_keys Tab Enter
e2e_wait_for "The target page is shown."
e2e_keys M-b
e2e_wait_for "Row 1 of the area page"

# Find puts the last row on top, below the last full screen; the wheel turned down leaves it
# there, so Up then shows the row before it.
e2e_keys C-f
e2e_wait_for "Enter the word you seek:"
e2e_keys "final" Enter
e2e_wait_for "Final row of the area page"
e2e_screen | sed -n 2p | grep -q "Final row" || e2e_fail "the hit is not on the top row"
tmux -L "$E2E_SOCKET" send-keys -t e2e -H 1b 5b 4d 61 2a 2a
e2e_keys Up
for _ in $(seq 100); do e2e_screen | sed -n 2p | grep -q "Final row" || break; sleep 0.1; done
e2e_screen | sed -n 2p | grep -q "Row 59 of" || e2e_fail "the wheel moved the page up"

# A long pattern fills the name box; "sub" typed over it shows whole.
e2e_keys C-o
e2e_wait_for "File Name:"
e2e_keys "????????????????????????????????" Enter
e2e_wait_for "│????????????????????"
e2e_keys "sub"
e2e_wait_for "│sub  "
e2e_keys Escape
e2e_wait_for "Final row of the area page"
e2e_keys Escape
code=$(e2e_wait_exit)
[ "$code" = 0 ] || e2e_fail "exit code $code"
echo "page area and open dialog: ok"
