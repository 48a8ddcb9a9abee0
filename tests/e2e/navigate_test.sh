#!/usr/bin/env bash
# Navigation in the real program: it starts on the sample intranet's default page, Ctrl+O
# opens a page chosen in the file open dialog, and F5 shows the listing of the directory,
# with the files as links and the HTML files' titles.
set -euo pipefail
bin=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"

e2e_start "cp -r '$here/../../examples/intranet' site && cd site &&
  ESCDELAY=50 QUORVANE_DEV=1 USER= '$bin' /u=nav"
e2e_wait_for "Northfield Works Intranet"

e2e_keys C-o
e2e_wait_for "File Name:"
e2e_screen | grep -q "handbook.htm" || e2e_fail "the dialog does not list handbook.htm"
e2e_keys "handbook.htm" Enter
e2e_wait_for "Staff Handbook"
e2e_wait_for "Working hours"
e2e_screen | grep -q "File Name:" && e2e_fail "the dialog is still shown"

e2e_keys F5
e2e_wait_for "Listing of "
e2e_wait_for "Files in directory:"
listing=$(e2e_screen)
grep -q "Parent Directory: " <<<"$listing" || e2e_fail "no parent directory line"
grep -q "handbook.htm\.*Staff Handbook" <<<"$listing" || e2e_fail "handbook.htm is not listed with its title"
grep -q "index.htm\.*Northfield Works Intranet" <<<"$listing" || e2e_fail "index.htm is not listed with its title"
grep -q "news.txt" <<<"$listing" || e2e_fail "news.txt is not listed"
grep -q "Listing of .*site" <<<"$listing" || e2e_fail "the caption does not name the directory"

e2e_keys Escape
code=$(e2e_wait_exit)
[ "$code" = 0 ] || e2e_fail "exit code $code"
echo "navigate: ok"
