#!/usr/bin/env bash
# Settings commands on large pages: the table of contents of 5,000 links beside grep -o, and
# printing 1,000,000 lines to a file beside cp. RUNS (default 7) sets the rounds.
set -euo pipefail
build=$2
here=$(cd "$(dirname "$0")" && pwd)
"$build/settings_bench" "$here/out" "${RUNS:-7}"
