#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, when missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config clang-format
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  libinih-dev libminini-dev
  clang libclang-rt-14-dev
  qt6-base-dev qt6-webengine-dev libgl-dev
  qt6-tools-dev
  dpkg-dev file lintian
  fonts-dejavu-core valgrind python3
  xvfb x11-xserver-utils x11-utils xdotool libxtst-dev
  cage xwayland grim qt6-wayland
)

# Extra packages a script needs for itself may follow as arguments.
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
# Another install may hold the package lock for a while: wait for it.
lock=(-o DPkg::Lock::Timeout=600)
"${sudo[@]}" apt-get "${lock[@]}" update -q
"${sudo[@]}" apt-get "${lock[@]}" install -y -q "${missing[@]}"
