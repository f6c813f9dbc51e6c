#!/usr/bin/env python3
"""scripts/include_graph.py on small trees: which folders it joins and when it fails."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = None


def run(tree):
    """Writes `tree` ({path: text}) into a fresh folder and runs the script on it."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in tree.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        result = subprocess.run([sys.executable, SCRIPT, "--root", root],
                                capture_output=True, text=True, check=False)
        return result.returncode, result.stdout, result.stderr


class IncludeGraphTest(unittest.TestCase):
    def test_cycles_fail_and_one_way_trees_pass(self):
        cases = [
            ("one direction", {"a/x.h": '#include "b/y.h"\n', "b/y.h": "\n"}, 0),
            ("two folders in a circle",
             {"a/x.cpp": '#include "b/y.h"\n', "b/y.h": '#include "a/x.h"\n', "a/x.h": ""}, 1),
            ("a circle through three folders",
             {"a/x.h": '#include "b/y.h"\n', "b/y.h": '#include "c/z.h"\n',
              "c/z.h": '#include "a/x.h"\n'}, 1),
            # game/ and tools/ only group: their subfolders are folders of their own.
            ("two subfolders of a grouping folder",
             {"game/play/p.h": '#include "game/world/w.h"\n', "game/world/w.h": "\n"}, 0),
            ("a circle between subfolders of a grouping folder",
             {"game/play/p.h": '#include "game/world/w.h"\n',
              "game/world/w.h": '#include "game/play/p.h"\n'}, 1),
            # Includes of one's own folder, system headers and headers of no folder here.
            ("includes that make no edge",
             {"a/x.h": '#include "a/y.h"\n#include <b/y.h>\n#include "gtest/gtest.h"\n',
              "b/y.h": '#include "a/x.h"\n'}, 0),
            # A build tree's generated files are not part of the house.
            ("a build tree",
             {"a/x.h": '#include "b/y.h"\n', "b/y.h": "\n",
              "build/b/gen.cpp": '#include "a/x.h"\n'}, 0),
        ]
        for name, tree, expected in cases:
            with self.subTest(name):
                code, _, err = run(tree)
                self.assertEqual(code, expected, err)

    def test_prints_the_edges_and_names_the_cycle(self):
        code, out, err = run({"a/x.cpp": '#include "b/y.h"\n', "b/y.h": '#  include "a/x.h"\n',
                              "a/x.h": "", "c/z.h": ""})
        self.assertEqual(code, 1)
        self.assertIn("a -> b\n", out)
        self.assertIn("b -> a\n", out)
        self.assertIn("c -> (nothing)\n", out)
        self.assertIn("cycle between folders: a <-> b", err)
        self.assertIn("b includes a", err)

    def test_the_game_manager_is_kept_from_the_folders_with_a_view_of_it(self):
        app = {"app/game_manager.h": '#include "app/game_manager_base.h"\n',
               "app/game_manager_base.h": "\n", "app/menu_host.h": "\n"}
        cases = [
            ("the play layer, whole manager", "game/play/p.cpp", "app/game_manager.h", 1),
            ("a menu, the manager's base", "menus/m.h", "app/game_manager_base.h", 1),
            ("a service, whole manager", "services/s.cpp", "app/game_manager.h", 1),
            ("a menu, its own view", "menus/m.cpp", "app/menu_host.h", 0),
            # Folders without a view of their own may still see the manager.
            ("the composition, whole manager", "assembly/a.cpp", "app/game_manager.h", 0),
            ("the game world is not the play layer", "game/world/w.cpp",
             "app/game_manager_base.h", 0),
        ]
        for name, path, header, expected in cases:
            with self.subTest(name):
                code, _, err = run(dict(app, **{path: f'#include "{header}"\n'}))
                self.assertEqual(code, expected, err)
                if expected:
                    self.assertIn(f"{path} includes {header}", err)

    def test_every_forbidden_include_is_named(self):
        code, _, err = run({"app/game_manager.h": "\n", "app/game_manager_base.h": "\n",
                            "menus/a.cpp": '#include "app/game_manager.h"\n',
                            "services/b.cpp": '#  include "app/game_manager_base.h"\n'})
        self.assertEqual(code, 1)
        self.assertIn("menus/a.cpp includes app/game_manager.h", err)
        self.assertIn("services/b.cpp includes app/game_manager_base.h", err)
        self.assertNotIn("cycle", err)

    def test_a_missing_root_is_an_error_that_names_it(self):
        result = subprocess.run([sys.executable, SCRIPT, "--root", "/nonexistent/zorblet"],
                                capture_output=True, text=True, check=False)
        self.assertEqual(result.returncode, 2)
        self.assertIn("/nonexistent/zorblet", result.stderr)


if __name__ == "__main__":
    SCRIPT = sys.argv.pop(1)
    unittest.main()
