#!/usr/bin/env python3
"""Writes data/Xml/IsometricLevels.xml: the little-town game's 15 levels as
the game has them (the builder's start and the target picture of 2 x 3
cells) and checks with the frame's solver that each is won within the
program strip.

    tools/levels/deredorir_evedi_levels.py [--slots N] [--check] [--out DIR] --solver build-dir/sequence-solver
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import gridaction_file as gf  # noqa: E402

GAME = "DeredorirEvedi"

# start (row, column from 1); the target picture row by row, columns 1 to 3
TABLE = [
    ((1, 1), "grass tree grass", "grass grass grass"),
    ((2, 1), "grass tree water", "grass grass grass"),
    ((2, 1), "grass water house", "grass grass dirt"),
    ((1, 1), "grass water house", "grass dirt dirt"),
    ((1, 1), "tree water grass", "house water grass"),
    ((1, 1), "windmill road grass", "grass road house"),
    ((2, 3), "tree house tree", "windmill water grass"),
    ((2, 1), "water tree house", "water tree grass"),
    ((1, 3), "house dirt road", "water tree grass"),
    ((1, 2), "windmill road grass", "road dirt dirt"),
    ((2, 3), "dirt dirt house", "grass water tree"),
    ((1, 2), "house tree house", "tree windmill grass"),
    ((2, 3), "house windmill water", "windmill tree grass"),
    ((1, 1), "grass water tree", "dirt dirt windmill"),
    ((1, 3), "house tree grass", "water water dirt"),
]


def level(start, *rows):
    pieces = [(r, c, name) for r, row in enumerate(rows, 1) for c, name in enumerate(row.split(), 1) if name != "grass"]
    return gf.GridLevel(start, [], pieces)


def main():
    args = gf.parse_args(__doc__)
    levels = [level(*row) for row in TABLE]
    gf.publish(args, GAME, levels, "IsometricLevels.xml", "tools/levels/deredorir_evedi_levels.py")


if __name__ == "__main__":
    main()
