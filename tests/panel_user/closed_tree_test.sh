#!/usr/bin/env bash
# A build tree below a folder the panel's user may not pass (a clone under
# /root) is reached all the same, and nothing else of that folder is.
#   closed_tree_test.sh AS_PANEL_USER
set -euo pipefail
as_panel_user=$1
if [ "$(id -u)" -ne 0 ]; then
  echo "run as $(id -un): the tests run as that user itself, there is no way to open"
  exit 0
fi
scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorant-closed-tree.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
chmod 700 "$scratch"
mkdir -p "$scratch/clone/build"
echo "beside the clone" >"$scratch/beside"
printf '#!/bin/sh\nid -un\ncat "%s"\nls "%s" 2>/dev/null || echo closed\n' "$scratch/clone/data" "$scratch" \
  >"$scratch/clone/build/program"
chmod 755 "$scratch/clone/build/program"
echo "read from the clone" >"$scratch/clone/data"

output=$("$as_panel_user" "$scratch/clone/build/program")
echo "$output"
[ "$output" = "$(printf 'quorant-test\nread from the clone\nclosed')" ] || { echo "FAIL"; exit 1; }
[ "$(stat -c %a "$scratch")" = 700 ] || { echo "FAIL: the folder's mode changed"; exit 1; }
