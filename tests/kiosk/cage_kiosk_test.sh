#!/usr/bin/env bash
# The kiosk recipe run: the build installed into a scratch prefix, its
# systemd unit verified, and the unit's own command line run as the panel's
# unprivileged user under cage's headless backend (cage_session.sh); then
# the viewer redrawn there as the operator goes (cage_redraw.sh).
#   cage_kiosk_test.sh BUILD_DIR IMAGE_MATCH TAP_PLUGIN_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1 match=$2 plugins=$3

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorant-kiosk.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# The panel's user reads the installed programs and the reference.
chmod 755 "$scratch"
fail() { echo "FAIL: $*"; exit 1; }

root=$scratch/root
cmake --install "$build" --prefix "$root/usr" >/dev/null
unit=$root/usr/lib/systemd/system/quorant-kiosk.service
[ -f "$unit" ] || fail "no unit installed"
# Quorant's own programs under the scratch prefix, in the unit and its
# command line alike.
relocate() { sed -E "s#(^|[ =])/usr/(bin/quorant-|libexec/quorant/)#\1$root/usr/\2#g"; }

relocate <"$unit" >"$scratch/quorant-kiosk.service"
systemd-analyze verify "$scratch/quorant-kiosk.service" >"$scratch/verify.txt" 2>&1 ||
  { cat "$scratch/verify.txt"; fail "systemd-analyze verify"; }
for setting in Restart=always StartLimitIntervalSec=0 KillMode=control-group NoNewPrivileges=yes \
  'SuccessExitStatus=10 143'; do
  grep -qx "$setting" "$unit" || fail "the unit lacks $setting"
done

# What the unit starts, with its environment; /etc/default/quorant-kiosk
# names the 1024 x 768 layout, the one nearest to cage's headless output
# of 1280 x 720 and taller than it, so that cage composes every frame of
# it (see the redraw cases below).
args="--resolution 1024"
command=$(sed -n 's/^ExecStart=//p' "$unit" | relocate)
command=${command//\$QUORANT_ARGS/$args}
read -ra environment <<<"$(sed -n 's/^Environment=//p' "$unit" | tr '\n' ' ')"
echo "unit: $command; ${environment[*]}"

"$root/usr/bin/quorant-viewer" --offscreen $args --screenshot "$scratch/reference.png" >/dev/null 2>&1 ||
  fail "no offscreen screenshot"
chmod 644 "$scratch/reference.png"

asPanelUnderCage() {
  "$here/../../testing/panel_user/as_panel_user.sh" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
    WLR_RENDERER=pixman QT_PLUGIN_PATH="$plugins" "${environment[@]}" "$@"
}
# shellcheck disable=SC2086
asPanelUnderCage "$here/cage_session.sh" "$scratch/reference.png" "$match" $command

# Redrawn as the operator goes, a link and back, in a layout smaller than
# the output (centred on black) and in one larger (cut at the bottom: back
# through the catalogue's own Start tab). Each: resolution, the control's
# place on the screen, the link on the control, the way back.
# cage 0.1.4 shows a window that covers its output exactly (the 800 x 600
# layout's, centred on 1280 x 720) by handing the window's own buffer to
# the output; a screenshot then makes it compose a frame from pixels that
# it believes current, the window's first frame (docs/kiosk.md). On an
# output turned by 180 degrees it composes every frame, as it does on a
# panel's display.
group='D:\Documentation\PX-400\Vorda_Data\html\group-10.html'
for layout in "800 240 60 540,238 326,560" "1280 0 0 811,324 540,167"; do
  read -r resolution left top link back <<<"$layout"
  for page in start group; do
    open=()
    [ "$page" = start ] || open=(--open "$group")
    "$root/usr/bin/quorant-viewer" --offscreen --resolution "$resolution" "${open[@]}" \
      --screenshot "$scratch/$page-$resolution.png" >/dev/null 2>&1 || fail "no offscreen screenshot of $page"
    chmod 644 "$scratch/$page-$resolution.png"
  done
  echo "--resolution $resolution:"
  asPanelUnderCage "$here/cage_redraw.sh" "$match" "$scratch/start-$resolution.png" "$scratch/group-$resolution.png" \
    "$left" "$top" "$link" "$back" cage -r -r -d -s -- "$root/usr/bin/quorant-viewer" --kiosk --resolution "$resolution"
done
