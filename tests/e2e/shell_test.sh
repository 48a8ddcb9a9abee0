#!/usr/bin/env bash
# Leaving the browser for the shell and coming back: Shell to DOS runs the user's shell on
# the plain terminal (Ctrl+C there reaches the shell, not the browser) and the page comes
# back when it exits; Ctrl+Z stops the browser like any program, and fg brings it back
# drawn afresh.
set -euo pipefail
bin=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"

# An interactive bash with job control, in which the user starts the browser.
e2e_start "cp -r '$here/../../examples/intranet' site && cd site &&
  PS1='user\$ ' bash --norc --noprofile -i"
e2e_wait_for 'user$'
e2e_keys "ESCDELAY=50 QUORVANE_DEV=1 USER= SHELL=/bin/sh PS1='inner\$ ' '$bin' /u=sh" Enter
e2e_wait_for "Welcome to the company intranet"

# File, Shell to DOS: the shell's prompt on a cleared screen.
e2e_keys M-f d
e2e_wait_for 'inner$'
e2e_screen | grep -q "Welcome to the company intranet" && e2e_fail "the screen was not cleared"
e2e_keys C-c
e2e_keys "echo inside-the-shell" Enter
e2e_wait_for "inside-the-shell"
e2e_keys "exit" Enter
e2e_wait_for "Welcome to the company intranet"
e2e_screen | grep -q "File Pages" || e2e_fail "the menu bar was not drawn again"

# Ctrl+Z stops the browser; the shell's job control shows it stopped and fg continues it.
e2e_keys C-z
e2e_wait_for "Stopped"
e2e_keys "fg" Enter
e2e_wait_for "Welcome to the company intranet"
e2e_screen | grep -q "File Pages" || e2e_fail "the menu bar was not drawn again after fg"
e2e_keys Tab Enter
e2e_wait_for "This handbook sums up the rules"

e2e_keys Escape
e2e_wait_for 'user$'
e2e_keys "exit" Enter
code=$(e2e_wait_exit)
[ "$code" = 0 ] || e2e_fail "exit code $code"
echo "shell: ok"
