#!/usr/bin/env bash
# Checks the include order of docs/architecture.md: a module of src/ includes only the modules
# its row of the layer table lists ("everything below" meaning every later row), and the
# modules kept free of Qt Widgets (and config of Qt Gui) include none of its headers, and no
# include reaches a header by a path relative to the including file.
# Usage: check-layers.sh [tree]   (default: this checkout)
set -euo pipefail
root="$(cd "${1:-$(dirname "$0")/..}" && pwd)"
cd "$root"
table="docs/architecture.md"
[ -f "$table" ] || { echo "check-layers: $table not found" >&2; exit 1; }

# The layer table: "| `module` ... | `allowed`, `allowed`, ... |", in order, top layer first.
modules=()
declare -A allowed
while IFS= read -r row; do
  library="$(cut -d'|' -f2 <<<"$row")"
  may_include="$(cut -d'|' -f3 <<<"$row")"
  module="$( (grep -oE '`[a-z_]+`' <<<"$library" || true) | head -n1 | tr -d '`')"
  [ -n "$module" ] || continue
  modules+=("$module")
  if grep -q "everything below" <<<"$may_include"; then
    allowed[$module]="*"
  else
    allowed[$module]=" $( (grep -oE '`[a-z_]+`' <<<"$may_include" || true) | tr -d '`' | tr '\n' ' ')"
  fi
done < <(sed -n '/^| Library | May include |/,/^$/p' "$table" | tail -n +3)
[ "${#modules[@]}" -gt 0 ] || { echo "check-layers: no layer table in $table" >&2; exit 1; }

status=0
is_module() {
  local m
  for m in "${modules[@]}"; do [ "$m" = "$1" ] && return 0; done
  return 1
}

# Includes between modules.
for module in "${modules[@]}"; do
  [ -d "src/$module" ] || continue
  [ "${allowed[$module]}" = "*" ] && continue
  while read -r file target; do
    [ "$target" != "$module" ] && is_module "$target" || continue
    if [[ "${allowed[$module]}" != *" $target "* ]]; then
      echo "check-layers: $file includes \"$target/...\", which $module may not include" >&2
      status=1
    fi
  done < <( (grep -rnE '^\s*#\s*include\s*["<][a-z_]+/' "src/$module" || true) |
           sed -nE 's/^([^:]+):[0-9]+:\s*#\s*include\s*["<]([a-z_]+)\/.*/\1 \2/p')
done

# Relative includes: a path with a "." or ".." step, or one found beside the including file,
# reaches a header without naming its module, past the check above and the compiler's folders.
while IFS=: read -r file line path; do
  if [[ "/$path/" == *"/../"* || "/$path/" == *"/./"* ]] || [ -e "${file%/*}/$path" ]; then
    echo "check-layers: $file:$line includes \"$path\" relative to its own folder; name its module instead" >&2
    status=1
  fi
done < <( (grep -rnE '^\s*#\s*include\s*"' src || true) | sed -nE 's/^([^:]+):([0-9]+):\s*#\s*include\s*"([^"]+)".*/\1:\2:\3/p')

# Qt headers the lowest layers keep out.
qt_dir() { find /usr/include -type d -path "*qt6/$1" 2>/dev/null | head -n1; }
check_qt() {  # check_qt QtModule folder...
  local qt_module="$1" dir file header base
  shift
  dir="$(qt_dir "$qt_module")"
  if [ -z "$dir" ]; then echo "check-layers: $qt_module headers not found" >&2; status=1; return; fi
  while read -r file header; do
    base="${header#"$qt_module"/}"
    if [ "$header" = "$qt_module" ] || [ "$base" != "$header" ] || [ -e "$dir/$header" ]; then
      echo "check-layers: $file includes <$header> ($qt_module)" >&2
      status=1
    fi
  done < <(for folder in "$@"; do
             [ -d "src/$folder" ] && grep -rnE '^\s*#\s*include\s*<' "src/$folder"
           done | sed -nE 's/^([^:]+):[0-9]+:\s*#\s*include\s*<([^>]+)>.*/\1 \2/p' || true)
}
check_qt QtWidgets config document storage services
check_qt QtGui config

[ "$status" -eq 0 ] && echo "check-layers: every module includes only the layers below it"
exit "$status"
