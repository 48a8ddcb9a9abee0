#!/usr/bin/env bash
# The real binary keeps what the user asks for: the page printed to the proposed file, a
# colour changed in the colours dialog and saved, the page's links as the Contents menu, a
# page reached again through the history list, and a bookmark that is in the Pages menu again
# after the program is started anew and opens its page.
set -euo pipefail
bin=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"

# The site's default configuration offers the print commands.
run="ESCDELAY=50 QUORVANE_DEV=1 USER= ../QV/quorvane /u=sc"
e2e_start "mkdir -p QV && cp '$bin' QV/quorvane && printf 'PRINTERON=1\r\n' > QV/qv000.cfg &&
  cp -r '$here/../../examples/intranet' site && cd site && $run; touch ../ended; $run"
site="$E2E_DIR/site"
config="$E2E_DIR/QV/TEMP/qv-SC.cfg"
e2e_wait_for "Northfield Works Intranet"

# File, then the sixth item: Print to File ..., with the name it proposes.
e2e_keys M-f
e2e_wait_for "Print to File"
e2e_keys Down Down Down Down Down Enter
e2e_wait_for "Output File Name"
# (The first page is the site's index.htm, under the name the file system gives it.)
e2e_screen | grep -qF 'index.DOC' || e2e_fail "the proposed name is not index.DOC"
e2e_keys Enter
for _ in $(seq 50); do [ -s "$site/index.DOC" ] && break; sleep 0.1; done
# The file keeps the page's code page 437 bytes (249 is the bullet) and CR LF line ends.
grep -qa $'^  \xf9 Staff handbook - working hours, holidays and expenses *\r$' "$site/index.DOC" ||
  e2e_fail "the printout lacks the list: $(cat -v "$site/index.DOC")"
grep -qa $'\xae' "$site/index.DOC" && e2e_fail "the printout holds page codes"

# Setup, Colors: the background goes from Cyan to Green (clicked in the list), is saved and
# the dialog left with Exit.
e2e_keys M-f s c
e2e_wait_for "Setup Quorvane Colors"
e2e_keys M-c c
e2e_click "Green"
e2e_click "Save Color Settings"
e2e_keys M-x
for _ in $(seq 50); do grep -qa "BGCOLOR=2" "$config" 2>/dev/null && break; sleep 0.1; done
grep -qa $'^BGCOLOR=2\r$' "$config" || e2e_fail "the colour was not saved: $(cat "$config")"
e2e_wait_for "Northfield Works Intranet"
tmux -L "$E2E_SOCKET" capture-pane -p -e -t e2e | grep -q $'\e\\[42m' ||
  e2e_fail "the page is not drawn on green"

# Ctrl+C builds the Contents menu from the page's links.
e2e_keys C-c
e2e_wait_for "Contents"
e2e_keys M-c
e2e_wait_for "Staff handbook"
e2e_keys Escape

# The first link leads to the handbook, which Ctrl+B keeps.
e2e_keys Tab Enter
e2e_wait_for "This handbook sums up the rules"
e2e_keys C-b
for _ in $(seq 50); do grep -qa "BOOKMARKNAME1=" "$config" && break; sleep 0.1; done
grep -qa $'^BOOKMARKNAME1=Staff Handbook\r$' "$config" ||
  e2e_fail "no bookmark saved: $(cat "$config")"

# Ctrl+H lists both pages; the first one is shown again.
e2e_keys C-h
e2e_wait_for "Open File"
e2e_screen | grep -q "│Northfield Works Intranet  *┌" || e2e_fail "the history list lacks the first page"
e2e_keys Up Enter
e2e_wait_for "Welcome to the company intranet"

# Esc ends the first run; the next one starts on the site's index again, and the bookmark in
# the Pages menu opens the handbook.
e2e_keys Escape
for _ in $(seq 50); do [ -f "$E2E_DIR/ended" ] && break; sleep 0.1; done
[ -f "$E2E_DIR/ended" ] || e2e_fail "Esc did not end the first run"
e2e_wait_for "Welcome to the company intranet"
e2e_keys M-p
e2e_wait_for "Bookmark this page"
e2e_screen | grep -q "│ *Staff Handbook" || e2e_fail "the bookmark is not in the Pages menu"
e2e_click "Staff Handbook"
e2e_wait_for "This handbook sums up the rules"
e2e_keys Escape
code=$(e2e_wait_exit)
[ "$code" = 0 ] || e2e_fail "exit code $code"
echo "settings commands: ok"
