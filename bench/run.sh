#!/usr/bin/env bash
# Runs every benchmark script of this folder. $1 is the release build directory (it holds
# the quorvane binary and the benchmark programs).
set -euo pipefail
build=$(cd "${1:-build/release}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$here/out"
for script in "$here"/*_bench.sh; do
  echo "== $(basename "$script" .sh)"
  bash "$script" "$build/quorvane" "$build"
done
