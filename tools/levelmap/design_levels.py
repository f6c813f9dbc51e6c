#!/usr/bin/env python3
"""Lays out the levels of worlds 2 and 3 that the game's data leaves open.

Each level has a fixed length, fixed holes and a fixed number of each kind of object. This
script places them by rules taken from the listed levels (hazards spaced by a gap that
shrinks through the world, stars on the ground between hazards and at the top of the arc
over them, fields over the widest holes, pads before the tallest walls), one seed per level.
The simulator's checker then proves every layout; a level that fails is laid out again with
the next seed. Prints the levels in the notation of game/play/level_catalogue.txt.

    design_levels.py [--seeds FILE]   # FILE: "world level seed" lines
"""

import random
import sys

import catalogue

# world, level: length, stars, obstacles, (U+, U-, D+, D-), F, X, P, holes
TABLE = {
    (2, 1): (55, 11, 7, (0, 0, 0, 0), 0, 0, 0, ""),
    (2, 2): (55, 8, 4, (0, 0, 0, 0), 0, 0, 0, "12-14,18,20-21"),
    (2, 4): (70, 19, 5, (0, 0, 0, 0), 0, 0, 0, "10-11,13,31,34,37,46-47"),
    (2, 5): (70, 16, 5, (0, 0, 0, 0), 0, 0, 0, "17-18,31-32,52-54"),
    (2, 6): (75, 21, 10, (1, 0, 0, 0), 0, 0, 0, "20-23,64"),
    (2, 7): (75, 16, 13, (1, 0, 0, 0), 0, 0, 0, "20-21"),
    (2, 9): (85, 18, 11, (0, 0, 0, 0), 1, 0, 0, "11-13,24-27,53-54"),
    (2, 10): (80, 12, 10, (1, 0, 0, 0), 0, 0, 0, "28"),
    (2, 11): (85, 11, 19, (0, 0, 0, 0), 0, 0, 0, ""),
    (2, 12): (90, 14, 15, (0, 0, 0, 0), 1, 0, 0, "20-21,35-38"),
    (2, 14): (95, 24, 17, (0, 0, 0, 0), 3, 0, 0, "22-24,74-76,84,87-88"),
    (2, 15): (95, 23, 9, (1, 1, 0, 0), 2, 0, 0, "24-26,40,45,51"),
    (2, 16): (100, 26, 20, (0, 0, 0, 0), 2, 0, 0, "32,34-35,66-67"),
    (2, 17): (100, 16, 11, (0, 0, 0, 0), 3, 0, 0, "10-11,14,20,32-37,70-71,74,82-83"),
    (2, 18): (100, 20, 18, (1, 1, 0, 0), 2, 0, 0, "14-17,19-20,38-39,50-51,55,57,65-67,70"),
    (2, 19): (105, 14, 22, (0, 0, 0, 0), 2, 0, 0, "56,58,61,65-67,85-89"),
    (2, 20): (110, 18, 21, (2, 2, 0, 0), 1, 0, 0, "26,28,59,62"),
    (3, 1): (65, 17, 14, (0, 0, 0, 0), 0, 0, 0, ""),
    (3, 3): (80, 14, 18, (0, 0, 0, 0), 0, 1, 0, "18-24,30-32"),
    (3, 4): (80, 15, 12, (1, 1, 0, 0), 1, 0, 0, "34-36,45-47"),
    (3, 5): (80, 14, 8, (0, 0, 0, 0), 0, 2, 0, "10-11,15,31-33,40,42-43,48,58,60,75"),
    (3, 7): (85, 15, 12, (0, 0, 0, 0), 0, 0, 3, ""),
    (3, 8): (85, 15, 11, (0, 0, 0, 0), 0, 0, 3, "10,13,35,38"),
    (3, 9): (85, 14, 15, (0, 0, 0, 0), 1, 2, 0, "45-46,54"),
    (3, 10): (90, 20, 13, (1, 1, 0, 0), 0, 1, 1, "19,22,70,72"),
    (3, 11): (90, 18, 20, (1, 1, 0, 0), 1, 0, 0, "33,60-62"),
    (3, 12): (95, 22, 18, (0, 0, 0, 0), 1, 1, 1, "10,13,60,62,84"),
    (3, 13): (95, 29, 15, (0, 0, 0, 0), 1, 0, 2, ""),
    (3, 14): (95, 18, 14, (1, 1, 0, 0), 2, 1, 1, "42,76,88"),
    (3, 15): (95, 20, 20, (0, 0, 0, 0), 1, 1, 0, ""),
    (3, 16): (100, 21, 14, (1, 1, 0, 0), 1, 0, 4, "27,41-42,45-46,54,56"),
    (3, 17): (105, 25, 18, (1, 1, 0, 0), 1, 0, 2, "77,80-82"),
    (3, 18): (105, 30, 13, (0, 0, 0, 0), 0, 1, 1, "31,65,68,72-73,75"),
    (3, 20): (120, 32, 22, (1, 0, 1, 1), 0, 1, 2, "22,24,28,48,50-51,81-82,111,114"),
}

# Obstacles that have art, as (width, height) in quarter blocks, easiest first.
LOW = [(5, 4), (6, 4), (6, 5), (5, 6)]
MID = [(5, 6), (6, 8), (5, 9), (12, 6), (14, 8)]
HIGH = [(6, 13), (9, 9), (11, 11), (11, 13)]
FLAT = [(20, 3), (21, 2)]


def parse_holes(text):
    holes = []
    for part in filter(None, text.split(",")):
        a, _, b = part.partition("-")
        holes.extend(range(int(a), int(b or a) + 1))
    return holes


def hole_runs(holes):
    runs = []
    for h in holes:
        if runs and runs[-1][1] == h - 1:
            runs[-1][1] = h
        else:
            runs.append([h, h])
    return [tuple(r) for r in runs]


class Layout:
    def __init__(self, length, holes):
        self.length = length
        self.holes = holes
        self.items = []  # (block, order, text)

    def add(self, block, text, order=0):
        assert 5 <= block < self.length, (block, text)
        self.items.append((block, order, text))


def clusters(holes):
    """Runs of holes with at most two blocks of ground between them are cleared as one."""
    out = []
    for a, b in hole_runs(holes):
        if out and a - out[-1][1] <= 3:
            out[-1][1] = b
        else:
            out.append([a, b])
    return [tuple(c) for c in out]


def design(world, level, seed):
    length, stars, obstacles, speed, fields, exitables, pads, holes_text = TABLE[(world, level)]
    rnd = random.Random(seed * 7919 + world * 100 + level)
    holes = parse_holes(holes_text)
    lay = Layout(length, holes)
    d = (level - 1) / 20.0  # 0 at the start of the world, 1 at its end
    end = length - 4
    gap = max(5, round(9 - 3 * d)) + rnd.choice([0, 1])

    # Hazards in the order they come, as (start, end, kind, data); holes are fixed.
    groups = clusters(holes)
    field_kinds = ["X"] * exitables + ["F"] * fields
    rnd.shuffle(field_kinds)
    # The widest groups of holes get the fields.
    wide = sorted(groups, key=lambda g: (g[0] - g[1], g[0]))
    on_holes = {}
    for g in wide:
        if not field_kinds:
            break
        if g[1] - g[0] >= 1 or len(field_kinds) > 0:
            on_holes[g] = field_kinds.pop(0)
    free_fields = field_kinds
    fixed = []
    budget = obstacles
    for a, b in groups:
        kind = on_holes.get((a, b))
        if kind == "F":
            fixed.append((a - 2, b + 2, "F", (a, b)))
        elif kind == "X":
            fixed.append((a - 2, b + 2, "X", (a, b, False)))
        else:
            fixed.append((a - 1, b + 1, "H", (a, b)))

    # What goes on the open ground: plain hazards, pads (with their wall), free fields.
    loose = []
    for _ in range(pads):
        wall = budget > 0
        budget -= wall
        loose.append(("P", wall))
    for kind in free_fields:
        loose.append((kind, False))
    widths = {"O": 2, "P": 5, "F": 4, "X": 4}
    open_room = (end - 9) - sum(e - s_ + 1 + gap for s_, e, _, _ in fixed)
    n_hazards = max(0, min(budget, (open_room - sum(widths[k] + gap for k, _ in loose)) // (2 + gap)))
    if budget > 0:
        n_hazards = max(1, n_hazards)
    extras = budget - n_hazards
    loose += [("O", False)] * n_hazards
    rnd.shuffle(loose)
    if loose and loose[0][0] != "O" and ("O", False) in loose:
        i = loose.index(("O", False))
        loose[0], loose[i] = loose[i], loose[0]

    # Walk the level, putting the loose hazards into the open stretches between fixed ones.
    stretches = []
    cursor = 9
    for s_, e, _, _ in sorted(fixed):
        stretches.append((cursor, s_ - gap))
        cursor = e + gap
    stretches.append((cursor, end - 1))
    stretches = [(a, b) for a, b in stretches if b >= a]
    total = sum(b - a + 1 for a, b in stretches)
    placed = list(fixed)
    # Share the loose hazards out by the length of each stretch, within what each can hold;
    # pads and fields first, since only obstacles can stack when room runs out.
    g = max(5, gap - 1)
    def capacity(a, b):
        return max(0, (b - a + 1 - 2) // (4 + g) + 1) if b - a + 1 >= 4 else 0
    assigned = [[] for _ in stretches]
    queue = sorted(loose, key=lambda it: it[0] == "O")
    for idx, (a, b) in enumerate(stretches):
        share = round(len(loose) * (b - a + 1) / max(1, total)) + 1
        while queue and len(assigned[idx]) < min(share, capacity(a, b)):
            assigned[idx].append(queue.pop(0))
    for idx, (a, b) in enumerate(stretches):
        while queue and len(assigned[idx]) < capacity(a, b):
            assigned[idx].append(queue.pop(0))
    for idx, (a, b) in enumerate(stretches):
        items = assigned[idx]
        rnd.shuffle(items)
        if not items:
            continue
        need = sum(widths[kd] for kd, _ in items)
        step = max(g, ((b - a + 1) - need) // (len(items) + 1))
        pos = max(10, a + step // 2)
        for kind, wall in items:
            pos = min(pos, end - 8)
            placed.append((pos, pos + widths[kind] - 1, kind, wall))
            pos += widths[kind] + step
    # Obstacles that found no room become extra pieces on the placed hazards.
    for kind, wall in queue:
        extras += 1 if kind == "O" else int(wall)
    assert all(kd == "O" for kd, _ in queue), (world, level, queue)
    placed.sort()

    apex = []
    for s_, e, kind, data in placed:
        if kind == "H":
            a, b = data
            w = b - a + 1
            apex.append(((a + b) // 2, 3 if w <= 3 else 4))
        elif kind == "F" and isinstance(data, tuple):
            a, b = data
            lay.add(s_, f"F {s_},0,{e - s_},0")
            for x in range(a, b + 1, 2):
                apex.append((x, 0))
        elif kind == "F":
            # No holes under it: a fast stretch with stars to ride through.
            lay.add(s_, f"F {s_},0,{e - s_ + 1},0")
            apex.append((s_ + 1, 0))
        elif kind == "X":
            if isinstance(data, tuple):
                a, b, wall = data
            else:
                a, b, wall = s_ + 1, s_ + 1, data
                # no holes under it: the field is only a faster stretch
            lay.add(s_, f"X {s_},0,{e - s_},0")
            if wall:
                lay.add(e - 4, f"O {e - 4},0,5,4,0")
                apex.append((e - 4, 3))
            if isinstance(data, tuple):
                for x in range(a, b + 1, 2):
                    apex.append((x, 0))
        elif kind == "P":
            lay.add(s_, f"P {s_},0,7")
            if data:
                lay.add(s_ + 3, f"O {s_ + 3},1,5,12,0")
            apex.append((s_ + 6, 0))
        elif kind == "O":
            w, h = choose_obstacle(rnd, d)
            x = rnd.choice([0, 1, 2, 3]) if w <= 6 else 0
            lay.add(s_, f"O {s_},{x},{w},{h},0")
            apex.append((s_ + (x + w // 2) // 4, 3 if h <= 6 else 4))

    # Extra obstacles widen the low hazards into walls of two or three pieces, as in the
    # listed levels; a wall that cannot take more gets a low step in front.
    lows = [it for it in lay.items if it[2].startswith("O ") and it[1] == 0 and
            int(it[2].split(",")[3]) <= 6]
    if not lows:
        lows = [it for it in lay.items if it[2].startswith("O ") and it[1] == 0]
    rounds = 0
    while extras > 0 and lows and rounds < 3:
        for blk, _, text in lows:
            if extras <= 0:
                break
            x = int(text.split(",")[1])
            lay.add(blk, f"O {blk + 1 + rounds},{x},5,4,0", order=1)
            extras -= 1
        rounds += 1
    while extras > 0:
        x = 12 + (extras * 7) % max(1, end - 16)
        lay.add(x, f"O {x},0,6,32,20", order=1)
        extras -= 1

    busy = busy_blocks(lay, holes)
    # Speed markers on open ground, spread over the level.
    markers = arrange_markers([k for k, n in zip(["U+", "U-", "D+", "D-"], speed) for _ in range(n)])
    for j, kind in enumerate(markers):
        target = 10 + (end - 14) * (j + 1) // (len(markers) + 1)
        b = nearest(target, lambda x: 9 <= x < end and all(y not in busy for y in range(x - 2, x + 3)))
        if b is None:
            b = target
        lay.add(b, f"{kind} {b}")
        busy.update(range(b - 1, b + 2))

    # Stars: at the top of the arcs, then on open ground, spread out.
    chosen = []
    for s_ in apex:
        if len(chosen) < stars and s_ not in chosen and 5 <= s_[0] < length:
            chosen.append(s_)
    open_ground = [x for x in range(7, end) if x not in busy and x not in holes]
    want = stars - len(chosen)
    if want > 0 and open_ground:
        picks = sorted(set(open_ground[int((i + 0.5) * len(open_ground) / want)] for i in range(want)))
        for x in picks:
            chosen.append((x, 0))
    for hgt in (0, 1):
        for x in open_ground:
            if len(chosen) < stars and (x, hgt) not in chosen:
                chosen.append((x, hgt))
    for blk, hgt in chosen:
        lay.add(blk, f"S {blk}" + (f"^{hgt}" if hgt else ""), order=2)
    check_counts(world, level, lay)
    return lay


def check_counts(world, level, lay):
    length, stars, obstacles, speed, fields, exitables, pads, _ = TABLE[(world, level)]
    kinds = [text.split()[0] for _, _, text in lay.items]
    got = (kinds.count("S"), kinds.count("O"),
           tuple(kinds.count(k) for k in ("U+", "U-", "D+", "D-")),
           kinds.count("F"), kinds.count("X"), kinds.count("P"))
    want = (stars, obstacles, speed, fields, exitables, pads)
    assert got == want, (world, level, got, want)


def choose_obstacle(rnd, d):
    pool = LOW * 4
    if d > 0.15:
        pool += MID
    if d > 0.5:
        pool += HIGH
    if d > 0.3:
        pool += FLAT
    return rnd.choice(pool)


def busy_blocks(lay, holes):
    busy = set(range(0, 8))
    for a, b in hole_runs(holes):
        busy.update(range(a - 3, b + 4))
    for block, _, text in lay.items:
        kind = text.split()[0]
        args = [int(v) for v in text.split()[1].split(",")] if " " in text else []
        if kind == "O":
            if len(args) == 5 and args[3] == 32:
                continue
            busy.update(range(args[0] - 3, args[0] + 4))
        elif kind in ("F", "X"):
            w = args[2]
            busy.update(range(block - 1, block + w + 1))
        elif kind == "P":
            busy.update(range(block - 3, block + 8))
    return busy


def nearest(target, ok):
    for delta in range(0, 200):
        for b in (target - delta, target + delta):
            if ok(b):
                return b
    return None


def arrange_markers(markers):
    # Starts come before their ends, speed-ups before slow-downs.
    seq = []
    for prefix in ("U", "D"):
        starts = [m for m in markers if m == prefix + "+"]
        ends = [m for m in markers if m == prefix + "-"]
        while starts or ends:
            if starts:
                seq.append(starts.pop())
            if ends:
                seq.append(ends.pop())
    return seq


def to_text(world, level, lay):
    items = []
    for _, _, text in sorted(lay.items, key=lambda t: (t[0], t[1])):
        kind, _, args = text.partition(" ")
        if kind == "S":
            b, _, hgt = args.partition("^")
            items.append(("S", [int(b), int(hgt or 0)]))
        else:
            items.append((kind, [int(a) for a in args.split(",")]))
    return catalogue.format_level(catalogue.Level(world, level, lay.length, lay.holes, items))


def main():
    seeds = {}
    if len(sys.argv) == 3 and sys.argv[1] == "--seeds":
        for line in open(sys.argv[2]):
            if line.strip():
                w, l, s = map(int, line.split())
                seeds[(w, l)] = s
    for key in sorted(TABLE):
        print(to_text(key[0], key[1], design(key[0], key[1], seeds.get(key, 0))))
        print()


if __name__ == "__main__":
    main()
