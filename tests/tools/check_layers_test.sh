#!/usr/bin/env bash
# The layer check on scratch trees that share this checkout's layer table: a tree keeping
# to it passes, each planted include that breaks it fails and is named.
# Usage: check_layers_test.sh SOURCE_ROOT
set -uo pipefail
source_root="$(cd "$1" && pwd)"
check="$source_root/tools/check-layers.sh"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

# new_tree: a tree with the layer table and includes that all keep to it.
new_tree() {
  rm -rf "$scratch/tree"
  mkdir -p "$scratch/tree/docs" "$scratch/tree/src"/{app,ui,ai,services,storage,document,config}
  cp "$source_root/docs/architecture.md" "$scratch/tree/docs/"
  printf '#include "ui/home_window.h"\n#include "storage/project_store.h"\n' >"$scratch/tree/src/app/main.cpp"
  printf '#include "ai/workers.h"\n#include <QWidget>\n' >"$scratch/tree/src/ui/window.cpp"
  printf '#include "config/model_paths.h"\n#include "document/job_control.h"\n' >"$scratch/tree/src/ai/job.cpp"
  printf '#include "storage/project_store.h"\n#include "services/other.h"\n' >"$scratch/tree/src/services/s.cpp"
  printf '#include "config/app_paths.h"\n#include <QImage>\n' >"$scratch/tree/src/document/d.cpp"
  printf '#include <QString>\n' >"$scratch/tree/src/config/c.cpp"
  touch "$scratch/tree/src/services/other.h"
}

# expect STATUS NAME [FILE LINE]: plants LINE into FILE of a fresh tree, runs the check.
expect() {
  local want="$1" name="$2" file="${3:-}" line="${4:-}" output status
  new_tree
  [ -n "$file" ] && printf '%s\n' "$line" >>"$scratch/tree/$file"
  output="$(bash "$check" "$scratch/tree" 2>&1)"
  status=$?
  if [ "$want" = pass ] && [ "$status" -ne 0 ]; then
    echo "FAIL $name: the check failed: $output"; failures=$((failures + 1))
  elif [ "$want" = fail ] && { [ "$status" -eq 0 ] || ! grep -q "$file" <<<"$output"; }; then
    echo "FAIL $name: the check did not report $file: $output"; failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

expect pass "a tree keeping to the table"
expect fail "storage including ui (upward)" src/storage/p.cpp '#include "ui/widgets/progress_dialog.h"'
expect fail "ai including creator_studio (upward)" src/ai/job.cpp '  #  include "creator_studio/models/x.h"'
expect fail "services including exports (a sibling not listed)" src/services/s.cpp '#include "exports/export_pack.h"'
expect fail "document including storage" src/document/d.cpp '#include <storage/project_store.h>'
expect fail "config including document" src/config/c.cpp '#include "document/ids.h"'
expect fail "services including a QtWidgets header" src/services/s.cpp '#include <QPushButton>'
expect fail "storage including ui by a relative path" src/storage/p.cpp '#include "../ui/widgets/progress_dialog.h"'
expect fail "a header named from its own folder" src/services/s.cpp '#include "./other.h"'
expect fail "a header found beside the including file" src/services/s.cpp '#include "other.h"'
expect fail "config including a QtGui header" src/config/c.cpp '#include <QtGui/QImage>'
expect pass "app including any layer" src/app/main.cpp '#include "importers/pub_import.h"'

if bash "$check" >/dev/null 2>&1; then echo "ok   this checkout"; else
  echo "FAIL this checkout breaks the layer table"; failures=$((failures + 1)); fi
exit "$failures"
