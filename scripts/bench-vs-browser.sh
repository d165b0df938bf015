#!/usr/bin/env bash
# The viewer's cost next to a bare browser, both sides in one run, started
# in turn (which side goes first takes turns too), after one warm-up start
# of each (not for --idle):
#
#   scripts/bench-vs-browser.sh [--xvfb] [--cores N] [--panel-user] [--idle SECONDS | --navigation | --table] [RUNS]
#
# The viewer is quorant-viewer on the bundled demo; the bare browser is
# quorant-barebrowser, a default QWebEngineView program, on the same start
# page. Both measure with the same code (apps/common/).
#
#   (default)      each start: the wall time from launch to the start page
#                  drawn, the program's own peak resident size, and over all
#                  its processes the sum of peak resident sizes and of
#                  proportional set sizes (StartupReport)
#   --idle SECONDS 20 s after the page is drawn, over SECONDS: the CPU use of
#                  all processes in percent of a core, their context switches
#                  a second and the GUI thread's longest busy stretch
#                  (IdleReport; both sides run with Qt's own event loop,
#                  QT_NO_GLIB=1: from the first event handled after a wait,
#                  or its wake-up, to its next wait)
#   --navigation   1 s after the start page is drawn, a click on its link to
#                  assembly 10 (a mouse press and release sent to the view's
#                  input widget at the link's centre), then 1 s after that
#                  page is drawn a step back: the viewer's footer back button
#                  clicked the same way, the bare browser's back(). Each step
#                  from the input to the viewer's heading showing the new
#                  page's name or the bare browser's load finished, and to
#                  the new page drawn (NavigationReport)
#   --table        the same on a copy of the demo installation whose start
#                  page links to a page with a parts table of 10,000 rows
#                  (bench/parts_table/), with the memory of all processes
#                  once back on the start page (their peaks, so the table's)
#   --xvfb         on an X display of Xvfb with software OpenGL, started for
#                  the run on $XVFB_DISPLAY (default :99); else offscreen
#   --cores N      both sides on N cores only (taskset): the first N, or N
#                  from core $FIRST_CORE on (default 0), so that runs on one
#                  machine can keep to cores of their own
#   --panel-user   the same viewer once more as a third side, run as the
#                  panel's unprivileged user, so with the engine's sandbox on
#                  (testing/panel_user/as_panel_user.sh; the others run as
#                  the caller, as root without it)
#   RUNS           starts a side (default 10)
#
#   --peers [--panel-user] [--cores N] [RUNS]
#                  the viewer, the bare browser, Chromium in kiosk mode and
#                  cog, all measured alike from outside by watching Xvfb's
#                  screen, as root or as the panel's user (scripts/bench-peers.sh)
#
# Prints every start, then per figure the median of each side, the spread
# (lowest to highest), the ratio of the medians, viewer / bare, and the
# median of each run's own ratio (both sides' starts of one run). Uses the
# build in $BUILD_DIR (build/ when not set); $VIEWER and $BARE name other
# programs to compare. $BEFORE names a second viewer (another build, say the
# one before a change) that runs as a third side, in turn with the other
# two; it gets its own medians and ratios.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "${1:-}" != --peers ] || exec scripts/bench-peers.sh "${@:2}"

xvfb=false cores="" idle=0 mode=startup panelUser=false
while [ $# -gt 0 ]; do
  case $1 in
  --xvfb) xvfb=true ;;
  --cores) cores=$2; shift ;;
  --idle) idle=$2 mode=idle; shift ;;
  --navigation) mode=navigation ;;
  --table) mode=table ;;
  --panel-user) panelUser=true ;;
  *) break ;;
  esac
  shift
done
runs=${1:-10}
build=${BUILD_DIR:-build}
viewer=${VIEWER:-$build/apps/viewer/quorant-viewer}
bare=${BARE:-$build/tools/barebrowser/quorant-barebrowser}
before=${BEFORE:-}
page="$PWD/demo/drives/D/Documentation/PX-400/Vorda_Data/html/StartETK.html"
. scripts/bench-display.sh
[ -n "${VIEWER:-}${BARE:-}" ] || bench_build quorant-viewer quorant-barebrowser

scratch=$(mktemp -d)
cleanup() {
  [ -z "${xvfbPid:-}" ] || kill "$xvfbPid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
# The panel's user reads the table's installation in here.
! $panelUser || chmod 711 "$scratch"

# No flags of the user's: each side sets what it sets for itself.
unset QTWEBENGINE_CHROMIUM_FLAGS
if $xvfb; then
  command -v Xvfb >/dev/null || scripts/deps.sh xvfb
  export QT_QPA_PLATFORM=xcb
  bench_xvfb "$scratch"
else
  export QT_QPA_PLATFORM=offscreen
fi
bench_pin "$cores"
[ "$mode" != idle ] || export QT_NO_GLIB=1

# The table's installation: the demo's, its start page with one link more.
install=$PWD/demo
if [ "$mode" = table ]; then
  install="$scratch/install"
  page=$(bench/parts_table/make-table-install.sh "$install")
fi

# One start: the figures of its report line, space-separated.
start() {
  local launched out
  launched=$EPOCHREALTIME
  out=$("${pin[@]}" "$@" 2>/dev/null) || {
    echo "failed: $*" >&2
    exit 1
  }
  if [ "$mode" = navigation ] || [ "$mode" = table ]; then
    grep '^navigation: ' <<<"$out" | awk '{ for (i = 2; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
      printf "%.1f %.1f %.1f %.1f %d %d %d %d\n", v["link-ms"], v["link-painted-ms"], v["back-ms"],
        v["back-painted-ms"], v["own-peak-kib"], v["processes"], v["peak-kib"], v["pss-kib"] }'
  elif [ "$mode" = idle ]; then
    grep '^idle: ' <<<"$out" | awk '{ for (i = 2; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
      printf "%.3f %.1f %.2f\n", v["cpu-percent"], v["wakeups-per-s"], v["longest-busy-ms"] }'
  else
    grep '^startup: ' <<<"$out" | awk -v launched="$launched" '{
      for (i = 2; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
      printf "%.1f %d %d %d %d\n", (v["painted-at"] - launched) * 1000, v["own-peak-kib"], v["processes"],
        v["peak-kib"], v["pss-kib"] }'
  fi
}
if [ "$mode" = navigation ] || [ "$mode" = table ]; then
  link=group-10.html
  [ "$mode" = navigation ] || link=parts-list.html
  viewerRun() { start "$@" --install "$install" --report-navigation "$link"; }
  bareStart() { start "$bare" --report-navigation "$link" "$page"; }
  columns=(link-ms link-drawn-ms back-ms back-drawn-ms own-peak-kib procs tree-peak-kib tree-pss-kib)
  metrics=("link-ms:2" "link-drawn-ms:3" "back-ms:4" "back-drawn-ms:5" "own-peak-kib:6" "tree-peak-kib:8"
    "tree-pss-kib:9")
elif [ "$mode" = idle ]; then
  viewerRun() { start "$@" --report-idle "$idle"; }
  bareStart() { start "$bare" --report-idle "$idle" "$page"; }
  columns=(cpu-percent wakeups-per-s longest-busy-ms)
  metrics=("cpu-percent:2" "wakeups-per-s:3" "longest-busy-ms:4")
else
  viewerRun() { start "$@" --report-startup; }
  bareStart() { start "$bare" "$page"; }
  columns=(ms own-peak-kib procs tree-peak-kib tree-pss-kib)
  metrics=("ms:2" "own-peak-kib:3" "tree-peak-kib:5" "tree-pss-kib:6")
fi
# Either viewer build runs alike.
viewerStart() { viewerRun "$viewer"; }
beforeStart() { viewerRun "$before"; }
# The same viewer as the panel's user, with what the run sets passed on.
userStart() {
  viewerRun testing/panel_user/as_panel_user.sh QT_QPA_PLATFORM="$QT_QPA_PLATFORM" ${DISPLAY:+DISPLAY="$DISPLAY"} \
    ${QT_NO_GLIB:+QT_NO_GLIB="$QT_NO_GLIB"} "$viewer"
}
sides=(viewer bare)
[ -z "$before" ] || sides=(viewer before bare)
if $panelUser; then
  [ -z "$before" ] || { echo "--panel-user and BEFORE: one third side at a time" >&2; exit 2; }
  sides=(viewer user bare)
  # The third side's figures under its own name below.
  before=user
fi
if [ "$mode" != idle ]; then
  for side in "${sides[@]}"; do "${side}Start" >/dev/null; done
fi

echo "$mode, platform $QT_QPA_PLATFORM${DISPLAY:+ ($DISPLAY)}, cores ${cores:-all}, $runs runs a side"
results="$scratch/results"
printf '%-7s %4s' side run
printf ' %14s' "${columns[@]}"
echo
for ((i = 1; i <= runs; ++i)); do
  # Each run starts with the next side in turn.
  order=("${sides[@]:(i - 1) % ${#sides[@]}}" "${sides[@]:0:(i - 1) % ${#sides[@]}}")
  for side in "${order[@]}"; do
    figures=$("${side}Start")
    echo "$side $figures $i" >>"$results"
    printf '%-7s %4d' "$side" "$i"
    printf ' %14s' $figures
    echo
  done
done

. scripts/bench-figures.sh
# The median over the runs of one side's figure over another's in the same
# run: steadier than the ratio of the medians where the load changes.
runRatio() { # side side column
  awk -v a="$1" -v b="$2" -v col="$3" '$1 == a { x[$NF] = $col } $1 == b { y[$NF] = $col }
    END { for (r in x) if (y[r] > 0) print x[r] / y[r] }' "$results" | sort -g |
    awk '{ v[NR] = $1 } END { if (!NR) print "-"; else printf "%.3f\n", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
ratio() { # numerator denominator
  awk -v n="$1" -v d="$2" 'BEGIN { print (d > 0 ? sprintf("%.3f", n / d) : "-") }'
}
echo
printf '%-18s' "median of $runs"
printf ' %12s' "${sides[@]}"
printf ' %22s' "${sides[@]/%/ spread}"
printf ' %11s %11s' viewer/bare "(per run)"
[ -z "$before" ] || printf ' %11s %11s %13s %11s' "${sides[1]}/bare" "(per run)" "viewer/${sides[1]}" "(per run)"
echo
for metric in "${metrics[@]}"; do
  name=${metric%%:*} col=${metric##*:}
  printf '%-18s' "$name"
  for side in "${sides[@]}"; do printf ' %12.3f' "$(median "$side" "$col")"; done
  for side in "${sides[@]}"; do printf ' %22s' "$(spread "$side" "$col")"; done
  printf ' %11s %11s' "$(ratio "$(median viewer "$col")" "$(median bare "$col")")" "$(runRatio viewer bare "$col")"
  [ -z "$before" ] || printf ' %11s %11s %13s %11s' "$(ratio "$(median "${sides[1]}" "$col")" "$(median bare "$col")")" \
    "$(runRatio "${sides[1]}" bare "$col")" "$(ratio "$(median viewer "$col")" "$(median "${sides[1]}" "$col")")" \
    "$(runRatio viewer "${sides[1]}" "$col")"
  echo
done
