#!/usr/bin/env bash
# Builds the libFuzzer targets of the readers that take files from outside
# into build-fuzz/, with clang and the address and undefined-behaviour
# sanitizers:
#   scenario_fuzz        quorant-sim's scenario reader, then the scenario run
#   variables_file_fuzz  the viewer's variables file
#   text_table_fuzz      the viewer's text table
set -euo pipefail
cd "$(dirname "$0")/.."

cxx=${CXX_FUZZ:-clang++-14}
flags=(-std=c++20 -g -O1 -fno-omit-frame-pointer -fno-sanitize-recover=all
  -Wall -Wextra -Wpedantic -Wconversion -Wshadow -Werror -I.)
core=(host/*.cpp services/*.cpp ini/*.cpp control/*.cpp)
sim=(standin/json_checks.cpp standin/value_form.cpp apps/sim/json_lines.cpp apps/sim/runner.cpp apps/sim/scenario.cpp apps/sim/state_dump.cpp
  apps/sim/world_merge.cpp testing/fake/*.cpp)
scratch=testing/harness/scratch_folder.cpp
standin=(standin/json_file.cpp standin/process_variable_store.cpp standin/text_table.cpp
  standin/variables_file.cpp)

# Every source once, in parallel; only the targets' own files carry the
# fuzzer's entry point.
objects=build-fuzz/objects
mkdir -p "$objects"
export cxx objects
export flags_text="${flags[*]}"
compile() {
  local source=$1 object="$objects/${1//\//_}.o" sanitize=fuzzer-no-link,address,undefined
  # shellcheck disable=SC2086
  "$cxx" $flags_text -fsanitize="$sanitize" -c "$source" -o "$object"
}
export -f compile
printf '%s\n' "${core[@]}" "${sim[@]}" "${standin[@]}" "$scratch" fuzz/scenario_fuzz.cpp fuzz/variables_file_fuzz.cpp \
  fuzz/text_table_fuzz.cpp | xargs -P "$(nproc)" -I{} bash -c 'compile {}'

object() { for s in "$@"; do printf '%s\n' "$objects/${s//\//_}.o"; done; }
link() {
  local target=$1
  shift
  # shellcheck disable=SC2046
  "$cxx" -fsanitize=fuzzer,address,undefined $(object "$@") -o "build-fuzz/$target"
}
link scenario_fuzz fuzz/scenario_fuzz.cpp "${sim[@]}" "${core[@]}"
link variables_file_fuzz fuzz/variables_file_fuzz.cpp standin/variables_file.cpp standin/value_form.cpp \
  standin/json_checks.cpp standin/json_file.cpp standin/process_variable_store.cpp host/*.cpp "$scratch"
link text_table_fuzz fuzz/text_table_fuzz.cpp standin/text_table.cpp standin/json_checks.cpp standin/json_file.cpp host/*.cpp "$scratch"
