#!/usr/bin/env bash
# Installs the build into a fresh prefix, as `cmake --install build --prefix DIR` does for a
# user building from source, and checks that the installation stands on its own.
# Usage: installed_prefix_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
build_dir="$(cd "$1" && pwd)"
source_dir="$(cd "$2" && pwd)"
# Outside the build tree: a program started inside it counts as a development run.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
source "$source_dir/tests/packaging/installed_tree.sh"

umask 022
cmake --install "$build_dir" --prefix "$scratch/prefix" >/dev/null || { echo "FAIL: install failed" >&2; exit 1; }
check_installed_tree "$scratch/prefix" "$scratch/prefix" "$build_dir" "$source_dir" "$scratch"
[ "$failures" -eq 0 ] && echo "installation in a prefix: every check passed"
exit "$((failures > 0))"
