#!/usr/bin/env bash
# Configures and builds into build/ (extra CMake options may follow): the
# test command's build, with warnings as errors, the benchmarks, and the
# install prefix of the Debian packages (the tests install elsewhere with
# --prefix, and make their packages from this build).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr -DQUORANT_WITH_QT=ON \
  -DQUORANT_WITH_BENCH=ON -DQUORANT_WERROR=ON "$@" >/dev/null
cmake --build build -j"$(nproc)"
