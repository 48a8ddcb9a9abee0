#!/usr/bin/env bash
# A user browses a site of their own by keys: relative links from a subdirectory, a host
# file URL and a drive path, anchors in other pages and in the page itself, Back, Ahead and
# Home returning to the line and the link left, Find and Find Next coming round the page,
# the messages of missing, spaced, empty and binary files and of a web address, and listings
# with their links (a folder with a blank below a dotted one, files whose names differ only
# in case).
set -euo pipefail
bin=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"

site=$(mktemp -d /tmp/qv-a5-XXXXXX)
mkdir -p "$site/docs/sub" "$site/ver.2/Sub Folder" "$site/kin"
{
  echo '<HTML><HEAD><TITLE>A5 start</TITLE></HEAD><BODY><H1>Start page</H1>'
  echo '<P><A HREF="docs/a.htm">Alpha page</A>'
  echo '<P><A HREF="docs/a.htm#part2">Part two of alpha</A>'
  echo '<P><A HREF="#bottom">Jump to bottom</A>'
  echo '<P><A HREF="missing.htm">Missing file</A>'
  echo '<P><A HREF="Not There Doc.htm">Not there doc</A>'
  echo '<P><A HREF="empty.txt">Empty file</A>'
  echo '<P><A HREF="blob.txt">Blob file</A>'
  echo "<P><A HREF=\"file://$site/docs/b.htm\">Uniform resource</A>"
  echo "<P><A HREF=\"C:$site/docs/sub/c.htm\">Drive path</A>"
  echo '<P><A HREF="http://www.example.com/news.htm">Web news</A>'
  for i in $(seq 1 60); do
    echo "<P>Filler line $i"
    [ "$i" = 30 ] && echo '<P><A HREF="docs/b.htm">Deep link</A> to bravo'
  done
  echo '<P><A NAME="bottom">Bottom anchor here</A></BODY></HTML>'
} >"$site/index.htm"
{
  echo '<HTML><HEAD><TITLE>Page A</TITLE></HEAD><BODY><P><A HREF="../index.htm">Back to start</A>'
  for i in $(seq 1 40); do echo "<P>Alpha line $i"; done
  echo '<P><A NAME="Part2">Part two begins</A><P><A HREF="b.htm">Bravo link</A></BODY></HTML>'
} >"$site/docs/a.htm"
echo '<HTML><HEAD><TITLE>Page B</TITLE></HEAD><BODY><P>Bravo body <A HREF="sub/c.htm">Charlie</A></BODY></HTML>' >"$site/docs/b.htm"
echo '<HTML><HEAD><TITLE>Page C</TITLE></HEAD><BODY><P>Charlie body <A HREF="../a.htm#part2">To alpha two</A></BODY></HTML>' >"$site/docs/sub/c.htm"
: >"$site/empty.txt"
printf 'bin\000\001\002\003\004\005\006\007\010\016\017\020\021\022\023\024\025\026\027' >"$site/blob.txt"
echo 'inside the sub folder' >"$site/ver.2/Sub Folder/x.txt"
echo '<HTML><HEAD><TITLE>Upper twin</TITLE></HEAD><BODY><P>The upper twin</BODY></HTML>' >"$site/kin/TWIN.HTM"
echo '<HTML><HEAD><TITLE>Lower twin</TITLE></HEAD><BODY><P>The lower twin</BODY></HTML>' >"$site/kin/twin.htm"

e2e_start "cd '$site' && ESCDELAY=50 QUORVANE_DEV=1 USER= '$bin' /u=a5"
trap 'e2e_stop; rm -rf "$site"' EXIT
e2e_wait_for "Start page"

top_row() { e2e_screen | sed -n 2p; }
expect_top() {  # expect_top TEXT: the page area's first row shows TEXT
  e2e_wait_for "$1"
  top_row | grep -qF -- "$1" || e2e_fail "the top row is not: $1"
}

find_text() {  # find_text TEXT: Find, the last text rubbed out
  e2e_keys C-f
  e2e_wait_for "Enter the word you seek:"
  local i
  for ((i = 0; i < 30; i++)); do e2e_keys BSpace; done
  e2e_keys "$1" Enter
}

# A relative link, then one from the page to an anchor of another page.
e2e_keys a Enter
expect_top "Back to start"
e2e_keys M-b
expect_top "Start page"
e2e_keys p Enter
expect_top "Part two begins"
# Relative links onwards: into docs/sub, and back up to the anchor.
e2e_keys b Enter
expect_top "Bravo body"
e2e_keys c Enter
expect_top "Charlie body"
e2e_keys t Enter
expect_top "Part two begins"
# Home, then Ahead: the entry after the first shows where it was left.
e2e_keys M-o
expect_top "Start page"
e2e_keys M-a
expect_top "Part two begins"
e2e_keys M-o
expect_top "Start page"

# An anchor of the page itself, then Back to the top of the page.
e2e_keys j Enter
expect_top "Bottom anchor here"
e2e_keys M-b
expect_top "Start page"

# A host file URL and a drive path with "/" reach their pages.
e2e_keys u Enter
expect_top "Bravo body"
e2e_keys M-b
expect_top "Start page"
e2e_keys d Enter
expect_top "Charlie body"
e2e_keys M-b
expect_top "Start page"

# Find puts the line found at the top; Back from the link followed there comes back to
# that line with that link selected (drawn in red).
find_text "deep link"
expect_top "Deep link"
e2e_keys d Enter
expect_top "Bravo body"
e2e_keys M-b
expect_top "Deep link"
tmux -L "$E2E_SOCKET" capture-pane -e -p -t e2e | sed -n 2p | grep -q $'\e\\[31m.*Deep link' ||
  e2e_fail "the link followed is not selected after Back"
# Find Next comes round the end of the page to its start.
find_text "start page"
expect_top "Start page"
find_text "filler line 6"
expect_top "Filler line 6 "
e2e_keys F3
expect_top "Filler line 60"
e2e_keys F3
expect_top "Filler line 6 "
find_text "nowhere at all"
e2e_wait_for "The text was not found"
e2e_keys Enter
# Home shows the first entry at the line it was last left at: the deep link's.
e2e_keys M-o
expect_top "Deep link"
find_text "start page"
expect_top "Start page"

# Missing, spaced, empty and binary files and a web address give their messages and keep
# the page.
e2e_keys m Enter
e2e_wait_for "MISSING.HTM does not exist. Supply full path and name:"
e2e_keys "docs/b.htm" Enter
expect_top "Bravo body"
e2e_keys M-b
expect_top "Start page"
e2e_keys n Enter
e2e_wait_for "NOT THERE DOC.HTM is not a valid file."
e2e_keys Enter
e2e_keys w Enter
e2e_wait_for "HTTP://WWW.EXAMPLE.COM/NEWS.HTM is not a valid file."
e2e_keys Enter
e2e_keys e Enter
e2e_wait_for "This file has no readable characters"
e2e_keys Enter
e2e_keys b Enter
e2e_wait_for "HTML/Text file."
screen=$(e2e_screen)
grep -qF "blob.txt appears to be a binary file" <<<"$screen" ||
  e2e_fail "not the message of a binary file"
e2e_keys Enter
expect_top "Start page"

# The listing of the site: a dotted folder, its folder with a blank, the file in it.
e2e_keys F5
e2e_wait_for "Files in directory:"
e2e_screen | grep -q "index.htm\.*A5 start" || e2e_fail "index.htm is not listed with its title"
e2e_keys v Enter
e2e_wait_for "Subdirectories: Sub Folder"
e2e_keys s Enter
e2e_wait_for "ver.2\\Sub Folder...."
e2e_keys x Enter
expect_top "inside the sub folder"
# Two files whose names differ only in case are two pages.
e2e_keys M-b M-b M-b
e2e_wait_for "Subdirectories: docs * kin * ver.2"
e2e_keys k Enter
e2e_wait_for "kin...."
e2e_keys t Enter
expect_top "The upper twin"
e2e_keys M-b
e2e_wait_for "kin...."
e2e_keys t Enter
expect_top "The lower twin"
e2e_keys M-b
e2e_wait_for "kin...."
e2e_keys t Enter
expect_top "The upper twin"

e2e_keys Escape
code=$(e2e_wait_exit)
[ "$code" = 0 ] || e2e_fail "exit code $code"
echo "navigation a5: ok"
