#!/usr/bin/env bash
# Configures and builds into build/ (extra CMake options may follow).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORANT_WITH_QT=ON -DQUORANT_WITH_BENCH=ON "$@" >/dev/null
cmake --build build -j"$(nproc)"
