#!/usr/bin/env bash
# lint_manual_page.sh PAGE README: the manual page formats without a warning and names every
# option of the README's command-line tables.
set -euo pipefail
page=$1
readme=$2
warnings=$(LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 "$page" 2>&1)
if [ -n "$warnings" ]; then
  echo "FAIL: $page formats with warnings:" >&2
  echo "$warnings" >&2
  exit 1
fi
text=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -P-c -P-b -P-u "$page" 2>/dev/null)
# Options are in the first cell of the table rows: `--name ARG`, `--windowed`, `--fullscreen`, `/s`…
options=$(grep -E '^\| `[-/]' "$readme" | cut -d'|' -f2 | grep -oE '`[-/][^` =[]*' | tr -d '`' | sort -u)
[ -n "$options" ] || { echo "FAIL: no options found in $readme" >&2; exit 1; }
missing=0
for option in $options; do
  if ! grep -qF -- "$option" <<<"$text"; then
    echo "FAIL: $page does not describe $option" >&2
    missing=1
  fi
done
exit $missing
