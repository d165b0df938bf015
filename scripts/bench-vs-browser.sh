#!/usr/bin/env bash
# The viewer's cost next to a bare browser, both sides in one run: RUNS
# (default 10) alternating starts of quorant-viewer on the bundled demo and
# of quorant-barebrowser on the same start page, offscreen, after one
# warm-up start of each. For each start: the wall time from launch to the
# start page drawn, the program's own peak resident size, and over all its
# processes (the browser engine's helpers too) the sum of peak resident
# sizes and of proportional set sizes, as StartupReport prints them.
# Prints every start, then the medians and the ratios viewer / bare.
# Uses the build in $BUILD_DIR (build/ when not set).
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-10}
build=${BUILD_DIR:-build}
viewer="$build/apps/viewer/quorant-viewer"
bare="$build/apps/barebrowser/quorant-barebrowser"
page="$PWD/demo/drives/D/Documentation/PX-400/Vorda_Data/html/StartETK.html"
cmake --build "$build" --target quorant-viewer quorant-barebrowser -j"$(nproc)" >/dev/null

# The same engine settings on both sides: those the viewer's component sets
# for itself on the offscreen platform.
export QT_QPA_PLATFORM=offscreen
export QTWEBENGINE_CHROMIUM_FLAGS="--disable-background-networking --disable-component-update \
--disable-domain-reliability --disable-breakpad --no-pings --disable-gpu"
[ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1

# One start: "ms own-peak-kib processes peak-kib pss-kib".
start() {
  local launched line
  launched=$EPOCHREALTIME
  line=$("$@" 2>/dev/null | grep '^startup: ') || {
    echo "failed: $*" >&2
    exit 1
  }
  awk -v launched="$launched" '{
    for (i = 2; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
    printf "%.1f %d %d %d %d\n", (v["painted-at"] - launched) * 1000, v["own-peak-kib"], v["processes"],
      v["peak-kib"], v["pss-kib"] }' <<<"$line"
}
viewerStart() { start "$viewer" --report-startup; }
bareStart() { start "$bare" "$page"; }

viewerStart >/dev/null
bareStart >/dev/null
results=$(mktemp)
trap 'rm -f "$results"' EXIT
printf '%-7s %4s %9s %12s %5s %13s %12s\n' side run ms own-peak-kib procs tree-peak-kib tree-pss-kib
for ((i = 1; i <= runs; ++i)); do
  # Alternate which side goes first.
  if ((i % 2)); then order=(viewer bare); else order=(bare viewer); fi
  for side in "${order[@]}"; do
    figures=$("${side}Start")
    echo "$side $figures" >>"$results"
    # shellcheck disable=SC2086
    printf '%-7s %4d %9.1f %12d %5d %13d %12d\n' "$side" "$i" $figures
  done
done

median() { # side column
  awk -v side="$1" -v col="$2" '$1 == side { print $col }' "$results" | sort -n |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
echo
printf '%-24s %12s %12s %7s\n' "median of $runs" viewer bare ratio
for metric in "ms:2" "own-peak-kib:3" "tree-peak-kib:5" "tree-pss-kib:6"; do
  name=${metric%%:*} col=${metric##*:}
  v=$(median viewer "$col") b=$(median bare "$col")
  awk -v n="$name" -v v="$v" -v b="$b" 'BEGIN { printf "%-24s %12.1f %12.1f %7.3f\n", n, v, b, v / b }'
done
