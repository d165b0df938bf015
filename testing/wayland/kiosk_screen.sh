# shellcheck shell=bash
# Sourced by tests that run the viewer under cage as the panel's user:
# what the screen shows (grim), taps through the tap plugin, the session's
# processes and its end. Needs $match, the image comparison program; the
# session's output goes to $TMPDIR/session.log.
: "${match:?the image comparison program}"
export WAYLAND_DISPLAY=wayland-0
tap=$XDG_RUNTIME_DIR/tap
export QT_QPA_GENERIC_PLUGINS=quorant-tap:$tap

fail() {
  echo "FAIL: $*"
  cat "$TMPDIR/session.log"
  exit 1
}

# tapAt X Y: a tap on the full-screen window there.
tapAt() { echo "$1 $2" >"$tap"; }

# waitForScreen REFERENCE LEFT TOP WHAT: waits up to 30 s for the screen
# to show REFERENCE at LEFT, TOP on black; fails saying WHAT did not show.
waitForScreen() {
  for _ in $(seq 60); do
    sleep 0.5
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || continue
    grim "$TMPDIR/shot.png" 2>/dev/null || continue
    if "$match" "$TMPDIR/shot.png" "$1" "$2" "$3" >"$TMPDIR/match.txt"; then
      echo "$4 shows: $(cat "$TMPDIR/match.txt")"
      return
    fi
  done
  fail "$4 did not show: $(cat "$TMPDIR/match.txt" 2>/dev/null)"
}

descendants() { # PID: it and every process below it
  echo "$1"
  local child
  for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do descendants "$child"; done
}

# shellcheck disable=SC2034 # code is the caller's
waitForEnd() { # PID SECONDS: sets code, or fails
  for _ in $(seq $(($2 * 10))); do
    kill -0 "$1" 2>/dev/null || {
      code=0
      wait "$1" || code=$?
      return
    }
    sleep 0.1
  done
  fail "still running after $2 s"
}
