#!/usr/bin/env bash
# Conversion benchmark: `quorvane --dump` against the peer text browsers' dumps to 80
# columns, on deterministic corpora (mixed intranet HTML of 1, 10 and 100 MB, 10 MB of
# text). Runs alternate between the programs, quorvane also pinned to one processor
# (quorvane-1cpu); the table gives the median time, MB/s, the peak memory and each
# program's throughput against the fastest peer.
# $1 is the quorvane binary, $2 the build directory that holds timed_run. RUNS (default 5;
# 3 for the 100 MB file) sets the rounds; on the 100 MB file the peers run once each, and a
# peer run longer than PEER_TIMEOUT seconds (default 120) is stopped and shown as such.
set -euo pipefail
quorvane=$(realpath "${1:?usage: convert_bench.sh QUORVANE BUILD}")
build=$(realpath "${2:?usage: convert_bench.sh QUORVANE BUILD}")
here=$(cd "$(dirname "$0")" && pwd)
out="$here/out"
mkdir -p "$out"
python3 "$here/convert_corpus.py" "$out"

source "$here/peers.sh"
install_peers

programs=(quorvane $(available_peers))
# quorvane pinned to one processor as well, to show what its threads gain.
command -v taskset >/dev/null && programs=(quorvane quorvane-1cpu $(available_peers))

results=$(mktemp)
trap 'rm -f "$results"' EXIT
peer_timeout=${PEER_TIMEOUT:-120}
for name in mixed-1mb.htm mixed-10mb.htm mixed-100mb.htm text-10mb.txt; do
  file="$out/$name"
  runs=${RUNS:-5}
  big=0
  [[ $name == mixed-100mb.htm ]] && runs=${RUNS:-3} && big=1
  declare -A times=() memory=() failed=()
  for ((round = 1; round <= runs; round++)); do
    for program in "${programs[@]}"; do
      ours=0
      [[ $program == quorvane* ]] && ours=1
      if [ $ours = 0 ] && { [ $big = 1 ] && [ $round -gt 1 ] || [ -n "${failed[$program]:-}" ]; }; then
        continue
      fi
      limit=600
      [ $ours = 0 ] && limit=$peer_timeout
      if run=$(timed_dump "$program" "$file" "$limit"); then
        read -r seconds peak <<< "$run"
        times[$program]+="$seconds "
        if [ -z "${memory[$program]:-}" ] || [ "$peak" -gt "${memory[$program]}" ]; then
          memory[$program]=$peak
        fi
      else
        failed[$program]=1
      fi
    done
  done
  for program in "${programs[@]}"; do
    if [ -n "${failed[$program]:-}" ] || [ -z "${times[$program]:-}" ]; then
      echo "$name $program fail 0 0" >> "$results"
      continue
    fi
    result_line "$name" "$program" "$file" "${times[$program]}" "${memory[$program]:-0}" >> "$results"
  done
  unset times memory failed
done

print_results "$results" "$peer_timeout"

t10=$(awk '$1 == "mixed-10mb.htm" && $2 == "quorvane" { print $3 }' "$results")
t100=$(awk '$1 == "mixed-100mb.htm" && $2 == "quorvane" { print $3 }' "$results")
one100=$(awk '$1 == "mixed-100mb.htm" && $2 == "quorvane-1cpu" { print $3 }' "$results")
echo
if [[ $t10 =~ ^[0-9.]+$ && $t100 =~ ^[0-9.]+$ ]]; then
  printf 'quorvane, 100 MB time / 10 MB time: %.2f (linear is about 10)\n' "$(echo "$t100 / $t10" | bc -l)"
fi
if [[ $t100 =~ ^[0-9.]+$ && $one100 =~ ^[0-9.]+$ ]]; then
  printf 'quorvane, 100 MB pinned to one processor / with its threads: %.2f\n' \
    "$(echo "$one100 / $t100" | bc -l)"
fi
