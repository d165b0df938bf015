#!/usr/bin/env bash
# The soak under valgrind's memcheck: CYCLES lives of the control (200 when
# not given) in the simulated host. Exits non-zero on any invalid access,
# use of an undefined value, or memory leaked (definitely, indirectly or
# possibly lost). Uses the build in $BUILD_DIR (build/ when not set).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD_DIR:-build}
cycles=${1:-200}
cmake --build "$build" --target quorant-soak -j"$(nproc)" >/dev/null
# glibc's AVX2 wmemcmp reads whole vectors past the end of short strings,
# which valgrind 3.19 takes for invalid reads: use the plain one.
GLIBC_TUNABLES=glibc.cpu.hwcaps=-AVX2 valgrind --tool=memcheck --leak-check=full --track-origins=yes \
  --show-leak-kinds=definite,indirect,possible --errors-for-leak-kinds=definite,indirect,possible \
  --error-exitcode=1 "$build/tests/reliability/quorant-soak" "$cycles"
