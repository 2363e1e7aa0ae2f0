#!/usr/bin/env bash
# The compiler's side of the layering: a source compiled with a library's include folders
# (as its build target gives them) finds the modules the library links, and an include of
# any other module fails for want of the file.
# Usage: layering_compile_test.sh COMPILER FLAGS_FOLDER (one MODULE.flags per library, one
# include folder a line)
set -uo pipefail
compiler="$1"
flags_dir="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

# compile MODULE HEADER: whether a source holding only `#include "HEADER"` compiles with
# MODULE's include folders; the compiler's messages land in $scratch/out.
compile() {
  local args=() dir
  while IFS= read -r dir; do [ -n "$dir" ] && args+=("-I$dir"); done <"$flags_dir/$1.flags"
  printf '#include "%s"\n' "$2" >"$scratch/probe.cpp"
  "$compiler" -std=c++20 -fPIC -fsyntax-only "${args[@]}" "$scratch/probe.cpp" >"$scratch/out" 2>&1
}

# expect found|missing MODULE HEADER
expect() {
  local want="$1" module="$2" header="$3"
  if compile "$module" "$header"; then
    [ "$want" = found ] && echo "ok   $module finds $header" && return
    echo "FAIL $module compiles an include of $header"
  elif [ "$want" = missing ] && grep -q "$header: No such file" "$scratch/out"; then
    echo "ok   $module cannot include $header"
    return
  else
    echo "FAIL $module and $header: $(head -n 5 "$scratch/out")"
  fi
  failures=$((failures + 1))
}

expect found storage storage/settings_store.h
expect found storage document/json.h
expect missing storage services/template_service.h
expect missing storage ui/container.h
expect found editor editor/design_scene.h
expect missing editor services/layer_commands.h
expect missing editor exports/export_pack.h
expect found services storage/project_store.h
expect missing services exports/export_pack.h
expect missing services editor/history_manager.h
exit "$failures"
