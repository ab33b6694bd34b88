#!/usr/bin/env python3
"""Writes data/Xml/PaintTheSquares.xml: the square-painting game's levels 1
to 15 (the Sequences band) of the file's 75.

Each level is a 5 x 5 picture in the five colours, every cell named once:
`placed` cells are given on both grids, `toplace` cells are the ones the
child paints. Levels 1 to 3 are as the game has always had them; 4 to 15
are designed here from picture patterns with more cells to paint as the
levels go on, and the frame's solver checks that each one is won within the
program strip (a level it cannot win is designed again with the next try).
Levels 16 to 75 belong to another game's generator: a file that holds them
keeps them as they are; a file that does not yet is filled with simple
pictures of one cell to paint, so the file always holds 75 levels.

    tools/levels/paint_the_squares_levels.py [--slots N] [--check] [--out DIR] --solver build-dir/sequence-solver
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import datadir  # noqa: E402
import gridaction_file as gf  # noqa: E402

GAME = "PaintTheSquares"
FILE = "PaintTheSquares.xml"
OWN = 15     # levels 1-15 are this game's
TOTAL = 75   # the file's levels
BANDS = ["sequencing", "functions", "loops", "debugging", "advanced"]
R, Y, G, B, P = "red", "yellow", "green", "blue", "pink"


def rows_picture(*rows):
    return {(r, c): rows[r - 1][c - 1] for r in range(1, 6) for c in range(1, 6)}


def given(start, picture, paint):
    placed = [(r, c, picture[(r, c)]) for r in range(1, 6) for c in range(1, 6) if (r, c) not in paint]
    toplace = [(r, c, picture[(r, c)]) for (r, c) in paint]
    return gf.GridLevel(start, placed, toplace)


FIRST = [
    given((3, 2), rows_picture([R] * 5, [Y] * 5, [R] * 5, [Y] * 5, [R] * 5), [(3, 3)]),
    given((2, 2), rows_picture([R] * 5, [R, G, G, G, R], [R, G, Y, G, R], [R, G, G, G, R], [R] * 5), [(3, 3)]),
    given((2, 2), rows_picture([R] * 5, [Y] * 5, [B] * 5, [G] * 5, [P] * 5), [(3, 3), (4, 4)]),
]

# Pictures for the designed levels: a colour for every cell.
PATTERNS = [
    lambda r, c: [B, G, Y, P, R][c - 1],                              # columns
    lambda r, c: [P, B][(r + c) % 2],                                 # checks
    lambda r, c: Y if r == c or r + c == 6 else B,                    # a cross
    lambda r, c: [Y, G, R][max(abs(r - 3), abs(c - 3))],             # rings
    lambda r, c: G if r >= 4 else (B if r <= 2 else Y),               # sky, sun band, grass
    lambda r, c: [R, Y, G, B, P][(r + c) % 5],                        # rainbow diagonals
    lambda r, c: P if c == 3 or r == 3 else G,                        # a plus
    lambda r, c: R if (r, c) in {(2, 2), (2, 4), (3, 1), (3, 3), (3, 5), (4, 2), (4, 4), (5, 3)} else P,  # a heart
    lambda r, c: B if r <= c else Y,                                  # a triangle
    lambda r, c: [G, Y][r % 2] if c != 3 else B,                      # a river through fields
    lambda r, c: [P, R, Y, G, B][r - 1],                              # rows
    lambda r, c: R if abs(r - 3) + abs(c - 3) <= 1 else (Y if abs(r - 3) + abs(c - 3) == 2 else G),  # a flower
]

# Cells to paint per designed level (levels 4 to 15).
PAINT_COUNTS = [2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4]


def designed(index, rng):
    """Level 4 + index: its pattern, a start cell and cells to paint near it."""
    pattern = PATTERNS[index % len(PATTERNS)]
    picture = {(r, c): pattern(r, c) for r in range(1, 6) for c in range(1, 6)}
    start = (rng.randint(1, 5), rng.randint(1, 5))
    near = sorted(picture, key=lambda cell: (abs(cell[0] - start[0]) + abs(cell[1] - start[1]), rng.random()))
    k = PAINT_COUNTS[index]
    paint = sorted(rng.sample(near[:k + 3], k))
    return given(start, picture, paint)


def filler(no, rng):
    """A simple level for a position another game's generator owns."""
    pattern = PATTERNS[no % len(PATTERNS)]
    picture = {(r, c): pattern(r, c) for r in range(1, 6) for c in range(1, 6)}
    start = (rng.randint(1, 5), rng.randint(1, 5))
    lv = given(start, picture, [start])
    lv.category = BANDS[(no - 1) // 15]
    return lv


def main():
    args = gf.parse_args(__doc__)
    rng = random.Random(20261227)
    levels = list(FIRST)
    for i in range(OWN - len(FIRST)):
        for _ in range(50):
            lv = designed(i, rng)
            verdicts, ok, _ = gf.solve(args.solver, GAME, [lv], args.slots)
            if ok:
                break
        else:
            sys.exit(f"level {len(levels) + 1}: no design is won within {args.slots} slots")
        levels.append(lv)
    verdicts, ok, log = gf.solve(args.solver, GAME, levels, args.slots)
    for no in sorted(verdicts):
        print(f"{no:2}: {verdicts[no]}")
    if not ok:
        sys.exit(log)
    # The other positions: as the repository's file has them, else simple fillers.
    kept = gf.read(os.path.join(datadir.DATA, "Xml", FILE))[OWN:TOTAL]
    fill = random.Random(75)
    for no in range(OWN + 1, TOTAL + 1):
        levels.append(kept[no - OWN - 1] if no - OWN - 1 < len(kept) else filler(no, fill))
    if args.check:
        return
    out = os.path.join(args.out, "Xml", FILE)
    gf.write(out, levels, "made by tools/levels/paint_the_squares_levels.py; levels 16-75 belong to the "
                          "program-list painting game")
    verdicts, ok, log = gf.check(args.solver, GAME, out, args.slots)
    print("frame solver:", log.strip().splitlines()[-1] if log.strip() else "")
    if not ok:
        sys.exit(log)


if __name__ == "__main__":
    main()
