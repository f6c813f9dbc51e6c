#!/usr/bin/env python3
"""Shows how a run passes the stars and hazards of a level.

    level_path.py WORLD LEVEL INPUTS [--sim PATH]

Plays INPUTS ("frame:small,frame:big,...") with `zorblet-sim play --trace`, then lists every
star of the level (read from game/play/level_catalogue.txt) with the frame and distance of the
run's closest pass (in blocks, centre to centre; a pass under 0.89 picks the star), and the
jumps of the run (take-off and touchdown blocks). Used to move a star onto the arc of a run.
"""

import json
import os
import subprocess
import sys
import tempfile

import catalogue

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
S = 64.0
PICK = 0.4375 + 0.45


def trace(world, level, inputs, sim):
    with tempfile.NamedTemporaryFile(suffix=".jsonl", delete=False) as f:
        path = f.name
    out = subprocess.run([sim, "play", "--world", str(world), "--level", str(level), "--inputs",
                          inputs, "--trace", path], capture_output=True, text=True).stdout
    rows = [json.loads(l) for l in open(path)]
    os.unlink(path)
    return json.loads(out.strip().splitlines()[-1]), rows


def main():
    args = sys.argv[1:]
    sim = os.path.join(ROOT, "build/tools/sim/zorblet-sim")
    if "--sim" in args:
        i = args.index("--sim")
        sim = args[i + 1]
        del args[i:i + 2]
    world, level, inputs = int(args[0]), int(args[1]), args[2] if len(args) > 2 else ""
    result, rows = trace(world, level, inputs, sim)
    print(json.dumps(result))
    path = []  # frame, world x of the player's centre (blocks), centre height (blocks), state
    for r in rows:
        wx = (r["x"] - r["firstBlockX"]) / S + r["firstBlock"] + 0.5
        hy = (r["y"] - (256 - r["groundOffsetY"])) / S
        path.append((r["frame"], wx, hy, r["playerState"], r["starsPicked"], r["speed"] / S))
    for b, h in catalogue.get(world, level).stars():
        sx, sy = b + 0.5, 0.5 + h
        best = min(path, key=lambda p: (p[1] - sx) ** 2 + (p[2] - sy) ** 2)
        d = ((best[1] - sx) ** 2 + (best[2] - sy) ** 2) ** 0.5
        print("star %3d^%d  closest frame %4d  at x %.2f h %.2f  d %.2f %s" %
              (b, h, best[0], best[1], best[2] - 0.5, d, "picked" if d < PICK else "MISSED"))
    prev = None
    for p in path:
        if prev and prev[3] != p[3]:
            print("frame %4d x %6.2f state %d -> %d  speed %.2f" % (p[0], p[1], prev[3], p[3], p[5]))
        prev = p


if __name__ == "__main__":
    main()
