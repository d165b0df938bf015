#!/usr/bin/env bash
# The include rules of docs/architecture.md: every #include "..." of a
# source must name a folder its own folder may include, and the core (host,
# platform interfaces, services, ini, control) includes only the standard
# library. Prints each include that breaks a rule; fails if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# The folders a source's folder may include, from the most specific prefix
# down; a folder always includes itself. "platform" alone means the abstract
# interfaces platform/*.h, not the adapters beside them.
core="host platform"
rules=(
  "host/|host"
  "platform/posix/|$core platform/posix"
  "include/quorant/|"
  "platform/qt/logging/|"
  "platform/qt/widgets/|$core platform/qt/logging"
  "platform/qt/browser/|$core platform/posix platform/qt/widgets platform/qt/logging"
  "platform/qt/recovery/|$core platform/posix platform/qt/widgets platform/qt/browser platform/qt/logging"
  "platform/qt/adapters/|$core platform/posix platform/qt/widgets platform/qt/browser platform/qt/logging"
  "platform/|$core"
  "services/|$core services"
  "ini/|$core ini"
  "control/|$core services ini control"
  "standin/|$core standin"
  "component/|$core platform/posix platform/qt services ini control standin component"
  "testing/fake/|$core testing/fake"
  "testing/qt/|$core testing/qt"
  "testing/|$core services ini control testing"
  "tools/sim/|$core services ini control standin testing tools/sim"
  "apps/check/|$core platform/posix platform/qt services ini control standin apps/common apps/check"
  "apps/viewer/|apps/common apps/viewer"
  "apps/common/|host apps/common"
  "tools/|$core platform/posix platform/qt services ini control standin component apps/common"
  "designer/|host designer"
  "tests/|$core platform/posix platform/qt services ini control standin component testing apps tools"
  "bench/|$core platform/posix services ini control standin testing bench"
  "fuzz/|$core platform/posix services ini control standin testing tools/sim fuzz"
)
core_folders='^(host|platform|services|ini|control)/[^/]*$'
# The interface's toolkit-free headers, which the core shares with the
# panel application: the value type, the variables' names, the export mark.
core_public='^quorant/(variant|process_variable_names|quorant_export)\.h$'
# The interface itself: its own headers, Qt's and the standard library's.
public_folder='^include/quorant/'

allowed_for() {
  local file=$1 rule prefix
  for rule in "${rules[@]}"; do
    prefix=${rule%%|*}
    if [[ $file == "$prefix"* ]]; then
      echo "${rule#*|} ${prefix%/}"
      return
    fi
  done
}

# May a source in a folder with these allowed folders include that header?
permits() {
  local header=$1 allowed=$2 folder
  for folder in $allowed; do
    if [[ $folder == platform ]]; then
      [[ $header =~ ^platform/[^/]+$ ]] && return 0
    elif [[ $header == "$folder/"* ]]; then
      return 0
    fi
  done
  return 1
}

faults=0
while IFS= read -r file; do
  allowed=$(allowed_for "$file")
  [[ -n $allowed ]] || continue
  own=$(dirname "$file")
  while IFS= read -r line; do
    number=${line%%:*}
    text=${line#*:}
    if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
      header=${BASH_REMATCH[1]}
      # Beside the source, or a generated file: always fine.
      [[ $header == */* ]] || continue
      permits "$header" "$allowed $own" && continue
      echo "$file:$number: includes \"$header\", which ${file%%/*}'s rules do not allow"
      faults=$((faults + 1))
    elif [[ $file =~ $core_folders && $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^\>]+)\> ]]; then
      header=${BASH_REMATCH[1]}
      # The standard library's headers have neither a suffix nor a folder.
      [[ $header =~ ^[a-z_]+$ || $header =~ $core_public ]] && continue
      echo "$file:$number: the core includes <$header>, not a standard library header"
      faults=$((faults + 1))
    elif [[ $file =~ $public_folder && $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^\>]+)\> ]]; then
      header=${BASH_REMATCH[1]}
      [[ $header =~ ^[a-z_]+$ || $header == quorant/* || $header =~ ^Q[A-Za-z]+$ ]] && continue
      echo "$file:$number: the interface includes <$header>, which an installed header cannot"
      faults=$((faults + 1))
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp' '*.hpp' '*.cc' 2>/dev/null || find . -name '*.h' -o -name '*.cpp' | sed 's#^\./##')

if ((faults > 0)); then
  echo "$faults include(s) against docs/architecture.md"
  exit 1
fi
echo "includes follow docs/architecture.md"
