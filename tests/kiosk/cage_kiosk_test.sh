#!/usr/bin/env bash
# The kiosk recipe run: the build installed into a scratch prefix, its
# systemd unit verified, and the unit's own command line run as the panel's
# unprivileged user under cage's headless backend (cage_session.sh).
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
# of 1280 x 720 (the 800 x 600 one is not redrawn there: docs/kiosk.md).
args="--resolution 1024"
command=$(sed -n 's/^ExecStart=//p' "$unit" | relocate)
command=${command//\$QUORANT_ARGS/$args}
read -ra environment <<<"$(sed -n 's/^Environment=//p' "$unit" | tr '\n' ' ')"
echo "unit: $command; ${environment[*]}"

"$root/usr/bin/quorant-viewer" --offscreen $args --screenshot "$scratch/reference.png" >/dev/null 2>&1 ||
  fail "no offscreen screenshot"
chmod 644 "$scratch/reference.png"

# shellcheck disable=SC2086
"$here/../../testing/panel_user/as_panel_user.sh" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
  WLR_RENDERER=pixman QT_PLUGIN_PATH="$plugins" "${environment[@]}" \
  "$here/cage_session.sh" "$scratch/reference.png" "$match" $command
