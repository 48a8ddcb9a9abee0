#!/usr/bin/env bash
# The stockpile: the page file lookup with a full index beside an empty one, and stockpiling
# a 1,000,000-line page beside cp of its page file.
set -euo pipefail
build=$2
here=$(cd "$(dirname "$0")" && pwd)
"$build/stockpile_bench" "$here/out" "$build/timed_run"
