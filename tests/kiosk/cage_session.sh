#!/usr/bin/env bash
# The user's side of cage_kiosk_test.sh, run as the panel's user: the
# kiosk session's command line under cage's headless backend, twice.
#   cage_session.sh REFERENCE IMAGE_MATCH COMMAND...
# Each time the start page must show full screen (grim's screenshot holds
# REFERENCE, the offscreen one, centred on black); then a tap on Exit must
# end the session with code 10, and a SIGTERM to every one of its
# processes at once (as systemd stops a unit) must end them all within 5 s
# with code 143, and a viewer killed must end it with the kill's code.
set -euo pipefail
reference=$1 match=$2
shift 2
ulimit -c 0
# shellcheck source-path=SCRIPTDIR source=../../testing/wayland/kiosk_screen.sh
. "$(dirname "$0")/../../testing/wayland/kiosk_screen.sh"
# The 1024 x 768 control on cage's 1280 x 720 output: centred across, cut
# at the bottom; Exit's top half shows in the lower right corner.
left=128 top=0 exitX=1105 exitY=708

startAndWaitForThePage() {
  "$@" >"$TMPDIR/session.log" 2>&1 &
  session=$!
  waitForScreen "$reference" "$left" "$top" "the start page, full screen,"
}

startAndWaitForThePage "$@"
tapAt "$exitX" "$exitY"
waitForEnd "$session" 10
[ "$code" -eq 10 ] || fail "Exit ended the session with $code, not 10"
echo "Exit: code $code"

startAndWaitForThePage "$@"
processes=$(descendants "$session")
started=$EPOCHREALTIME
# shellcheck disable=SC2086
kill -TERM $processes 2>/dev/null || true
waitForEnd "$session" 5
[ "$code" -eq 143 ] || fail "SIGTERM ended the session with $code, not 143"
for pid in $processes; do
  while [ -e /proc/"$pid" ] && ! grep -q '^State:.*[ZX]' /proc/"$pid"/status 2>/dev/null; do
    awk -v s="$started" -v n="$EPOCHREALTIME" 'BEGIN { exit !(n - s > 5) }' &&
      fail "process $pid ($(tr '\0' ' ' </proc/"$pid"/cmdline | cut -c1-60)) outlived the stop by 5 s"
    sleep 0.1
  done
done
echo "SIGTERM: code $code, $(wc -w <<<"$processes") processes ended in $(awk -v s="$started" -v n="$EPOCHREALTIME" 'BEGIN { printf "%.1f", n - s }') s"

startAndWaitForThePage "$@"
viewer=$(for pid in $(descendants "$session"); do
  if [[ $(tr '\0' '\n' </proc/"$pid"/cmdline | head -1) == */quorant-viewer ]]; then echo "$pid"; fi
done)
[ -n "$viewer" ] || fail "no viewer below the session"
kill -KILL "$viewer"
waitForEnd "$session" 10
[ "$code" -eq 137 ] || fail "a killed viewer ended the session with $code, not 137"
echo "viewer killed: code $code"
