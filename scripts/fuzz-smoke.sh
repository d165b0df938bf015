#!/usr/bin/env bash
# A short fuzzing run of the INI reader: builds the target, then fuzzes for
# 30 seconds (or the number of seconds given) from the seed corpus. Exits
# non-zero when the fuzzer finds a crash, a sanitizer report or a
# disagreement with the model; the input that caused it is written to
# build-fuzz/ as crash-*, leak-* or timeout-*.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
scripts/fuzz-ini.sh
# New inputs go to a working corpus, so the seeds in the repository stay put.
mkdir -p build-fuzz/corpus-ini
build-fuzz/ini_reader_fuzz -max_total_time="$seconds" -max_len=12000 -timeout=10 \
  -print_final_stats=1 -artifact_prefix=build-fuzz/ \
  build-fuzz/corpus-ini fuzz/corpus/ini
