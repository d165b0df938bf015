#!/usr/bin/env bash
# The user's side of the redraw cases of cage_kiosk_test.sh, run as the
# panel's user: the kiosk viewer under cage must follow the operator, a
# tap on a link bringing its page on the screen and a tap on the way back
# the start page again.
#   cage_redraw.sh IMAGE_MATCH START LINKED LEFT TOP LINK_X,Y BACK_X,Y COMMAND...
# START and LINKED are offscreen screenshots of the start page and of the
# linked one; LEFT, TOP the control's place on the screen; the taps are on
# the control.
set -euo pipefail
match=$1 start=$2 linked=$3 left=$4 top=$5 link=$6 back=$7
shift 7
ulimit -c 0
# shellcheck source-path=SCRIPTDIR source=../../testing/wayland/kiosk_screen.sh
. "$(dirname "$0")/../../testing/wayland/kiosk_screen.sh"
tapOnControl() { tapAt $((left + ${1%,*})) $((top + ${1#*,})); }

"$@" >"$TMPDIR/session.log" 2>&1 &
session=$!
waitForScreen "$start" "$left" "$top" "the start page"
tapOnControl "$link"
waitForScreen "$linked" "$left" "$top" "after the link, its page"
tapOnControl "$back"
waitForScreen "$start" "$left" "$top" "on the way back, the start page"

# The programs below cage: it ends with them (it aborts on a SIGTERM).
# shellcheck disable=SC2046
kill -TERM $(descendants "$session" | tail -n +2) 2>/dev/null || true
waitForEnd "$session" 10
