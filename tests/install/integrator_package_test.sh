#!/usr/bin/env bash
# An integrator's own Debian package, made as Debian's tools make one:
# libquorant1 and libquorant-dev are installed with dpkg (into overlays of
# /usr, /etc and dpkg's database in a mount namespace of this test, so the
# machine itself is left as it was), ldconfig finds the library, a small
# panel program is built against the installed files alone, and
# dpkg-shlibdeps puts libquorant1 into its package's Depends from the
# library's symbols file.
#   integrator_package_test.sh PACKAGE_FOLDER
set -euo pipefail
packages=$(cd "$1" && pwd)

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorant-integrator.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# As root a mount namespace of its own; otherwise a user namespace too.
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(--map-root-user)
unshare --mount "${as_root[@]}" bash -s "$packages" "$scratch" <<'INSIDE'
set -euo pipefail
packages=$1
scratch=$2
fail() { echo "FAIL: $*"; exit 1; }
for folder in /usr /etc /var/lib/dpkg; do
  layer=$scratch/overlay$folder
  mkdir -p "$layer/upper" "$layer/work"
  mount -t overlay overlay -o "lowerdir=$folder,upperdir=$layer/upper,workdir=$layer/work" "$folder"
done
arch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)

dpkg --log="$scratch/dpkg.log" -i "$packages"/libquorant1_*.deb "$packages"/libquorant-dev_*.deb \
  >"$scratch/dpkg.out" 2>&1 || { cat "$scratch/dpkg.out"; fail "the packages do not install"; }
# Each tool's whole output first: a grep that stops early would end it.
cache=$(ldconfig -p)
grep -qE "libquorant.so.1 \(.*\) => (/usr)?/lib/$arch/libquorant.so.1$" <<<"$cache" ||
  { cat "$scratch/dpkg.out"; fail "ldconfig does not know libquorant.so.1"; }

# The panel program, found through the installed CMake package only.
source=$scratch/panel
mkdir -p "$source"
cat >"$source/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(Panel LANGUAGES CXX)
find_package(Quorant 1.1 REQUIRED)
add_executable(panel main.cpp)
target_link_libraries(panel PRIVATE Quorant::Quorant)
CMAKE
cat >"$source/main.cpp" <<'CPP'
#include <quorant/quorant_widget.h>
#include <QApplication>
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    quorant::QuorantWidget view;
    view.setComponentName(QStringLiteral("Katalog"));
    return view.componentName() == QStringLiteral("Katalog") ? 0 : 1;
}
CPP
cmake -S "$source" -B "$scratch/build" -DCMAKE_BUILD_TYPE=Release >"$scratch/cmake.log" 2>&1 &&
  cmake --build "$scratch/build" >>"$scratch/cmake.log" 2>&1 || { cat "$scratch/cmake.log"; fail "no panel program"; }
dynamic=$(readelf -d "$scratch/build/panel")
grep -q 'NEEDED.*\[libquorant.so.1\]' <<<"$dynamic" || fail "the program does not need libquorant.so.1"
if grep -q 'R.*PATH' <<<"$dynamic"; then fail "the program needs a search path"; fi
found=$(ldd "$scratch/build/panel")
grep -qE "libquorant.so.1 => (/usr)?/lib/$arch/libquorant.so.1 " <<<"$found" ||
  fail "the dynamic linker does not find the installed library"
mkdir -m 700 "$scratch/runtime"
XDG_RUNTIME_DIR=$scratch/runtime QT_QPA_PLATFORM=offscreen "$scratch/build/panel" || fail "the program does not run"

# Its Debian package: dpkg-shlibdeps reads libquorant1's symbols file.
package=$scratch/package
mkdir -p "$package/debian/panel/usr/bin" "$package/debian/panel/DEBIAN"
cp "$scratch/build/panel" "$package/debian/panel/usr/bin/"
printf 'Source: panel\nMaintainer: A Machine Builder <panel@machines.example>\n\nPackage: panel\nArchitecture: any\nDepends: ${shlibs:Depends}\nDescription: operator panel\n The panel of a machine.\n' \
  >"$package/debian/control"
printf 'panel (1.0) unstable; urgency=medium\n\n  * First.\n\n -- A Machine Builder <panel@machines.example>  Wed, 23 Dec 2026 12:00:00 +0000\n' \
  >"$package/debian/changelog"
(cd "$package" && dpkg-shlibdeps -Tdebian/panel.substvars debian/panel/usr/bin/panel 2>"$scratch/shlibdeps.err") ||
  { cat "$scratch/shlibdeps.err"; fail "dpkg-shlibdeps fails"; }
version=$(dpkg-query -W -f='${Version}' libquorant1)
(cd "$package" && dpkg-gencontrol -ppanel -Tdebian/panel.substvars -Pdebian/panel) && mkdir -p "$package/out" &&
  dpkg-deb --root-owner-group --build "$package/debian/panel" "$package/out" >/dev/null
depends=$(dpkg-deb -f "$package"/out/panel_1.0_*.deb Depends)
grep -qE "(^|, )libquorant1 \(>= [0-9.]+\)" <<<"$depends" || fail "libquorant1 is not in the Depends: $depends"
minimum=$(grep -oE 'libquorant1 \(>= [0-9.]+\)' <<<"$depends" | sed -E 's/.*>= ([0-9.]+)\)/\1/')
dpkg --compare-versions "$minimum" le "$version" || fail "libquorant1 (>= $minimum) is beyond the installed $version"
echo "integrator's package: Depends: $depends"
INSIDE
