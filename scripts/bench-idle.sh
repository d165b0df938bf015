#!/usr/bin/env bash
# What each program costs while it only shows its page, counted thread by
# thread from outside (quorant-wakeups, the same count for every program):
#
#   scripts/bench-idle.sh [--cores N] [--window SECONDS] [RUNS]
#
# Sides, started in turn (which goes first takes turns too), each on the
# demo's start page:
#   viewer  quorant-viewer on the demo, on Xvfb, as the caller (as root the
#           engine runs without its sandbox)
#   user    the same as the panel's unprivileged user, sandbox on
#           (testing/panel_user/as_panel_user.sh)
#   bare    quorant-barebrowser, a default QWebEngineView program, on Xvfb
#   cog     cog on its headless platform (Debian's cog, installed when
#           missing), as the caller
#   cage    cog on its Wayland platform under the compositor cage, on cage's
#           headless output, as the panel's user (cage does not start as
#           root); cog's own processes count, the compositor's wakeups are
#           given apart (its output's frame clock wakes it 60 times a second)
#   before  with $BEFORE set, that viewer program (another build, say the
#           one before a change), run as viewer is
# Each run waits 20 s after the start, then counts the program's tree over
# the window (default 60 s) and ends it. Prints every run's wakeups a
# second and CPU in percent of a core, the medians and spreads, and for
# each side the threads of its last run that woke at all (saved with every
# run in $KEEP, when set). The whole of each program's tree counts: its
# helpers, and threads that began or ended in the window.
#   --cores N   every side on N cores (taskset), from core $FIRST_CORE on
#               (default 0)
# On its own Xvfb display, $XVFB_DISPLAY (default :99). Uses the build in
# $BUILD_DIR (build/ when not set).
set -euo pipefail
cd "$(dirname "$0")/.."

cores="" window=60
while [ $# -gt 0 ]; do
  case $1 in
  --cores) cores=$2; shift ;;
  --window) window=$2; shift ;;
  *) break ;;
  esac
  shift
done
runs=${1:-3}
build=${BUILD_DIR:-build}
page="$PWD/demo/drives/D/Documentation/PX-400/Vorda_Data/html/StartETK.html"
settle=20
. scripts/bench-display.sh
bench_build quorant-viewer quorant-barebrowser quorant-wakeups
command -v Xvfb >/dev/null || scripts/deps.sh xvfb
command -v cog >/dev/null && command -v cage >/dev/null || scripts/deps.sh cog cage

scratch=$(mktemp -d)
cleanup() {
  [ -z "${sidePid:-}" ] || kill -- "-$sidePid" 2>/dev/null || true
  [ -z "${xvfbPid:-}" ] || kill "$xvfbPid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
bench_xvfb "$scratch"
bench_pin "$cores"
unset QTWEBENGINE_CHROMIUM_FLAGS QT_NO_GLIB

viewerSide() { QT_QPA_PLATFORM=xcb "$build/apps/viewer/quorant-viewer" --install demo; }
beforeSide() { QT_QPA_PLATFORM=xcb "$BEFORE" --install demo; }
userSide() {
  testing/panel_user/as_panel_user.sh QT_QPA_PLATFORM=xcb DISPLAY="$DISPLAY" "$PWD/$build/apps/viewer/quorant-viewer" \
    --install "$PWD/demo"
}
bareSide() { QT_QPA_PLATFORM=xcb "$build/tools/barebrowser/quorant-barebrowser" --stay "$page"; }
cogSide() { cog -P headless "file://$page"; }
cageSide() {
  testing/panel_user/as_panel_user.sh WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    cage -- cog -P wl "file://$page"
}

export build page BEFORE
# The processes below one, nearest first.
below() { local child; for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do echo "$child"; below "$child"; done; }
# One run of a side: its tree's summary line, its threads in a file.
count() { # side run
  # A session of its own, so that the whole tree ends with it.
  setsid "${pin[@]}" bash -c "$(declare -f "${1}Side"); ${1}Side" >/dev/null 2>&1 &
  sidePid=$!
  sleep "$settle"
  "${pin[@]}" "$build/tools/wakeups/quorant-wakeups" "$sidePid" "$window" >"$scratch/$1-$2"
  # The engine's sandboxed helpers may leave the session: each by its id.
  kill $(below "$sidePid") 2>/dev/null || true
  kill -- "-$sidePid" 2>/dev/null || true
  wait "$sidePid" 2>/dev/null || true
  sidePid=""
  [ -z "${KEEP:-}" ] || cp "$scratch/$1-$2" "$KEEP/"
  if [ "$1" = cage ]; then
    # cog's processes without the compositor's.
    awk -v seconds="$window" '/^wakeups: / { for (f = 2; f <= NF; ++f) { split($f, kv, "="); v[kv[1]] = kv[2] } }
      /^thread: / { for (f = 2; f <= NF; ++f) { split($f, kv, "="); t[kv[1]] = kv[2] }
        if (t["process"] == "cage") { compositor += t["switches"]; compositorMs += t["cpu-ms"] }
        else if (t["process"] != "bash" && t["process"] != "setpriv" && t["process"] != "env") { n += t["switches"]; ms += t["cpu-ms"]; ++threads; ended += / ended | began,ended / } }
      END { printf "wakeups: per-s=%.2f cpu-percent=%.3f threads=%d ended=%d compositor-per-s=%.2f compositor-cpu-percent=%.3f\n",
        n / v["seconds"], ms / 10 / v["seconds"], threads, ended, compositor / v["seconds"], compositorMs / 10 / v["seconds"] }' \
      "$scratch/$1-$2"
  else
    head -1 "$scratch/$1-$2"
  fi
}

sides=(viewer user bare cog cage)
[ -z "${BEFORE:-}" ] || sides=(viewer before user bare cog cage)
echo "idle, Xvfb ($DISPLAY), cores ${cores:-all}, ${window} s windows after ${settle} s, $runs runs a side"
printf '%-7s %4s %14s %12s %8s %6s\n' side run wakeups-per-s cpu-percent threads ended
for ((i = 1; i <= runs; ++i)); do
  order=("${sides[@]:(i - 1) % ${#sides[@]}}" "${sides[@]:0:(i - 1) % ${#sides[@]}}")
  for side in "${order[@]}"; do
    line=$(count "$side" "$i")
    figures=$(awk '{ for (f = 2; f <= NF; ++f) { split($f, kv, "="); v[kv[1]] = kv[2] }
      printf "%s %s %s %s", v["per-s"], v["cpu-percent"], v["threads"], v["ended"] }' <<<"$line")
    echo "$side $i $figures" >>"$scratch/results"
    printf '%-7s %4d %14s %12s %8s %6s %s\n' "$side" "$i" $figures "$(grep -o 'compositor.*' <<<"$line" || true)"
  done
done

median() { # side column
  awk -v side="$1" -v col="$2" '$1 == side { print $col }' "$scratch/results" | sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
spread() { # side column
  awk -v side="$1" -v col="$2" '$1 == side { print $col }' "$scratch/results" | sort -g | sed -n '1p;$p' | paste -sd'-'
}
echo
printf '%-7s %22s %22s\n' median wakeups-per-s cpu-percent
for side in "${sides[@]}"; do
  printf '%-7s %22s %22s\n' "$side" "$(median "$side" 3) ($(spread "$side" 3))" \
    "$(median "$side" 4) ($(spread "$side" 4))"
done
for side in "${sides[@]}"; do
  echo
  echo "$side, run $runs, the threads that woke:"
  grep '^thread: ' "$scratch/$side-$runs" | grep -v ' switches=0 ' || true
done
