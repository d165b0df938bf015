#!/usr/bin/env bash
# Builds the libFuzzer targets into build-fuzz/ with clang and the address
# and undefined-behaviour sanitizers, on the project's own libraries:
#   ini_reader_fuzz      the INI reader against a model of its rules
#   scenario_fuzz        quorant-sim's scenario reader, then the scenario run
#   variables_file_fuzz  the viewer's variables file
#   text_table_fuzz      the viewer's text table
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER="${CXX_FUZZ:-clang++-14}" -DCMAKE_BUILD_TYPE=None \
  -DQUORANT_WITH_FUZZ=ON -DQUORANT_WITH_QT=OFF -DBUILD_TESTING=OFF -DQUORANT_WERROR=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target ini_reader_fuzz scenario_fuzz variables_file_fuzz text_table_fuzz
