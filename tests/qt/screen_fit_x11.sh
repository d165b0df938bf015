#!/usr/bin/env bash
# The viewer on a real X display (Xvfb, no window manager), as a panel runs
# it, at the font DPI settings xrdb gives (Xft.dpi 96, 120, 144, 192), at
# QT_FONT_DPI and QT_SCALE_FACTOR: the window covers the screen's pixels the
# resolution names, the footer is drawn at the screen's bottom, and a click
# on Exit where the operator sees it ends the viewer. On a screen smaller
# than the control the viewer says so at start.
# The INI reader's box comes over the drawn panel, and a click on its OK
# goes on to the page.
#
#   screen_fit_x11.sh VIEWER SCREENGRAB SOURCE_DIR
#
# With QUORANT_SHOTS=folder the screenshots are kept there.
set -uo pipefail
viewer=$1 grab=$2 source=$3
for tool in Xvfb xrdb xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (scripts/deps.sh installs it)"; exit 77; }
done
source "$source/testing/x11/xvfb.sh"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorant-screen-fit.XXXXXX")
viewer_pid=""
cleanup() {
  [ -z "$viewer_pid" ] || kill "$viewer_pid" 2>/dev/null || true
  xvfb_stop
  rm -rf "$scratch"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
failures=0
told=""
# A failure, with the viewer's standard error once a case.
fail() {
  echo "FAIL [$case_name]: $*"
  failures=$((failures + 1))
  if [ "$told" != "$case_name" ] && [ -s "$scratch/err.log" ]; then
    told=$case_name
    sed 's/^/  | /' "$scratch/err.log"
  fi
}

# The windows named Quorant that are shown, largest first: "id x y w h".
shown_windows() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Quorant$' 2>/dev/null); do
    xwininfo -id "$id" | awk -v id="$id" '
      /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
      /Width:/ {w=$NF} /Height:/ {h=$NF} END {print id, x, y, w, h, w*h}'
  done | sort -k6 -n -r | cut -d' ' -f1-5
}

wait_for_windows() {
  local count=$1 tries
  # The engine's start may take long while other tests run beside.
  for ((tries = 0; tries < 300; tries++)); do
    [ "$(shown_windows | wc -l)" -ge "$count" ] && return 0
    sleep 0.1
  done
  return 1
}

# The screen as the operator sees it, as PPM (the grab counts in the
# screen's pixels whatever the settings).
grab_screen() {
  env -u QT_SCALE_FACTOR -u QT_FONT_DPI QT_ENABLE_HIGHDPI_SCALING=0 QT_QPA_PLATFORM=xcb \
    "$grab" "$scratch/shot.ppm" 2>/dev/null || fail "no screenshot"
  [ -z "${QUORANT_SHOTS:-}" ] || env -u QT_SCALE_FACTOR -u QT_FONT_DPI QT_ENABLE_HIGHDPI_SCALING=0 \
    QT_QPA_PLATFORM=xcb "$grab" "$QUORANT_SHOTS/$case_name.png" 2>/dev/null
}

# "r g b" of the screenshot's pixel at x y.
pixel() {
  local width height header
  read -r width height < <(head -c 64 "$scratch/shot.ppm" | sed -n 2p)
  header=$(printf 'P6\n%d %d\n255\n' "$width" "$height" | wc -c)
  od -An -tu1 -j $((header + ($2 * width + $1) * 3)) -N3 "$scratch/shot.ppm" | xargs
}

drawn_at() {
  [ "$(pixel "$1" "$2")" != "0 0 0" ] || fail "black at $1,$2: $3"
}

no_window() {
  fail "$1 within 30 s; the windows there: $(xwininfo -root -children 2>&1 | grep -c '"') named"
  xwininfo -root -children 2>&1 | grep '"' | sed 's/^/  : /'
  kill "$viewer_pid" 2>/dev/null
  wait "$viewer_pid"
  viewer_pid=""
}

# Clicks at x y until the viewer ends (at most 20 s); its exit code.
click_until_ended() {
  local tries
  for ((tries = 0; tries < 40; tries++)); do
    kill -0 "$viewer_pid" 2>/dev/null || break
    xdotool mousemove "$1" "$2" click 1 2>/dev/null
    sleep 0.5
  done
  if kill -0 "$viewer_pid" 2>/dev/null; then
    fail "Exit at $1,$2 did not end the viewer"
    kill "$viewer_pid"
  fi
  wait "$viewer_pid"
  local code=$?
  viewer_pid=""
  return $code
}

# run_case NAME WxH DPI kiosk|window [VAR=value ...] [-- viewer options]
run_case() {
  case_name=$1
  local screen=$2 dpi=$3 mode=$4
  shift 4
  local environment=() options=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do environment+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  options=("$@")
  [ "$mode" = kiosk ] && options+=(--kiosk)
  local screen_h=${screen#*x}
  echo "== $case_name: ${screen} at ${dpi} dpi, $mode ${environment[*]} ${options[*]}"
  xvfb_dpi "$dpi"
  env "${environment[@]}" QT_QPA_PLATFORM=xcb "$viewer" "${options[@]}" >"$scratch/out.log" 2>"$scratch/err.log" &
  viewer_pid=$!
  wait_for_windows 1 || { no_window "no window"; return; }
  sleep 1.5 # the start page
  local id x y w h
  read -r id x y w h < <(shown_windows | head -1)
  if [ "$screen_h" -lt 1024 ]; then
    # The footer is off the screen: the viewer says so, and a stop signal
    # ends it.
    grep -q "is smaller than the control (1280 x 1024): 304 rows at its bottom (the footer with Exit)" \
      "$scratch/err.log" || fail "no word of the small screen"
    grab_screen
    drawn_at 1200 30 "the clock's corner of the header"
    kill -TERM "$viewer_pid"
    wait "$viewer_pid"
    local code=$?
    viewer_pid=""
    [ "$code" -eq 143 ] || fail "SIGTERM ended the viewer with $code, not 143"
    return
  fi
  # Whole logical pixels at a ratio of 1.5 make 1023 of the screen's, and
  # the screen's 1024 rows 683 logical ones, one beyond the screen.
  { [ "$x $y" = "0 0" ] && [ "$w" -ge 1279 ] && [ "$w" -le 1280 ] && [ "$h" -ge 1023 ] && [ "$h" -le 1025 ]; } ||
    fail "$mode at $x,$y ${w}x$h, not on the control's 1280 x 1024 screen pixels"
  ! grep -q "is smaller than the control" "$scratch/err.log" || fail "a small screen named where none is"
  grab_screen
  # Without a GPU driver everything is drawn in software, and Mesa's
  # OpenGL rasteriser is not even loaded.
  if [ ! -e /dev/dri ]; then
    ! grep -q swrast_dri "/proc/$viewer_pid/maps" || fail "Mesa's OpenGL rasteriser loaded, though nothing draws with it"
  fi
  drawn_at 640 1012 "the footer's band at the bottom"
  drawn_at 1221 970 "Exit"
  drawn_at 1200 30 "the clock's corner of the header"
  click_until_ended 1221 970
  local code=$?
  local expected=0
  [ "$mode" = kiosk ] && expected=10
  [ "$code" -eq "$expected" ] || fail "exit code $code, not $expected"
}

# The INI reader's box: Machine1 uses button 9, which [Footer] lacks.
box_case() {
  case_name=$1
  local dpi=$2
  echo "== $case_name: the INI reader's box at $dpi dpi"
  local install=$scratch/install
  rm -rf "$install" && mkdir -p "$install"
  cp -r "$source/demo/panel" "$source/demo/drives" "$install/"
  sed -i -e '0,/^F9=FALSE/s//F9=TRUE/' -e '/^\[Footer\]/,/^\[/{/^F9=/d}' "$install/panel/Quorant/Quorant.ini"
  xvfb_dpi "$dpi"
  QT_QPA_PLATFORM=xcb "$viewer" --install "$install" >"$scratch/out.log" 2>"$scratch/err.log" &
  viewer_pid=$!
  wait_for_windows 2 || { no_window "no box"; return; }
  sleep 0.5
  local box_id bx by bw bh
  read -r box_id bx by bw bh < <(shown_windows | tail -1)
  grab_screen
  drawn_at 640 30 "the header behind the box"
  drawn_at 640 1014 "the footer behind the box"
  drawn_at 640 500 "the browser's area behind the box"
  # OK: at least 56 of the screen's pixels high, at the box's bottom right.
  [ "$bh" -ge 140 ] || fail "a box of ${bw}x$bh leaves no room for a touch-sized OK"
  local ok_x ok_y tries
  for ((tries = 0; tries < 20; tries++)); do
    # Where the box is now: it may still be settling its size.
    read -r box_id bx by bw bh < <(shown_windows | sed -n 2p)
    [ -n "$box_id" ] || break
    ok_x=$((bx + bw - 80)) ok_y=$((by + bh - 45))
    xdotool mousemove "$ok_x" "$ok_y" click 1 2>/dev/null
    sleep 0.5
  done
  [ "$(shown_windows | wc -l)" -eq 1 ] || fail "a click on OK at $ok_x,$ok_y left the box"
  click_until_ended 1221 970 || fail "the viewer ended with $?"
}

xvfb_start 1280x1024 || exit 1
run_case dpi-96 1280x1024 96 window
run_case dpi-120 1280x1024 120 window
run_case dpi-144 1280x1024 144 window
run_case dpi-192 1280x1024 192 window
run_case kiosk-dpi-120 1280x1024 120 kiosk
run_case kiosk-dpi-192 1280x1024 192 kiosk
run_case font-dpi-120 1280x1024 96 window QT_FONT_DPI=120
run_case scale-2 1280x1024 96 window QT_SCALE_FACTOR=2
run_case kiosk-scale-1.5 1280x1024 96 kiosk QT_SCALE_FACTOR=1.5
box_case box-dpi-120 120
xvfb_stop
xvfb_start 1280x720 || exit 1
run_case small-screen 1280x720 96 window
run_case kiosk-small-screen 1280x720 120 kiosk
xvfb_stop

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "all cases held"
