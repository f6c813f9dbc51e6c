#!/usr/bin/env python3
"""Prints levels of game/play/level_catalogue.txt, each with its counts of every kind.

    show_level.py WORLD LEVEL [LEVEL...]
"""
import sys

import catalogue


def main():
    levels = catalogue.load()
    world = int(sys.argv[1])
    for lv in sys.argv[2:]:
        level = levels[(world, int(lv))]
        print(catalogue.format_level(level))
        print("  # " + ", ".join("%s %d" % (k, level.count(k)) for k in catalogue.ARITY
                                  if level.count(k)))


if __name__ == "__main__":
    main()
