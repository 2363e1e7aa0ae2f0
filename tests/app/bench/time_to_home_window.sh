#!/usr/bin/env bash
# Median time from starting the program to its home window being shown (mapped by the X
# server), on a virtual display, pinned to two cores. The home window is the first window of
# a start once the welcome note has been seen (on the very first start the note comes
# first), so the user's settings are given "first_run_note_seen" first: for a build in this
# checkout they are data/settings.json of the checkout (a development run), for an installed
# copy those of a scratch LOCALAPPDATA.
# usage: tests/app/bench/time_to_home_window.sh [PROGRAM] [RUNS]   (cores: MAQUETRA_BENCH_CORES=0,1)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="${1:-build/src/app/maquetra}"
runs="${2:-21}"
cores="${MAQUETRA_BENCH_CORES:-0,1}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/time_to_window" "$here/time_to_window.c" -lX11
for settings in "$here/../../../data/settings.json" "$work/user/Maquetra/data/settings.json"; do
  mkdir -p "$(dirname "$settings")"
  python3 - "$settings" <<'PY'
import json, os, sys
path = sys.argv[1]
data = json.load(open(path)) if os.path.exists(path) else {}
data["first_run_note_seen"] = True
json.dump(data, open(path, "w"), indent=2)
PY
done
cat >"$work/measure.sh" <<SCRIPT
for ((i = 0; i < $runs; i++)); do
  LOCALAPPDATA="$work/user" taskset -c "$cores" "$work/time_to_window" "$(realpath "$program")" 2>/dev/null
done | sort -n | awk '{ t[NR] = \$1 } END { printf "home window shown: median %.1f ms, best %.1f ms (%d runs)\n", t[int((NR + 1) / 2)], t[1], NR }'
SCRIPT
xvfb-run -a -s "-screen 0 1920x1080x24" bash "$work/measure.sh"
