#!/usr/bin/env python3
"""Prints levels of game/play/level_maker.cpp in the catalogue's token notation.

    show_level.py WORLD LEVEL [LEVEL...]
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TOKENS = {"CreateObstacle": "O", "CreateStar": "S", "CreateSpeedChangeUpStart": "U+",
          "CreateSpeedChangeUpEnd": "U-", "CreateSpeedChangeDownStart": "D+",
          "CreateSpeedChangeDownEnd": "D-", "CreateForceField": "F",
          "CreateExitableForceField": "X", "CreateBouncePadUp": "P"}


def show(world, level):
    text = open(os.path.join(ROOT, "game/play/level_maker.cpp")).read()
    m = re.search(r"void LevelMaker::CreateLevel%02dW%d\(\) \{\n(.*?)\n\}" % (level, world), text,
                  re.S)
    length, holes, items = 0, [], []
    for kind, args in re.findall(r"g_pPlayLayer->(\w+)\(([^)]*)\)", m.group(1)):
        a = [int(x) for x in args.replace(" ", "").split(",") if x]
        if kind == "SetGroundLength":
            length = a[0]
        elif kind == "AddGroundHole":
            holes.append(a[0])
        elif kind == "CreateStar":
            items.append("S %d^%d" % tuple(a) if len(a) > 1 else "S %d" % a[0])
        else:
            items.append("%s %s" % (TOKENS[kind], ",".join(map(str, a))))
    print("%d-%d: length %d; holes %s; %s" % (world, level, length, holes, "; ".join(items)))


for lv in sys.argv[2:]:
    show(int(sys.argv[1]), int(lv))
