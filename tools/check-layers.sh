#!/usr/bin/env bash
# The lower layers (document, storage, services) must not include any QtWidgets header.
set -euo pipefail
cd "$(dirname "$0")/.."
widgets_dir="$(find /usr/include -type d -path '*qt6/QtWidgets' | head -n1)"
if [ -z "$widgets_dir" ]; then echo "check-layers: QtWidgets headers not found" >&2; exit 1; fi
status=0
while IFS= read -r line; do
  file="${line%%:*}"
  header="$(sed -nE 's/^[0-9]+:\s*#\s*include\s*<([^>]+)>.*/\1/p' <<<"${line#*:}")"
  base="${header#QtWidgets/}"
  if [ "$header" = "QtWidgets" ] || [ "$base" != "$header" ] || [ -e "$widgets_dir/$header" ]; then
    echo "check-layers: $file includes <$header> (QtWidgets)" >&2
    status=1
  fi
done < <(grep -rnE '^\s*#\s*include\s*<' src/document src/storage src/services 2>/dev/null || true)
[ "$status" -eq 0 ] && echo "check-layers: document, storage and services include no QtWidgets header"
exit "$status"
