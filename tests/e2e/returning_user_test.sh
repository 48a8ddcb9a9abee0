#!/usr/bin/env bash
# A returning user through the real wrapper, with a hand-edited configuration file: keys
# in any case, a rounded number, a colour out of range, a line without "=", PRINTERON=0 and
# a bookmark. The start file opens on the user's background, the print commands stay
# hidden, the bookmark is in the Pages menu; a start file set in the Setup menu that does
# not exist is warned about and still saved, and the file is rewritten whole in its fixed
# order.
set -euo pipefail
bin=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"

e2e_start "mkdir -p QV/TEMP && cp '$bin' QV/quorvane && cp -r '$here/../../examples/intranet' site &&
  dos=\"C:\$(pwd | tr / '\\\\\\\\')\" &&
  printf 'TEMPDIR=%s\\\\QV\\\\TEMP\r\nPERMDIR=%s\\\\QV\\\\TEMP\r\nCFGDIR=%s\\\\QV\\\\TEMP\r\n' \"\$dos\" \"\$dos\" \"\$dos\" > QV/QVDIR.CFG &&
  printf 'bgcolor=1\r\nH2=2.5\r\nBGCOLOR=99\r\njust a note\r\nStartFile=%s\\\\site\\\\handbook.htm\r\nPRINTERON=0\r\nBOOKMARKNAME1=Contacts\r\nBOOKMARKURL1=%s\\\\site\\\\contacts.htm\r\n' \"\$dos\" \"\$dos\" > QV/TEMP/qv-A3.cfg &&
  echo \"\$dos\" > dos-path && ESCDELAY=50 USER= QV/quorvane /u=a3"
e2e_wait_for "This handbook sums up the rules"
dos=$(cat "$E2E_DIR/dos-path")
config="$E2E_DIR/QV/TEMP/qv-A3.cfg"
tmux -L "$E2E_SOCKET" capture-pane -p -e -t e2e | grep -q $'\e\\[44m' ||
  e2e_fail "the page is not drawn on blue"

e2e_keys M-f
e2e_wait_for "Open File"
e2e_screen | grep -q "Print to" && e2e_fail "PRINTERON=0 showed the print commands"
e2e_keys Escape M-p
e2e_wait_for "Bookmark this page"
e2e_screen | grep -q "│ Contacts " || e2e_fail "the bookmark is not in the Pages menu"
e2e_keys Escape

# File, Setup, Start Up File: a name that does not exist is warned about, then saved.
e2e_keys M-f s s
e2e_wait_for "Set your default Startup file below:"
e2e_keys "NOPAGE.HTM" Enter
e2e_wait_for "NOPAGE.HTM does not exist. Create it before using it."
e2e_keys Enter
for _ in $(seq 50); do grep -qa "STARTFILE=NOPAGE" "$config" && break; sleep 0.1; done
expected=$(printf '%s\r\n' BGCOLOR=1 FGCOLOR=0 BOLD=15 ITALICS=5 H1=15 H2=2 H3=11 H4=9 H5=1 H6=8 \
  AUTOSTOCKPILE=0 STARTFILE=NOPAGE.HTM "HELPFILE=$dos\\QV\\QV-Help.HTM" \
  BOOKMARKNAME1=Contacts "BOOKMARKURL1=$dos\\site\\contacts.htm")
[ "$(cat "$config")" = "$expected" ] || e2e_fail "the saved file: $(cat -A "$config")"
e2e_keys Escape
code=$(e2e_wait_exit)
[ "$code" = 0 ] || e2e_fail "exit code $code"
echo "returning user: ok"
