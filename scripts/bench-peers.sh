#!/usr/bin/env bash
# The viewer next to the browsers a machine builder could put on a panel
# instead, every program measured the same way from outside, on an X display
# of Xvfb (run through scripts/bench-vs-browser.sh --peers):
#
#   scripts/bench-vs-browser.sh --peers [--panel-user] [--cores N] [RUNS]
#
# The programs (PROGRAMS, default all four, in this order):
#   viewer    quorant-viewer on a copy of the demo installation
#   bare      quorant-barebrowser, a default QWebEngineView program
#   chromium  Chromium in kiosk mode (Debian's chromium)
#   cog       cog, the WPE WebKit kiosk browser (Debian's cog), under the
#             Wayland compositor cage, whose output is a window on the same
#             X display; cage is started once for the whole run, as the X
#             server is, and its memory and wakeups are given apart
# All show the same start page from a file URL, the demo's, in a copy of the
# demo installation whose assembly 10 has a link more, at the start of its
# path line, to a parts table of 10,000 rows (bench/parts_table/).
#
# Each run starts every program in turn (the first one of a run takes turns)
# and takes, by looking at the screen (tools/screenwatch, which reads the
# frame buffer of Xvfb):
#   start-ms      launch to the page painted: the page's part of the screen
#                 as the program shows it at rest (a picture taken in the
#                 unmeasured first start of each program)
#   rss-mib, pss-mib, procs
#                 10 s after the launch: the sum of resident sizes and of
#                 proportional set sizes over all the program's processes
#   cpu-pct, wakeups-s
#                 over the next IDLE_SECONDS (default 10): CPU time of all
#                 its processes in percent of a core, and their context
#                 switches a second, every thread counted
#   link-ms       an xdotool click on the link to assembly 10, to that page
#                 painted
#   rows-ms, table-ms
#                 on that page, a click on its link to the table, to the
#                 first rows painted (the even rows' background shows) and to
#                 the whole table painted (the screen at rest, its scroll bar
#                 sized for the whole table)
#   peak-mib      then the sum of the peak resident sizes of all its
#                 processes
# cog's compositor: comp-rss-mib and comp-pss-mib at the same moment, and
# comp-wakeups-s over the same window.
#
#   --panel-user  every program as the panel's unprivileged user
#                 (testing/panel_user/as_panel_user.sh), the engines' sandboxes
#                 on (Chromium's as the viewer's; cog's WebProcess sandbox with
#                 --enable-sandbox); otherwise as the caller, as root with
#                 the sandboxes off (the viewer and the bare browser turn it
#                 off themselves, Chromium gets --no-sandbox)
#   --cores N     the programs on N cores from $FIRST_CORE on (taskset);
#                 the screen watch and the X server are not pinned
#   RUNS          runs (default 7)
#
# SHOTS=FOLDER keeps screenshots of each program's pictures there.
# Installs Xvfb, xdotool, chromium, cog, cage and what they need with apt-get
# when missing.
# Uses the build in $BUILD_DIR (build/); XVFB_DISPLAY (default :110) is the
# display it starts. Prints every run, then a markdown table: per figure each
# program's median and spread (lowest to highest) and the viewer's median
# over each peer's.
set -euo pipefail
cd "$(dirname "$0")/.."

panelUser=false cores=""
while [ $# -gt 0 ]; do
  case $1 in
  --panel-user) panelUser=true ;;
  --cores) cores=$2; shift ;;
  *) break ;;
  esac
  shift
done
runs=${1:-7}
idleSeconds=${IDLE_SECONDS:-10}
read -r -a programs <<<"${PROGRAMS:-viewer bare chromium cog}"
build=${BUILD_DIR:-build}
display=${XVFB_DISPLAY:-:110}

missing=()
# (xwininfo and xdpyinfo find cage's window and wait for the X server; cog's
# sandbox is bubblewrap's.)
for need in Xvfb:xvfb xdotool:xdotool xwininfo:x11-utils chromium:chromium cog:cog cage:cage bwrap:bubblewrap; do
  command -v "${need%%:*}" >/dev/null || missing+=("${need##*:}")
done
[ ${#missing[@]} -eq 0 ] || apt-get -o DPkg::Lock::Timeout=600 install -y "${missing[@]}" >/dev/null
targets=(quorant-viewer quorant-barebrowser quorant-screenwatch quorant-screengrab quorant-wakeups)
counter=$build/tools/wakeups/quorant-wakeups
. scripts/bench-display.sh
bench_build "${targets[@]}"
watch=$build/tools/screenwatch/quorant-screenwatch

scratch=$(mktemp -d)
chmod 711 "$scratch"
cleanup() {
  local everything
  everything=$(treeOf $$ | grep -vx $$)
  kill $everything 2>/dev/null || true
  sleep 1
  kill -9 $everything 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

export DISPLAY=$display
unset QT_QPA_PLATFORM QTWEBENGINE_CHROMIUM_FLAGS
mkdir "$scratch/fb"
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp -fbdir "$scratch/fb" >"$scratch/xvfb.log" 2>&1 &
screen=$scratch/fb/Xvfb_screen0
for _ in $(seq 50); do [ -s "$screen" ] && xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
[ -s "$screen" ] || { echo "Xvfb did not start on $DISPLAY (in use?)" >&2; exit 1; }

bench_pin "$cores"

# The installation every program shows: the demo's, assembly 10 with a link
# more, to the table, where it lies in the same place in every program (the
# page's left edge; the navigation bar is aligned right, against a scroll
# bar as wide as each program draws it).
install=$scratch/install
mkdir "$install"
cp -r demo/panel demo/drives "$install/"
html=$install/drives/D/Documentation/PX-400/Vorda_Data/html
bench/parts_table/make-parts-table.sh 10000 >"$html/parts-list.html"
sed -i 's|<p class="crumbs">|&<a href="parts-list.html">All parts</a> · |' "$html/group-10.html"
page=file://$html/StartETK.html
chmod -R a+rX "$install"

# Files the panel's user writes (Chromium's profile, cage's socket).
shared=$scratch/shared
mkdir -m 777 "$shared"

# As the configuration runs a program: the caller or the panel's user.
as() {
  if $panelUser; then
    "${pin[@]}" testing/panel_user/as_panel_user.sh DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb "$@"
  else
    "${pin[@]}" env "$@"
  fi
}

# cog's compositor: cage on the X display (as root cage does not start, so
# as the panel's user in both configurations), its window the screen's size.
startCompositor() {
  local window="" launch
  testing/panel_user/as_panel_user.sh DISPLAY="$DISPLAY" WLR_BACKENDS=x11 WLR_RENDERER=pixman \
    cage -- sh -c "echo \"\$XDG_RUNTIME_DIR/\$WAYLAND_DISPLAY\" >$shared/wayland; exec sleep infinity" \
    >"$scratch/cage.log" 2>&1 &
  launch=$!
  for _ in $(seq 100); do
    # The output's window, of the X backend's first size.
    window=$(xwininfo -root -children | awk '/^ +0x/ && / 1024x768\+/ { print $1; exit }')
    [ -n "$window" ] && [ -s "$shared/wayland" ] && break
    sleep 0.1
  done
  xdotool windowsize "$window" 1280 1024
  for compositor in $(processesOf "$launch"); do [ "$(cat /proc/"$compositor"/comm)" != cage ] || break; done
  wayland=$(cat "$shared/wayland")
  sleep 1
}

# Each program's command line, as the configuration runs it.
launch_viewer() { as "$(realpath "$build/apps/viewer/quorant-viewer")" --install "$install"; }
launch_bare() { as "$(realpath "$build/tools/barebrowser/quorant-barebrowser")" --stay "$page"; }
launch_chromium() {
  local sandbox=()
  $panelUser || sandbox=(--no-sandbox)
  as chromium --kiosk --no-first-run --no-default-browser-check --password-store=basic \
    --user-data-dir="$shared/chromium" --window-position=0,0 --window-size=1280,1024 "${sandbox[@]}" "$page"
}
# cog's view starts at the output's size: at its own first size (1024 x 768)
# the page is, in some starts, laid out for that height and not again once
# cage makes the view full screen.
launch_cog() {
  local size=(COG_PLATFORM_WL_VIEW_WIDTH=1280 COG_PLATFORM_WL_VIEW_HEIGHT=1024)
  if $panelUser; then
    as WAYLAND_DISPLAY="$wayland" "${size[@]}" cog --enable-sandbox "$page"
  else
    as XDG_RUNTIME_DIR="$shared" WAYLAND_DISPLAY="$wayland" "${size[@]}" cog "$page"
  fi
}

# Where each program shows the page (X Y WIDTH HEIGHT; the viewer's browser
# lies between its heading and footer, 149 pixels from the top; the full
# screen ones but for the bottom edge, where the pointer rests while they
# start, drawn by cage once cog has it; for cog, the right edge too, where
# WebKit's scroll bar shows for a few seconds after each load), where the
# table's first rows show (on the left, where assembly 10, which has a parts
# table of its own on the right, shows its drawing), and where on the screen
# the start page's link to assembly 10 (its row in the list of assembly
# groups) and assembly 10's link to the table are.
region_viewer=(0 152 1280 756) rows_viewer=(20 300 400 550) link_viewer=(900 324) table_viewer=(40 207)
region_bare=(0 0 1280 764) rows_bare=(20 150 400 550) link_bare=(900 175) table_bare=(40 58)
region_chromium=(0 0 1280 1000) rows_chromium=(20 150 400 550) link_chromium=(900 175) table_chromium=(40 58)
region_cog=(0 0 1270 1000) rows_cog=(20 150 400 550) link_cog=(900 175) table_cog=(40 58)

# A process and all below it.
treeOf() { # pid
  local next=("$1") found pid
  while [ ${#next[@]} -gt 0 ]; do
    printf '%s\n' "${next[@]}"
    found=()
    for pid in "${next[@]}"; do
      found+=($(cat /proc/"$pid"/task/*/children 2>/dev/null || true))
    done
    next=("${found[@]}")
  done
}

# The processes of a launch: all below it, but the wrappers that start it.
processesOf() { # pid
  local pid
  for pid in $(treeOf "$1"); do
    case $(cat /proc/"$pid"/comm 2>/dev/null) in
    "" | bash | sh | env | setpriv | unshare | taskset | sleep | open_the_way.sh) ;;
    *) echo "$pid" ;;
    esac
  done
}

# Over processes: the count, the sums of resident size, proportional set
# size and peak resident size, in MiB.
memoryOf() { # pid...
  local pid rss=0 pss=0 peak=0 count=0 value
  for pid in "$@"; do
    [ -r /proc/"$pid"/status ] || continue
    count=$((count + 1))
    value=$(awk '/^VmRSS:/ { print $2 }' /proc/"$pid"/status) && rss=$((rss + ${value:-0}))
    value=$(awk '/^VmHWM:/ { print $2 }' /proc/"$pid"/status) && peak=$((peak + ${value:-0}))
    value=$(awk '/^Pss:/ { print $2 }' /proc/"$pid"/smaps_rollup 2>/dev/null) && pss=$((pss + ${value:-0}))
  done
  awk -v c="$count" -v r="$rss" -v p="$pss" -v h="$peak" 'BEGIN { printf "%d %.1f %.1f %.1f\n", c, r / 1024, p / 1024, h / 1024 }'
}

# Idle over a window: the CPU use of a process tree in percent of a core and
# its context switches a second, every thread counted, those that end in
# the window too.
idleOf() { # pid seconds
  "$counter" "$1" "$2" | awk '/^wakeups: / { for (i = 2; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
    printf "%.3f %.2f\n", v["cpu-percent"], v["per-s"] }'
}

# Ends a launch: its programs, then the wrappers, which end with them.
end() { # pid
  kill $(processesOf "$1") 2>/dev/null || true
  for _ in $(seq 50); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 $(processesOf "$1") "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

ms() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || b == "") print "-"; else printf "%.1f\n", (b - a) * 1000 }'; }

# Waits in the background for a step of the screen watch; its time in $1.
watchFor() { # file region-name step...
  local file=$1 name=$2
  shift 2
  local -n region=$name
  "$watch" --timeout 40000 --tolerance 64 "$screen" region "${region[@]}" "$@" >"$file" &
  watcher=$!
}

# The pointer goes to the link first, in two moves, and rests there: cage
# gives a click to the surface under the pointer only once the pointer has
# moved over it.
pointAt() { xdotool mousemove "$(($1 - 10))" "$2" sleep 0.1 mousemove "$1" "$2"; sleep 0.3; }
click() { xdotool click 1; }

# The unmeasured first start of a program: the pictures of the screen at
# rest that the runs wait for (the start page, assembly 10, the table).
takePictures() { # program
  local program=$1 pid
  local -n link=link_$program table=table_$program
  local pictures=$scratch/pictures-$program
  xdotool mousemove 1279 1023
  "launch_$program" >"$scratch/$program.log" 2>&1 &
  pid=$!
  sleep 4
  watchFor /dev/null "region_$program" settle "$pictures-start" 1500
  wait "$watcher"
  shot "$program-start"
  pointAt "${link[@]}"
  click
  sleep 2
  watchFor /dev/null "region_$program" settle "$pictures-link" 1500
  wait "$watcher"
  shot "$program-link"
  pointAt "${table[@]}"
  click
  sleep 12
  watchFor /dev/null "region_$program" settle "$pictures-table" 3000
  wait "$watcher"
  shot "$program-table"
  end "$pid"
}
# With SHOTS=FOLDER the pictures as PNG files there, to check what was clicked.
shot() { [ -z "${SHOTS:-}" ] || "$build/tools/screengrab/quorant-screengrab" "$SHOTS/$1.png" 2>/dev/null; }

# One measured run of a program: its figures, space-separated.
measure() { # program
  local program=$1 pid began painted clicked arrived rows whole memory idle comp="- - -" compIdle=""
  local -n link=link_$program table=table_$program
  local pictures=$scratch/pictures-$program
  xdotool mousemove 1279 1023
  watchFor "$scratch/painted" "region_$program" same "$pictures-start"
  began=$EPOCHREALTIME
  "launch_$program" >>"$scratch/$program.log" 2>&1 &
  pid=$!
  wait "$watcher" || true
  painted=$(cat "$scratch/painted")
  sleep "$(awk -v b="$began" -v n="$EPOCHREALTIME" 'BEGIN { w = 10 - (n - b); print (w > 0 ? w : 0) }')"
  memory=$(memoryOf $(processesOf "$pid"))
  if [ "$program" = cog ]; then
    comp=$(memoryOf "$compositor" | awk '{ print $2, $3 }')
    idleOf "$compositor" "$idleSeconds" >"$scratch/compositor-idle" &
    compIdle=$!
  fi
  idle=$(idleOf "$pid" "$idleSeconds")
  if [ -n "$compIdle" ]; then
    wait "$compIdle" || true
    comp="$comp $(awk '{ print $2 }' "$scratch/compositor-idle")"
  fi
  pointAt "${link[@]}"
  watchFor "$scratch/arrived" "region_$program" same "$pictures-link"
  clicked=$EPOCHREALTIME
  click
  wait "$watcher" || true
  arrived=$(cat "$scratch/arrived")
  sleep 1
  pointAt "${table[@]}"
  local -n rows=rows_$program region=region_$program
  watchFor "$scratch/table" "rows_$program" colour f6f8fa 20000 region "${region[@]}" same "$pictures-table"
  clicked2=$EPOCHREALTIME
  click
  wait "$watcher" || true
  rows=$(sed -n 1p "$scratch/table") whole=$(sed -n 2p "$scratch/table")
  sleep 0.5
  peak=$(memoryOf $(processesOf "$pid") | awk '{ print $4 }')
  end "$pid"
  read -r procs rss pss _ <<<"$memory"
  echo "$(ms "$began" "$painted") $procs $rss $pss $idle $(ms "$clicked" "$arrived") $(ms "$clicked2" "$rows")" \
    "$(ms "$clicked2" "$whole") $peak ${comp:--}"
}

columns=(start-ms procs rss-mib pss-mib cpu-pct wakeups-s link-ms rows-ms table-ms peak-mib comp-rss-mib comp-pss-mib
  comp-wakeups-s)
# The columns' names in the markdown table.
labels=("start to page painted, ms" processes "RSS of all processes 10 s after, MiB"
  "PSS of all processes 10 s after, MiB" "idle CPU, % of a core" "idle wakeups a second, every thread"
  "link click to page painted, ms" "10,000-row table: click to first rows painted, ms"
  "10,000-row table: click to whole table painted, ms" "10,000-row table: peak memory of all processes, MiB"
  "cog's compositor: RSS, MiB" "cog's compositor: PSS, MiB" "cog's compositor: idle wakeups a second")
[[ " ${programs[*]} " != *" cog "* ]] || startCompositor
for program in "${programs[@]}"; do takePictures "$program"; done

configuration="as $($panelUser && echo "the panel user, sandbox on" || echo "root, sandbox off")"
echo "peers, $configuration, Xvfb ($DISPLAY), cores ${cores:-all}, $runs runs a program"
results=$scratch/results
printf '%-9s %4s' program run
printf ' %14s' "${columns[@]}"
echo
for ((i = 1; i <= runs; ++i)); do
  shift=$(((i - 1) % ${#programs[@]}))
  for program in "${programs[@]:shift}" "${programs[@]:0:shift}"; do
    figures=$(measure "$program")
    echo "$program $figures $i" >>"$results"
    printf '%-9s %4d' "$program" "$i"
    printf ' %14s' $figures
    echo
  done
done

. scripts/bench-figures.sh
ratio() { awk -v n="$1" -v d="$2" 'BEGIN { print (n != "-" && d != "-" && d > 0 ? sprintf("%.2f", n / d) : "-") }'; }
echo
echo "$configuration, Xvfb, cores ${cores:-all}: medians of $runs runs (spread), and the first program's over each other's"
echo
peers=("${programs[@]:1}")
printf '| figure |'
printf ' %s |' "${programs[@]}"
for peer in "${peers[@]}"; do printf ' %s / %s |' "${programs[0]}" "$peer"; done
echo
printf '|---|'
printf -- '---:|%.0s' "${programs[@]}" "${peers[@]}"
echo
for ((c = 0; c < ${#columns[@]}; ++c)); do
  col=$((c + 2))
  printf '| %s |' "${labels[c]}"
  for program in "${programs[@]}"; do
    m=$(median "$program" "$col")
    [ "$m" = - ] && printf ' - |' || printf ' %s (%s) |' "$m" "$(spread "$program" "$col")"
  done
  for peer in "${peers[@]}"; do printf ' %s |' "$(ratio "$(median "${programs[0]}" "$col")" "$(median "$peer" "$col")")"; done
  echo
done
