#!/usr/bin/env bash
# Everything CI checks: the full build and its tests; its packages on a
# bare Debian (scripts/bare-debian-test.sh); the core and the
# simulator again under AddressSanitizer and UndefinedBehaviorSanitizer; the
# soak under valgrind; a short run of every fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

jobs=$(nproc)
scripts/build.sh
ctest --test-dir build --output-on-failure -j"$jobs"

# The packages installed, upgraded and removed on a bare Debian 12.
scripts/bare-debian-test.sh build

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUORANT_SANITIZE=ON \
  -DQUORANT_WITH_QT=OFF -DQUORANT_WITH_BENCH=OFF -DQUORANT_WERROR=ON >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

# The simulator soak under valgrind's memcheck.
scripts/valgrind-soak.sh 200

# A short run of every fuzz target (libFuzzer with both sanitizers).
scripts/fuzz-smoke.sh 30

# Reached only when everything passed (set -e): the tests of both builds,
# the bare Debian run, the valgrind soak and the four fuzz runs.
count() { ctest --test-dir "$1" -N | sed -n 's/^Total Tests: //p'; }
echo "tests: $(($(count build) + $(count build-asan) + 1 + 1 + 4)) passed, 0 failed"
