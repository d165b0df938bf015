#!/usr/bin/env bash
# The renderer of the catalogue view killed CRASHES times (default 200) and
# brought back by the view itself, on the demo, offscreen unless
# QT_QPA_PLATFORM says otherwise; fails when threads, open files or memory
# grow (see docs/reliability.md). Builds first when needed.
set -euo pipefail
cd "$(dirname "$0")/.."
crashes=${1:-200}
[ -x build/tests/reliability/quorant-crash-soak ] || scripts/build.sh
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} \
  build/tests/reliability/quorant-crash-soak demo "$crashes" --max-growth-percent 10
