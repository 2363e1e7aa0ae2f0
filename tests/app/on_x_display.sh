#!/usr/bin/env bash
# Runs a test program on an X server of its own (Xvfb on a free display it picks itself),
# with no window manager ("none") or under the one named, on the xcb platform.
# Usage: on_x_display.sh none|MANAGER PROGRAM [ARGUMENT...]
# Exits 77 (skipped) when Xvfb or the window manager is not installed.
set -euo pipefail
manager="$1"
shift

if ! command -v Xvfb >/dev/null; then
  echo "skipped: Xvfb is not installed"
  exit 77
fi
if [ "$manager" != none ] && ! command -v "$manager" >/dev/null; then
  echo "skipped: the window manager $manager is not installed"
  exit 77
fi

scratch="$(mktemp -d)"
server=""
wm=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# A laptop-sized screen: the windows open within it, as on a user's.
Xvfb -displayfd 3 -screen 0 1440x900x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
server=$!
for _ in $(seq 100); do
  [ -s "$scratch/display" ] && break
  kill -0 "$server" 2>/dev/null || { cat "$scratch/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$scratch/display" ] || { echo "Xvfb named no display" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$scratch/display")"

if [ "$manager" != none ]; then
  HOME="$scratch" "$manager" >"$scratch/wm.log" 2>&1 &
  wm=$!
  sleep 1
  kill -0 "$wm" 2>/dev/null || { cat "$scratch/wm.log" >&2; echo "$manager did not start" >&2; exit 1; }
fi

export QT_QPA_PLATFORM=xcb
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$scratch/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
# A loop that never returns to the test is ended here rather than by the suite's limit.
timeout 90 "$@"
