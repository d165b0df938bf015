# Xvfb for the tests and scripts that need a real X display (bash, sourced).
#
#   source testing/x11/xvfb.sh
#   xvfb_start 1280x1024     # sets DISPLAY; the server ends with xvfb_stop
#   xvfb_dpi 120             # the font DPI setting (Xft.dpi), as xrdb sets it
#   xvfb_stop
#
# The display is the first free one of QUORANT_XVFB_DISPLAYS (a range
# "first-last", default 140-199), so that tests running side by side, and
# other users of the machine, each get their own. The server does not reset
# when its last client goes, so the resources xrdb loads stay.

xvfb_pid=""

xvfb_start() {
  local screen=$1 range=${QUORANT_XVFB_DISPLAYS:-140-199} n
  local first=${range%-*} last=${range#*-}
  for ((n = first; n <= last; n++)); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 "${screen}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb_pid=$!
    local tries
    for ((tries = 0; tries < 50; tries++)); do
      # Ours only when its lock names it: another server may have taken
      # the number in the meantime, and ours then ends.
      if [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X$n-lock")" = "$xvfb_pid" ] &&
        DISPLAY=":$n" xrdb -query >/dev/null 2>&1; then
        export DISPLAY=":$n"
        return 0
      fi
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
    # Taken by another server in the meantime, or it never came up.
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  done
  echo "xvfb.sh: no free display in $range" >&2
  return 1
}

xvfb_dpi() {
  printf 'Xft.dpi: %s\n' "$1" | xrdb -nocpp -load -
}

xvfb_stop() {
  [ -n "$xvfb_pid" ] || return 0
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
}
