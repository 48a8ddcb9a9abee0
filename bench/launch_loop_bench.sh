#!/usr/bin/env bash
# The launch loop: one round trip (exit code 105, the wrapper, a no-op application, the
# restart, the page drawn again) against a cold start of the program on the same page, in
# a pseudo-terminal. ROUNDS (default 15) sets how many of each are timed.
set -euo pipefail
quorvane=$(realpath "$1")
build=$2
here=$(cd "$(dirname "$0")" && pwd)
"$build/launch_loop_bench" "$quorvane" "$here/out/launch-loop" "${ROUNDS:-15}"
