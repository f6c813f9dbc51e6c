"""Reads and writes game/play/level_catalogue.txt, the levels in the placement notation.

The file's own header documents the notation. A level is a list of placements, each a
(kind, args) pair: kind one of O S U+ U- D+ D- F X P, args the integers as written ("S 11^4"
is ("S", [11, 4]), "S 12" is ("S", [12, 0])). Writing keeps every comment line and the
header and rewrites only the levels that changed, in the file's layout.
"""

import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PATH = os.path.join(ROOT, "game/play/level_catalogue.txt")
ARITY = {"O": 5, "S": 2, "U+": 1, "U-": 1, "D+": 1, "D-": 1, "F": 4, "X": 4, "P": 3}
LABEL = re.compile(r"^(\d)-(\d\d):")
WIDTH = 96


class Level:
    def __init__(self, world, level, length=0, holes=None, items=None):
        self.world, self.level = world, level
        self.length = length
        self.holes = holes or []
        self.items = items or []  # (kind, [ints])

    def count(self, kind):
        return sum(1 for k, _ in self.items if k == kind)

    def stars(self):
        return [a for k, a in self.items if k == "S"]


def parse_holes(text):
    holes = []
    for part in filter(None, text.replace(" ", "").split(",")):
        a, _, b = part.partition("-")
        holes.extend(range(int(a), int(b or a) + 1))
    return holes


def parse_statement(stmt, lv):
    word, _, rest = stmt.partition(" ")
    rest = rest.strip()
    if word == "length":
        lv.length = int(rest)
    elif word == "holes":
        lv.holes = parse_holes(rest)
    elif word == "S":
        b, _, h = rest.partition("^")
        lv.items.append(("S", [int(b), int(h or 0)]))
    elif word in ARITY:
        args = [int(a) for a in rest.split(",")]
        if len(args) != ARITY[word]:
            raise ValueError("%s takes %d numbers: %r" % (word, ARITY[word], stmt))
        lv.items.append((word, args))
    else:
        raise ValueError("unknown placement %r" % stmt)


def load(path=PATH):
    """Answers {(world, level): Level}, in file order."""
    levels = {}
    current = None
    for line in open(path):
        text = line.split("#", 1)[0].strip()
        if not text:
            continue
        m = LABEL.match(text)
        if m:
            current = Level(int(m.group(1)), int(m.group(2)))
            levels[(current.world, current.level)] = current
            text = text[m.end():]
        for stmt in filter(None, (s.strip() for s in text.split(";"))):
            parse_statement(stmt, current)
    return levels


def get(world, level, path=PATH):
    return load(path)[(world, level)]


def holes_text(holes):
    runs = []
    for h in holes:
        if runs and runs[-1][1] == h - 1:
            runs[-1][1] = h
        else:
            runs.append([h, h])
    return ",".join("%d-%d" % (a, b) if b > a else "%d" % a for a, b in runs)


def item_text(kind, args):
    if kind == "S":
        return "S %d^%d" % tuple(args) if args[1] else "S %d" % args[0]
    return "%s %s" % (kind, ",".join(map(str, args)))


def format_level(lv):
    head = "%d-%02d: length %d" % (lv.world, lv.level, lv.length)
    if lv.holes:
        head += "; holes " + holes_text(lv.holes)
    lines = [head]
    line = ""
    for kind, args in lv.items:
        t = item_text(kind, args)
        if line and len(line) + 2 + len(t) > WIDTH - 2:
            lines.append("  " + line)
            line = t
        else:
            line = line + "; " + t if line else t
    if line:
        lines.append("  " + line)
    return "\n".join(lines)


def save(levels, path=PATH):
    """Rewrites the levels of the file that are in `levels`, keeping everything else."""
    out = []
    skipping = False
    for line in open(path):
        m = LABEL.match(line)
        if m:
            key = (int(m.group(1)), int(m.group(2)))
            skipping = key in levels
            if skipping:
                out.append(format_level(levels[key]) + "\n")
                continue
        elif skipping and (line.startswith(" ") and line.strip() and
                           not line.strip().startswith("#")):
            continue
        else:
            skipping = False
        out.append(line)
    with open(path, "w") as f:
        f.writelines(out)


def sorted_items(items):
    """Stars placed before the first other placement that lies further on (as the level
    designers order them); the other placements keep their order."""
    stars = sorted(a for k, a in items if k == "S")
    out = []
    for kind, args in items:
        if kind == "S":
            continue
        while stars and stars[0][0] < args[0]:
            out.append(("S", stars.pop(0)))
        out.append((kind, args))
    out += [("S", s) for s in stars]
    return out
