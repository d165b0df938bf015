#!/usr/bin/env bash
# Runs the tests of a Google Test program that match a filter as the
# panel's unprivileged user (as_panel_user.sh), each in a process and a
# scratch folder of its own, JOBS at a time; prints the output of each
# failed test and fails when any did.
#   each_test_as_panel_user.sh JOBS PROGRAM FILTER [NAME=VALUE...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
jobs=$1 program=$2 filter=$3
shift 3
environment=("$@")

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorant-each-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# "Suite." lines, then "  Case  # GetParam() = ..." lines.
"$program" --gtest_list_tests --gtest_filter="$filter" |
  awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }' >"$scratch/tests"
[ -s "$scratch/tests" ] || { echo "no test matches $filter"; exit 1; }

run_one() { # NAME
  local log=$scratch/${1//\//_}.log
  # Passed means it ran: a filter that matches nothing passes too.
  if "$here/as_panel_user.sh" "${environment[@]}" "$program" --gtest_filter="$1" >"$log" 2>&1 &&
    grep -q '^\[  PASSED  \] 1 test' "$log"; then
    echo "passed: $1"
  else
    echo "FAILED: $1"
    : >"$log.failed"
  fi
}
while read -r name; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_one "$name" &
done <"$scratch/tests"
wait

failed=0
for marker in "$scratch"/*.failed; do
  [ -e "$marker" ] || continue
  failed=$((failed + 1))
  echo "---- ${marker%.failed}"
  cat "${marker%.failed}"
done
echo "as the panel user: $(wc -l <"$scratch/tests") tests, $failed failed"
[ "$failed" -eq 0 ]
