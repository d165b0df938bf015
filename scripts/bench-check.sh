#!/usr/bin/env bash
# Times quorant-check with its crawl of the catalogues: the demo's two
# machines, and the demo with a generated catalogue of 2,000 pages for its
# second machine (each page with a parts table of 20 rows, links to its
# neighbours, the index and an anchor on another page, a picture and the
# stylesheet). The runs alternate, on 2 cores; the median of each is
# printed. With another program (a build of quorant-check before a change),
# it runs beside the first on both installations, alternately.
# Usage: scripts/bench-check.sh [runs] [check program] [other program]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-11}
check=${2:-build/apps/check/quorant-check}
other=${3:-}
cores=${QUORANT_BENCH_CORES:-0,1}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r demo/panel demo/drives "$scratch/"
pages="$scratch/drives/D/Documentation/RT-250"
python3 - "$pages" 2000 <<'PY'
import os, sys
folder, count = sys.argv[1], int(sys.argv[2])
for name in os.listdir(folder):
    if name.endswith(".html"):
        os.remove(os.path.join(folder, name))
os.makedirs(os.path.join(folder, "img"), exist_ok=True)
with open(os.path.join(folder, "img", "drawing.svg"), "w") as f:
    f.write('<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>\n')
def page(title, body):
    return ('<!DOCTYPE html>\n<html lang="en"><head><meta charset="utf-8">\n<title>%s</title>\n'
            '<link rel="stylesheet" href="catalogue.css"></head>\n<body>\n%s\n</body></html>\n' % (title, body))
def name(n):
    return "group-%04d.html" % n
for n in range(1, count + 1):
    rows = "\n".join('<tr id="pos-%d"><td>%d</td><td>250.%04d.%03d</td><td>Part %d of assembly %d</td>'
                     '<td>1</td></tr>' % (k, k, n, k, k, n) for k in range(1, 21))
    other = (n * 7) % count + 1
    body = ('<nav><a href="Start.html">Start</a> <a href="index.html">Index</a> <a href="%s">Previous</a> '
            '<a href="%s">Next</a> <a href="%s#pos-%d">See also</a></nav>\n<h1>Assembly %d</h1>\n'
            '<img src="img/drawing.svg" alt="drawing">\n<table>\n%s\n</table>'
            % (name(max(1, n - 1)), name(min(count, n + 1)), name(other), n % 20 + 1, n, rows))
    with open(os.path.join(folder, name(n)), "w") as f:
        f.write(page("RT-250 · Assembly %d" % n, body))
links = "\n".join('<li><a href="%s">Assembly %d</a></li>' % (name(n), n) for n in range(1, count + 1))
with open(os.path.join(folder, "index.html"), "w") as f:
    f.write(page("RT-250 · Index", "<ul>\n%s\n</ul>" % links))
with open(os.path.join(folder, "Start.html"), "w") as f:
    f.write(page("RT-250 Rotary Indexing Table – Spare parts catalogue", '<a href="index.html">Index</a>'))
PY

# Milliseconds of one run of a program; the check must find the
# installation clean.
timed() {
  local program=$1 start end
  shift
  start=$(date +%s%N)
  taskset -c "$cores" "$program" "$@" > "$scratch/report.txt" || { cat "$scratch/report.txt" >&2; exit 1; }
  end=$(date +%s%N)
  echo $(( (end - start) / 1000000 ))
}
# The median and the spread of a file of figures.
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] " ms (" a[1] "-" a[NR] ")" }'; }

programs=("$check")
[ -n "$other" ] && programs+=("$other")
for _ in $(seq "$runs"); do
  for i in "${!programs[@]}"; do
    timed "${programs[$i]}" --install demo >> "$scratch/demo-$i.ms"
    timed "${programs[$i]}" --install "$scratch" >> "$scratch/large-$i.ms"
  done
done
for i in "${!programs[@]}"; do
  echo "${programs[$i]}:"
  echo "  demo (2 machines, 7 + 7 pages): median $(median < "$scratch/demo-$i.ms") of $runs runs on cores $cores"
  echo "  large (7 + 2,002 pages): median $(median < "$scratch/large-$i.ms") of $runs runs on cores $cores"
done
