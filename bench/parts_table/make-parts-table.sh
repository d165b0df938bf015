#!/usr/bin/env bash
# Writes a catalogue page with one parts table of ROWS rows (default
# 10000), in the markup and stylesheet of the demo's PX-400 assembly pages,
# on standard output: the whole machine's parts on one page, the largest
# page a panel's catalogue is likely to hold.
#
#   bench/parts_table/make-parts-table.sh [ROWS] > parts-list.html
#
# The same rows for the same ROWS; the page links to nothing outside its
# folder and needs no script.
set -euo pipefail
rows=${1:-10000}
awk -v rows="$rows" 'BEGIN {
  n = split("Socket head cap screw ISO 4762 – M%d × %d – 12.9|Hexagon nut ISO 4032 – M%d|Washer ISO 7089 – %d|" \
    "O-ring %d × %d, NBR 90|Deep groove ball bearing 62%02d-2RS|Hydraulic hose DN%d × %d mm, 2SN|" \
    "Straight fitting GE%d-LR, steel zinc-plated|Rod seal set Ø %d|Guide bush, bronze Ø %d|" \
    "Proximity switch M%d, PNP, NO|Cylinder pin ISO 8734 – %d × %d|Filter element %d µm|" \
    "Pressure gauge 0–%d bar, glycerine-filled|Solenoid valve 4/3, NG %d, 24 V DC|Clamping plate %d × %d", names, "|")
  printf "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
  printf "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
  printf "<title>PX-400 · Complete parts list, %d items</title>\n", rows
  printf "<link rel=\"stylesheet\" href=\"catalogue.css\">\n</head>\n<body>\n"
  printf "<header class=\"topbar\">\n<div class=\"machine\">PX-400 <span>Hydraulic press · Spare parts catalogue</span></div>\n"
  printf "<nav>\n<a href=\"StartETK.html\">Start</a>\n<a href=\"index.html\">Index</a>\n<a href=\"documents.html\">Documents</a>\n</nav>\n</header>\n"
  printf "<main>\n<p class=\"crumbs\"><a href=\"StartETK.html\">PX-400 Hydraulic press</a> › Complete parts list</p>\n"
  printf "<h1>Complete parts list</h1>\n<p class=\"sub\">All %d items of the machine in part number order.</p>\n", rows
  printf "<section>\n<table class=\"parts\">\n"
  printf "<thead><tr><th>Pos.</th><th>Part number</th><th>Designation</th><th>Qty</th><th>Unit</th><th>Remarks</th></tr></thead>\n<tbody>\n"
  for (i = 1; i <= rows; ++i) {
    size = 4 + (i * 7) % 60
    name = sprintf(names[(i - 1) % n + 1], size, 10 + (i * 13) % 190)
    unit = (i % 9 == 0) ? "set" : (i % 13 == 0) ? "m" : "pc."
    remarks = ""
    if (i % 7 == 0) remarks = remarks "<span class=\"tag wear\">Wear part</span>"
    if (i % 11 == 0) remarks = remarks "<span class=\"tag spare\">Recommended spare part</span>"
    if (i % 17 == 0) remarks = remarks "Torque " (20 + (i * 3) % 580) " Nm"
    printf "<tr id=\"pos-%d\"><td class=\"pos\"><span>%d</span></td><td class=\"partno\">400.%02d.%03d</td>" \
      "<td>%s</td><td class=\"qty\">%d</td><td class=\"unit\">%s</td><td>%s</td></tr>\n",
      i, i, 10 + int((i - 1) / 1000), (i - 1) % 1000, name, 1 + (i * 5) % 24, unit, remarks
  }
  printf "</tbody>\n</table>\n</section>\n</main>\n"
  printf "<footer class=\"docfoot\">Orlenau Maschinenbau GmbH · Document ETK-PX400-EN, edition 03/2024 · Subject to technical changes.</footer>\n"
  printf "</body>\n</html>\n"
}'
