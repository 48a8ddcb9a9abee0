#!/usr/bin/env bash
# Checks that includes follow the layers, lowest first:
#   platform/   may include platform/ only
#   page/       (the page file format) may include page/ and platform/
#   core/ convert/ ui/ files/ settings/   the subsystems: anything but app/, and convert/
#               never includes ui/ (the converter needs no window)
#   app/        (main, start-up, the command line, the dump commands) may include anything
# Prints every include that breaks a rule and fails if there is one. $1 is the source tree
# (default: the one this script is in).
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

# folder, then the folders it must not include
rules=(
  "platform page core convert ui files settings app"
  "page core convert ui files settings app"
  "core app"
  "convert ui app"
  "ui app"
  "files app"
  "settings app"
)

status=0
for rule in "${rules[@]}"; do
  read -r folder forbidden <<<"$rule"
  pattern=$(echo "$forbidden" | sed 's/ /|/g')
  while IFS= read -r hit; do
    echo "wrong layer: $hit"
    status=1
  done < <(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($pattern)/" \
             --include='*.h' --include='*.cpp' "$folder" || true)
done
[ "$status" = 0 ] && echo "includes follow the layers"
exit "$status"
