#!/usr/bin/env bash
# Whole-process timings of maquetra-cli on the benchmark design (bench_design.h), pinned to
# two cores: the 1080 x 1080 PNG, the six-size pack in one process (cropping, and re-laid
# out), the A5 print PDF with 3 mm bleed and marks (also in CMYK, press-ready, and press-ready
# in CMYK, and with its photo from a JPEG at print density), a PNG of a 1000-layer page, the
# start-up of --help, an empty render (a design with no layers), print PDFs of 10, 50 and 100
# A5 pages (copies of one page) and of 50 pages sharing no picture, each in RGB and CMYK, with
# peak memory and file size, and the
# 10-photo slideshow of the slideshow benchmark as MP4 and GIF with its CPU time (the encoder
# runs on both cores, so CPU time shows what wall time hides). Each timed case reports the
# median wall time and the median processor time (user + system, which a busy machine
# inflates less); --help and the empty render also the number of shared libraries loaded.
# usage: tests/exports/bench/run_cli_bench.sh [BUILD_DIR] [RUNS]   (cores: MAQUETRA_BENCH_CORES=0,1)
#   MAQUETRA_CLI=path measures another build of the tool on the same designs.
set -euo pipefail
build="${1:-build}"
runs="${2:-11}"
cores="${MAQUETRA_BENCH_CORES:-0,1}"
ninja -C "$build" maquetra-cli write_bench_design creator_studio_benchmark >/dev/null
cli="${MAQUETRA_CLI:-$build/src/app/cli/maquetra-cli}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/tests/exports/write_bench_design" "$work/square" >/dev/null 2>&1
"$build/tests/exports/write_bench_design" "$work/a5" 559 794 >/dev/null 2>&1
"$build/tests/exports/write_bench_design" "$work/a5x10" 559 794 10 >/dev/null 2>&1
"$build/tests/exports/write_bench_design" "$work/a5x50" 559 794 50 >/dev/null 2>&1
"$build/tests/exports/write_bench_design" "$work/a5x100" 559 794 100 >/dev/null 2>&1
"$build/tests/exports/write_bench_design" "$work/a5x50varied" 559 794 50 varied >/dev/null 2>&1
"$build/tests/exports/write_bench_design" "$work/a5photo" 559 794 --print-photo >/dev/null 2>&1
"$build/tests/exports/write_bench_design" "$work/layers1000" --layers 1000 >/dev/null 2>&1
# The slideshow benchmark's synthetic photos, made without running any of its benchmarks.
MAQUETRA_BENCH_PHOTOS="$work/photos" "$build/tests/creator_studio/creator_studio_benchmark" \
  --benchmark_filter='^$' >/dev/null 2>&1
mkdir -p "$work/empty"
echo '{"project_id": "empty", "name": "Empty", "canvas": {"width": 1080, "height": 1080}, "layers": []}' >"$work/empty/project.json"

# measure NAME COMMAND...: median wall and processor time of RUNS runs (rusage of the child).
measure() {
  local name="$1"
  shift
  taskset -c "$cores" python3 - "$name" "$runs" "$@" <<'PY'
import os, statistics, subprocess, sys, time
name, runs, command = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
walls, cpus = [], []
for _ in range(runs):
    start = time.perf_counter()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, _, usage = os.wait4(child.pid, 0)
    walls.append((time.perf_counter() - start) * 1000)
    cpus.append((usage.ru_utime + usage.ru_stime) * 1000)
print(f"{name:34} median {statistics.median(walls):7.1f} ms   cpu {statistics.median(cpus):7.1f} ms   "
      f"best {min(walls):7.1f} ms   ({runs} runs)")
PY
}

# libraries NAME COMMAND...: how many shared libraries one run initialises.
libraries() {
  local name="$1"
  shift
  printf '%-34s %d shared libraries\n' "$name" "$(LD_DEBUG=libs "$@" 2>&1 >/dev/null | grep -c 'calling init:')"
}

measure "render PNG 1080x1080" "$cli" render "$work/square" --out "$work/out/page.png"
measure "pack of six sizes (PNG)" "$cli" pack "$work/square" --out "$work/out/pack" \
  --sizes "Instagram Post,Instagram Story,Facebook Link,Instagram Portrait,X Post,Pinterest Pin"
measure "pack of six sizes, re-laid out" "$cli" pack "$work/square" --out "$work/out/relaid" --relayout \
  --sizes "Instagram Post,Instagram Story,Facebook Link,Instagram Portrait,X Post,Pinterest Pin"
measure "A5 print PDF, 3 mm bleed, marks" "$cli" render "$work/a5" --out "$work/out/a5.pdf" --format print-pdf
measure "A5 print PDF, CMYK" "$cli" render "$work/a5" --out "$work/out/a5-cmyk-sheet.pdf" \
  --format print-pdf --cmyk
measure "A5 print PDF, press-ready" "$cli" render "$work/a5" --out "$work/out/a5-press.pdf" \
  --format print-pdf --press-ready
measure "A5 print PDF, press-ready, CMYK" "$cli" render "$work/a5" --out "$work/out/a5-cmyk.pdf" \
  --format print-pdf --press-ready --cmyk
measure "A5 print PDF, photo at 300 ppi" "$cli" render "$work/a5photo" --out "$work/out/a5-photo.pdf" \
  --format print-pdf
measure "render PNG, 1000 layers" "$cli" render "$work/layers1000" --out "$work/out/layers.png"
measure "--help" "$cli" --help
measure "empty render (PNG)" "$cli" render "$work/empty" --out "$work/out/empty.png"
libraries "--help" "$cli" --help
libraries "empty render (PNG)" "$cli" render "$work/empty" --out "$work/out/empty.png"

printf '%-34s %d bytes RGB, %d bytes CMYK\n' "A5 print PDF, file size" \
  "$(stat -c %s "$work/out/a5.pdf")" "$(stat -c %s "$work/out/a5-cmyk-sheet.pdf")"

# Long projects: time, peak memory and file size of one run each, in RGB and CMYK.
for pages in 10 50 100 50varied; do
  for colours in RGB CMYK; do
    flag=()
    [ "$colours" = CMYK ] && flag=(--cmyk)
    /usr/bin/time -f "print PDF of $pages A5 pages, $colours  %e s wall, %U s user, %S s system, peak %M KB" \
      taskset -c "$cores" "$cli" render "$work/a5x$pages" --out "$work/out/long.pdf" --format print-pdf \
      "${flag[@]}" >/dev/null
    printf '%-34s %d bytes\n' "  file size" "$(stat -c %s "$work/out/long.pdf")"
  done
done

# The 10-photo slideshow, 3 s per photo with a title card: wall and CPU time of each run.
photos=("$work"/photos/photo0*.jpg)
for extension in mp4 gif; do
  for ((i = 0; i < 3; i++)); do
    /usr/bin/time -f "slideshow of 10 photos, $extension          %e s, CPU %U s user + %S s sys" \
      taskset -c "$cores" "$cli" slideshow "${photos[@]}" --out "$work/out/show.$extension" --seconds 3 \
      --title "Spring collection" >/dev/null
  done
done
