#!/usr/bin/env bash
# The real binary opens the Help menu with Alt+H, chooses About, answers its message box,
# opens the File menu with F10 and the arrow keys, and follows the terminal's size.
set -euo pipefail
bin=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"

page="$here/../fixtures/e2e/sample.txt"
e2e_start "ESCDELAY=50 QUORVANE_DEV=1 '$bin' /u=mm '$page'"
e2e_wait_for "Quorvane sample page"
e2e_keys M-h
e2e_wait_for "About Quorvane"
e2e_keys a
e2e_wait_for "A text-mode browser"
e2e_keys Enter
for _ in $(seq 50); do e2e_screen | grep -q "A text-mode browser" || break; sleep 0.1; done
e2e_screen | grep -q "A text-mode browser" && e2e_fail "the message box did not close"
e2e_keys F10
sleep 0.3
e2e_keys Down
e2e_wait_for "Browse Intranet"
e2e_keys Escape
for _ in $(seq 50); do e2e_screen | grep -q "Browse Intranet" || break; sleep 0.1; done
# A terminal of 24 rows shows the caption on the menu bar; a too small one a message.
tmux -L "$E2E_SOCKET" resize-window -t e2e -x 80 -y 24
e2e_wait_for "Exit Help  C:"
tmux -L "$E2E_SOCKET" resize-window -t e2e -x 70 -y 20
e2e_wait_for "80 x 24"
tmux -L "$E2E_SOCKET" resize-window -t e2e -x 80 -y 25
e2e_wait_for "Line 22 of the sample page"
e2e_keys Escape
code=$(e2e_wait_exit)
[ "$code" = 0 ] || e2e_fail "exit code $code"
echo "menu and message box: ok"
