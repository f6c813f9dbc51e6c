#!/usr/bin/env bash
# Runs every benchmark of a Release build tree and prints each figure against its budget.
#   scripts/bench.sh [BUILD_DIR]      (default build-bench; `make bench` passes it)
# The raw Google Benchmark output of each program is kept in BUILD_DIR/bench-results/.
set -uo pipefail

build=${1:-build-bench}
bin="$build/bench"
out="$build/bench-results"
mkdir -p "$out"
if [ ! -d "$bin" ]; then
  echo "bench: no benchmarks in $bin (configure with -DZORBLET_BUILD_BENCH=ON)" >&2
  exit 1
fi

status=0
run() { # program [wrapper...]: writes $out/program.json
  local program=$1
  shift
  if [ ! -x "$bin/$program" ]; then
    echo "bench: $program was not built" >&2
    status=1
    return
  fi
  echo "bench: running $program" >&2
  if ! "$@" "$bin/$program" --benchmark_out="$out/$program.json" --benchmark_out_format=json \
      > "$out/$program.txt" 2>&1; then
    echo "bench: $program failed (see $out/$program.txt)" >&2
    status=1
  fi
}

for program in frame_bench startup_bench memory_bench sim_bench; do
  run "$program"
done
# The window side of the renderer comparison needs a display: a virtual one when there is none.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run > /dev/null; then
  run render_bench xvfb-run -a
else
  run render_bench
fi

# The real game as a player's machine runs it: start-up, memory and window frames on 2 cores,
# headless and in windows on a virtual display (scripts/game_bench.py).
if [ -x "$build/desktop/zorblet" ]; then
  echo "bench: running the real game (scripts/game_bench.py)" >&2
  if ! python3 "$(dirname "$0")/game_bench.py" "$build/desktop/zorblet" "$out/game.json" \
      > "$out/game.txt" 2>&1; then
    echo "bench: the real game's figures are incomplete (see $out/game.txt)" >&2
    status=1
  fi
else
  echo "bench: $build/desktop/zorblet was not built" >&2
  status=1
fi

# The simulator as a program: every level, no trace, no input (each run ends at its first
# failure or its end), frames per second of wall time including start-up of each process.
sim="$build/tools/sim/zorblet-sim"
if [ -x "$sim" ]; then
  frames=0
  start=$(date +%s.%N)
  for w in 1 2 3; do
    for l in $(seq 1 21); do
      n=$("$sim" play --world "$w" --level "$l" | sed -n 's/.*"frames":\([0-9]*\).*/\1/p')
      frames=$((frames + ${n:-0}))
    done
  done
  end=$(date +%s.%N)
  echo "{\"frames\": $frames, \"seconds\": $(echo "$end - $start" | bc)}" > "$out/sim_process.json"
  # `check` over every level on 2 cores (two worker processes), when the simulator has it: a
  # simulator without it answers "unknown command" to the probe, one with it names --jobs.
  probe=$("$sim" check --jobs 0 2>&1 || true)
  if grep -q -- "--jobs" <<< "$probe"; then
    start=$(date +%s.%N)
    check_status=0
    taskset -c 0,1 "$sim" check --jobs 2 --json > "$out/sim_check.txt" 2>&1 || check_status=$?
    end=$(date +%s.%N)
    # Exit code 1 is a verdict on the levels (a designed level short of stars), not a failure
    # of the run; the time counts either way.
    echo "{\"seconds\": $(echo "$end - $start" | bc), \"exit\": $check_status}" \
      > "$out/sim_check.json"
    # The slowest single level: its whole check (the search, the star costs of a level short of
    # stars, the margins) on one core; a simulator whose check takes no --level times `solve`.
    one_level="solve"
    if "$sim" check --world 1 --level 1 --jobs 1 > /dev/null 2>&1; then
      one_level="check"
    fi
    slowest=0
    slowest_level=""
    for w in 1 2 3; do
      for l in $(seq 1 21); do
        start=$(date +%s.%N)
        if [ "$one_level" = check ]; then
          taskset -c 0 "$sim" check --world "$w" --level "$l" --jobs 1 > /dev/null 2>&1 || true
        else
          taskset -c 0 "$sim" solve --world "$w" --level "$l" > /dev/null 2>&1 || true
        fi
        end=$(date +%s.%N)
        t=$(echo "$end - $start" | bc)
        if [ "$(echo "$t > $slowest" | bc)" = 1 ]; then
          slowest=$t
          slowest_level="$w-$l"
        fi
      done
    done
    echo "{\"seconds\": $slowest, \"level\": \"$slowest_level\", \"command\": \"$one_level\"}" \
      > "$out/sim_slowest.json"
  else
    rm -f "$out/sim_check.json" "$out/sim_slowest.json"
  fi
fi

# The web page in headless chromium, when `make web` has built it: a first visit and 30 s of
# autoplay at 1280x720.
web_build=${WEB_BUILD:-build-web}
rm -f "$out/web_page.json"
if [ -f "$web_build/zorblet.html" ] && [ -d tests/web/node_modules/puppeteer-core ]; then
  echo "bench: running the web page" >&2
  python3 scripts/web-serve.py "$web_build" --port 0 > "$out/web_server.txt" &
  server=$!
  for _ in $(seq 50); do grep -q http "$out/web_server.txt" 2>/dev/null && break; sleep 0.1; done
  address=$(grep -o 'http://[^ ]*' "$out/web_server.txt")
  if ! node tests/web/bench.mjs "$address" "$web_build" 30 > "$out/web_page.json" 2> "$out/web_page.txt"; then
    echo "bench: the web page failed (see $out/web_page.txt)" >&2
    rm -f "$out/web_page.json"
    status=1
  fi
  kill "$server" 2>/dev/null
else
  echo "bench: no web page (make web builds it)" >&2
fi

python3 - "$out" <<'PY' || status=1
import json, os, sys

out = sys.argv[1]

def bench(program, name):
    try:
        with open(os.path.join(out, program + ".json")) as f:
            data = json.load(f)
    except (OSError, ValueError):
        return None
    for b in data.get("benchmarks", []):
        if b["name"].startswith(name + "/") or b["name"] == name:
            return b
    return None

def extra(name):
    try:
        with open(os.path.join(out, name + ".json")) as f:
            return json.load(f)
    except (OSError, ValueError):
        return None

rows = []  # (figure, value text, budget text, met: True/False/None)

def row(figure, value, unit, budget, ok):
    if value is None:
        rows.append((figure, "not measured", budget, None))
    else:
        rows.append((figure, f"{value:,.{2 if value < 100 else 0}f} {unit}".strip(), budget, ok(value)))

f = bench("frame_bench", "BM_PlayFrameDensestLevelNullBackend")
art = f" ({f['label']})" if f and f.get("label") else ""
row(f"play frame, densest level (W{int(f['world'])} L{int(f['level'])}, {int(f['runs_completed'])} whole "
    f"scheduled runs), null backend, median{art}" if f
    else "play frame, densest level, null backend, median",
    f and f["median_us"], "us", "<= 20 us", lambda v: v <= 20)
row("draw batches per play frame (most seen)", f and f["max_batches"], "", "<= 8", lambda v: v <= 8)
rows.append(("allocations per play frame / per restart", "see perf_allocation_test", "0 / 0", None))
# The renderer comparison, both sides in one run: the densest play frame (the budget's scene),
# the level selection page and a stress scene of 1500 game sprites; on the software renderer
# and on a window's accelerated one.
for suffix, scene in (("", "play frame"), ("Moving", "play frame changing every frame"),
                      ("LevelSelection", "level selection"), ("Stress", "stress scene")):
    r = bench("render_bench", "BM_BatchedRendererVsCopyExPerSprite" + suffix)
    row(f"batched renderer vs one SDL_RenderCopyEx per sprite, software, {scene}" +
        (f" ({int(r['sprites'])} sprites)" if r else ""),
        r and r["speedup"], "x faster", ">= 2x", lambda v: v >= 2)
r = bench("render_bench", "BM_BatchedRendererVsCopyExPerSpriteNoScaledCopies")
row("  the same play frame, background scaled afresh every frame (no scaled copies)",
    r and r["speedup"], "x faster", "-", lambda v: None)
for suffix, scene in (("", "play frame"), ("Moving", "play frame changing every frame"),
                      ("LevelSelection", "level selection"), ("Stress", "stress scene")):
    g = bench("render_bench", "BM_BatchedRendererVsCopyExPerSpriteOnAWindow" + suffix)
    if g and not g.get("error_occurred"):
        # A GL driver that rasterises on the CPU measures pixel fill on both sides (SDL's GL
        # renderer merges consecutive copies itself): shown, not held to the budget.
        label = g.get("label", "")
        cpu_gl = any(k in label.lower() for k in ("llvmpipe", "softpipe", "swrast", "software"))
        row(f"batched renderer vs one SDL_RenderCopyEx per sprite, window ({label}), {scene}",
            g["speedup"], "x faster", "- (no GPU: CPU rasteriser)" if cpu_gl else ">= 2x",
            (lambda v: None) if cpu_gl else (lambda v: v >= 2))
    else:
        rows.append((f"batched renderer vs one SDL_RenderCopyEx per sprite, window, {scene}",
                     "no accelerated renderer", ">= 2x", None))
s = bench("frame_bench", "BM_PlayFrame1080pSoftwareBackend")
row("1920x1080 play frame, software backend, p99", s and s["p99_us"] / 1000, "ms", "< 16.7 ms",
    lambda v: v < 16.7)
row("  the same, median / worst play frame", s and s["median_us"] / 1000, "ms", "-",
    lambda v: None)
if s:
    rows[-1] = (rows[-1][0], f"{s['median_us'] / 1000:.2f} / {s['max_us'] / 1000:.2f} ms",
                rows[-1][2], None)
st = bench("startup_bench", "BM_StartToFirstMenuFrame")
row("start-up to the first menu frame, headless (mean)", st and st["real_time"], "ms", "<= 300 ms",
    lambda v: v <= 300)
m = bench("memory_bench", "BM_PeakResidentMemoryPlayingWorld1")
row("peak resident memory playing World 1 headless", m and m["peak_rss_mb"], "MB", "<= 200 MB",
    lambda v: v <= 200)
# The real binary (scripts/game_bench.py), everything on 2 cores.
g = extra("game") or {}
def game_row(figure, key, field, unit, budget, ok, scale=1.0):
    value = g.get(key, {}).get(field)
    renderer = g.get(key, {}).get("renderer", "")
    row(figure + (f" [{renderer}]" if renderer else ""), value and value * scale, unit, budget, ok)
for key, where in (("startup_headless", "headless"), ("startup_window", "window (Xvfb)")):
    game_row(f"zorblet: first menu frame, {where}, 2 cores, median", key, "menu_ms", "ms",
             "<= 250 ms", lambda v: v <= 250)
    game_row(f"zorblet: loading picture shown, {where}, 2 cores, median", key, "loading_ms", "ms",
             "<= 100 ms", lambda v: v <= 100)
game_row("zorblet: first menu frame, window forced to OpenGL (llvmpipe here), median",
         "startup_window_gl", "menu_ms", "ms", "-", lambda v: None)
for key, where in (("tour_headless", "headless 1024x768"), ("tour_headless_1080p", "headless 1920x1080"),
                   ("tour_window", "window 1024x768"), ("tour_window_1080p", "window 1920x1080")):
    game_row(f"zorblet: peak memory, a level of each world and back to the menus, {where}",
             key, "peak_rss_mb", "MB", "<= 150 MB", lambda v: v <= 150)
for key, where in (("tour_headless", "headless"), ("tour_window", "window")):
    game_row(f"zorblet: memory growth in the menus from after world 1 to after world 3, {where}",
             key, "growth_mb", "MB", "<= 5 MB", lambda v: v <= 5)
game_row("zorblet: peak memory, the same, window forced to OpenGL 1024x768", "tour_window_gl",
         "peak_rss_mb", "MB", "- (CPU rasteriser's textures)", lambda v: None)
w1080 = g.get("tour_window_1080p", {})
game_row("zorblet: 1920x1080 window play frames without a GPU, p99 (work per frame)",
         "tour_window_1080p", "p99_ms", "ms", "<= 12 ms", lambda v: v <= 12)
row("  the same, frames per second the work allows (1 / mean)",
    w1080.get("mean_ms") and 1000.0 / w1080["mean_ms"], "fps", ">= 60 fps", lambda v: v >= 60)
sim = bench("sim_bench", "BM_SimulatorPlayFramesPerSecond")
row("zorblet-sim play, no trace, in-process", sim and sim["frames_per_second"], "frames/s",
    ">= 50,000 frames/s", lambda v: v >= 50000)
p = extra("sim_process")
# Runs without input end at the first failure, so this is mostly process start-up.
row("zorblet-sim play, 63 processes of ~100 frames: wall time per process",
    p and p["seconds"] / 63 * 1000, "ms", "-", lambda v: None)
c = extra("sim_check")
if c:
    row("zorblet-sim check, 63 levels, 2 cores", c["seconds"], "s", "<= 60 s", lambda v: v <= 60)
slow = extra("sim_slowest")
if slow:
    row("zorblet-sim " + slow.get("command", "solve") + ", slowest level (" + slow["level"] + "), one core",
        slow["seconds"], "s",
        "<= 10 s", lambda v: v <= 10)
else:
    rows.append(("zorblet-sim check, 63 levels, 2 cores", "pending (no check command)", "<= 60 s", None))

wp = extra("web_page")
row("web page, first visit: bytes transferred", wp and wp["first_visit_bytes"] / 1e6, "MB",
    "<= 25 MB", lambda v: v <= 25)
row("web page, navigation to the first menu frame (local server)",
    wp and wp["navigation_to_menu_ms"] / 1000, "s", "<= 3 s", lambda v: v <= 3)
row("web page, 30 s autoplay at 1280x720, headless chromium (software WebGL), median",
    wp and wp["median_fps"], "fps", ">= 55 fps", lambda v: v >= 55)
row("  the same, p99 frame time", wp and wp["p99_frame_ms"], "ms", "<= 25 ms", lambda v: v <= 25)
row("web page, module (zorblet.wasm) / packed resources (zorblet.data)",
    wp and wp["module_bytes"] / 1e6, "MB", "-", lambda v: None)
if wp:
    rows[-1] = (rows[-1][0], f"{wp['module_bytes'] / 1e6:.2f} / {wp['resources_bytes'] / 1e6:.1f} MB",
                rows[-1][2], None)

w = [max([len(x[i]) for x in rows] + [8]) for i in range(3)]
print()
print(f"{'figure':<{w[0]}}  {'measured':>{w[1]}}  {'budget':<{w[2]}}  result")
print(f"{'-' * w[0]}  {'-' * w[1]}  {'-' * w[2]}  ------")
failed = False
for fig, val, bud, ok in rows:
    verdict = "met" if ok else ("MISSED" if ok is False else "-")
    failed |= ok is False
    print(f"{fig:<{w[0]}}  {val:>{w[1]}}  {bud:<{w[2]}}  {verdict}")
print(f"\ncores: {os.cpu_count()}, raw results in {out}/")
sys.exit(1 if failed else 0)
PY
exit $status
