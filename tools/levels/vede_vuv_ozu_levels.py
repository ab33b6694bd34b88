#!/usr/bin/env python3
"""Writes data/Xml/VedeVuvOzu.xml: the car game's 30 levels, as designed.

Each level: the car's start cell and facing, its fuel cans (`stars`, on road)
and its off-road cells (`floors`). The script asks the frame's solver about
every level (in the car's model a forward move onto off-road while cans are
left crashes) and fails when one cannot be won within the program strip.

    tools/levels/vede_vuv_ozu_levels.py [--slots N] [--check] [--out DIR] --solver build-dir/sequence-solver
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelfile import Level, parse_cells  # noqa: E402
from seq_board import VEDE_VUV_OZU, run_generator  # noqa: E402

GAME = VEDE_VUV_OZU

# level: start, facing, fuel cans, off-road cells
TABLE = [
    ("3,0", "right", "3,3", "1,1; 1,2; 2,1; 2,2"),
    ("3,0", "right", "2,3", "1,1; 1,2; 2,1; 2,2"),
    ("3,3", "up", "3,0", "0,0; 0,1; 0,2; 0,3; 1,0; 1,1; 1,2; 1,3"),
    ("2,2", "left", "0,3", "0,0; 3,0; 3,3"),
    ("2,3", "down", "3,0", "0,0; 0,1; 0,2; 0,3; 1,0; 1,1; 1,2; 1,3"),
    ("2,0", "up", "2,2", "2,1"),
    ("1,0", "down", "2,2", "1,1; 1,2; 2,1"),
    ("0,3", "left", "2,3", "1,2; 1,3"),
    ("3,0", "up", "2,2", "1,1; 2,1; 3,1"),
    ("3,3", "left", "1,1", "1,2; 2,1; 3,1"),
    ("3,0", "up", "1,3", "0,3; 1,1; 2,1; 2,2; 3,1"),
    ("0,2", "down", "3,2", "1,1; 1,2; 1,3; 2,3"),
    ("2,3", "left", "0,3", "1,1; 1,2; 1,3; 3,0; 3,1; 3,2; 3,3"),
    ("1,2", "left", "3,0", "0,1; 0,2; 1,1"),
    ("1,2", "left", "2,1", "1,1; 1,3; 2,2"),
    ("3,1", "up", "0,1; 1,3", "0,2"),
    ("0,2", "down", "2,3; 2,1", "1,1; 1,3"),
    ("0,2", "down", "2,1; 3,3", "0,1; 1,1; 1,3; 2,3"),
    ("1,3", "left", "1,1; 2,0", "1,2; 2,3"),
    ("0,1", "down", "1,2; 2,1", "1,1; 0,2"),
    ("1,1", "down", "0,0; 0,3", "1,0; 1,2; 2,1"),
    ("1,2", "up", "0,0; 1,0", "0,2; 1,1; 1,3"),
    ("1,1", "right", "0,2; 2,2", "0,1; 1,2"),
    ("3,0", "right", "1,0; 1,3; 3,3", "0,1; 0,2; 0,3; 2,0; 2,1; 2,2"),
    ("2,0", "up", "0,1; 0,3; 2,3", "1,0; 1,1; 1,2; 3,0; 3,1; 3,2; 3,3"),
    ("0,2", "down", "0,0; 3,0; 3,2", "0,3; 1,1"),
    ("3,0", "right", "0,0; 1,2; 2,0", "0,1; 0,2; 1,3; 2,1; 2,2; 3,1"),
    ("0,1", "right", "0,3; 3,0; 3,3", "1,0; 1,1; 1,2; 2,0; 2,1; 2,2"),
    ("0,2", "left", "0,0; 3,0; 3,3", "1,1; 1,2; 1,3; 2,1"),
    ("2,1", "up", "0,1; 1,0; 3,0", "0,0; 0,2; 1,2"),
]


def levels(solver, slots):
    """The levels are the given table; the strip's length only bounds the check."""
    return [Level(start=parse_cells(s)[0], facing=f, stars=parse_cells(c), floors=parse_cells(o))
            for s, f, c, o in TABLE]


def report(solver, levels, slots):
    """Prints each level's shortest program; exits when one cannot be won within the strip."""
    bad = False
    for no, (lv, best) in enumerate(zip(levels, solver.shortest(levels, slots)), 1):
        problems = lv.problems(GAME.rows, GAME.cols)
        print(f"{no:2}: {len(best) if best else '-':>2} commands: {' '.join(best) if best else 'none'}"
              + ("  PROBLEMS: " + "; ".join(problems) if problems else ""))
        bad |= bool(problems) or not best
    if bad:
        sys.exit("some level cannot be won within the strip")


def main():
    run_generator(GAME, "VedeVuvOzu.xml", "", levels, report)


if __name__ == "__main__":
    main()
