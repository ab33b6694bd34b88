"""Tests of the data pipeline's own logic: what make_data --check reports,
the chunked board search the level generators rely on for reproducible
designs, and how the solver's report is read."""
import importlib.machinery
import importlib.util
import os
import random
import sys
import tempfile
import unittest

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(TOOLS, "levels"))
sys.path.insert(0, TOOLS)

from seq_board import first_fit  # noqa: E402
from solver import Verdict  # noqa: E402


def load_make_data():
    loader = importlib.machinery.SourceFileLoader("make_data", os.path.join(TOOLS, "make_data"))
    spec = importlib.util.spec_from_loader("make_data", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


def put(folder, rel, content):
    path = os.path.join(folder, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(content)


def made_files(md, folder):
    return {rel: os.path.join(folder, rel) for rel in md.files_under(folder)}


class CheckReportsEveryDifference(unittest.TestCase):
    def test_differing_unshipped_and_unmade_files_are_named(self):
        md = load_make_data()
        with tempfile.TemporaryDirectory() as data, tempfile.TemporaryDirectory() as made, \
                tempfile.TemporaryDirectory() as keep:
            md.DATA = data
            md.SOURCES = ["Xml/Listing.xml"]
            put(data, "Xml/Listing.xml", b"<application/>")   # a source: never reported
            put(data, "GameSwf/Same.art", b"same")
            put(made, "GameSwf/Same.art", b"same")
            put(data, "GameSwf/Changed.art", b"by hand")
            put(made, "GameSwf/Changed.art", b"by its script")
            put(made, "Xml/New.xml", b"<game/>")              # made, not shipped
            put(data, "Old sound.mp3", b"\xff\xfb")           # shipped, made by nothing
            files = made_files(md, made)
            self.assertEqual(md.compare(files, md.Keeper(keep)) + md.unmade(files), [
                "differs from what its step makes: data/GameSwf/Changed.art (data/ has 7 bytes, the step made 13;"
                " first difference at byte 3); both kept in " + os.path.join(keep, "{shipped,made}",
                                                                           "GameSwf/Changed.art"),
                "made but not in data/: Xml/New.xml",
                "made by no step and not listed as hand-made: data/Old sound.mp3",
            ])
            # Both files of the difference are kept for a look.
            with open(os.path.join(keep, "shipped", "GameSwf/Changed.art"), "rb") as f:
                self.assertEqual(f.read(), b"by hand")
            with open(os.path.join(keep, "made", "GameSwf/Changed.art"), "rb") as f:
                self.assertEqual(f.read(), b"by its script")
            # A check of some steps only cannot tell which files the others make.
            self.assertNotIn("made by no step and not listed as hand-made: data/Old sound.mp3",
                             md.compare(files))
            put(made, "Xml/Listing.xml", b"<application/>")
            self.assertIn("written by a step but listed as hand-made: Xml/Listing.xml",
                          md.compare(made_files(md, made)))

    def test_first_difference_is_the_first_byte_that_differs(self):
        md = load_make_data()
        long = bytes(range(256)) * 40
        for a, b, at in [(b"abc", b"abd", 2), (b"abc", b"abcdef", 3), (long, long[:9999] + b"x" + long[10000:], 9999),
                         (b"", b"x", 0)]:
            self.assertEqual(md.first_difference(a, b), at)
            self.assertEqual(md.first_difference(b, a), at)

    def test_the_steps_lists_cover_data_once_each(self):
        md = load_make_data()
        with tempfile.TemporaryDirectory() as data, tempfile.TemporaryDirectory() as lists:
            md.DATA = data
            md.SOURCES = ["Xml/Listing.xml"]
            put(data, "Xml/Listing.xml", b"<application/>")
            put(data, "a.art", b"a")
            put(data, "b.mp3", b"b")
            one, two = md.Step("one art", "art", "one.py"), md.Step("two sounds", "sounds", "two.sh")
            made = md.Made(data, {"a.art"})
            md.write_manifest(os.path.join(lists, "one_art.files"), one, made)
            self.assertEqual(md.read_manifest(os.path.join(lists, "one_art.files")), ["a.art"])
            # b.mp3 is made by nothing, and the second step's list is missing.
            self.assertEqual(md.check_complete([one, two], lists), 1)
            md.write_manifest(os.path.join(lists, "two_sounds.files"), two, md.Made(data, {"b.mp3"}))
            self.assertEqual(md.check_complete([one, two], lists), 0)
            # A file two steps write is theirs to fight over: reported.
            md.write_manifest(os.path.join(lists, "two_sounds.files"), two, md.Made(data, {"a.art", "b.mp3"}))
            self.assertEqual(md.overlaps({"a.art": ["one art", "two sounds"], "b.mp3": ["two sounds"]}),
                             ["made by more than one step (one art, two sounds): data/a.art"])
            self.assertEqual(md.check_complete([one, two], lists), 1)


class FirstFitFindsWhatOneByOneDrawingFinds(unittest.TestCase):
    def one_by_one(self, seed, passes, tries):
        rng = random.Random(seed)
        for _ in range(tries):
            x = rng.random()
            if passes(x):
                return x, rng.random()
        return None, rng.random()

    def test_same_board_and_the_generator_continues_after_it(self):
        calls = []

        def high(boards):
            calls.append(len(boards))
            return [b for b in boards if b > 0.999]

        for seed in (1, 7, 2024):
            expected, next_draw = self.one_by_one(seed, lambda x: x > 0.999, 100000)
            rng = random.Random(seed)
            found = first_fit(rng, lambda r: r.random(), [high], tries=100000)
            self.assertEqual(found, expected)
            self.assertEqual(rng.random(), next_draw)  # later levels draw what they drew before
        self.assertLess(len(calls), 100)  # the check was asked in chunks, not board by board

    def test_checks_run_in_order_on_what_passed_before(self):
        seen = []
        rng = random.Random(3)
        found = first_fit(rng, lambda r: r.randint(0, 99), [lambda bs: [b for b in bs if b % 2 == 0],
                                                            lambda bs: seen.extend(bs) or [b for b in bs if b > 90]],
                          tries=1000)
        self.assertTrue(found > 90 and found % 2 == 0)
        self.assertTrue(all(b % 2 == 0 for b in seen))

    def test_none_when_no_board_passes_within_the_tries(self):
        rng = random.Random(5)
        self.assertIsNone(first_fit(rng, lambda r: r.random(), [lambda bs: []], tries=50))


class SolverReportIsRead(unittest.TestCase):
    def test_each_form_of_a_level_line(self):
        cases = [
            ("level 1: invalid: no start cell", False, None, None),
            ("level 2: no program of at most 10 commands", True, None, None),
            ("level 3: up up left (3)", True, ["up", "up", "left"], None),
            ("level 4: right w (2); answer wins", True, ["right", "w"], True),
            ('level 5: right w (2); answer "up_w" does not win within the strip', True, ["right", "w"], False),
            ("level 6: (0)", True, [], None),
        ]
        for line, valid, program, wins in cases:
            with self.subTest(line=line):
                v = Verdict(line)
                self.assertEqual((v.valid, v.program, v.answer_wins), (valid, program, wins))
        self.assertEqual(Verdict("level 1: invalid: no start cell").problem, "no start cell")


if __name__ == "__main__":
    unittest.main()
