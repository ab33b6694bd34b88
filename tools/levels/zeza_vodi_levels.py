#!/usr/bin/env python3
"""Writes data/Xml/ZezaVodi.xml: the tank game's 30 levels. Levels 1 to 6
and level 7's start are the game's own; levels 7 to 30 are designed here:
boards of walls and monsters drawn with a fixed seed, each asked of the
frame's solver, and kept when its shortest winning program is as long as
the level's place in the rising difficulty asks. Each level's `answer` is
that program (the fire key written "w"), which the solver checks again.

    tools/levels/zeza_vodi_levels.py [--slots N] [--check] [--out DIR] --solver build-dir/sequence-solver
"""
import os
import random
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import gridaction_file as gf  # noqa: E402

GAME = "ZezaVodi"
ROWS, COLS = 4, 6
SEED = 32
FACINGS = ["up", "right", "down", "left"]


def row(r, cols=range(1, COLS + 1)):
    return [(r, c) for c in cols]


# start, facing, monsters, walls, answer
GIVEN = [
    ((3, 1), "right", [(3, 6)], row(2) + row(4), "w"),
    ((3, 3), "up", [(3, 6)], row(2) + row(4), "right_w"),
    ((3, 1), "left", [(3, 6), (3, 3)], row(2) + row(4), "right_right_w_w"),
    ((4, 1), "up", [(3, 6)], row(2), "up_right_w"),
    ((4, 1), "up", [(2, 6), (3, 6)], row(1) + row(4, range(2, 7)), "up_right_w_left_up_right_w"),
    ((4, 1), "up", [(1, 1), (4, 6)], [], "w_right_w"),
]


def level(start, facing, monsters, walls, answer=""):
    cells = [(r, c, "can") for r, c in monsters] + [(r, c, "wall") for r, c in walls]
    return gf.GridLevel(start, [], cells, answer, direction=facing)


def wanted(no):
    """The shortest program's length a designed level asks for, and its monsters and walls."""
    if no <= 12:
        return range(4, 7), (2, 2), (2, 5)
    if no <= 18:
        return range(6, 8), (2, 3), (3, 7)
    if no <= 24:
        return range(7, 10), (3, 3), (4, 8)
    return range(9, 11), (3, 4), (4, 9)


def candidate(rnd, no):
    _, (m_lo, m_hi), (w_lo, w_hi) = wanted(no)
    cells = [(r, c) for r in range(1, ROWS + 1) for c in range(1, COLS + 1)]
    start = (3, 1) if no == 7 else rnd.choice(cells)
    facing = "up" if no == 7 else rnd.choice(FACINGS)
    free = [c for c in cells if c != start]
    rnd.shuffle(free)
    n_monsters = rnd.randint(m_lo, m_hi)
    n_walls = rnd.randint(w_lo, w_hi)
    return level(start, facing, free[:n_monsters], sorted(free[n_monsters:n_monsters + n_walls]))


PROGRAM = re.compile(r"^(.*) \((\d+)\)")


def design(args, given_count):
    rnd = random.Random(SEED)
    levels = []
    seen = set()
    for no in range(given_count + 1, 31):
        lengths = wanted(no)[0]
        found = None
        while found is None:
            batch = [candidate(rnd, no) for _ in range(120)]
            verdicts, _, _ = gf.solve(args.solver, GAME, batch, args.slots)
            for i, lv in enumerate(batch, 1):
                m = PROGRAM.match(verdicts.get(i, ""))
                if not m or int(m.group(2)) not in lengths:
                    continue
                key = (lv.start, lv.direction, tuple(sorted(lv.toplace)))
                if key in seen:
                    continue
                words = ["w" if w == "markrBtn" else w for w in m.group(1).split()]
                # A level the tank wins without driving is too plain this late.
                if "up" not in words:
                    continue
                seen.add(key)
                lv.answer = "_".join(words)
                found = lv
                break
        levels.append(found)
    return levels


def main():
    args = gf.parse_args(__doc__)
    levels = [level(*g) for g in GIVEN]
    levels += design(args, len(levels))
    gf.publish(args, GAME, levels, "ZezaVodi.xml", "tools/levels/zeza_vodi_levels.py", check_answers=True)


if __name__ == "__main__":
    main()
