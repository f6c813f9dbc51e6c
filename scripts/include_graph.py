#!/usr/bin/env python3
"""Prints the folder-level include graph of the sources and fails on a cycle between folders.

A folder is a top-level folder, or for game/ and tools/ (which only group) one level below.
An edge A -> B means a file in A includes a header of B ("B/..."). Some headers are also kept
from some folders (FORBIDDEN_INCLUDES). Exit status 1 when the graph has a cycle (each one is
printed) or a file includes a header its folder may not (each file is named), 2 on bad
arguments, 0 otherwise.

    scripts/include_graph.py [--root DIR] [--dot]
"""

import argparse
import os
import re
import sys

GROUPING_FOLDERS = {"game", "tools"}
SOURCE_SUFFIXES = (".h", ".cpp")
# Build trees and generated or foreign files are not part of the house.
SKIPPED_TOP = {".git", "node_modules"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
# (folders, headers): no file in these folders includes these headers. The play layer, the
# menus and the services see the game manager through their narrow views (PlayHost,
# LevelSelection, MenuHost, ServiceHost), never whole.
FORBIDDEN_INCLUDES = [
    (("game/play", "menus", "services"), ("app/game_manager.h", "app/game_manager_base.h")),
]


def folder_of(path):
    """The folder a repository-relative path belongs to, or None for a file at the top."""
    parts = path.split("/")
    if len(parts) < 2:
        return None
    if parts[0] in GROUPING_FOLDERS and len(parts) >= 3:
        return parts[0] + "/" + parts[1]
    return parts[0]


def is_build_tree(root, top):
    return top.startswith("build") or os.path.exists(os.path.join(root, top, "CMakeCache.txt"))


def house_folders(root):
    return {
        name
        for name in os.listdir(root)
        if os.path.isdir(os.path.join(root, name))
        and not name.startswith(".")
        and name not in SKIPPED_TOP
        and not is_build_tree(root, name)
    }


def source_files(root):
    """(repository-relative path, included paths) of every source file of the house."""
    top_folders = house_folders(root)
    for top in sorted(top_folders):
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
            dirnames[:] = sorted(d for d in dirnames if d not in SKIPPED_TOP)
            for name in sorted(filenames):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                full = os.path.join(dirpath, name)
                with open(full, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                yield os.path.relpath(full, root).replace(os.sep, "/"), INCLUDE.findall(text)


def collect(root):
    """The folder graph ({folder: folders it includes}) and the forbidden includes, as
    (file, header) pairs."""
    top_folders = house_folders(root)
    edges, forbidden = {}, []
    for path, includes in source_files(root):
        source = folder_of(path)
        kept_from = set()
        for folders, headers in FORBIDDEN_INCLUDES:
            if source in folders:
                kept_from.update(headers)
        for included in includes:
            if included in kept_from:
                forbidden.append((path, included))
            target = folder_of(included)
            if target is None or target.split("/")[0] not in top_folders:
                continue
            if target != source:
                edges.setdefault(source, set()).add(target)
        edges.setdefault(source, set())
    return edges, forbidden


def find_cycles(edges):
    """Strongly connected components with more than one folder (Tarjan)."""
    index, low, on_stack, stack, components = {}, {}, set(), [], []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(edges.get(node, ())):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len(component) > 1:
                components.append(sorted(component))

    for node in sorted(edges):
        if node not in index:
            visit(node)
    return components


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."))
    parser.add_argument("--dot", action="store_true", help="print the graph for Graphviz")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    if not os.path.isdir(root):
        print(f"include_graph: --root {args.root}: not a folder", file=sys.stderr)
        return 2

    edges, forbidden = collect(root)
    if args.dot:
        print("digraph includes {")
        for source in sorted(edges):
            for target in sorted(edges[source]):
                print(f'  "{source}" -> "{target}";')
        print("}")
    else:
        for source in sorted(edges):
            print(f"{source} -> {', '.join(sorted(edges[source])) or '(nothing)'}")

    cycles = find_cycles(edges)
    for component in cycles:
        # The includes inside the component, so the message shows where to cut.
        print("cycle between folders: " + " <-> ".join(component), file=sys.stderr)
        for source in component:
            for target in sorted(edges[source] & set(component)):
                print(f"  {source} includes {target}", file=sys.stderr)
    for path, header in forbidden:
        print(f"{path} includes {header}, which its folder may not see", file=sys.stderr)
    return 1 if cycles or forbidden else 0


if __name__ == "__main__":
    sys.exit(main())
