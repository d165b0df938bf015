#!/usr/bin/env bash
# libquorant.so.1 exports its interface and nothing else: every defined
# dynamic symbol is a member of one of the interface's classes or
# functions, under the interface's version node.
#   exports_test.sh LIBRARY
set -euo pipefail
library=$1
node=QUORANT_1

# Demangled, without the address and the type letter. A local symbol (a
# lower-case letter: the linker keeps some of the standard library's
# template statics in the table as local) binds nothing outside.
symbols=$(nm -D --defined-only "$library" | grep -v '^[0-9a-f]* [a-z] ' | c++filt | sed 's/^[0-9a-f]* [A-Za-z] //')
classes='QuorantWidget|QuorantSettings|BrowserSettings|RecoverySettings|ProcessVariableStore|Variant'
allowed="^((typeinfo for |typeinfo name for |vtable for )?quorant::($classes)\b|quorant::readVariablesFile\(|$node$)"
stray=$(grep -Ev "$allowed" <<<"$symbols" || true)
if [ -n "$stray" ]; then
  echo "FAIL: the library exports more than its interface:"; echo "$stray" | head -40; exit 1
fi
unversioned=$(grep -v "@@$node$" <<<"$symbols" | grep -v "^$node$" || true)
if [ -n "$unversioned" ]; then
  echo "FAIL: symbols outside the version node $node:"; echo "$unversioned" | head; exit 1
fi
grep -q 'quorant::QuorantWidget::QuorantWidget(QWidget\*)' <<<"$symbols" || { echo "FAIL: no widget"; exit 1; }
echo "$(basename "$library") exports $(wc -l <<<"$symbols") symbols, all of the interface"
