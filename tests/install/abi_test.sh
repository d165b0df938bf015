#!/usr/bin/env bash
# The ABI of libquorant.so.1 against its stored reference, so that an
# accidental break of 1.x fails here: every symbol of the Debian symbols
# file is still exported and every exported one is in it (a new one goes
# in with the release it arrives in), the exported objects (vtables, meta
# objects) keep their sizes, and the public types their sizes, alignments
# and enumerators.
#   abi_test.sh LIBRARY SYMBOLS_FILE LAYOUT_PROGRAM REFERENCE
set -euo pipefail
library=$1
symbols_file=$2
layout_program=$3
reference=$4

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorant-abi.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failed=0

# The exported symbols, as the symbols file names them (name@node).
# The node's own symbol stands as NODE@NODE; local ones (a lower-case
# type letter) bind nothing outside.
nm -D --defined-only --with-symbol-versions "$library" | grep -v '^[0-9a-f]* [a-z] ' |
  awk '{name = $3; sub(/@@/, "@", name); if (name !~ /@/) name = name "@" name; print name}' | sort -u \
  >"$scratch/exported"
sed -n 's/^ \([^ ]*\) .*/\1/p' "$symbols_file" | sort -u >"$scratch/recorded"
removed=$(comm -13 "$scratch/exported" "$scratch/recorded")
added=$(comm -23 "$scratch/exported" "$scratch/recorded")
if [ -n "$removed" ]; then
  echo "FAIL: symbols of $(basename "$symbols_file") no longer exported (a break of 1.x):"
  c++filt <<<"$removed" | head -20
  failed=1
fi
if [ -n "$added" ]; then
  echo "FAIL: exported symbols missing from $symbols_file; add each with the release it arrives in:"
  sed 's/^/ /; s/$/ VERSION/' <<<"$added" | head -20
  failed=1
fi

# The exported objects' sizes and the types' layout, against the reference.
{
  nm -D --defined-only -S "$library" | awk 'NF == 4 && $3 ~ /^[VDRB]$/ {print "object", $4, $2}' | sort
  "$layout_program"
} >"$scratch/current"
if ! diff -u "$reference" "$scratch/current" >"$scratch/diff"; then
  echo "FAIL: the layout differs from $reference:"
  cat "$scratch/diff"
  failed=1
fi
[ "$failed" -eq 0 ] || exit 1
echo "ABI as recorded: $(wc -l <"$scratch/recorded") symbols, $(wc -l <"$reference") layout lines"
