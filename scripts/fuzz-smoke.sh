#!/usr/bin/env bash
# A short fuzzing run of every libFuzzer target: builds them, then fuzzes
# all four at once for 30 seconds (or the number of seconds given), each
# from its seeds in fuzz/corpus/:
#   ini_reader_fuzz      the INI reader against a model of its rules
#   scenario_fuzz        quorant-sim's scenario reader, then the scenario run
#   variables_file_fuzz  the viewer's variables file
#   text_table_fuzz      the viewer's text table
# Exits non-zero when a fuzzer finds a crash, a sanitizer report, a hang or
# a disagreement with the model. The input that caused it is written to
# build-fuzz/ as crash-*, leak-* or timeout-* (the INI reader's) or as
# TARGET-crash-* and so on; each run's log is build-fuzz/TARGET.log.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
scripts/fuzz-build.sh >/dev/null

# New inputs go to a working corpus, so the seeds in the repository stay put.
fuzz() {
  local target=$1 corpus=$2 prefix=$3
  shift 3
  mkdir -p "build-fuzz/corpus-$corpus"
  "build-fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$prefix" "$@" "build-fuzz/corpus-$corpus" "fuzz/corpus/$corpus" >"build-fuzz/$target.log" 2>&1
}
fuzz ini_reader_fuzz ini build-fuzz/ -max_len=12000 &
ini=$!
fuzz scenario_fuzz scenario build-fuzz/scenario_fuzz- &
scenario=$!
fuzz variables_file_fuzz variables build-fuzz/variables_file_fuzz- &
variables=$!
fuzz text_table_fuzz texts build-fuzz/text_table_fuzz- &
texts=$!

failed=0
for run in "ini_reader_fuzz $ini" "scenario_fuzz $scenario" "variables_file_fuzz $variables" \
  "text_table_fuzz $texts"; do
  read -r target pid <<<"$run"
  if wait "$pid"; then
    echo "$target: $(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' "build-fuzz/$target.log" | cut -d' ' -f2) inputs, no finding"
  else
    echo "$target: FINDING, see build-fuzz/$target.log:"
    tail -n 40 "build-fuzz/$target.log"
    failed=1
  fi
done
exit "$failed"
