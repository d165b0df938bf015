#!/usr/bin/env bash
# A program's manual page lists every option its --help lists, and every
# exit code it ends with.
#   manual_page_test.sh PROGRAM MANUAL_PAGE EXIT_CODE...
set -euo pipefail
program=$1
page=$2
shift 2

options=$(QT_QPA_PLATFORM=offscreen "$program" --help | grep -oE '^ +(-[a-z], )?--[a-z-]+' | sed 's/.*--//')
[ -n "$options" ] || { echo "FAIL: $program --help lists no options"; exit 1; }
missing=0
for option in $options; do
  # groff spells a dash \-.
  if ! grep -qF -- "\\-\\-${option//-/\\-}" "$page"; then
    echo "FAIL: $(basename "$page") lacks --$option"; missing=1
  fi
done
codes=$(sed -n '/^\.SH EXIT STATUS/,/^\.SH /p' "$page")
for code in "$@"; do
  grep -qE "^(\.B )?$code( |$)" <<<"$codes" || { echo "FAIL: $(basename "$page") lacks exit code $code"; missing=1; }
done
[ "$missing" -eq 0 ] || exit 1
echo "$(basename "$page"): $(wc -w <<<"$options") options, exit codes $*"
