#!/usr/bin/env python3
"""The square-painting game's levels 1 to 15 (the Sequences band) of
data/Xml/PaintTheSquares.xml, which paint_the_squares_file.py writes.

Each level is a 5 x 5 picture in the five colours, every cell named once:
`placed` cells are given on both grids, `toplace` cells are the ones the
child paints. Levels 1 to 3 are as the game has always had them; 4 to 15
are designed here from picture patterns with more cells to paint as the
levels go on, and the frame's solver checks that each one is won within the
program strip (a level it cannot win is designed again with the next try).
Run alone it prints each level's shortest program.

    tools/levels/paint_the_squares_levels.py [--slots N] --solver build-dir/sequence-solver
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import gridaction_file as gf  # noqa: E402

GAME = "PaintTheSquares"
OWN = 15     # levels 1-15 are this game's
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


def design_levels(solver, slots):
    """Levels 1 to 15, each won by the frame's solver within the program strip."""
    rng = random.Random(20261227)
    levels = list(FIRST)
    for i in range(OWN - len(FIRST)):
        for _ in range(50):
            lv = designed(i, rng)
            verdicts, ok, _ = gf.solve(solver, GAME, [lv], slots)
            if ok:
                break
        else:
            sys.exit(f"level {len(levels) + 1}: no design is won within {slots} slots")
        levels.append(lv)
    verdicts, ok, log = gf.solve(solver, GAME, levels, slots)
    for no in sorted(verdicts):
        print(f"{no:2}: {verdicts[no]}")
    if not ok:
        sys.exit(log)
    return levels


def levels(solver, slots=10):
    """The `levels` elements of levels 1 to 15 as the shared file holds them (band_file.py)."""
    path = getattr(solver, "path", solver)
    return [gf.band_level(no, lv) for no, lv in enumerate(design_levels(path, slots), 1)]


def main():
    args = gf.parse_args(__doc__)
    design_levels(args.solver, args.slots)


if __name__ == "__main__":
    main()
