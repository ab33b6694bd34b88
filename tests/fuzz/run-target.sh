#!/usr/bin/env bash
# Runs one fuzz target for a bounded time:
#   run-target.sh BINARY SECONDS REGRESSIONS_DIR WORK_DIR DATA_DIR SEED...
# The corpus starts from the seed files (relative to DATA_DIR) and every
# input in REGRESSIONS_DIR, which are all run first. A crash, leak, timeout
# or sanitizer report fails; the input that caused it is kept in WORK_DIR
# and its path printed, to be added to REGRESSIONS_DIR once fixed.
set -euo pipefail
bin=$1 seconds=$2 regressions=$3 work=$4 data=$5
shift 5
rm -rf "$work/corpus"
mkdir -p "$work/corpus" "$work/findings"
for seed in "$@"; do
  cp "$data/$seed" "$work/corpus/seed-$(basename "$seed")"
done
dirs=("$work/corpus")
[ -d "$regressions" ] && dirs+=("$regressions")
status=0
"$bin" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=3072 \
  -artifact_prefix="$work/findings/" -print_final_stats=1 "${dirs[@]}" >"$work/log.txt" 2>&1 || status=$?
tail -n 15 "$work/log.txt"
if [ "$status" -ne 0 ]; then
  echo "fuzz target $(basename "$bin") failed (status $status); full log: $work/log.txt"
  ls "$work/findings" | sed "s|^|finding: $work/findings/|"
  echo "replay: $bin <finding>"
fi
exit "$status"
