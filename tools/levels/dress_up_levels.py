#!/usr/bin/env python3
"""Writes data/Xml/dressUp.xml, the dress-up game's 15 levels.

Levels 1 to 7 are the game's given boards. Levels 8 to 15 are designed
here: twelve pieces on the 3 x 4 board, an order of four parts whose looks
share one number ({hat, shirt, pant, shoes} or {shirt, pant, tie, shoes}),
the other eight pieces of other numbers, and a start cell; a board is kept
when the game's model, asked through the frame's solver, wins it in 8 to 10
commands at the shortest. That shortest program is the level's hint, and
the written file is checked again with the solver, hints played.

Run: tools/levels/dress_up_levels.py [--out DIR] --solver build-dir/sequence-solver
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import datadir  # noqa: E402
from order_solver import check_file, verdicts  # noqa: E402
from xmlwriter import Document, attributes  # noqa: E402

GAME = "DressUp"
ROWS, COLS, LOOKS, SLOTS = 3, 4, 14, 10
OUTFITS = [("hat", "shirt", "pant", "shoes"), ("shirt", "pant", "tie", "shoes")]

# The given levels: start, the board row by row, the ordered number, the hint.
GIVEN = [
    ("0,1", "hat4 hat2 pant12 shoes3 pant2 shirt8 shirt2 pant7 shirt10 shoes2 pant6 shoes10", 2,
     "w_down_right_w_left_left_w_down_right_w"),
    ("0,2", "hat4 shirt9 hat3 hat2 tie1 shirt3 shirt12 pant1 shoes3 pant3 pant6 shoes14", 3,
     "w_down_left_w_down_w_left_w"),
    ("0,2", "hat5 pant7 shirt5 hat4 tie4 pant5 shoes5 shirt2 shoes13 hat1 shirt10 hat11", 5,
     "w_down_w_left_w_left_up_w"),
    ("0,3", "hat1 shoes9 pant3 shoes7 shirt5 hat7 shoes8 tie6 pant6 pant7 shirt7 pant10", 7,
     "w_down_left_left_w_down_w_right_w"),
    ("1,0", "hat5 hat8 hat9 shirt4 tie4 shirt10 shirt8 pant1 shoes12 tie11 pant8 shoes8", 8,
     "up_right_w_down_right_w_down_w_right_w"),
    ("1,3", "hat9 hat3 pant6 shoes12 hat10 pant9 shoes9 shoes14 shirt3 shirt8 pant12 shirt9", 9,
     "down_w_left_up_w_left_w_left_up_w"),
    ("2,0", "hat1 shoes10 pant10 hat8 shirt3 shirt10 hat10 tie12 shirt5 pant8 shoes2 shoes1", 10,
     "up_right_w_right_w_up_w_left_w"),
]


def part_of(label):
    return label.rstrip("0123456789")


def given_levels():
    out = []
    for start, board, number, hint in GIVEN:
        cells = board.split()
        parts = ("hat", "shirt", "pant", "shoes")
        out.append({"start": start, "cells": cells, "order": [(p, f"{p}{number}") for p in parts], "hint": hint})
    return out


def draw(rng):
    number = rng.randint(1, LOOKS)
    parts = rng.choice(OUTFITS)
    pieces = [f"{p}{number}" for p in parts]
    while len(pieces) < ROWS * COLS:
        label = f"{rng.choice(['hat', 'shirt', 'pant', 'shoes', 'tie'])}{rng.choice([n for n in range(1, LOOKS + 1) if n != number])}"
        if label not in pieces:
            pieces.append(label)
    rng.shuffle(pieces)
    start = f"{rng.randrange(ROWS)},{rng.randrange(COLS)}"
    return {"start": start, "cells": pieces, "order": [(p, f"{p}{number}") for p in parts], "hint": ""}


def write(path, levels, quiet=False):
    """The file as the game reads it: a byte order mark, one level element each."""
    doc = Document(declaration=False)
    doc.line("<game>")
    for n, lv in enumerate(levels, 1):
        doc.line(f"  <level{attributes([('no', n), ('category', 'sequencing'), ('inputs', '4')])}>")
        doc.line("    <input>direction</input>")
        doc.line(f"    <player>{lv['start']}</player>")
        for i, label in enumerate(lv["cells"]):
            doc.line(f"    <{part_of(label)}>{i // COLS},{i % COLS}_{label}</{part_of(label)}>")
        doc.line(f"    <ans>{','.join(f'{p}_{label}' for p, label in lv['order'])}</ans>")
        if lv["hint"]:
            doc.line(f"    <answer>{lv['hint']}</answer>")
        doc.line("  </level>")
    doc.line("</game>")
    if quiet:
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(doc.content())
    else:
        doc.save(path, prefix="\ufeff")


def design(solver, count, seed=2026):
    rng = random.Random(seed)
    found, seen = [], set()
    while len(found) < count:
        batch = [draw(rng) for _ in range(64)]
        for lv, v in zip(batch, verdicts(solver, GAME, write, batch, SLOTS)):
            key = (lv["start"], tuple(lv["cells"]))
            if v.program and 8 <= len(v.program) <= SLOTS and key not in seen and len(found) < count:
                seen.add(key)
                lv["hint"] = "_".join(v.program)
                found.append(lv)
    return found


def main():
    def more(ap):
        ap.add_argument("--solver", help="the frame's sequence-solver (tools/make_data passes the built one)")

    args = datadir.parse(__doc__, more)
    levels = given_levels() + design(args.solver, 15 - len(GIVEN))
    out = os.path.join(args.out, "Xml", "dressUp.xml")
    write(out, levels)
    check_file(args.solver, GAME, out, SLOTS, check_answers=True)


if __name__ == "__main__":
    main()
