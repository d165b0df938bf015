#!/usr/bin/env bash
# Builds the INI reader's libFuzzer target, build-fuzz/ini_reader_fuzz, with
# clang and the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."

cxx=${CXX_FUZZ:-clang++-14}
mkdir -p build-fuzz
"$cxx" -std=c++20 -g -O1 -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -Wall -Wextra -Wpedantic -Wconversion -Wshadow -Werror \
  -I. \
  fuzz/ini_reader_fuzz.cpp \
  ini/*.cpp \
  services/error_reporting.cpp services/m_global_state.cpp control/module_state.cpp \
  host/*.cpp testing/fake/*.cpp \
  -o build-fuzz/ini_reader_fuzz
