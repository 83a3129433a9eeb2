"""Runs check-layers on the fixture tree: usage: check_layers_test.py CHECK_LAYERS FIXTURE_ROOT"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

CHECK_LAYERS, FIXTURE = sys.argv[1], sys.argv[2]

# Every include in the fixture that breaks the order; all the others are legal,
# commented out, disabled by the preprocessor, or outside the layer directories.
EXPECTED = [
    ("src/actionkit/Side.hpp", 4, "sideways"),
    ("src/framework/Commented.cpp", 13, "up"),
    ("src/framework/Conditional.cpp", 11, "up"),
    ("src/framework/Table.inc", 2, "up"),
    ("src/framework/Up.cpp", 5, "up"),
    ("src/stages/crossword/CwStage.cpp", 3, "up"),
    ("tests/shell/widgets/WidgetTest.cpp", 3, "up"),
]
REPORT = re.compile(r"(\S+):(\d+): \w+ includes \S+, which points (up|sideways) \(")


def run(*args):
    return subprocess.run([sys.executable, CHECK_LAYERS, *args],
                          capture_output=True, text=True, encoding="utf-8")


class CheckLayersTest(unittest.TestCase):
    def test_reports_each_offending_include_in_order(self):
        result = run("--root", FIXTURE)
        reported = []
        for line in result.stdout.splitlines():
            m = REPORT.match(line)
            self.assertIsNotNone(m, line)
            reported.append((m.group(1), int(m.group(2)), m.group(3)))
        self.assertEqual(reported, EXPECTED)
        self.assertEqual(result.returncode, 1)

    def test_tree_without_those_includes_passes(self):
        with tempfile.TemporaryDirectory() as tmp:
            root = os.path.join(tmp, "root")
            shutil.copytree(FIXTURE, root)
            for path, number, _ in EXPECTED:
                with open(os.path.join(root, path)) as f:
                    lines = f.readlines()
                lines[number - 1] = "\n"
                with open(os.path.join(root, path), "w") as f:
                    f.writelines(lines)
            result = run("--root", root)
        self.assertEqual((result.returncode, result.stdout), (0, ""))

    def test_usage_errors(self):
        missing = os.path.join(FIXTURE, "no-such-dir")
        for args in (["--bogus"], ["--root"], ["--root", missing], ["stray"]):
            with self.subTest(args=args):
                result = run(*args)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, "")
                self.assertIn("usage:", result.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
