#!/usr/bin/env bash
# Builds the converter's libFuzzer targets with clang and runs each for $1 seconds (default
# 60), seeded from the html5lib corpus when it is there. Crashes are left in fuzz/out/.
set -euo pipefail
seconds=${1:-60}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build="$root/build/fuzz"
out="$here/out"
mkdir -p "$out"

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -g -O1"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DQV_TESTS=OFF -DQV_BENCH=OFF -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build "$build" -j "$(nproc)" --target qv_browser qv_page >/dev/null

for target in "$here"/*_fuzz.cpp; do
  name=$(basename "$target" .cpp)
  clang++ -std=c++20 $flags -I"$root" "$target" "$here/fuzz_harness.cpp" \
    "$build/libqv_browser.a" "$build/libqv_page.a" "$build/libqv_platform.a" -lncursesw \
    -fsanitize=fuzzer,address,undefined -o "$build/$name"
done

seeds="$out/seeds"
if [ ! -d "$seeds" ]; then
  mkdir -p "$seeds"
  corpus="$root/../shared/corpus/html5lib"
  if [ -d "$corpus" ]; then
    find "$corpus" -name '*.htm' -exec cp {} "$seeds/" \; 2>/dev/null || true
  else
    echo "no corpus at $corpus: the fuzzers start from the fixtures only"
  fi
  # Every converter fixture, those in subfolders (tables, fuzz findings) included.
  find "$root/tests/fixtures/convert" -type f | while read -r fixture; do
    cp "$fixture" "$seeds/$(echo "${fixture#"$root"/tests/fixtures/convert/}" | tr '/' '_')"
  done
fi

status=0
for target in "$here"/*_fuzz.cpp; do
  name=$(basename "$target" .cpp)
  work="$out/$name"
  mkdir -p "$work"
  echo "== $name for ${seconds}s"
  (cd "$out" && "$build/$name" -max_total_time="$seconds" -max_len=65536 -timeout=20 \
     -rss_limit_mb=2048 -print_final_stats=1 "$work" "$seeds") || status=1
done
exit $status
