# The X display and the cores of a benchmark, for the benchmark scripts to
# source.

# Builds the targets named in the build folder $build, after the series
# that holds the folder's lock: series started together on one machine
# would otherwise configure the same folder at once and fail.
bench_build() {
  (
    flock 9
    cmake "$build" >/dev/null
    cmake --build "$build" --target "$@" -j"$(nproc)" >/dev/null
  ) 9>"$build/.bench-build-lock"
}

# Starts Xvfb on $XVFB_DISPLAY (default :99), 1280 x 1024 x 24, with its log
# in the folder $1 and any further arguments its own; sets DISPLAY and
# xvfbPid.
bench_xvfb() {
  local scratch=$1
  shift
  export DISPLAY=${XVFB_DISPLAY:-:99}
  Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp "$@" >"$scratch/xvfb.log" 2>&1 &
  xvfbPid=$!
  sleep 1
}

# Sets pin to the taskset prefix for $1 cores from $FIRST_CORE (default 0)
# on, or to nothing when $1 is empty.
bench_pin() {
  pin=()
  [ -z "$1" ] || pin=(taskset -c "${FIRST_CORE:-0}-$((${FIRST_CORE:-0} + $1 - 1))")
}

# Takes --cores N and --panel-user from the front of the arguments into
# cores and panelUser; what follows them is left in rest.
bench_options() {
  cores="" panelUser=false
  while [ $# -gt 0 ]; do
    case $1 in
    --cores) cores=$2; shift ;;
    --panel-user) panelUser=true ;;
    *) break ;;
    esac
    shift
  done
  rest=("$@")
}

# Makes the scratch folder $scratch (the panel's user may enter it), which
# goes, with the Xvfb of bench_xvfb, when the script ends.
bench_scratch() {
  scratch=$(mktemp -d)
  chmod 711 "$scratch"
  trap bench_end EXIT
}
bench_end() {
  [ -z "${xvfbPid:-}" ] || kill "$xvfbPid" 2>/dev/null || true
  rm -rf "$scratch"
}
