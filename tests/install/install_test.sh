#!/usr/bin/env bash
# The component as an integrator gets it: installed into a scratch prefix,
# found there by a program built outside the source tree, which shows the
# installed demo offscreen; the installed library exports its interface
# only.
#   install_test.sh SOURCE_DIR BUILD_DIR CONSUMER_SOURCE
set -euo pipefail
source_dir=$1
build=$2
consumer_source=$3

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorant-install.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# The tools' own temporary files (lintian's, the compiler's) go there too.
export TMPDIR=$scratch
prefix=$scratch/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null

# The program's sources alone, away from the tree; only the prefix is known.
cp -r "$consumer_source" "$scratch/consumer"
cmake -S "$scratch/consumer" -B "$scratch/consumer-build" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_BUILD_TYPE=Release >"$scratch/configure.log" 2>&1 || { cat "$scratch/configure.log"; exit 1; }
cmake --build "$scratch/consumer-build" -j2 >"$scratch/build.log" 2>&1 || { cat "$scratch/build.log"; exit 1; }
if grep -rq -- "$source_dir" "$scratch/consumer-build/CMakeCache.txt" \
  "$scratch/consumer-build/CMakeFiles/panel-screen.dir/flags.make"; then
  echo "FAIL: the consumer's build names the source tree"; exit 1
fi

# pkg-config finds it there too.
pc_dir=$(dirname "$(find "$prefix" -name quorant.pc)")
printf '#include <quorant/quorant_widget.h>\nint main() { return quorant::QuorantWidget::ExitButton == 11 ? 0 : 1; }\n' \
  >"$scratch/pc.cpp"
# shellcheck disable=SC2046
g++ -std=c++17 -fPIC "$scratch/pc.cpp" -o "$scratch/pc" $(PKG_CONFIG_PATH=$pc_dir pkg-config --cflags --libs quorant) ||
  { echo "FAIL: no program from pkg-config's flags"; exit 1; }

demo=$(find "$prefix" -path '*/share/quorant/demo' -type d)
[ -n "$demo" ] || { echo "FAIL: no share/quorant/demo installed"; exit 1; }
output=$(XDG_STATE_HOME="$scratch" QT_QPA_PLATFORM=offscreen \
  "$scratch/consumer-build/panel-screen" "$demo" 2>"$scratch/run.err") || {
  echo "$output"; cat "$scratch/run.err"; echo "FAIL: panel-screen ended with $?"; exit 1; }
echo "$output"
grep -q '^heading: PX-400 Hydraulic Press' <<<"$output" || { echo "FAIL: no start page heading"; exit 1; }
grep -q '^size: 800x600$' <<<"$output" || { echo "FAIL: not laid out for 800 x 600"; exit 1; }

# The installed programs find their library relative to themselves.
library=$(find "$prefix" -name Quorant.so)
viewer=$prefix/bin/quorant-viewer
runpath=$(readelf -d "$viewer" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
case "$runpath" in
  '$ORIGIN/'*) ;;
  *) echo "FAIL: quorant-viewer's RUNPATH is '$runpath'"; exit 1 ;;
esac
if readelf -d "$library" | grep -q 'R.*PATH'; then
  echo "FAIL: Quorant.so has a search path of its own"; exit 1
fi
QT_QPA_PLATFORM=offscreen "$viewer" --version >/dev/null 2>&1 || { echo "FAIL: the viewer does not start"; exit 1; }
echo "installed: $(cd "$prefix" && find . -type f | wc -l) files; consumer ran; RUNPATH $runpath"
