#!/usr/bin/env bash
# The main job: the viewer on the bundled demo installation. Without a
# display it prints a full life of the control in the simulator, then
# renders offscreen and writes screenshots instead of a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
viewer=build/apps/viewer/quorant-viewer

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$viewer" "$@"
fi

echo "A full life of the control in the simulator, call by call (tools/sim/samples/demo-life.json):"
build/tools/sim/quorant-sim tools/sim/samples/demo-life.json
echo

mkdir -p build/screenshots
"$viewer" --offscreen --screenshot build/screenshots/demo-1280x1024.png "$@"
"$viewer" --offscreen --resolution 1024 --screenshot build/screenshots/demo-1024x768.png "$@"
echo "Screenshots of the demo are in $(pwd)/build/screenshots/"
