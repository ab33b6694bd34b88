#!/usr/bin/env bash
# Runs one fuzz target for a bounded time:
#   run-target.sh BINARY SECONDS INPUT_SECONDS CORPUS_DIR REGRESSIONS_DIR WORK_DIR DATA_DIR SEED...
# The run starts from the seed files (relative to DATA_DIR), the kept corpus
# in CORPUS_DIR (what earlier runs reached, so a short run starts there) and
# every input in REGRESSIONS_DIR, which are all run first. New inputs go to
# WORK_DIR/corpus; `merge` below folds them into CORPUS_DIR. A crash, leak,
# an input taking longer than INPUT_SECONDS, or a sanitizer report fails;
# the input that caused it is kept in WORK_DIR and its path printed, to be
# added to REGRESSIONS_DIR once fixed.
#
#   run-target.sh merge BINARY CORPUS_DIR WORK_DIR
# keeps in CORPUS_DIR the smallest set of inputs of both that covers as much.
set -euo pipefail
if [ "$1" = merge ]; then
  bin=$2 corpus=$3 work=$4
  mkdir -p "$corpus"
  "$bin" -merge=1 -timeout=10 "$corpus" "$work/corpus" >"$work/merge.txt" 2>&1
  tail -n 2 "$work/merge.txt"
  exit 0
fi
bin=$1 seconds=$2 inputSeconds=$3 kept=$4 regressions=$5 work=$6 data=$7
shift 7
rm -rf "$work/corpus"
mkdir -p "$work/corpus" "$work/findings"
for seed in "$@"; do
  cp "$data/$seed" "$work/corpus/seed-$(basename "$seed")"
done
dirs=("$work/corpus")
[ -d "$kept" ] && dirs+=("$kept")
[ -d "$regressions" ] && dirs+=("$regressions")
status=0
"$bin" -max_total_time="$seconds" -timeout="$inputSeconds" -rss_limit_mb=3072 \
  -artifact_prefix="$work/findings/" -print_final_stats=1 "${dirs[@]}" >"$work/log.txt" 2>&1 || status=$?
tail -n 15 "$work/log.txt"
if [ "$status" -ne 0 ]; then
  echo "fuzz target $(basename "$bin") failed (status $status); full log: $work/log.txt"
  ls "$work/findings" | sed "s|^|finding: $work/findings/|"
  echo "replay: $bin <finding>"
fi
exit "$status"
