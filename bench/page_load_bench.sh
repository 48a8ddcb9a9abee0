#!/usr/bin/env bash
# Page files: loading and drawing a 1,000,000-line page against a 100-line one.
set -euo pipefail
build=$2
here=$(cd "$(dirname "$0")" && pwd)
"$build/page_load_bench" "$here/out"
