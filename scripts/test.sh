#!/usr/bin/env bash
# Builds Maquetra and runs every test offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR="$(mktemp -d)"; chmod 700 "$XDG_RUNTIME_DIR"; export XDG_RUNTIME_DIR
fi
ctest --test-dir build --output-on-failure --timeout 600 -j "$(nproc)"

# The freshly built program checks itself: its one line must report no failed check.
line="$(./build/src/app/maquetra --self-test)" || { echo "$line"; echo "self-test failed" >&2; exit 1; }
echo "$line"
