#!/usr/bin/env bash
# Names that hold a "#" in the real program: the listing of the folder "C# Notes" opens
# a#b.htm from its file link, a page links to a place in a#b.htm, and Back, Ahead and Home
# bring each page back from the history.
set -euo pipefail
bin=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"

e2e_start "cp -r '$here/hash_names_site' site && cd site && ESCDELAY=50 QUORVANE_DEV=1 USER= '$bin' /u=hsh 'C# Notes/plain.htm'"
e2e_wait_for "The plain page."

# The folder's listing, and its file link to a#b.htm.
e2e_keys F5
e2e_wait_for "Files in directory:"
e2e_click "a#b.htm"
e2e_wait_for "The hash page begins here."

# Back to the listing, Ahead to a#b.htm from the history, Home to the first page.
e2e_keys M-b
e2e_wait_for "Files in directory:"
e2e_keys M-a
e2e_wait_for "The hash page begins here."
e2e_keys M-o
e2e_wait_for "The plain page."

# A link to a place in a#b.htm, left and come back to through the history.
e2e_click "Part two of the hash page"
e2e_wait_for "Part two starts here."
e2e_keys M-b
e2e_wait_for "The plain page."
e2e_keys M-a
e2e_wait_for "Part two starts here."
e2e_screen | grep -q "does not exist" && e2e_fail "a page was not found"

e2e_keys Escape
code=$(e2e_wait_exit)
[ "$code" = 0 ] || e2e_fail "exit code $code"
echo "hash names: ok"
