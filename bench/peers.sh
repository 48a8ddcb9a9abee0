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
