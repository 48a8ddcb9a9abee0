# Helpers for the end-to-end tests: the real binary in a tmux server of its own at 80 x 25.
# shellcheck shell=bash

e2e_start() {  # e2e_start COMMAND... : runs the command in a new 80 x 25 window
  E2E_SOCKET="qv-e2e-$$-$RANDOM"
  E2E_DIR=$(mktemp -d)
  trap e2e_stop EXIT
  tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -x 80 -y 25 -s e2e \
    "cd '$E2E_DIR' && $* ; echo \"EXIT=\$?\" > '$E2E_DIR/exit-code'; sleep 30"
  tmux -L "$E2E_SOCKET" set-option -g escape-time 0 >/dev/null
}

e2e_stop() {
  tmux -L "$E2E_SOCKET" kill-server 2>/dev/null || true
  rm -rf "$E2E_DIR"
}

e2e_screen() { tmux -L "$E2E_SOCKET" capture-pane -p -t e2e; }

e2e_keys() { tmux -L "$E2E_SOCKET" send-keys -t e2e "$@"; }

# e2e_wait_for TEXT [SECONDS]: waits until the screen shows TEXT.
e2e_wait_for() {
  local text=$1 limit=${2:-10} i
  for ((i = 0; i < limit * 10; i++)); do
    if e2e_screen | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
  done
  echo "FAIL: the screen never showed: $text" >&2
  e2e_screen >&2
  return 1
}

# e2e_wait_exit [SECONDS]: waits for the program to end; prints its exit code.
e2e_wait_exit() {
  local limit=${1:-10} i
  for ((i = 0; i < limit * 10; i++)); do
    if [ -f "$E2E_DIR/exit-code" ]; then sed 's/EXIT=//' "$E2E_DIR/exit-code"; return 0; fi
    sleep 0.1
  done
  echo "FAIL: the program did not end" >&2
  e2e_screen >&2
  return 1
}

e2e_fail() { echo "FAIL: $*" >&2; e2e_screen >&2; exit 1; }

# e2e_click TEXT [BUTTON] [SLOW]: clicks the first place the screen shows TEXT with a mouse
# button (1 left, the default; 2 middle; 3 right) as an xterm reports it. Press and release
# go in one write, as a quick click reaches a program; with SLOW they go in two.
e2e_click() {
  local text=$1 button=${2:-1} slow=${3:-} screen row line prefix
  # The screen may still be drawing the text the caller waited for: wait for this text too.
  e2e_wait_for "$text" || e2e_fail "nothing to click"
  screen=$(e2e_screen)
  # `|| true`: a grep that finds nothing must reach the message below, not end the script.
  row=$(grep -nF -- "$text" <<<"$screen" | head -1 | cut -d: -f1 || true)
  [ -n "$row" ] || e2e_fail "nothing to click: the screen does not show: $text"
  line=$(sed -n "${row}p" <<<"$screen")
  prefix=${line%%"$text"*}
  local x y press release
  x=$(LC_ALL=C.UTF-8 bash -c 'p=$1; echo ${#p}' _ "$prefix")
  x=$((x + ${#text} / 2))
  y=$((row - 1))
  # xterm's normal mouse encoding: ESC [ M, then 32 + button code, 33 + column, 33 + row;
  # a release is button code 3.
  press="1b 5b 4d $(printf '%02x %02x %02x' $((32 + button - 1)) $((33 + x)) $((33 + y)))"
  release="1b 5b 4d $(printf '%02x %02x %02x' 35 $((33 + x)) $((33 + y)))"
  if [ -n "$slow" ]; then
    # shellcheck disable=SC2086
    tmux -L "$E2E_SOCKET" send-keys -t e2e -H $press
    sleep 0.2
    # shellcheck disable=SC2086
    tmux -L "$E2E_SOCKET" send-keys -t e2e -H $release
  else
    # shellcheck disable=SC2086
    tmux -L "$E2E_SOCKET" send-keys -t e2e -H $press $release
  fi
}

# The tests of an installation shared by two accounts: the second is "nobody", through
# runuser.
E2E_AS_NOBODY="runuser -u nobody -- env TERM=\$TERM HOME=/tmp"
e2e_need_runuser() {  # e2e_need_runuser TEST-NAME
  command -v runuser >/dev/null || { echo "$1: runuser is missing" >&2; exit 1; }
}

# e2e_shared_installation BINARY: the commands that make, in the test's directory, a program
# directory QV that every account may run and a copy of the sample intranet, site, that
# every account may read, and go into site.
e2e_shared_installation() {
  local examples
  examples=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../examples" && pwd)
  printf '%s' "chmod 755 . && mkdir -p QV && chmod 755 QV && cp '$1' QV/quorvane &&
  chmod 755 QV/quorvane && cp -r '$examples/intranet' site && chmod -R go+rX site && cd site"
}
