#!/usr/bin/env bash
# Two users of one installation at the same time, as in an office: root (initials A7R) and
# "nobody" (A7N) start through the wrapper in two windows, and press the same keys at the
# same moment. Root's initials are refused to a second start of root's and to nobody. Both stockpile the same page
# at once, then each another page at once; each bookmarks a page, registers an application
# and launches it. Then: the index holds one whole record per page, each copy the page of its
# record; each configuration file holds its own user's bookmark and application only; a
# user's exit removes that user's temporary files and none of the other's.
set -euo pipefail
bin=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"

e2e_need_runuser "two users side by side"

run="ESCDELAY=50 USER= ../QV/quorvane"
as_nobody="$E2E_AS_NOBODY ESCDELAY=50 USER= ../QV/quorvane"
# The application records its arguments in a file named for the account that ran it.
out=$(mktemp -d)
chmod 777 "$out"
cat > "$out/record" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$@" > "$out/args.\$(id -un)"
SCRIPT
chmod 755 "$out/record"
e2e_start "$(e2e_shared_installation "$bin") && echo report > report.rec && chmod go+r report.rec && $run /u=a7r index.htm"
e2e_wait_for "Northfield Works Intranet" 20 || e2e_fail "root's start"
# The second window: root's initials are refused to root and to nobody; then nobody starts
# with its own.
tmux -L "$E2E_SOCKET" new-session -d -x 80 -y 25 -s other \
  "cd '$E2E_DIR/site' && $run /u=a7r index.htm; $as_nobody /u=a7r index.htm;
   $as_nobody /u=a7n index.htm;
   echo \"EXIT=\$?\" > '$E2E_DIR/other-exit-code'; sleep 30"
trap 'e2e_stop; rm -rf "$out"' EXIT
perm="$E2E_DIR/QV/PERM"
temp="$E2E_DIR/QV/TEMP"

# The second window's screen and keys; both_keys KEYS... sends them to both at the same moment.
other_screen() { tmux -L "$E2E_SOCKET" capture-pane -p -t other:; }
other_keys() { tmux -L "$E2E_SOCKET" send-keys -t other: "$@"; }
both_keys() { e2e_keys "$@" & other_keys "$@"; wait; }

# other_wait_for TEXT: as e2e_wait_for, on the second window.
other_wait_for() {
  for _ in $(seq 200); do other_screen | grep -qF -- "$1" && return 0; sleep 0.1; done
  other_screen >&2
  e2e_fail "the second window never showed: $1"
}

# both_wait_for TEXT: both windows show TEXT.
both_wait_for() { e2e_wait_for "$1" 20 || e2e_fail "the first window never showed: $1"; other_wait_for "$1"; }

# wait_until COMMAND...: waits until the command succeeds.
wait_until() {
  for _ in $(seq 200); do "$@" && return 0; sleep 0.1; done
  e2e_fail "never true: $*"
}

index_is() { [ "$(stat -c %s "$perm/QVPF.LST" 2>/dev/null)" = $((110 * $1)) ]; }
record() { dd if="$perm/QVPF.LST" bs=110 skip=$(($1 - 1)) count=1 2>/dev/null; }
own_files() { ls "$temp" | grep "^qv\\\$$1\\." || true; }

other_wait_for "is already running with the initials A7R"
other_keys Enter
other_wait_for "The initials A7R are another account's"
other_keys Enter
# Nobody's own run has begun once its first page file is there.
has_files() { [ -n "$(own_files "$1")" ]; }
wait_until has_files A7N
both_wait_for "Northfield Works Intranet"

# The same page stockpiled by both at once: one copy, and the later one is told so in a
# message box.
both_keys C-p
wait_until index_is 1
for _ in $(seq 200); do
  { e2e_screen; other_screen; } | grep -qF "[ OK ]" && break
  sleep 0.1
done
if e2e_screen | grep -qF "[ OK ]"; then told=e2e; else told=other; fi
${told}_screen | grep -qF "is in the stockpile" ||
  e2e_fail "$told was not told: $(${told}_screen)"
${told}_keys Enter

# Different pages at once.
e2e_keys s Enter & other_keys c Enter; wait
e2e_wait_for "This handbook sums up the rules" 20 || e2e_fail "the handbook is not shown"
other_wait_for "Call the extension"
both_keys C-p
wait_until index_is 3
for n in 1 2 3; do
  name=$(record $n | head -c 8 | tr -d ' ')
  source=$(record $n | tail -c 90 | tr -d ' ')
  [ "$name" = "qvpf.$n" ] || e2e_fail "record $n names $name"
  case "${source,,}" in
    *'\site\index.htm') title="Northfield Works Intranet" ;;
    *'\site\handbook.htm') title="Staff Handbook" ;;
    *'\site\contacts.htm') title="Contacts" ;;
    *) e2e_fail "record $n: $source" ;;
  esac
  grep -qaF "$title" "$perm/$name" || e2e_fail "$name is not the page of $source"
done
[ "$(ls "$perm" | grep -c '^qvpf\.')" = 3 ] ||
  e2e_fail "the stockpile holds: $(ls "$perm")"

# A bookmark each, at once.
both_keys C-b
wait_until grep -qa "BOOKMARKNAME1=" "$temp/qv-A7R.cfg"
wait_until grep -qa "BOOKMARKNAME1=" "$temp/qv-A7N.cfg"

# An application each, registered and launched at once.
both_keys M-f
both_wait_for "Add Applications"
both_keys Up Up Up Enter
both_wait_for "Title of the Program"
both_keys -l Recorder
both_keys Enter
both_wait_for "Application Path"
both_keys -l "$out/record"
both_keys Enter
both_wait_for "File Extention Launched"
both_keys -l .rec
both_keys Enter
both_keys C-o
both_wait_for "File Name"
both_keys -l report.rec
both_keys Enter
both_wait_for "Recorder ("
both_keys Enter
wait_until [ -f "$out/args.root" ]
wait_until [ -f "$out/args.nobody" ]
[ "$(cat "$out/args.root")" = "$E2E_DIR/site/report.rec" ] || e2e_fail "root's arguments"
[ "$(cat "$out/args.nobody")" = "$E2E_DIR/site/report.rec" ] || e2e_fail "nobody's arguments"
e2e_wait_for "This handbook sums up the rules" 20 || e2e_fail "root is not back on the handbook"
other_wait_for "Call the extension"

# Each configuration file is its user's own.
config_holds() { grep -qa $'^'"$2"$'\r$' "$temp/qv-$1.cfg" || e2e_fail "qv-$1.cfg lacks $2: $(cat -v "$temp/qv-$1.cfg")"; }
config_lacks() { grep -qa "$2" "$temp/qv-$1.cfg" && e2e_fail "qv-$1.cfg holds $2: $(cat -v "$temp/qv-$1.cfg")"; return 0; }
config_holds A7R "BOOKMARKNAME1=Staff Handbook"
config_holds A7N "BOOKMARKNAME1=Contacts"
config_lacks A7R "Contacts"
config_lacks A7N "Staff Handbook"
config_lacks A7R "BOOKMARKNAME2"
config_lacks A7N "BOOKMARKNAME2"
for who in A7R A7N; do config_holds $who "APPTITLE1=Recorder"; config_lacks $who "APPTITLE2"; done
[ "$(stat -c %U "$temp/qv-A7R.cfg")" = root ] && [ "$(stat -c %U "$temp/qv-A7N.cfg")" = nobody ] ||
  e2e_fail "the configuration files' owners: $(ls -l "$temp")"

# Root leaves first: its temporary files go, nobody's stay until nobody leaves.
[ -n "$(own_files A7N)" ] || e2e_fail "nobody has no page file: $(ls "$temp")"
kept=$(own_files A7N)
e2e_keys Escape
code=$(e2e_wait_exit 20)
[ "$code" = 0 ] || e2e_fail "root's exit code $code"
[ -z "$(own_files A7R)" ] || e2e_fail "root's temporary files stayed: $(own_files A7R)"
[ "$(own_files A7N)" = "$kept" ] || e2e_fail "nobody's files changed: $kept / $(own_files A7N)"
other_keys Escape
wait_until [ -f "$E2E_DIR/other-exit-code" ]
grep -qx "EXIT=0" "$E2E_DIR/other-exit-code" || e2e_fail "nobody's $(cat "$E2E_DIR/other-exit-code")"
[ -z "$(own_files A7N)" ] || e2e_fail "nobody's temporary files stayed: $(own_files A7N)"
echo "two users side by side: ok"
