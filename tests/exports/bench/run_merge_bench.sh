#!/usr/bin/env bash
# Whole-process timings of a bulk merge pinned to two cores: ROWS rows (default 1000) of a
# 1080 x 1080 design with one photo (a 1600 x 1200 JPEG of twenty, taken in turn) and two
# texts, to PNG, with --jobs 1 and --jobs 2 (processes), and on two threads of one process
# (merge_threads_bench); prints wall time, processor time and peak memory of each (the peak
# of the largest process). Then the memory of a merge of 1,000 and of 100,000 rows that are
# all skipped (read, merged, reported, not drawn): flat in the number of rows.
# usage: tests/exports/bench/run_merge_bench.sh [BUILD_DIR] [ROWS] [RUNS]   (cores: MAQUETRA_BENCH_CORES=0,1)
set -euo pipefail
build="${1:-build}"
rows="${2:-1000}"
runs="${3:-3}"
cores="${MAQUETRA_BENCH_CORES:-0,1}"
ninja -C "$build" maquetra-cli merge_threads_bench >/dev/null
cli="$(realpath "$build/src/app/cli/maquetra-cli")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/design.maquetra/assets" "$work/photos"
for i in $(seq 1 20); do
  convert -size 1600x1200 -seed "$i" plasma:fractal -quality 90 "$work/photos/photo-$i.jpg"
done
cat >"$work/design.maquetra/project.json" <<'JSON'
{"project_id": "bench", "name": "Menu Card",
 "pages": [{"page_id": "p1", "name": "Page 1",
   "canvas": {"width": 1080, "height": 1080, "background": {"type": "color", "value": "#FFF8F0"}},
   "layers": [
     {"id": "photo", "name": "{{Photo}}", "object": {"id": "o1", "name": "Photo", "type": "image",
       "x": 0, "y": 0, "width": 1080, "height": 720, "scale_mode": "fill"}},
     {"id": "name", "name": "Name", "object": {"id": "o2", "name": "Name", "type": "text", "x": 60, "y": 760,
       "width": 960, "height": 120, "text": "{{Name}}", "font_family": "DejaVu Sans", "font_size": 60, "bold": true}},
     {"id": "price", "name": "Price", "object": {"id": "o3", "name": "Price", "type": "text", "x": 60, "y": 900,
       "width": 960, "height": 100, "text": "Only {{Price}} at {{Branch}}", "font_family": "DejaVu Sans", "font_size": 40}}]}]}
JSON
{
  echo "Name,Price,Branch,Photo"
  for i in $(seq 1 "$rows"); do echo "Dish $i,$((i % 20 + 3)).50 €,Branch $((i % 40 + 1)),photos/photo-$((i % 20 + 1)).jpg"; done
} >"$work/table.csv"

# median NAME COMMAND...: the median of RUNS runs' wall times, processor times and peaks.
median() {
  local name="$1"
  shift
  local results=()
  for _ in $(seq 1 "$runs"); do
    rm -rf "$work/out"
    /usr/bin/time -f "%e %U %S %M" -o "$work/time" taskset -c "$cores" "$@" >/dev/null 2>&1 || true
    results+=("$(tail -1 "$work/time")")
  done
  printf '%s\n' "${results[@]}" | sort -n | awk -v name="$name" -v n="$runs" -v files="$(find "$work/out" -name '*.png' | wc -l)" \
    'NR == int((n + 1) / 2) { printf "%s: %s s wall, %.2f s processor, peak %s KB, %d files (median of %d)\n", name, $1, $2 + $3, $4, files, n }'
}

median "merge $rows rows to PNG, --jobs 1" "$cli" merge "$work/design.maquetra" "$work/table.csv" --out "$work/out"
median "merge $rows rows to PNG, --jobs 2" "$cli" merge "$work/design.maquetra" "$work/table.csv" --out "$work/out" --jobs 2
median "merge $rows rows to PNG, 2 threads of one process" "$build/tests/exports/merge_threads_bench" \
  "$work/design.maquetra" "$work/table.csv" "$work/out" 2

for skipped in 1000 100000; do
  { echo "Name,Price,Branch,Photo"; for i in $(seq 1 "$skipped"); do echo "Dish $i,,Branch,photos/photo-1.jpg"; done; } >"$work/skipped.csv"
  /usr/bin/time -f "%e %M" -o "$work/time" "$cli" merge "$work/design.maquetra" "$work/skipped.csv" --out "$work/none" \
    --skip-incomplete --report "$work/skipped.json" >/dev/null 2>&1 || true
  read -r wall peak < <(tail -1 "$work/time")
  echo "merge of $skipped skipped rows with a report: ${wall} s, peak ${peak} KB"
done
