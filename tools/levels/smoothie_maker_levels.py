#!/usr/bin/env python3
"""Writes data/Xml/juiceTime.xml, the smoothie game's 45 levels.

Levels 1 to 21 are the game's given glasses (the start dispenser and the
ordered layers, bottom first); levels 22 to 45 are drawn here, from a fixed
seed, with four to six layers. Every level's <answer> is built by the
game's hint rule: for each ordered layer, one "right" or "left" per
dispenser step from where the glass stands to that layer's juice, then "w".
A drawn glass is kept when that answer fits the strip. The written file is
checked with the frame's solver, which plays every answer in the game's
model and finds each level's shortest program.

Run: tools/levels/smoothie_maker_levels.py [--out DIR] --solver build-dir/sequence-solver
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import datadir  # noqa: E402
from order_solver import check_file  # noqa: E402
from xmlwriter import Document, attributes  # noqa: E402

GAME, SLOTS = "SmoothieMaker", 10
JUICES = ["red", "green", "purple", "orange", "yellow"]  # dispensers 0 to 4

GIVEN = """
0 red | 0 red,green | 1 green,orange | 1 purple,red | 2 orange,red | 0 yellow,red
0 red,orange,purple | 3 orange,red,yellow | 0 red,purple,orange | 4 purple,green,red | 3 purple,yellow,purple
0 green,yellow,green | 1 red,yellow,purple | 2 orange,green,yellow | 1 green,red,yellow
2 purple,green,purple,orange | 1 green,orange,purple,orange | 2 green,red,orange,orange
4 orange,purple,green,yellow | 1 green,orange,green,orange | 2 red,green,orange,yellow
"""
# Layers of the designed levels 22 to 45.
DESIGNED_LAYERS = [4] * 6 + [5] * 8 + [6] * 10


def answer(start, order):
    """The hint rule: to each layer's dispenser one step at a time, then pour."""
    words, at = [], start
    for juice in order:
        to = JUICES.index(juice)
        words += ["right" if to > at else "left"] * abs(to - at) + ["w"]
        at = to
    return "_".join(words)


def given():
    out = []
    for part in GIVEN.replace("\n", "|").split("|"):
        if part.strip():
            start, order = part.split()
            out.append((int(start), order.split(",")))
    assert len(out) == 21
    return out


def design(seed=45):
    rng = random.Random(seed)
    out, seen = [], set(map(lambda lv: (lv[0], tuple(lv[1])), given()))
    for layers in DESIGNED_LAYERS:
        while True:
            start = rng.randrange(len(JUICES))
            order = [rng.choice(JUICES) for _ in range(layers)]
            key = (start, tuple(order))
            n = len(answer(start, order).split("_"))
            # No glass of one juice only; the answer fits the strip and asks for some walking.
            if key in seen or len(set(order)) < 2 or n > SLOTS or n < layers + 2:
                continue
            seen.add(key)
            out.append((start, order))
            break
    return out


def write(path, levels):
    doc = Document(declaration=False)
    doc.line("<game>")
    for n, (start, order) in enumerate(levels, 1):
        doc.line(f"  <level{attributes([('no', n), ('category', 'sequencing'), ('inputs', '4')])}>")
        doc.line("    <input>direction</input>")
        doc.line(f"    <player>{start}</player>")
        doc.line(f"    <scoop>{','.join(order)}</scoop>")
        doc.line(f"    <answer>{answer(start, order)}</answer>")
        doc.line("  </level>")
    doc.line("</game>")
    doc.save(path, prefix="\ufeff")


def main():
    def more(ap):
        ap.add_argument("--solver", help="the frame's sequence-solver (tools/make_data passes the built one)")

    args = datadir.parse(__doc__, more)
    levels = given() + design()
    out = os.path.join(args.out, "Xml", "juiceTime.xml")
    write(out, levels)
    check_file(args.solver, GAME, out, SLOTS, check_answers=True)


if __name__ == "__main__":
    main()
