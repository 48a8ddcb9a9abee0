# The peer text browsers the benchmarks measure against, installed from Debian's packages
# when missing (as root; otherwise the benchmark measures without them).
# shellcheck shell=bash

# The peers on PATH, in the order the tables show them.
available_peers() {
  local peer
  for peer in lynx w3m links2 elinks; do
    command -v "$peer" >/dev/null && echo "$peer"
  done
  return 0
}

# The median of numbers, one a line.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

install_peers() {
  local missing=() peer
  for peer in lynx w3m links2 elinks; do
    command -v "$peer" >/dev/null || missing+=("$peer")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  if [ "$(id -u)" = 0 ]; then
    echo "Installing the peers: ${missing[*]}"
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
  else
    echo "Missing peers (install with: sudo apt-get install ${missing[*]}); measuring without them"
  fi
}

# The command that dumps FILE to 80 columns with PROGRAM ($quorvane is the binary measured,
# quorvane-1cpu the same pinned to the first processor); a .txt file is given to the peers
# as plain text.
dump_command() {
  local program=$1 file=$2 type=html
  [[ $file == *.txt ]] && type=text
  case $program in
    quorvane) echo "$quorvane --dump $file" ;;
    quorvane-1cpu) echo "taskset -c 0 $quorvane --dump $file" ;;
    lynx) [ $type = html ] && echo "lynx -dump -width=80 -force_html $file" ||
            echo "lynx -dump -width=80 $file" ;;
    w3m) [ $type = html ] && echo "w3m -dump -cols 80 -T text/html $file" ||
           echo "w3m -dump -cols 80 -T text/plain $file" ;;
    links2) echo "links2 -dump -width 80 $file" ;;
    elinks) [ $type = html ] && echo "elinks -dump -dump-width 80 -force-html $file" ||
              echo "elinks -dump -dump-width 80 $file" ;;
  esac
}

# Runs PROGRAM's dump of FILE once, stopped after LIMIT seconds, and prints "seconds
# peak_KB"; returns the run's status. The run is timed by the timed_run program of the
# build directory in $build, so no helper process is counted in the time.
timed_dump() {
  local program=$1 file=$2 limit=$3 cmd
  cmd=$(dump_command "$program" "$file")
  "$build/timed_run" "$limit" $cmd
}

# The result line of PROGRAM on FILE (shown as NAME) from its run times TIMES (blank
# separated) and its peak memory PEAK_KB.
result_line() {
  local name=$1 program=$2 file=$3 times=$4 peak=$5 t mbs
  t=$(echo "$times" | tr ' ' '\n' | grep . | median)
  mbs=$(echo "$(stat -c %s "$file") / 1048576 / $t" | bc -l)
  echo "$name $program $t $mbs $peak"
}

# Prints the table of RESULTS (lines "file program seconds MB/s peak_KB", or "fail" for the
# seconds of a run stopped after TIMEOUT seconds) with each program's throughput against the
# fastest peer on the same file.
print_results() {
  local results=$1 timeout=${2:-} name program t mbs kb fastest ratio
  printf '\n%-16s %-13s %10s %9s %9s %9s\n' file program median_s MB/s peak_MB vs_peer
  while read -r name program t mbs kb; do
    if [ "$t" = fail ]; then
      printf '%-16s %-13s %10s %9s %9s %9s\n' "$name" "$program" ">$timeout" - - -
      continue
    fi
    fastest=$(awk -v n="$name" '$1 == n && $2 !~ /^quorvane/ { if ($4 > m) m = $4 } END { print m + 0 }' "$results")
    ratio=$(awk -v a="$mbs" -v f="$fastest" 'BEGIN { if (f > 0) printf "%.2fx", a / f; else print "-" }')
    printf '%-16s %-13s %10.3f %9.1f %9.1f %9s\n' "$name" "$program" "$t" "$mbs" "$(echo "$kb / 1024" | bc -l)" "$ratio"
  done < "$results"
}
