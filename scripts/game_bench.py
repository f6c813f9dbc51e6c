#!/usr/bin/env python3
"""Measures the real `zorblet` binary as a player's machine runs it, on 2 cores.

    scripts/game_bench.py GAME OUT.json

Runs, each pinned to cores 0 and 1 (`taskset -c 0,1`), the X server too:
- start-up: the time from starting the process to the line the game prints (--timings) when it
  has shown its first frame (the loading picture) and its first menu frame, taken as the lines
  arrive; the median of several runs, headless and in a window on a virtual display (Xvfb);
- memory: peak resident memory of a tour (the first level of each world, played with its
  proven schedule, back to the menus after each), headless and in windows;
- frames: the work of each play frame of the tour in a 1920 x 1080 window drawn by our
  software rasteriser, as the game reports it.
A window run needs Xvfb; without it those figures are left out.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

CORES = ["taskset", "-c", "0,1"]
STARTUP_RUNS = 7


def run_game(game, args, env, timeout=600):
    """Runs the game, stamping each line of its output as it arrives (ms since the start)."""
    data = tempfile.mkdtemp(prefix="zorblet-gamebench-")
    try:
        cmd = CORES + [game, "--data-dir", data, "--mute", "--timings"] + args
        start = time.monotonic()
        proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env)
        lines = []
        for raw in proc.stdout:
            lines.append(((time.monotonic() - start) * 1000.0, raw.decode(errors="replace")))
        _, status, usage = os.wait4(proc.pid, 0)
        if time.monotonic() - start > timeout:
            raise RuntimeError("timed out")
        code = os.waitstatus_to_exitcode(status)
        if code != 0:
            raise RuntimeError(f"exit {code}: " + "".join(l for _, l in lines[-5:]))
        return lines, usage.ru_maxrss / 1024.0
    finally:
        shutil.rmtree(data, ignore_errors=True)


def first(lines, text):
    for stamp, line in lines:
        if text in line:
            return stamp, line
    return None, None


def startup(game, args, env):
    loading, menu, renderer = [], [], ""
    for _ in range(STARTUP_RUNS):
        lines, _ = run_game(game, args + ["--frames", "4"], env)
        l, _ = first(lines, "first frame (loading picture)")
        m, _ = first(lines, "first menu frame")
        _, r = first(lines, "renderer:")
        if l is None or m is None:
            raise RuntimeError("no start-up times in: " + "".join(x for _, x in lines))
        loading.append(l)
        menu.append(m)
        renderer = r.split("renderer:", 1)[1].strip() if r else ""
    loading.sort()
    menu.sort()
    return {"loading_ms": loading[len(loading) // 2], "menu_ms": menu[len(menu) // 2],
            "menu_ms_runs": menu, "renderer": renderer}


def tour(game, args, env):
    lines, peak = run_game(game, args + ["--tour"], env)
    result = {"peak_rss_mb": peak, "levels": sum("complete in" in l for _, l in lines)}
    # "back in the menus after world N: resident memory X MB", one a world
    menus = [float(l.split("resident memory")[1].split()[0]) for _, l in lines
             if "back in the menus after world" in l]
    result["menu_rss_mb"] = menus
    if len(menus) >= 2:
        result["growth_mb"] = menus[-1] - menus[0]
    _, frames = first(lines, "play frames:")
    if frames:
        # "play frames: N, mean A ms, median B ms, p99 C ms, worst D ms (...)"
        parts = frames.split("play frames:", 1)[1].split("(")[0].split(",")
        result["frames"] = int(parts[0])
        for part in parts[1:]:
            name, value, _ = part.split()
            result[name + "_ms"] = float(value)
    _, r = first(lines, "renderer:")
    result["renderer"] = r.split("renderer:", 1)[1].strip() if r else ""
    return result


def start_xvfb():
    if not shutil.which("Xvfb"):
        return None, None
    for n in range(150, 200):
        if not os.path.exists(f"/tmp/.X{n}-lock") and not os.path.exists(f"/tmp/.X11-unix/X{n}"):
            break
    proc = subprocess.Popen(CORES + ["Xvfb", f":{n}", "-screen", "0", "1920x1080x24",
                                     "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        if os.path.exists(f"/tmp/.X11-unix/X{n}"):
            return proc, f":{n}"
        time.sleep(0.05)
    proc.kill()
    return None, None


def main():
    game, out = sys.argv[1], sys.argv[2]
    results = {}
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("ZORBLET_RENDERER", None)
    status = 0

    def measure(name, fn, *args):
        nonlocal status
        try:
            results[name] = fn(*args)
        except (RuntimeError, OSError) as e:
            print(f"game_bench: {name}: {e}", file=sys.stderr)
            status = 1

    measure("startup_headless", startup, game, ["--headless"], env)
    measure("tour_headless", tour, game, ["--headless"], env)
    measure("tour_headless_1080p", tour, game, ["--headless", "--window", "1920x1080"], env)
    xvfb, display = start_xvfb()
    if xvfb:
        try:
            wenv = dict(env, DISPLAY=display)
            measure("startup_window", startup, game, [], wenv)
            measure("tour_window", tour, game, [], wenv)
            measure("tour_window_1080p", tour, game, ["--window", "1920x1080"], wenv)
            measure("startup_window_gl", startup, game, ["--renderer", "gpu"], wenv)
            measure("tour_window_gl", tour, game, ["--renderer", "gpu"], wenv)
        finally:
            xvfb.kill()
            xvfb.wait()
    else:
        print("game_bench: no Xvfb; the window figures are left out", file=sys.stderr)
    with open(out, "w") as f:
        json.dump(results, f, indent=1)
    return status


if __name__ == "__main__":
    sys.exit(main())
