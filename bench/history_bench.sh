#!/usr/bin/env bash
# History, links and search: Back and Tab on a 1,000,000-line page against a 100-line one,
# and Find of a missing word against grep -c on the page file.
set -euo pipefail
build=$2
here=$(cd "$(dirname "$0")" && pwd)
"$build/history_bench" "$here/out" "$build/timed_run"
