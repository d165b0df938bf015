#!/usr/bin/env bash
# Makes a copy of the demo installation in FOLDER whose start page links to
# a page with a parts table of ROWS rows (default 10000), parts-list.html:
# the link "All parts" in the page's navigation, and the same link as the
# page's first line, a band 60 pixels high across its top, which a script
# can click at the same place whatever the fonts.
#
#   bench/parts_table/make-table-install.sh FOLDER [ROWS]
#
# Prints the start page's path.
set -euo pipefail
install=$(realpath -m "$1") rows=${2:-10000}
cd "$(dirname "$0")/../.."
mkdir -p "$install"
cp -r demo/panel demo/drives "$install/"
html="$install/drives/D/Documentation/PX-400/Vorda_Data/html"
bench/parts_table/make-parts-table.sh "$rows" >"$html/parts-list.html"
sed -i '0,/<a href="documents.html">Documents<\/a>/s//&\n<a href="parts-list.html">All parts<\/a>/' "$html/StartETK.html"
sed -i '0,/<body>/s//&\n<a href="parts-list.html" style="display:block;height:60px">All parts<\/a>/' "$html/StartETK.html"
echo "$html/StartETK.html"
