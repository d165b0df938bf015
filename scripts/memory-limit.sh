#!/usr/bin/env bash
# The viewer on a panel with little memory: run under a memory cgroup's
# limit, for each limit given (MiB, default 512 and 1024):
#
#   scripts/memory-limit.sh [--xvfb] [--panel-user] [--smallest] [--runaway-only] [LIMIT_MIB...]
#
#   demo      the bundled demo's start page must show (--screenshot)
#   table     a page with a parts table of 10,000 rows must show
#             (bench/parts_table/)
#   runaway   a page that allocates without end, reached from the start
#             page two seconds after it shows: its renderer must end, the
#             recovery must report it, the viewer must live on and show the
#             start page again
#
# Each case prints ok or FAILED, the group's peak use (the cgroup's own
# figure: page cache it was charged with included) and how many processes
# the kernel's out-of-memory killer ended in it, and which. --smallest then
# halves the step down from the lowest limit given until the demo no longer
# shows, and prints the smallest limit at which it did (16 MiB steps).
#
#   --xvfb        on an X display of Xvfb ($XVFB_DISPLAY, default :99);
#                 else offscreen
#   --panel-user  as the panel's unprivileged user, so with the engine's
#                 sandbox on (testing/panel_user/as_panel_user.sh)
#   --runaway-only  the runaway case alone (a test: tests/reliability/)
#
# Needs root, for the cgroup: cgroup v2's memory.max where the machine has
# its memory controller, else cgroup v1's memory.limit_in_bytes. The viewer
# is put in the group before it starts, so its engine's processes are too.
# Uses the build in $BUILD_DIR (build/ when not set), or the viewer $VIEWER.
# Exits with 77 where it cannot run (not root, no memory controller).
set -euo pipefail
cd "$(dirname "$0")/.."

xvfb=false panelUser=false smallest=false runawayOnly=false
while [ $# -gt 0 ]; do
  case $1 in
  --xvfb) xvfb=true ;;
  --panel-user) panelUser=true ;;
  --smallest) smallest=true ;;
  --runaway-only) runawayOnly=true ;;
  *) break ;;
  esac
  shift
done
limits=("$@")
[ ${#limits[@]} -gt 0 ] || limits=(512 1024)
build=${BUILD_DIR:-build}
viewer=${VIEWER:-$PWD/$build/apps/viewer/quorant-viewer}
[ "$(id -u)" -eq 0 ] || { echo "memory-limit.sh: needs root for the memory cgroup" >&2; exit 77; }
[ -n "${VIEWER:-}" ] || cmake --build "$build" --target quorant-viewer -j4 >/dev/null

if grep -qw memory /sys/fs/cgroup/cgroup.controllers 2>/dev/null; then
  cgroupRoot=/sys/fs/cgroup limitFile=memory.max peakFile=memory.peak
elif [ -d /sys/fs/cgroup/memory ]; then
  cgroupRoot=/sys/fs/cgroup/memory limitFile=memory.limit_in_bytes peakFile=memory.max_usage_in_bytes
else
  echo "memory-limit.sh: no memory cgroup controller on this machine" >&2
  exit 77
fi

# A group of our own with a limit, or none to be had here (a container's
# cgroups read-only, v2 without the controller given to the groups below).
probe=$cgroupRoot/quorant-limit-$$-probe
if ! { mkdir "$probe" && echo $((512 * 1024 * 1024)) >"$probe/$limitFile"; } 2>/dev/null; then
  rmdir "$probe" 2>/dev/null || true
  echo "memory-limit.sh: cannot make a memory cgroup with a limit under $cgroupRoot" >&2
  exit 77
fi
rmdir "$probe"

scratch=$(mktemp -d)
groups=()
cleanup() {
  for group in "${groups[@]}"; do rmdir "$group" 2>/dev/null || true; done
  [ -z "${xvfbPid:-}" ] || kill "$xvfbPid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
# The panel's user reads the installation in here.
chmod 711 "$scratch"

[ -n "${KEEP_FLAGS:-}" ] || unset QTWEBENGINE_CHROMIUM_FLAGS
if $xvfb; then
  command -v Xvfb >/dev/null || scripts/deps.sh xvfb
  . scripts/bench-display.sh
  export QT_QPA_PLATFORM=xcb
  bench_xvfb "$scratch"
else
  export QT_QPA_PLATFORM=offscreen
fi

# The installation: the demo's, with the table's page and the runaway page
# beside its start page.
install=$scratch/install
mkdir "$install"
cp -r demo/panel demo/drives "$install/"
chmod -R a+rX "$install"
htmlFolder='D:\Documentation\PX-400\Vorda_Data\html'
html=$install/drives/D/Documentation/PX-400/Vorda_Data/html
bench/parts_table/make-parts-table.sh 10000 >"$html/parts-list.html"
cat >"$html/runaway.html" <<'EOF'
<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Runaway</title></head>
<body><h1>Runaway</h1>
<script>
const hoard = [];
setTimeout(function () { for (;;) hoard.push(new Array(1 << 20).fill(1.5)); }, 500);
</script></body></html>
EOF
# Once: back on it after the recovery, the start page stays.
sed 's|</body>|<script>if (!sessionStorage.getItem("went")) { sessionStorage.setItem("went", "1"); setTimeout(function () { location.href = "runaway.html"; }, 2000); }</script></body>|' \
  "$html/StartETK.html" >"$html/ToRunaway.html"
chmod a+r "$html"/*.html
# Screenshots, written by whichever user the viewer runs as.
shots=$scratch/shots
mkdir -m 1777 "$shots"

# A new group of LIMIT MiB, its path in $group.
newGroup() {
  group=$cgroupRoot/quorant-limit-$$-${#groups[@]}
  mkdir "$group"
  groups+=("$group")
  echo $(($1 * 1024 * 1024)) >"$group/$limitFile"
}
# Runs the viewer with these arguments in the group; its output in FILE.
inGroup() { # group file argument...
  local group=$1 out=$2
  shift 2
  local as=()
  $panelUser && as=(testing/panel_user/as_panel_user.sh QT_QPA_PLATFORM="$QT_QPA_PLATFORM" ${DISPLAY:+DISPLAY="$DISPLAY"})
  # In a subshell, where the shell's notice of a killed child goes to FILE.
  (sh -c 'echo $$ >"$0/cgroup.procs" && exec "$@"' "$group" "${as[@]}" "$viewer" --install "$install" "$@") \
    >"$out" 2>&1
}
ooms() { # group
  if [ -f "$1/memory.events" ]; then
    awk '$1 == "oom_kill" { print $2 }' "$1/memory.events"
  else
    awk '$1 == "oom_kill" { print $2 }' "$1/memory.oom_control"
  fi
}
peakMib() { # group
  [ -f "$1/$peakFile" ] && echo $(($(cat "$1/$peakFile") / 1024 / 1024)) || echo "?"
}
# The processes the kernel's out-of-memory killer ended in the group, by
# name (the viewer is quorant-viewer, the engine's QtWebEngineProc).
killed() { # group
  dmesg 2>/dev/null | grep -F "oom_memcg=/${1##*/}," | sed -n 's/.*,task=\([^,]*\),.*/\1/p' | sort | uniq -c |
    awk '{ printf "%s%s x %d", (NR > 1 ? ", " : ""), $2, $1 }' || true
}

# One page shown under the limit: ok when its screenshot was written and
# nothing in the group was ended for memory.
showCase() { # limit name address
  local out
  newGroup "$1"
  out=$scratch/$2-$1.log
  # A renderer ended on the way shows the recovery's notice, not the page.
  if inGroup "$group" "$out" --open "$3" --screenshot "$shots/$2-$1.png" --timeout 60 &&
    grep -q 'screenshot of .* written' "$out" && [ "$(ooms "$group")" = 0 ]; then
    result=ok
  else
    result=FAILED
  fi
  printf '%-8s %5d MiB  %-7s peak %5s MiB, out-of-memory kills %s %s\n' "$2" "$1" "$result" "$(peakMib "$group")" \
    "$(ooms "$group")" "$(killed "$group")"
  [ "$result" = ok ] || sed 's/^/    /' "$out" | grep -v '^ *$' | tail -5
  [ "$result" = ok ]
}

# The runaway page: ok when the recovery reported the renderer's end and
# went back to the start page while the viewer lived on.
runawayCase() { # limit
  local out pid result=FAILED
  newGroup "$1"
  out=$scratch/runaway-$1.log
  inGroup "$group" "$out" --open "$htmlFolder\\ToRunaway.html" &
  pid=$!
  for ((tenth = 0; tenth < 600; ++tenth)); do
    grep -q 'going to file://.*ToRunaway.html\|waiting for Retry' "$out" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  # Still there a second later: the recovery, not the viewer's end.
  sleep 1
  if kill -0 "$pid" 2>/dev/null && grep -q 'going to file://.*ToRunaway.html' "$out"; then
    result=ok
  fi
  # The group's processes, the viewer's engine among them.
  while read -r member; do kill -TERM "$member" 2>/dev/null || true; done <"$group/cgroup.procs"
  { wait "$pid" || true; } 2>/dev/null
  sleep 0.5
  printf '%-8s %5d MiB  %-7s peak %5s MiB, out-of-memory kills %s %s\n' runaway "$1" "$result" "$(peakMib "$group")" \
    "$(ooms "$group")" "$(killed "$group")"
  grep -o 'description="[^"]*"' "$out" | sed 's/^/    /' || true
  [ "$result" = ok ]
}

echo "memory limit, platform $QT_QPA_PLATFORM${DISPLAY:+ ($DISPLAY)}, $($panelUser && echo "panel user" || id -un)," \
  "cgroup ${limitFile%%.*} $([ "$limitFile" = memory.max ] && echo v2 || echo v1)"
failed=0
for limit in "${limits[@]}"; do
  if ! $runawayOnly; then
    showCase "$limit" demo "$htmlFolder\\StartETK.html" || failed=1
    showCase "$limit" table "$htmlFolder\\parts-list.html" || failed=1
  fi
  runawayCase "$limit" || failed=1
done

if $smallest; then
  lowest=$(printf '%s\n' "${limits[@]}" | sort -n | head -1)
  works=$lowest step=$((lowest / 2))
  while [ "$step" -ge 16 ]; do
    if showCase $((works - step)) demo "$htmlFolder\\StartETK.html"; then
      works=$((works - step))
    fi
    step=$((step / 2))
  done
  echo "smallest limit at which the demo shows: $works MiB (16 MiB steps)"
fi
exit "$failed"
