#!/usr/bin/env bash
# Shots of the panel's browser on a real X display: the viewer on Xvfb
# (no window manager, as a panel runs) with a page of service links,
# pressed with xdotool: a refused address's notice, a page's message, the
# panel pages of a missing page and of a download, and a PDF manual shown
# inline; and at 800 x 600 a panel page with the smallest footer labels.
# Writes them to docs/screenshots/ (or the folder given).
# Needs a build (scripts/build.sh), Xvfb and xdotool.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshots}
display=${QUORANT_SHOT_DISPLAY:-:121}
viewer=build/apps/viewer/quorant-viewer
grab=build/tools/screengrab/quorant-screengrab
mkdir -p "$out"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorant-shots.XXXXXX")
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

# The demo's panel with a machine whose start page links to what a
# catalogue may hold besides its pages.
install=$scratch/install
pages=$install/drives/D/Documentation/SERVICE
mkdir -p "$pages"
cp -r demo/panel "$install/panel"
cat >"$install/variables.json" <<'JSON'
{
  "parameter<.aufloesung>": 1280,
  "Ch-1.intern_v<.i1_01>": 1,
  "parameter<.maschinenanzahl>": 1,
  "parameter<.maschinenbez_1>": "SERVICE",
  "Ch-1.param_client<.arabisch>": 0
}
JSON
cat >"$pages/Start.html" <<'HTML'
<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Service documents</title>
<style>
body{margin:0;padding:20px 40px;font-family:"DejaVu Sans",sans-serif;background:#f4f6f9}
a,button{display:block;box-sizing:border-box;width:600px;height:60px;margin:0 0 10px 0;padding:0 20px;
  font:22px/60px "DejaVu Sans",sans-serif;color:#1d3b5c;background:#e4e9ef;border:2px solid #6d8aa8;
  border-radius:8px;text-decoration:none;text-align:left}
</style></head><body>
<a href="manual.pdf">Operating manual (PDF)</a>
<a href="parts.zip">Spare parts list (ZIP)</a>
<a href="mailto:service@example.com">Write to the service</a>
<a href="wiring.html">Wiring diagram</a>
<button onclick="alert('Lubrication due: check the oil level of the main spindle.')">Maintenance reminder</button>
</body></html>
HTML
printf 'PK\003\004 not much of an archive' >"$pages/parts.zip"
python3 - "$pages/manual.pdf" <<'PY'
import sys
lines = ["PX-400 Operating manual", "", "1  Safety", "Switch the machine off at the main switch",
         "before any work on the spindle.", "", "2  Daily checks", "Oil level of the main spindle",
         "Coolant level", "Guards and emergency stops"]
text = "BT /F1 20 Tf 72 760 Td 28 TL " + " ".join(
    "(%s) '" % l.replace("(", r"\(").replace(")", r"\)") for l in lines) + " ET"
objects = ["<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
           "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 842] /Resources << /Font << /F1 4 0 R >> >> "
           "/Contents 5 0 R >>", "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
           "<< /Length %d >>\nstream\n%s\nendstream" % (len(text), text)]
pdf, offsets = b"%PDF-1.4\n", []
for number, body in enumerate(objects, 1):
    offsets.append(len(pdf))
    pdf += b"%d 0 obj\n%s\nendobj\n" % (number, body.encode())
xref = len(pdf)
pdf += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
pdf += b"".join(b"%010d 00000 n \n" % o for o in offsets)
pdf += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
open(sys.argv[1], "wb").write(pdf)
PY

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
# The viewer at a resolution; the browser's top and the footer's middle.
start() {
  "$viewer" --install "$install" --variables "$install/variables.json" --resolution "$1" >>"$scratch/viewer.log" 2>&1 &
  viewer_pid=$!
  pids+=("$viewer_pid")
  width=$1 top=$2 footer=$3
  xdotool search --sync --name '^Quorant$' >/dev/null
  sleep 4
}
# The links are 70 px apart; the footer's eleven places of equal width.
link() { xdotool mousemove 300 $((top + 50 + 70 * $1)) click 1; sleep "${2:-2}"; }
button() { xdotool mousemove $((width * (2 * $1 - 1) / 22)) "$footer" click 1; sleep "${2:-2}"; }
shot() { "$grab" "$out/$1.png" ${2:+"$2"}; echo "$out/$1.png"; }
# The notice's OK button, at the right of a notice 1024 px wide.
ok() { xdotool mousemove 1066 225 click 1; sleep 1; }

start 1280 149 970
link 2; shot notice-refused-address; ok
link 4; shot notice-page-message; ok
link 3; shot panel-page-not-found; button 5
link 1; shot panel-page-document; button 5
link 0 5; shot pdf-inline
kill "$viewer_pid"; wait "$viewer_pid" 2>/dev/null || true

start 800 87 568
link 3; shot panel-page-800x600 800x600
