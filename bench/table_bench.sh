#!/usr/bin/env bash
# Table benchmark: `quorvane --dump` against the peer text browsers' dumps to 80 columns on
# pages whose bytes are nearly all tables (1 and 10 MB; the larger one holds a table of
# about 2 MB). Runs alternate between the programs; the table gives the median time, MB/s,
# the peak memory and the throughput against the fastest peer. Peak memory is bounded by
# the table portion, so it should hardly differ between the two files.
# $1 is the quorvane binary. RUNS (default 5) sets the rounds.
set -euo pipefail
quorvane=$(realpath "${1:?usage: table_bench.sh QUORVANE}")
here=$(cd "$(dirname "$0")" && pwd)
out="$here/out"
mkdir -p "$out"
python3 "$here/table_corpus.py" "$out"

source "$here/peers.sh"
install_peers

command_for() {
  local program=$1 file=$2
  case $program in
    quorvane) echo "$quorvane --dump $file" ;;
    lynx) echo "lynx -dump -width=80 -force_html $file" ;;
    w3m) echo "w3m -dump -cols 80 -T text/html $file" ;;
    links2) echo "links2 -dump -width 80 $file" ;;
    elinks) echo "elinks -dump -dump-width 80 -force-html $file" ;;
  esac
}

programs=(quorvane $(available_peers))

results=$(mktemp)
peakfile=$(mktemp)
trap 'rm -f "$results" "$peakfile"' EXIT
for name in tables-1mb.htm tables-10mb.htm; do
  file="$out/$name"
  declare -A times=() memory=()
  for ((round = 1; round <= ${RUNS:-5}; round++)); do
    for program in "${programs[@]}"; do
      cmd=$(command_for "$program" "$file")
      start=$(date +%s.%N)
      /usr/bin/time -f "%M" -o "$peakfile" timeout 600 $cmd >/dev/null 2>/dev/null || true
      peak=$(tail -1 "$peakfile")
      end=$(date +%s.%N)
      times[$program]+="$(echo "$end - $start" | bc -l) "
      if [[ $peak =~ ^[0-9]+$ ]] && { [ -z "${memory[$program]:-}" ] || [ "$peak" -gt "${memory[$program]}" ]; }; then
        memory[$program]=$peak
      fi
    done
  done
  size=$(stat -c %s "$file")
  for program in "${programs[@]}"; do
    t=$(echo "${times[$program]}" | tr ' ' '\n' | grep . | median)
    mbs=$(echo "$size / 1048576 / $t" | bc -l)
    echo "$name $program $t $mbs ${memory[$program]:-0}" >> "$results"
  done
  unset times memory
done

printf '\n%-16s %-9s %10s %9s %9s %9s\n' file program median_s MB/s peak_MB vs_peer
while read -r name program t mbs kb; do
  fastest=$(awk -v n="$name" '$1 == n && $2 != "quorvane" { if ($4 > m) m = $4 } END { print m + 0 }' "$results")
  ratio=$(awk -v a="$mbs" -v f="$fastest" 'BEGIN { if (f > 0) printf "%.2fx", a / f; else print "-" }')
  printf '%-16s %-9s %10.3f %9.1f %9.1f %9s\n' "$name" "$program" "$t" "$mbs" "$(echo "$kb / 1024" | bc -l)" "$ratio"
done < "$results"
