#!/usr/bin/env bash
# Table benchmark: `quorvane --dump` against the peer text browsers' dumps to 80 columns on
# pages whose bytes are nearly all tables (1 and 10 MB; the larger one holds a table of
# about 2 MB). Runs alternate between the programs; the table gives the median time, MB/s,
# the peak memory and the throughput against the fastest peer. Peak memory is bounded by
# the table portion, so it should hardly differ between the two files.
# $1 is the quorvane binary, $2 the build directory that holds timed_run. RUNS (default 5)
# sets the rounds.
set -euo pipefail
quorvane=$(realpath "${1:?usage: table_bench.sh QUORVANE BUILD}")
build=$(realpath "${2:?usage: table_bench.sh QUORVANE BUILD}")
here=$(cd "$(dirname "$0")" && pwd)
out="$here/out"
mkdir -p "$out"
python3 "$here/table_corpus.py" "$out"

source "$here/peers.sh"
install_peers

programs=(quorvane $(available_peers))

results=$(mktemp)
trap 'rm -f "$results"' EXIT
for name in tables-1mb.htm tables-10mb.htm; do
  file="$out/$name"
  declare -A times=() memory=()
  for ((round = 1; round <= ${RUNS:-5}; round++)); do
    for program in "${programs[@]}"; do
      run=$(timed_dump "$program" "$file" 600) || true
      read -r seconds peak <<< "$run"
      times[$program]+="$seconds "
      if [[ ${peak:-} =~ ^[0-9]+$ ]] && { [ -z "${memory[$program]:-}" ] || [ "$peak" -gt "${memory[$program]}" ]; }; then
        memory[$program]=$peak
      fi
    done
  done
  for program in "${programs[@]}"; do
    result_line "$name" "$program" "$file" "${times[$program]}" "${memory[$program]:-0}" >> "$results"
  done
  unset times memory
done

print_results "$results"
