#!/usr/bin/env bash
# The Debian packages CPack makes of the build: what each holds, what the
# runtime package depends on, lintian's verdict (no errors), and an
# integrator's own package built against them once installed.
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$1

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorant-package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# The tools' own temporary files (lintian's, the compiler's) go there too.
export TMPDIR=$scratch

cpack --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 || {
  cat "$scratch/cpack.log"; exit 1; }
fail() { echo "FAIL: $*"; exit 1; }
deb() { ls "$scratch"/"$1"_*.deb 2>/dev/null | head -1; }
has() { # PACKAGE PATH-PATTERN: the package holds a file matching it
  local listing
  listing=$(dpkg-deb -c "$(deb "$1")" | awk '{print $6}')
  grep -Eq "$2" <<<"$listing" || fail "$1 lacks $2"
}

for package in libquorant1 libquorant-dev quorant-viewer; do
  [ -n "$(deb $package)" ] || fail "no package $package"
  dpkg-deb -x "$(deb $package)" "$scratch/root"
done
arch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || echo x86_64-linux-gnu)
# The versioned file and its SONAME link in the runtime package, the bare
# link for the linker in the development package.
has libquorant1 "^\./usr/lib/$arch/libquorant\.so\.1\.[0-9]+\.[0-9]+$"
has libquorant1 "^\./usr/lib/$arch/libquorant\.so\.1$"
has libquorant1 "^\./usr/share/doc/libquorant1/copyright$"
has libquorant-dev "^\./usr/lib/$arch/libquorant\.so$"
has libquorant-dev '^\./usr/include/quorant/quorant_widget\.h$'
has libquorant-dev '^\./usr/include/quorant/quorant_export\.h$'
has libquorant-dev "^\./usr/lib/$arch/cmake/Quorant/QuorantConfig\.cmake$"
has libquorant-dev "^\./usr/lib/$arch/cmake/Quorant/QuorantConfigVersion\.cmake$"
has libquorant-dev "^\./usr/lib/$arch/qt6/plugins/designer/quorant_designer\.so$"
has libquorant-dev "^\./usr/lib/$arch/pkgconfig/quorant\.pc$"
has quorant-viewer '^\./usr/bin/quorant-viewer$'
has quorant-viewer '^\./usr/bin/quorant-check$'
has quorant-viewer '^\./usr/share/quorant/demo/panel/Quorant/Quorant\.ini$'
has quorant-viewer '^\./usr/lib/systemd/system/quorant-kiosk\.service$'
has quorant-viewer '^\./usr/libexec/quorant/kiosk-session$'
has quorant-viewer '^\./etc/default/quorant-kiosk$'
conffiles=$(dpkg-deb -I "$(deb quorant-viewer)" conffiles)
grep -qx /etc/default/quorant-kiosk <<<"$conffiles" || fail "/etc/default/quorant-kiosk is no conffile"
if dpkg-deb -c "$(deb libquorant-dev)" | awk '{print $6}' | grep 'libquorant\.so\.1'; then
  fail "libquorant-dev holds the library"
fi
soname=$(readelf -d "$scratch/root/usr/lib/$arch/libquorant.so.1" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
[ "$soname" = libquorant.so.1 ] || fail "the SONAME is '$soname'"
symbols=$(dpkg-deb -I "$(deb libquorant1)" symbols)
grep -q '^libquorant.so.1 libquorant1 ' <<<"$symbols" ||
  fail "libquorant1 has no symbols file"

depends=$(dpkg-deb -f "$(deb libquorant1)" Depends)
for needed in libqt6webenginewidgets6 libqt6widgets6 libc6; do
  grep -q "$needed" <<<"$depends" || fail "libquorant1 does not depend on $needed: $depends"
done
grep -q 'libquorant1 (= ' <<<"$(dpkg-deb -f "$(deb quorant-viewer)" Depends)" || fail "viewer without libquorant1"

# The packaged library, stripped, exports the interface alone too.
"$(dirname "$0")/exports_test.sh" "$scratch/root/usr/lib/$arch/libquorant.so.1"

# The extracted tree works as installed: the viewer finds its library.
QT_QPA_PLATFORM=offscreen "$scratch/root/usr/bin/quorant-viewer" --version >/dev/null 2>&1 ||
  fail "the extracted viewer does not start"

if command -v lintian >/dev/null; then
  lintian --display-info --tag-display-limit 0 "$scratch"/*.deb >"$scratch/lintian.txt" 2>&1 || true
  grep -v '^I:' "$scratch/lintian.txt" || true
  if grep -q '^E:' "$scratch/lintian.txt"; then fail "lintian reports errors"; fi
  # The build's hardening flags, as lintian looks for them in the programs
  # and the library.
  if grep -E '^[EWI]: .*hardening-' "$scratch/lintian.txt"; then fail "lintian misses hardening"; fi
  echo "lintian: $(grep -c '^E:' "$scratch/lintian.txt") errors, $(grep -c '^W:' "$scratch/lintian.txt") warnings"
else
  fail "lintian is not installed (scripts/deps.sh installs it)"
fi
# An integrator's program packaged against the installed packages.
"$(dirname "$0")/integrator_package_test.sh" "$scratch"
echo "packages: $(cd "$scratch" && ls *.deb | tr '\n' ' ')"
