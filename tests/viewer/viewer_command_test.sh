#!/usr/bin/env bash
# quorant-viewer without a display: --help, --version and mistakes answer
# with 0, 0 and 2; a wrong installation, variables file or screenshot
# folder is named at once with 2; --open takes a deep link in either form
# and --screenshot names the page and the heading it shot.
#   viewer_command_test.sh VIEWER DEMO
set -euo pipefail
viewer=$1
demo=$2

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorant-viewer.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_STATE_HOME=$scratch/state

run() { # EXPECTED-CODE ARGUMENTS...: runs the viewer; its output in $out, its errors in $err
  local expected=$1 code=0
  shift
  "$viewer" "$@" >"$scratch/out" 2>"$scratch/err" || code=$?
  out=$(cat "$scratch/out")
  err=$(cat "$scratch/err")
  [ "$code" -eq "$expected" ] || fail "quorant-viewer $* ended with $code, not $expected: $out $err"
}

run 0 --help
grep -q -- '--open <address>' <<<"$out" || fail "--help lacks --open: $out"
run 0 --version
grep -qE '^quorant-viewer [0-9]+\.[0-9]+\.[0-9]+$' <<<"$out" || fail "--version says '$out'"
run 2 --no-such-option
grep -q "Unknown option 'no-such-option'" <<<"$err" || fail "the mistake is not named: $err"
run 2 --resolution 999
grep -q -- '--resolution takes 1280, 1024 or 800' <<<"$err" || fail "--resolution: $err"

run 2 --install "$scratch/nowhere"
grep -qx "quorant-viewer: the installation folder $scratch/nowhere does not exist" <<<"$err" || fail "--install: $err"
mkdir "$scratch/folder"
run 2 --variables "$scratch/folder"
grep -qx "quorant-viewer: $scratch/folder is a folder, not a variables file" <<<"$err" || fail "--variables: $err"
start=$SECONDS
run 2 --screenshot "$scratch/missing/shot.png"
grep -qx -- "quorant-viewer: --screenshot: the folder $scratch/missing does not exist" <<<"$err" || fail "--screenshot: $err"
[ $((SECONDS - start)) -lt 10 ] || fail "the missing folder was found late"

# A deep link in the control's form and as a file URL: each screenshot
# names the page it shows and its heading, on one line.
html="$demo/drives/D/Documentation/PX-400/Vorda_Data/html"
for address in 'D:\Documentation\PX-400\Vorda_Data\html\group-20.html' "file://$html/group-20.html"; do
  run 0 --install "$demo" --open "$address" --screenshot "$scratch/shot.png"
  [ "$(wc -l <<<"$out")" -eq 1 ] || fail "more than one line: $out"
  grep -qxF "quorant-viewer: screenshot of 1280x1024 written to $scratch/shot.png: page file://$html/group-20.html, heading \"PX-400 · Assembly 20 – Tool clamping unit\"" <<<"$out" ||
    fail "the screenshot's line: $out"
  [ -s "$scratch/shot.png" ] || fail "no picture"
done
run 0 --install "$demo" --screenshot "$scratch/start.png"
grep -q "page file://$html/StartETK.html, heading \"PX-400 Hydraulic Press" <<<"$out" || fail "the start page: $out"
echo "quorant-viewer answers without a display"
