"""Checks of the shipped data files as any outside reader sees them: every
XML file under data/ (level files and art packages) is well-formed to a
strict parser, and each arrow level says in `inputs` how many arrows win it
at the fewest (asked of the frame's own arrow solver).

    test_data_files.py [--arrow-solver PATH]   (or CG_ARROW_SOLVER=PATH)
"""
import json
import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(os.path.dirname(TOOLS), "data")
sys.path.insert(0, TOOLS)

from xmlwriter import Document  # noqa: E402

ARROW_SOLVER = os.environ.get("CG_ARROW_SOLVER", "")
if "--arrow-solver" in sys.argv:
    _i = sys.argv.index("--arrow-solver")
    ARROW_SOLVER = sys.argv[_i + 1]
    del sys.argv[_i:_i + 2]
# The arrow games' files and their solver options (as tools/levels/arrow_levels.py writes them).
ARROW_FILES = {"Goal.xml": ["--cols", "7", "--goal"], "HelicopterLanding.xml": ["--cols", "5"],
               "ReachTheLocation.xml": ["--cols", "5"]}


def xml_files():
    """Every file under data/ that is XML: the level files and the art packages."""
    for root, _, files in os.walk(DATA):
        for name in sorted(files):
            if name.endswith((".xml", ".art")):
                yield os.path.join(root, name)


class EveryXmlFileIsWellFormed(unittest.TestCase):
    def test_every_shipped_xml_file_parses_strictly(self):
        files = list(xml_files())
        self.assertGreater(len(files), 100)
        bad = []
        for path in files:
            try:
                ET.parse(path)
            except ET.ParseError as e:
                bad.append(f"{os.path.relpath(path, DATA)}: {e}")
        self.assertEqual(bad, [])

    def test_the_writer_keeps_a_comment_well_formed(self):
        # A command line in a comment ("--game") and a trailing "-" are not
        # allowed in XML comments as they stand.
        doc = Document()
        doc.comment("Made by tools/levels/x.py --game A ---; change the script -")
        doc.line("<game/>")
        root = ET.fromstring(doc.content().encode("utf-8"))
        self.assertEqual(root.tag, "game")
        self.assertNotIn("--", doc.lines[1][4:-3])


@unittest.skipUnless(ARROW_SOLVER, "needs the arrow solver (--arrow-solver)")
class ArrowInputsAreTheFewestArrows(unittest.TestCase):
    def test_inputs_is_the_fewest_arrows_that_win_each_level(self):
        for name, options in ARROW_FILES.items():
            path = os.path.join(DATA, "Xml", name)
            inputs = [int(el.get("inputs", "-1")) for el in ET.parse(path).getroot().findall("levels")]
            res = subprocess.run([ARROW_SOLVER, "--json", "--min", "0", "--max", "8"] + options + [path],
                                 capture_output=True, text=True)
            self.assertNotEqual(res.returncode, 2, res.stderr)
            answers = [json.loads(line) for line in res.stdout.splitlines() if line.startswith("{")]
            answers = [a for a in answers if "level" in a]
            self.assertEqual(len(answers), len(inputs), name)
            for a in answers:
                self.assertFalse(a["problem"], f"{name} level {a['level']}: {a['problem']}")
                self.assertEqual(inputs[a["level"] - 1], len(a["arrows"]),
                                 f"{name} level {a['level']}: inputs says {inputs[a['level'] - 1]}, "
                                 f"the fewest arrows that win it are {len(a['arrows'])}")


if __name__ == "__main__":
    unittest.main()
