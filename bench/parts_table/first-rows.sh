#!/usr/bin/env bash
# The 10,000-row parts table as the operator sees it, on an X display of
# Xvfb (1280 x 1024): the viewer next to the bare browser (a default
# QWebEngineView program), started in turn (which side goes first takes
# turns too), after one warm-up start of each:
#
#   bench/parts_table/first-rows.sh [--cores N] [--panel-user] [RUNS]
#
# Each start shows the start page of a copy of the demo installation
# (make-table-install.sh); 5 s later quorant-clickwatch clicks its "All
# parts" band through the X server and grabs the page's part of the screen
# until it has held still for 3 s. Per start: the milliseconds from the click to the
# first grab showing the table, even in part (the first rows), and to the
# last change (the whole table, its scrollbar at its final length), and,
# just before the program is ended, the sum of the peak resident sizes of
# all its processes (KiB). The viewer's load bar (the browser's top
# 10 pixels) and the bare browser's top 10 pixels are left out of the grab.
#
#   --cores N      every side on N cores only (taskset), from core
#                  $FIRST_CORE on (default 0)
#   --panel-user   the viewer once more as a third side, as the panel's
#                  unprivileged user, so with the engine's sandbox on
#                  (testing/panel_user/as_panel_user.sh)
#   RUNS           starts a side (default 10)
#
# FLOOR names more sides, programs separated by blanks (floor1, floor2,
# ...), each started as the bare browser is (PROGRAM --report-idle 120
# PAGE): scripts that run the bare browser with some of the viewer's
# settings or duties, to measure the floor that they set.
#
# Prints every start, then per figure each side's median and spread, the
# runs whose first rows came within 100 ms, and the ratio of the medians to
# the bare browser's. Uses the build in $BUILD_DIR (build/ when not set) and
# the display $XVFB_DISPLAY (default :99).
set -euo pipefail
cd "$(dirname "$0")/../.."

. scripts/bench-display.sh
bench_options "$@"
set -- "${rest[@]}"
runs=${1:-10}
build=${BUILD_DIR:-build}
viewer=$PWD/$build/apps/viewer/quorant-viewer
bare=$PWD/$build/tools/barebrowser/quorant-barebrowser
watch=$PWD/$build/tools/clickwatch/quorant-clickwatch
# Xvfb and the X libraries the screen watch is built with.
scripts/deps.sh
bench_build quorant-viewer quorant-barebrowser quorant-clickwatch

# The panel's user reads the installation in here.
bench_scratch
install=$scratch/install
page=$(bench/parts_table/make-table-install.sh "$install")
chmod -R a+rX "$install"

unset QTWEBENGINE_CHROMIUM_FLAGS
export QT_QPA_PLATFORM=xcb
bench_xvfb "$scratch"
bench_pin "$cores"

# Each side's command, the part of the screen its page fills (x y width
# height, the top 10 pixels left out) and where its "All parts" band is.
viewerSide() { cmd=("$viewer" --install "$install") area=(0 160 1280 740) click=(200 185); }
userSide() {
  cmd=(testing/panel_user/as_panel_user.sh QT_QPA_PLATFORM=xcb DISPLAY="$DISPLAY" "$viewer" --install "$install")
  area=(0 160 1280 740) click=(200 185)
}
bareSide() { cmd=("$bare" --report-idle 120 "$page") area=(0 10 1280 754) click=(200 35); }
read -ra floors <<<"${FLOOR:-}"
floorSide() { cmd=("${floors[$1 - 1]}" --report-idle 120 "$page") area=(0 10 1280 754) click=(200 35); }

# The process and all its descendants.
tree() {
  echo "$1"
  local child
  for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do tree "$child"; done
}
# One start: changed-ms settled-ms tree-peak-kib processes.
start() {
  case $1 in
  floor*) floorSide "${1#floor}" ;;
  *) "${1}Side" ;;
  esac
  setsid "${pin[@]}" "${cmd[@]}" >"$scratch/program.log" 2>&1 &
  local pid=$! line peak=0 processes=0 process hwm
  sleep 5
  line=$("$watch" "${area[@]}" "${click[@]}" 3000)
  for process in $(tree "$pid"); do
    case $(cat /proc/"$process"/comm 2>/dev/null) in
    quorant-viewer | quorant-barebro | QtWebEngineProc) ;;
    *) continue ;;
    esac
    hwm=$(awk '/^VmHWM:/ { print $2 }' /proc/"$process"/status 2>/dev/null) || continue
    peak=$((peak + ${hwm:-0})) processes=$((processes + 1))
  done
  kill -- -"$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v peak="$peak" -v processes="$processes" '{ for (i = 2; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
    printf "%.1f %.1f %d %d\n", v["changed-ms"], v["settled-ms"], peak, processes }' <<<"$line"
}

sides=(viewer bare)
! $panelUser || sides=(viewer user bare)
for floor in "${!floors[@]}"; do sides+=("floor$((floor + 1))"); done
for side in "${sides[@]}"; do start "$side" >/dev/null; done

echo "table on Xvfb ($DISPLAY), cores ${cores:-all}, $runs runs a side"
results=$scratch/results
. scripts/bench-figures.sh
bench_alternate "$runs" first-rows-ms whole-table-ms tree-peak-kib procs
echo
bench_summary bare first-rows-ms:2 whole-table-ms:3 tree-peak-kib:4
for side in "${sides[@]}"; do
  awk -v side="$side" '$1 == side { n++; if ($2 >= 0 && $2 <= 100) early++ }
    END { printf "%-8s first rows within 100 ms in %d of %d runs\n", side, early, n }' "$results"
done
