#!/usr/bin/env bash
# The whole launch loop as a new user meets it: a plain start hands over to the wrapper,
# a file of a registered extension is opened with its application (a script that records
# its arguments), which gets the file's host path as one argument, and Quorvane comes back
# on the same page. The same with a hostile file name, which runs nothing of its name; and
# a script that the user declines to run. Esc then ends the loop with exit code 0.
set -euo pipefail
bin=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"

setup=$(mktemp -d)
hostile="x'\$(touch PWNED);\`touch PWNED\`|&.rec"
mkdir -p "$setup/QV/TEMP" "$setup/site"
cp "$bin" "$setup/QV/quorvane"
cat > "$setup/record" <<SCRIPT
#!/bin/sh
for argument in "\$@"; do printf '%s\n' "\$argument"; done > '$setup/args.tmp'
mv '$setup/args.tmp' '$setup/args'
SCRIPT
chmod 755 "$setup/record"
printf 'APPTITLE1=Recorder\r\nAPPNAME1=%s\r\nAPPEXT1=.REC\r\n' "$setup/record" > "$setup/QV/TEMP/qv-TST.cfg"
chmod 600 "$setup/QV/TEMP/qv-TST.cfg"
printf '<HTML><HEAD><TITLE>Launch Loop Home</TITLE></HEAD><BODY><H1>Launch loop</H1>
<P><A HREF="report.rec">The report</A></P><P><A HREF="second.htm">Second page</A></P></BODY></HTML>' \
  > "$setup/site/index.htm"
printf '<HTML><HEAD><TITLE>Second Page</TITLE></HEAD><BODY>Second</BODY></HTML>' > "$setup/site/second.htm"
echo report > "$setup/site/report.rec"
echo hostile > "$setup/site/$hostile"
printf '#!/bin/sh\ntouch %s/RAN\n' "$setup" > "$setup/site/tool.sh"
chmod 755 "$setup/site/tool.sh"

e2e_start "cd '$setup/site' && ESCDELAY=50 USER= QUORVANE_DEV= ../QV/quorvane /u=tst index.htm"
trap 'e2e_stop; rm -rf "$setup"' EXIT
e2e_wait_for "Launch Loop Home"
[ -f "$setup/QV/TEMP/QV0TST.BAT" ] || e2e_fail "no wrapper script was written"

# open_with_recorder NAME: Ctrl+O, the name, then the chooser's preselected application;
# waits until the application has recorded its arguments and the page is back.
open_with_recorder() {
  rm -f "$setup/args"
  e2e_keys C-o
  e2e_wait_for "File Name"
  e2e_keys -l "$1"
  e2e_keys Enter
  e2e_wait_for "Registered Applications"
  e2e_wait_for "Recorder ("
  e2e_keys Enter
  for ((i = 0; i < 100; i++)); do [ -f "$setup/args" ] && break; sleep 0.1; done
  [ -f "$setup/args" ] || e2e_fail "the application did not run for $1"
  e2e_wait_for "Launch Loop Home"
  e2e_wait_for "Launch loop"
}

open_with_recorder report.rec
[ "$(cat "$setup/args")" = "$setup/site/report.rec" ] || e2e_fail "arguments: $(cat "$setup/args")"
[ ! -e "$setup/QV/TEMP/qv\$TST.POS" ] || e2e_fail "the position file stayed"

open_with_recorder "$hostile"
[ "$(cat "$setup/args")" = "$setup/site/$hostile" ] || e2e_fail "arguments: $(cat "$setup/args")"
[ ! -e "$setup/site/PWNED" ] && [ ! -e "$setup/PWNED" ] || e2e_fail "the file name ran a command"

# A script is only run after a Yes; Enter answers No.
e2e_keys C-o
e2e_wait_for "File Name"
e2e_keys -l tool.sh
e2e_keys Enter
e2e_wait_for "This link starts a program"
e2e_keys Enter
e2e_wait_for "Launch Loop Home"
sleep 0.5
[ ! -e "$setup/RAN" ] || e2e_fail "the script ran although the answer was No"

e2e_keys Escape
code=$(e2e_wait_exit)
[ "$code" = 0 ] || e2e_fail "exit code $code"
ls "$setup/QV/TEMP" | grep -q '^qv\$TST\.' && e2e_fail "temporary files stayed: $(ls "$setup/QV/TEMP")"
echo "launch loop: ok"
