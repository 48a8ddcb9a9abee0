#!/usr/bin/env bash
# Navigation: a converted page, a reused one, a 1 MB page and a 5,000-file listing, with
# the --dump of the same page and `ls -l` of the same directory beside them.
set -euo pipefail
build=$2
here=$(cd "$(dirname "$0")" && pwd)
"$build/navigate_bench" "$here/out" "$build/timed_run"
