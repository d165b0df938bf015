#!/usr/bin/env bash
# The operator's click on a link, to the next page on the screen, for two
# viewer builds in turn (which goes first takes turns), on an X display of
# Xvfb (1280 x 1024):
#
#   VIEWER=new/bin/quorant-viewer BEFORE=old/bin/quorant-viewer \
#     bench/navigation/link-click.sh [--cores N] [--panel-user] [RUNS]
#
# Each start shows the demo's start page (a copy of the installation, as
# bench/parts_table/make-table-install.sh makes it); 4 s later the pointer
# rests on the row "Main cylinder" for 0.3 s and quorant-clickwatch clicks
# it through the X server and grabs the browser's part of the screen until
# it has held still for 1 s. Per start the milliseconds from the click to
# the first grab showing assembly 10 (changed-ms) and to the last change
# (settled-ms).
#
#   --cores N      both on N cores only (taskset), from core $FIRST_CORE on
#   --panel-user   both as the panel's unprivileged user, with the engine's
#                  sandbox on (testing/panel_user/as_panel_user.sh)
#   RUNS           starts a side (default 10)
#
# VIEWER defaults to the build's viewer; BEFORE has no default. A build to
# compare is best installed (cmake --install build --prefix old) so that it
# keeps its own Quorant.so. Prints every start, then each side's median and
# spread and its median over the one before. Uses the display
# $XVFB_DISPLAY (default :99).
set -euo pipefail
cd "$(dirname "$0")/../.."

. scripts/bench-display.sh
bench_options "$@"
set -- "${rest[@]}"
runs=${1:-10}
build=${BUILD_DIR:-build}
viewer=$(realpath "${VIEWER:-$build/apps/viewer/quorant-viewer}")
[ -n "${BEFORE:-}" ] || { echo "BEFORE names the viewer to compare with" >&2; exit 2; }
before=$(realpath "$BEFORE")
watch=$PWD/$build/tools/clickwatch/quorant-clickwatch
scripts/deps.sh
bench_build quorant-clickwatch

# The panel's user reads the installation in here.
bench_scratch
install=$scratch/install
bench/parts_table/make-table-install.sh "$install" >/dev/null
chmod -R a+rX "$install"

unset QTWEBENGINE_CHROMIUM_FLAGS
export QT_QPA_PLATFORM=xcb
bench_xvfb "$scratch"
bench_pin "$cores"

# "Main cylinder" on the start page, below the table's band.
link=(900 384)
start() { # side
  local cmd=("${program[$1]}" --install "$install")
  ! $panelUser || cmd=(testing/panel_user/as_panel_user.sh QT_QPA_PLATFORM=xcb DISPLAY="$DISPLAY" "${cmd[@]}")
  xdotool mousemove 1279 1023
  setsid "${pin[@]}" "${cmd[@]}" >"$scratch/program.log" 2>&1 &
  local pid=$! line
  sleep 4
  xdotool mousemove "$((link[0] - 10))" "${link[1]}" sleep 0.1 mousemove "${link[0]}" "${link[1]}"
  sleep 0.3
  line=$("$watch" 0 160 1280 740 "${link[@]}" 1000)
  kill -- -"$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk '{ for (i = 2; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
    printf "%.1f %.1f\n", v["changed-ms"], v["settled-ms"] }' <<<"$line"
}

sides=(viewer before)
declare -A program=([viewer]=$viewer [before]=$before)
for side in "${sides[@]}"; do start "$side" >/dev/null; done

echo "link click on Xvfb ($DISPLAY), cores ${cores:-all}, $($panelUser && echo panel user || echo caller), $runs runs a side"
results=$scratch/results
. scripts/bench-figures.sh
bench_alternate "$runs" changed-ms settled-ms
echo
bench_summary before changed-ms:2 settled-ms:3
