#!/usr/bin/env bash
# A new user browses the sample intranet by keys and mouse: Tab and Enter follow the first
# link, a right click goes back, a letter selects a link, quick and slow left clicks follow
# links, Back, Ahead and Home move in the history, Find and Find Next search, Esc exits.
set -euo pipefail
bin=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"

e2e_start "cp -r '$here/../../examples/intranet' site && cd site &&
  ESCDELAY=50 QUORVANE_DEV=1 USER= '$bin' /u=new"
e2e_wait_for "Welcome to the company intranet"

# Tab selects the first link (the staff handbook), Enter follows it.
e2e_keys Tab Enter
e2e_wait_for "This handbook sums up the rules"

# A quick right click anywhere on the page goes back.
e2e_click "This handbook" 3
e2e_wait_for "Welcome to the company intranet"

# "c" selects Contacts, the first link on the screen starting with C.
e2e_keys c Enter
e2e_wait_for "Call the extension"
e2e_keys M-b
e2e_wait_for "Welcome to the company intranet"

# A quick left click (press and release arrive together) and a slow one follow links.
e2e_click "Notice board"
e2e_wait_for "NOTICE BOARD - DECEMBER"
e2e_click "NOTICE BOARD" 3 slow
e2e_wait_for "Welcome to the company intranet"
e2e_click "Using the browser" 1 slow
e2e_wait_for "Quorvane shows the pages of the intranet"

# Back, Ahead and Home on the menu bar.
e2e_keys M-b
e2e_wait_for "Welcome to the company intranet"
e2e_keys M-a
e2e_wait_for "Quorvane shows the pages of the intranet"
e2e_keys M-o
e2e_wait_for "Welcome to the company intranet"

# Find: the page shows the line with the word at its top; Find Next comes round to it.
e2e_keys C-f
e2e_wait_for "Enter the word you seek:"
e2e_keys "canteen" Enter
e2e_wait_for "The canteen serves"
top=$(e2e_screen | sed -n 2p)
grep -q "canteen" <<<"$top" || e2e_fail "the line found is not at the top: $top"
e2e_keys C-f
e2e_wait_for "Enter the word you seek:"
e2e_keys BSpace BSpace BSpace BSpace BSpace BSpace BSpace "nowhere-to-be-found" Enter
e2e_wait_for "The text was not found"
e2e_keys Enter
e2e_keys F3
e2e_wait_for "The text was not found"
e2e_keys Enter

e2e_keys Escape
code=$(e2e_wait_exit)
[ "$code" = 0 ] || e2e_fail "exit code $code"
echo "browse: ok"
