#!/usr/bin/env bash
# The component as an integrator gets it: installed into a scratch prefix,
# found there by a program built outside the source tree (without Qt's
# keywords), which drives the installed demo offscreen as a panel does:
# a deep link before the first show, a refused address, a missing page,
# Back, a tab switch that keeps the page, Home. The installed library
# exports its interface only.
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
# The browser's warnings are filtered out by their category; the error log
# keeps every report.
output=$(XDG_STATE_HOME="$scratch" QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='quorant.browser.warning=false' \
  "$scratch/consumer-build/panel-screen" "$demo" 2>"$scratch/run.err") || {
  echo "$output"; cat "$scratch/run.err"; echo "FAIL: panel-screen ended with $?"; exit 1; }
echo "$output"
html="file://$demo/drives/D/Documentation/PX-400/Vorda_Data/html"
group20="PX-400 · Assembly 20 – Tool clamping unit"
expect() { # LINE: the program printed that line, after those expected before it
  local at
  at=$(grep -nxF -- "$1" <<<"$rest" | head -1 | cut -d: -f1 || true)
  [ -n "$at" ] || { echo "FAIL: no line '$1' after the lines before it"; exit 1; }
  rest=$(tail -n +"$((at + 1))" <<<"$rest")
}
rest=$output
expect "form: maker Demo Maker, keep page on"
expect "exit button: Exit"
expect "waiting: not started"
expect "loaded: ok $html/group-20.html heading=$group20"
expect "component: Quorant footer F11 F5 F6 F7 F8"
expect "refused: $html/group-20.html heading=$group20"
expect "loaded: failed file://$demo/drives/D/Documentation/PX-400/missing.html heading=Page not found"
expect "loaded: ok $html/group-20.html heading=$group20"
expect "back on the tab: $group20"
grep -q "^loaded: ok $html/StartETK.html heading=PX-400 Hydraulic Press" <<<"$rest" || { echo "FAIL: home is not the start page"; exit 1; }
if grep -q 'Address refused' "$scratch/run.err"; then echo "FAIL: quorant.browser is not filtered"; exit 1; fi
grep -q 'Address refused: file:///etc/passwd' "$scratch/quorant/errors.log" ||
  { echo "FAIL: the error log lacks the refusal"; exit 1; }

# A renamed view reads its own INI file: here the back button alone.
cp -r "$demo" "$scratch/renamed"
mkdir "$scratch/renamed/panel/Katalog"
printf '[Machine1]\r\nF5=TRUE\r\n[Footer]\r\nF5=Footer\\F_Back.gif\r\n' >"$scratch/renamed/panel/Katalog/Katalog.ini"
renamed=$(XDG_STATE_HOME="$scratch" QT_QPA_PLATFORM=offscreen "$scratch/consumer-build/panel-screen" \
  "$scratch/renamed" Katalog 2>"$scratch/renamed.err") || { cat "$scratch/renamed.err"; echo "FAIL: renamed"; exit 1; }
grep -qx 'component: Katalog footer F11 F5' <<<"$renamed" || { echo "$renamed"; echo "FAIL: Katalog's INI not read"; exit 1; }

# Every page and picture the installed documents link to is installed too.
docs=$(find "$prefix" -path '*/doc/libquorant-dev' -type d)
[ -f "$docs/docs/integration.md" ] || { echo "FAIL: no docs/integration.md installed"; exit 1; }
while IFS= read -r page; do
  # Relative links only: no scheme, no blank (code such as [](int button)).
  for target in $(grep -oE '\]\([^) #:]+[)#]' "$page" | sed 's/^](//; s/[)#]$//'); do
    [ -e "$(dirname "$page")/$target" ] || { echo "FAIL: ${page#"$docs"/} links to $target, which is not installed"; exit 1; }
  done
done < <(find "$docs" -name '*.md')

# The installed programs find their library relative to themselves.
library=$(find "$prefix" -name 'libquorant.so.1')
[ -n "$library" ] || { echo "FAIL: no libquorant.so.1 installed"; exit 1; }
viewer=$prefix/bin/quorant-viewer
runpath=$(readelf -d "$viewer" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
case "$runpath" in
  '$ORIGIN/'*) ;;
  *) echo "FAIL: quorant-viewer's RUNPATH is '$runpath'"; exit 1 ;;
esac
if readelf -d "$library" | grep 'R.*PATH'; then
  echo "FAIL: libquorant.so.1 has a search path of its own"; exit 1
fi
QT_QPA_PLATFORM=offscreen "$viewer" --version >/dev/null 2>&1 || { echo "FAIL: the viewer does not start"; exit 1; }
echo "installed: $(cd "$prefix" && find . -type f | wc -l) files; consumer ran; RUNPATH $runpath"
