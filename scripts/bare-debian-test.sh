#!/usr/bin/env bash
# The Debian packages on a bare Debian 12, built with mmdebstrap (variant
# apt: the essential packages and apt, nothing of this machine):
#   scripts/bare-debian-test.sh            the packages of scripts/package.sh
#                                          (out/packages/, build-release/)
#   scripts/bare-debian-test.sh BUILD_DIR  those CPack makes of a build
#                                          (the test command's: build/)
#  1. the packages, their version lowered ("previous"), installed with apt,
#     so their Depends alone must bring what they need;
#  2. /etc/default/quorant-kiosk changed, then the packages of this build
#     installed over them: the change is kept;
#  3. as an unprivileged user: quorant-check on the installed demo, and the
#     installed viewer's offscreen screenshot, compared with the build
#     tree's;
#  4. the packages removed: of their files only the conffile is left;
#     purged: it is gone too.
# Needs root (mmdebstrap's root mode, chroot); takes two or three minutes,
# most of them apt's downloads.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" -ne 0 ]; then
  echo "bare-debian-test.sh: skipped, it needs root (mmdebstrap's root mode, chroot)"
  exit 0
fi
scripts/deps.sh mmdebstrap

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorant-bare-debian.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# This build's packages, and the same packages one version before.
mkdir "$scratch/current" "$scratch/previous"
if [ $# -gt 0 ]; then
  build=$1
  cpack --config "$build/CPackConfig.cmake" -B "$scratch/cpack" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; fail "cpack"; }
  cp "$scratch"/cpack/*.deb "$scratch/current/"
else
  build=build-release
  scripts/package.sh >/dev/null
  cp out/packages/*.deb "$scratch/current/"
fi
names=()
for deb in "$scratch"/current/*.deb; do
  names+=("$(dpkg-deb -f "$deb" Package)")
  version=$(dpkg-deb -f "$deb" Version)
  dpkg-deb -R "$deb" "$scratch/unpacked"
  sed -i -e "s/^Version: .*/Version: $version~previous/" \
    -e "/^Depends:/s/(= $version)/(= $version~previous)/g" "$scratch/unpacked/DEBIAN/control"
  dpkg-deb -b "$scratch/unpacked" "$scratch/previous/" >/dev/null
  rm -rf "$scratch/unpacked"
done
echo "packages: ${names[*]} $version, and $version~previous"

# The build tree's screenshot to compare with, with the fonts that the bare
# root has (those of the packages' dependency fonts-dejavu-core), not all of
# this machine's: a browser installed here brings fonts the pages would take.
cat >"$scratch/fonts.conf" <<'FONTS'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <cachedir>FONT_CACHE</cachedir>
</fontconfig>
FONTS
sed -i "s|FONT_CACHE|$scratch/font-cache|" "$scratch/fonts.conf"
FONTCONFIG_FILE=$scratch/fonts.conf QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$scratch \
  "$build/apps/viewer/quorant-viewer" --offscreen --screenshot "$scratch/build-tree.png" >/dev/null 2>&1 ||
  fail "no screenshot from $build/"
[ -x build/testing/wayland/quorant-image-match ] || cmake --build build --target quorant-image-match >/dev/null

root=$scratch/root
# Everything below runs in the root that mmdebstrap has made, with its
# /proc and /dev, while its package lists are still there.
cat >"$scratch/inside.sh" <<'INSIDE'
set -euo pipefail
fail() { echo "FAIL: $*"; exit 1; }
export DEBIAN_FRONTEND=noninteractive
names=($NAMES)
apt-get install -y -q /quorant/previous/*.deb >/quorant/install.log 2>&1 || { cat /quorant/install.log; fail "install"; }
echo 'QUORANT_ARGS=--load-timeout 45' >>/etc/default/quorant-kiosk
apt-get install -y -q /quorant/current/*.deb >/quorant/upgrade.log 2>&1 || { cat /quorant/upgrade.log; fail "upgrade"; }
for name in "${names[@]}"; do
  [ "$(dpkg-query -W -f='${Version}' "$name")" = "$VERSION" ] || fail "$name is not at $VERSION"
done
grep -qx 'QUORANT_ARGS=--load-timeout 45' /etc/default/quorant-kiosk || fail "the upgrade lost the conffile's change"
echo "upgrade: ${names[*]} at $VERSION, /etc/default/quorant-kiosk kept"

useradd --create-home panel
as_panel() { setpriv --reuid=panel --regid=panel --init-groups env -i PATH=/usr/bin:/bin HOME=/home/panel \
  XDG_RUNTIME_DIR=/home/panel/runtime QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 "$@"; }
as_panel mkdir -m 700 /home/panel/runtime
code=0
as_panel quorant-check --install /usr/share/quorant/demo >/quorant/check.txt 2>&1 || code=$?
[ "$code" -le 1 ] || { cat /quorant/check.txt; fail "quorant-check ended with $code"; }
echo "quorant-check on the installed demo: exit code $code"
as_panel quorant-viewer --offscreen --screenshot /home/panel/installed.png >/quorant/viewer.log 2>&1 ||
  { cat /quorant/viewer.log; fail "no screenshot from the installed viewer"; }
cp /home/panel/installed.png /quorant/installed.png
echo "viewer's messages:"; cat /quorant/viewer.log

for name in "${names[@]}"; do dpkg -L "$name"; done | sort -u >/quorant/package-paths
apt-get remove -y -q "${names[@]}" >/quorant/remove.log 2>&1 || { cat /quorant/remove.log; fail "remove"; }
left=$(while read -r path; do [ -f "$path" ] || [ -L "$path" ] && echo "$path"; done </quorant/package-paths || true)
[ "$left" = /etc/default/quorant-kiosk ] || fail "removing left: $left"
dpkg --purge "${names[@]}" >/quorant/purge.log 2>&1 || { cat /quorant/purge.log; fail "purge"; }
[ ! -e /etc/default/quorant-kiosk ] || fail "purging left the conffile"
for name in "${names[@]}"; do
  ! dpkg-query -W -f='${Status}\n' "$name" 2>/dev/null | grep -qv 'not-installed' || fail "$name is still known to dpkg"
done
echo "remove: only /etc/default/quorant-kiosk left; purge: nothing"
INSIDE

mmdebstrap --variant=apt --mode=root --quiet \
  --customize-hook="mkdir \"\$1/quorant\"; cp -r '$scratch/previous' '$scratch/current' '$scratch/inside.sh' \"\$1/quorant/\"" \
  --customize-hook="chroot \"\$1\" env NAMES='${names[*]}' VERSION='$version' bash /quorant/inside.sh" \
  --customize-hook="cp \"\$1/quorant/installed.png\" '$scratch/installed.png'" \
  bookworm "$root" || fail "the run in the bare root"

QT_QPA_PLATFORM=offscreen build/testing/wayland/quorant-image-match "$scratch/installed.png" \
  "$scratch/build-tree.png" 0 0 || fail "the installed viewer's screenshot differs from the build tree's"
echo "bare Debian 12: installed, upgraded, checked, shown, removed"
