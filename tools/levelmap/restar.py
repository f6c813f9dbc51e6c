#!/usr/bin/env python3
"""Lays a designed level's stars along a run that clears its hazards.

    restar.py WORLD LEVEL INPUTS|auto [--write] [--jobs N] [--keep-taps] [--sim PATH]

The hazards (holes, obstacles, fields, pads, speed markers) stay; only the stars move:

1. INPUTS ("frame:small,..."; "@x:big" taps when the player reaches block position x), or with
   "auto" a run found here: after each failure, the tap in the 1.5 s before it that carries
   the run furthest, backing off when none does. Every tap the run does as well without
   (stars not counted) is dropped, and at each tap the other jump (a few frames either way)
   is tried and kept when it leaves a wider window.
2. Each remaining tap is moved to the middle of its window: the frames at which it can come,
   the others unchanged, and the run still completes (found with `zorblet-sim play`).
3. The run of those taps is traced. A star spot (block, whole blocks up) is rated by how far
   the run may shift either way and still pass within pick-up distance of it; a star goes to
   the best spot at the top of every jump and bounce, the rest on open ground (or riding a
   field) where the run passes far from any take-off or landing, spread evenly.
4. With --write the level's entry in game/play/level_catalogue.txt gets the new stars (each
   placed before the first other placement that lies further on); rebuild, then play the run
   printed to prove it.

Prints the taps with their windows (frames early/late) and the stars. The checker's solver
still has to find the run on its own; see LEVELS.md.
"""

import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

import catalogue

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SIM = os.path.join(ROOT, "build/tools/sim/zorblet-sim")
S = 64.0
PICK = 0.80  # a little inside the pick-up distance (0.4375 + 0.45 blocks)
SCAN = 30    # frames a tap is moved each way when its window is measured
JOBS = 4
VERBOSE = os.environ.get("RESTAR_VERBOSE") == "1"
OUT_LIMIT = [1e9]  # block position of the player when the ground's end comes on screen


def play(world, level, taps, trace=False):
    args = [SIM, "play", "--world", str(world), "--level", str(level), "--inputs",
            ",".join("%d:%s" % (f, "big" if b else "small") for f, b in sorted(taps))]
    path = None
    if trace:
        fd, path = tempfile.mkstemp(suffix=".jsonl")
        os.close(fd)
        args += ["--trace", path]
    out = subprocess.run(args, capture_output=True, text=True).stdout
    result = json.loads(out.strip().splitlines()[-1])
    rows = None
    if trace:
        rows = [json.loads(l) for l in open(path)]
        os.unlink(path)
    return result, rows


def completes(world, level, taps):
    return play(world, level, taps)[0]["result"] == "complete"


def window(world, level, taps, i, pool, scan=SCAN):
    """Frames tap i can come earlier and later (others unchanged) and still complete."""
    f, big = taps[i]
    lo = taps[i - 1][0] + 1 if i > 0 else 0
    hi = taps[i + 1][0] - 1 if i + 1 < len(taps) else f + scan

    def moved(g):
        t = list(taps)
        t[i] = (g, big)
        return completes(world, level, t)

    early = [g for g in range(f - 1, max(lo, f - scan) - 1, -1)]
    late = [g for g in range(f + 1, min(hi, f + scan) + 1)]
    ok_e = list(pool.map(moved, early))
    ok_l = list(pool.map(moved, late))
    e = next((k for k, ok in enumerate(ok_e) if not ok), len(ok_e))
    l = next((k for k, ok in enumerate(ok_l) if not ok), len(ok_l))
    return e, l


def to_frames(world, level, plan):
    """INPUTS items are "frame:kind" or "@x:kind": the tap when the player's centre reaches
    block position x (on the ground or in a field; in the air, just before the touchdown)."""
    taps = []
    for item in filter(None, plan.split(",")):
        where, kind = item.split(":")
        big = kind == "big"
        if not where.startswith("@"):
            taps.append((int(where), big))
            continue
        x = float(where[1:])
        _, rows = play(world, level, taps, trace=True)
        path = path_of(rows)
        start = taps[-1][0] + 1 if taps else 0
        f = next(k for k in range(start, len(path)) if path[k][0] >= x)
        if path[f][2] in (3, 4, 5, 8):  # airborne: just before the next touchdown
            g = next(k for k in range(f, len(path)) if path[k][2] in (2, 7))
            f = max(start, g - 3)
        else:
            f += 1
        taps.append((f, big))
    return sorted(taps)


def auto_schedule(world, level, pool):
    """A run that completes the level, stars not counted: after each failure, the tap (frame
    and jump) within the 1.5 s before it that carries the run furthest, from the middle of
    the frames that do equally well."""
    taps = []
    banned = {}  # tap index -> jumps that led nowhere from there
    for _ in range(200):
        result, rows = play(world, level, taps, trace=True)
        if result["result"] == "complete":
            return taps
        fail = len(rows)
        if VERBOSE:
            print("  run fails at frame %d (x %.2f) with %s" % (fail, path_of(rows)[-1][0], taps),
                  file=sys.stderr)
        start = max(taps[-1][0] + 1 if taps else 0, fail - 90)
        path = path_of(rows)
        # Once the ground's end is on screen the player runs out and the search no longer
        # taps on the ground; only a tap in the air (for the next touchdown) still counts.
        ban = banned.get(len(taps), set())
        cands = [(f, big) for f in range(start, fail) for big in (False, True)
                 if big not in ban and
                 (path[max(0, f - 1)][0] < OUT_LIMIT[0] or path[max(0, f - 1)][2] != 2)]

        def reach(c):
            r, tr = play(world, level, taps + [c], trace=True)
            return 100000 if r["result"] == "complete" else len(tr)

        scores = list(pool.map(reach, cands))
        top = max(scores) if scores else 0
        if top <= fail:
            if not taps:
                break
            for k in list(banned):
                if k > len(taps) - 1:
                    del banned[k]
            banned.setdefault(len(taps) - 1, set()).add(taps[-1][1])
            taps.pop()  # back off and let the search place it again
            continue
        best = [c for c, sc in zip(cands, scores) if sc == top]
        # prefer the jump with the longest run of equally good frames
        by_kind = {}
        for f, big in best:
            by_kind.setdefault(big, []).append(f)
        big, frames = max(by_kind.items(), key=lambda kv: len(kv[1]))
        taps.append((frames[len(frames) // 2], big))
    raise SystemExit("no completing run found")


def plan_of(taps):
    return ",".join("%s:%s" % (f, "big" if b else "small") for f, b in taps)


def improve(world, level, taps, pool):
    """Tap by tap, tries the other jump there (later taps kept at the same places of the
    ground) and keeps whichever leaves the wider window."""
    for i in range(len(taps)):
        _, rows = play(world, level, taps, trace=True)
        path = path_of(rows)
        later = ["@%.6f:%s" % (path[max(0, f - 1)][0] - 1e-4, "big" if b else "small")
                 for f, b in taps[i + 1:]]
        def candidate(arg):
            big, shift = arg
            f = taps[i][0] + shift
            if f < (taps[i - 1][0] + 1 if i > 0 else 0):
                return None
            plan = ",".join([plan_of(taps[:i])] * (i > 0) +
                            ["%d:%s" % (f, "big" if big else "small")] + later)
            try:
                cand = to_frames(world, level, plan)
            except StopIteration:
                return None
            return cand if completes(world, level, cand) else None

        args = [(big, shift) for big in (taps[i][1], not taps[i][1])
                for shift in (0, -4, 4, -8, 8, -12, 12)]
        cands = [c for c in pool.map(candidate, args) if c]
        best = None
        for cand in cands:
            e, l = window(world, level, cand, i, pool, 15)
            room = min(e, l) + (e + l) // 4
            if best is None or room > best[0]:
                best = (room, cand)
        if best:
            taps = best[1]
    return taps


def path_of(rows):
    path = []
    for r in rows:
        wx = (r["x"] - r["firstBlockX"]) / S + r["firstBlock"] + 0.5
        hy = (r["y"] - (256 - r["groundOffsetY"])) / S  # centre above the surface
        path.append((wx, hy, r["playerState"]))
    return path


def catch_range(path, sx, sy, limit=2.0, step=0.1):
    """How far (blocks) the run may shift back and forth and still pass the spot."""

    def caught(d):
        return any((x + d - sx) ** 2 + (y - sy) ** 2 < PICK * PICK
                   for x, y, _ in path if abs(x + d - sx) < 1.0)

    if not caught(0.0):
        return 0.0, 0.0
    n = int(limit / step)
    back = next((k * step for k in range(1, n + 1) if not caught(-k * step)), limit)
    fwd = next((k * step for k in range(1, n + 1) if not caught(k * step)), limit)
    return back, fwd


def choose_stars(path, count, length, hazards):
    # Top of every airborne stretch.
    tops = []
    i = 0
    while i < len(path):
        if path[i][2] in (3, 4, 8) or path[i][1] > 1.2:
            j = i
            while j < len(path) and (path[j][2] in (3, 4, 8) or path[j][1] > 1.2):
                j += 1
            seg = path[i:j]
            # local maxima of the height (a chained jump has one per arc)
            for k in range(1, len(seg) - 1):
                if seg[k][1] >= seg[k - 1][1] and seg[k][1] > seg[k + 1][1] and seg[k][1] > 2.0:
                    tops.append(seg[k])
            i = j
        else:
            i += 1
    chosen = []
    taken = set()
    for x, y, _ in tops:
        best = None
        for b in range(int(x) - 1, int(x) + 2):
            for h in range(max(1, int(y - 0.5) - 1), int(y - 0.5) + 2):
                if b < 6 or b >= length - 1:
                    continue
                back, fwd = catch_range(path, b + 0.5, 0.5 + h)
                score = min(back, fwd)
                if best is None or score > best[0]:
                    best = (score, b, h)
        if best and best[0] >= 0.6 and (best[1], best[2]) not in taken:
            chosen.append((best[1], best[2], best[0]))
            taken.add((best[1], best[2]))
    # Open ground and field rides, spread evenly.
    ground = []
    for b in range(6, length - 1):
        if b in hazards:
            continue
        back, fwd = catch_range(path, b + 0.5, 0.5)
        if min(back, fwd) >= 1.5:
            ground.append((b, min(back, fwd)))
    need = count - len(chosen)
    if need < 0:
        chosen.sort(key=lambda c: -c[2])
        chosen = chosen[:count]
        need = 0
    picks = []
    if need > 0 and ground:
        # even spread over the candidates, at least 2 blocks apart where the room allows
        cands = [b for b, _ in ground if all(abs(b - c[0]) >= 2 or c[1] > 1 for c in chosen)]
        for spacing in (3, 2, 1):
            picks = []
            if len(cands) < need:
                continue
            step = len(cands) / need
            idx = [int(step * (k + 0.5)) for k in range(need)]
            picks = [cands[k] for k in idx]
            if all(b - a >= spacing for a, b in zip(picks, picks[1:])):
                break
        if len(picks) < need:
            picks = cands[:need]
    stars = [(b, h) for b, h, _ in chosen] + [(b, 0) for b in picks]
    return sorted(stars), tops


def rewrite(lv, stars):
    """The level with its stars replaced by `stars` ((block, height) pairs)."""
    others = [(k, a) for k, a in lv.items if k != "S"]
    lv.items = catalogue.sorted_items(others + [("S", [b, h]) for b, h in stars])
    return lv


def main():
    args = sys.argv[1:]
    write = "--write" in args
    keep = "--keep-taps" in args
    args = [a for a in args if a not in ("--write", "--keep-taps")]
    global SIM
    if "--sim" in args:
        k = args.index("--sim")
        SIM = args[k + 1]
        del args[k:k + 2]
    jobs = JOBS
    if "--jobs" in args:
        k = args.index("--jobs")
        jobs = int(args[k + 1])
        del args[k:k + 2]
    world, level = int(args[0]), int(args[1])
    pool = concurrent.futures.ThreadPoolExecutor(jobs)
    taps = auto_schedule(world, level, pool) if args[2] == "auto" else to_frames(
        world, level, args[2])
    lv = catalogue.get(world, level)
    length, holes, count = lv.length, set(lv.holes), lv.count("S")
    OUT_LIMIT[0] = length - 16 + 2.5 - 0.1

    if not completes(world, level, taps):
        print("the given taps do not complete the level")
        return 1
    if not keep:
        for i in range(len(taps) - 1, -1, -1):
            fewer = taps[:i] + taps[i + 1:]
            if completes(world, level, fewer):
                taps = fewer
    if not keep:
        taps = improve(world, level, taps, pool)
    # Centre every tap in its window (twice: a move changes its neighbours' room).
    for _ in range(2):
        for i in range(len(taps)):
            e, l = window(world, level, taps, i, pool)
            shift = (l - e) // 2
            if shift:
                taps[i] = (taps[i][0] + shift, taps[i][1])
    wins = [window(world, level, taps, i, pool) for i in range(len(taps))]
    _, rows = play(world, level, taps, trace=True)
    for f, _ in taps:
        x, _, state = path_of(rows)[max(0, f - 1)]
        if state == 2 and x >= OUT_LIMIT[0]:
            print("WARNING: tap %d on the ground after the end came on screen (x %.2f)" % (f, x))
    for (f, big), (e, l) in zip(taps, wins):
        print("tap %4d %-5s window -%d +%d" % (f, "big" if big else "small", e, l))
    _, rows = play(world, level, taps, trace=True)
    path = path_of(rows)
    stars, tops = choose_stars(path, count, length, holes)
    print("stars (%d of %d): %s" % (len(stars), count,
                                    "; ".join("S %d^%d" % s if s[1] else "S %d" % s[0]
                                              for s in stars)))
    inputs = ",".join("%d:%s" % (f, "big" if bg else "small") for f, bg in taps)
    print("inputs", inputs)
    if write:
        if len(stars) != count:
            print("not enough star spots; nothing written")
            return 1
        catalogue.save({(world, level): rewrite(lv, stars)})
        print("written; rebuild, then: zorblet-sim play --world %d --level %d --inputs %s" %
              (world, level, inputs))
    return 0


if __name__ == "__main__":
    sys.exit(main())
