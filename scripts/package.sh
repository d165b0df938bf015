#!/usr/bin/env bash
# Builds the Debian packages into out/packages/: libquorant1
# (libquorant.so.1), libquorant-dev (headers, libquorant.so, CMake package,
# Qt Designer plugin) and
# quorant-viewer (the viewer and the demo installation). A Release build of
# its own in build-release/, without the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF >/dev/null
cmake --build build-release -j"$(nproc)"
mkdir -p out/packages
cpack --config build-release/CPackConfig.cmake -B out/packages
rm -rf out/packages/_CPack_Packages
ls out/packages/*.deb
