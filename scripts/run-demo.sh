#!/usr/bin/env bash
# The main job: a full life of the control in the simulator, call by call.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
build/apps/sim/quorant-sim apps/sim/samples/demo-life.json
