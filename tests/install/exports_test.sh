#!/usr/bin/env bash
# Quorant.so exports its interface and nothing else: every defined dynamic
# symbol is a member of one of the interface's classes or functions, under
# the interface's version node.
#   exports_test.sh LIBRARY
set -euo pipefail
library=$1

# Demangled, without the address and the type letter. A local symbol (a
# lower-case letter: the linker keeps some of the standard library's
# template statics in the table as local) binds nothing outside.
symbols=$(nm -D --defined-only "$library" | grep -v '^[0-9a-f]* [a-z] ' | c++filt | sed 's/^[0-9a-f]* [A-Za-z] //')
allowed='^((typeinfo for |typeinfo name for |vtable for )?quorant::(QuorantWidget|ProcessVariableStore|Variant)\b|quorant::readVariablesFile\(|QUORANT_1\.0$)'
stray=$(grep -Ev "$allowed" <<<"$symbols" || true)
if [ -n "$stray" ]; then
  echo "FAIL: Quorant.so exports more than its interface:"; echo "$stray" | head -40; exit 1
fi
unversioned=$(grep -v '@@QUORANT_1.0$' <<<"$symbols" | grep -v '^QUORANT_1.0$' || true)
if [ -n "$unversioned" ]; then
  echo "FAIL: symbols outside the version node QUORANT_1.0:"; echo "$unversioned" | head; exit 1
fi
grep -q 'quorant::QuorantWidget::QuorantWidget(QWidget\*)' <<<"$symbols" || { echo "FAIL: no widget"; exit 1; }
echo "Quorant.so exports $(wc -l <<<"$symbols") symbols, all of the interface"
