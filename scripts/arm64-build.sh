#!/usr/bin/env bash
# The packages for arm64 panels, cross-built with Debian's cross toolchain
# and its multiarch arm64 Qt 6, in a Debian 12 root of their own that
# mmdebstrap makes once (build-arm64-root/, amd64 with arm64 added; this
# machine's own packages and settings stay as they are):
#  - the toolkit-free build (the core, the simulator, their tests and the
#    simulator's scenarios) in build-arm64-core/, its tests run under
#    qemu's user emulation (qemu-aarch64-static);
#  - the packages' Release build in build-arm64/, its packages in
#    out/packages-arm64/, lintian on them;
#  - quorant-check of the arm64 build on the demo under qemu, and the
#    viewer's offscreen screenshot under qemu, as root (compared with
#    build/'s) and as an unprivileged user.
# Needs root (mmdebstrap's root mode, chroot). Not part of scripts/test.sh
# (what it takes: docs/packaging.md).
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD
root=$source/build-arm64-root

if [ "${1:-}" = --inside ]; then
  # In the root, the source tree at /src.
  cd /src
  jobs=$(nproc)
  toolchain=(-DCMAKE_TOOLCHAIN_FILE=/src/cmake/toolchains/aarch64-linux-gnu.cmake)
  cmake -S . -B build-arm64-core "${toolchain[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORANT_WITH_QT=OFF \
    -DQUORANT_WERROR=ON >/dev/null
  cmake --build build-arm64-core -j"$jobs" >build-arm64-core/build.log 2>&1 || { tail -40 build-arm64-core/build.log; exit 1; }
  # Under the emulator each test takes longer than on the machine itself.
  ctest --test-dir build-arm64-core -j"$jobs" --timeout 600 --output-on-failure >build-arm64-core/ctest.log 2>&1 ||
    { grep -A40 'tests passed' build-arm64-core/ctest.log; exit 1; }
  echo "toolkit-free tests and simulator scenarios (arm64, under qemu): $(grep 'tests passed' build-arm64-core/ctest.log)"

  cmake -S . -B build-arm64 "${toolchain[@]}" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DBUILD_TESTING=OFF >/dev/null
  cmake --build build-arm64 -j"$jobs" >build-arm64/build.log 2>&1 || { tail -40 build-arm64/build.log; exit 1; }
  rm -rf out/packages-arm64
  mkdir -p out/packages-arm64
  cpack --config build-arm64/CPackConfig.cmake -B out/packages-arm64 >/dev/null
  rm -rf out/packages-arm64/_CPack_Packages
  for deb in out/packages-arm64/*.deb; do
    [ "$(dpkg-deb -f "$deb" Architecture)" = arm64 ] || { echo "FAIL: $deb is not for arm64"; exit 1; }
    echo "$(basename "$deb"): $(dpkg-deb -f "$deb" Depends | cut -c1-160)"
  done
  lintian --tag-display-limit 0 out/packages-arm64/*.deb >build-arm64/lintian.txt 2>&1 || true
  cat build-arm64/lintian.txt
  if grep -q '^E:' build-arm64/lintian.txt; then echo "FAIL: lintian reports errors"; exit 1; fi

  code=0
  qemu-aarch64-static build-arm64/apps/check/quorant-check --install demo >build-arm64/check.txt 2>&1 || code=$?
  [ "$code" -le 1 ] || { cat build-arm64/check.txt; echo "FAIL: quorant-check ended with $code"; exit 1; }
  echo "quorant-check (arm64, under qemu) on the demo: exit code $code, $(wc -l <build-arm64/check.txt) lines"

  mkdir -p -m 700 /tmp/runtime
  QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp/runtime timeout 300 qemu-aarch64-static \
    build-arm64/apps/viewer/quorant-viewer --offscreen --timeout 240 --screenshot build-arm64/demo.png \
    >build-arm64/viewer.log 2>&1 || { cat build-arm64/viewer.log; echo "FAIL: no screenshot under qemu"; exit 1; }
  echo "the viewer's screenshot (arm64, under qemu, as root): written"

  id -u panel >/dev/null 2>&1 || useradd --create-home panel
  [ -d /home/panel/runtime ] || install -d -m 700 -o panel -g panel /home/panel/runtime
  setpriv --reuid=panel --regid=panel --init-groups env -i PATH=/usr/bin:/bin HOME=/home/panel \
    XDG_RUNTIME_DIR=/home/panel/runtime QT_QPA_PLATFORM=offscreen timeout 300 qemu-aarch64-static \
    build-arm64/apps/viewer/quorant-viewer --offscreen --timeout 240 --screenshot /home/panel/demo.png \
    >build-arm64/viewer-user.log 2>&1 || { cat build-arm64/viewer-user.log; echo "FAIL: none as a user"; exit 1; }
  echo "the viewer's screenshot (arm64, under qemu, as a user): written"
  exit 0
fi

[ "$(id -u)" -eq 0 ] || { echo "arm64-build.sh: run it as root" >&2; exit 2; }
scripts/deps.sh mmdebstrap
if [ ! -e "$root/.complete" ]; then
  rm -rf "$root"
  packages=(crossbuild-essential-arm64 cmake make pkgconf dpkg-dev file lintian qemu-user-static
    qt6-base-dev qt6-base-dev:arm64 qt6-base-dev-tools qt6-webengine-dev:arm64 qt6-webengine-dev
    qt6-tools-dev:arm64 qt6-tools-dev libgl-dev:arm64
    libgtest-dev:arm64 libgmock-dev:arm64 nlohmann-json3-dev libinih-dev:arm64 libminini-dev:arm64
    fonts-dejavu-core)
  mmdebstrap --variant=apt --mode=root --architectures=amd64,arm64 --quiet \
    --include="$(IFS=,; echo "${packages[*]}")" bookworm "$root"
  mkdir -p "$root/src"
  touch "$root/.complete"
fi
unshare --mount --propagation private bash -c '
  root=$1 source=$2
  mount --bind "$source" "$root/src"
  mount -t proc proc "$root/proc"
  mount --bind /dev "$root/dev"
  # The engine shares memory through files in /dev/shm, the user too.
  mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
  chroot "$root" /src/scripts/arm64-build.sh --inside' bash "$root" "$source"

# The arm64 viewer's screenshot against the build machine's own.
[ -x build/apps/viewer/quorant-viewer ] || scripts/build.sh
cmake --build build --target quorant-viewer quorant-image-match >/dev/null
scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorant-arm64.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$scratch build/apps/viewer/quorant-viewer --offscreen \
  --screenshot "$scratch/amd64.png" >/dev/null 2>&1
QT_QPA_PLATFORM=offscreen build/testing/wayland/quorant-image-match build-arm64/demo.png "$scratch/amd64.png" 0 0 ||
  { echo "FAIL: the arm64 viewer's screenshot differs from the build machine's"; exit 1; }
echo "arm64: built, tested under qemu, packaged in out/packages-arm64/"
