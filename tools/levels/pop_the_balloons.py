#!/usr/bin/env python3
"""Designs data/Xml/PopTheBalloons.xml: the balloon game's levels 1 to 45.

The board has 4 rows and 7 columns. A level is a start cell, balloons
(`stars`), flower patches the character walks over (`walls`), brick walls
that stop a move (`spikes`) and, on a few late levels, a finish mat
(`stairs`) on which the run must end. A program is a list of the words
"up", "down", "left", "right" and "w" (the pin). Each level is drawn at
random with its own seed (so changing one level's plan leaves the others as
they were) until the frame's solver finds that its shortest winning program
fits the plan; that program is the level's hint `answer`.

    tools/levels/pop_the_balloons.py [--slots N] [--check] [--out DIR] --solver build-dir/sequence-solver

Positions 46 to 90 of the same file belong to the program-list balloon game
(PopTheBalloons1): they come from tools/levels/pop_the_balloons1_levels.py,
checked by the program-list frame's solver (programlist-solver, found next to
the sequence solver). Without that solver whatever the shipped file
(data/Xml/PopTheBalloons.xml) holds there is kept as it is, with a message.
"""
import os
import random
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import datadir  # noqa: E402
import pop_the_balloons1_levels  # noqa: E402
from levelfile import KINDS, LEVEL_ATTRS, Level, cell_text  # noqa: E402
from seq_board import POP_THE_BALLOONS, first_fit, run_generator  # noqa: E402
from xmlwriter import Document, element, from_tree  # noqa: E402

GAME = POP_THE_BALLOONS
OWN_LEVELS = 45
SHIPPED = os.path.join(datadir.DATA, "Xml", "PopTheBalloons.xml")


def key(level):
    return (level.start, tuple(sorted(level.stars)), tuple(sorted(level.walls)), tuple(sorted(level.spikes)),
            tuple(level.stairs))


def problems(level):
    """The design's problems; the start may lie on the finish mat."""
    out = level.problems(GAME.rows, GAME.cols, start_on=("stairs",))
    if not level.stars:
        out.append("no balloon")
    return out


# The plan of levels 2 to 45 (level 1 is fixed): balloons, brick walls,
# flower patches, whether a finish mat is placed, and the answer length range.
# Levels 1-10 hold one balloon, 11-16 two, 17-20 three, 21 four; walls that
# block the way come in at level 31, whose tutorial cards speak of them.
PLAN = {}
for n, (lo, hi) in zip(range(2, 11), [(3, 3), (3, 3), (4, 4), (3, 3), (4, 4), (5, 5), (6, 6), (7, 7), (8, 8)]):
    PLAN[n] = dict(balloons=1, lo=lo, hi=hi)
for n, (lo, hi) in zip(range(11, 17), [(4, 4), (5, 5), (5, 6), (6, 7), (7, 7), (8, 8)]):
    PLAN[n] = dict(balloons=2, lo=lo, hi=hi)
for n, (lo, hi) in zip(range(17, 21), [(6, 7), (7, 8), (8, 9), (9, 9)]):
    PLAN[n] = dict(balloons=3, lo=lo, hi=hi)
PLAN[21] = dict(balloons=4, lo=9, hi=10)
for n, b, fl, lo, hi in [(22, 2, 2, 8, 9), (23, 3, 2, 8, 9), (24, 2, 3, 9, 10), (25, 3, 3, 9, 10),
                         (26, 4, 2, 9, 10), (27, 3, 3, 10, 10), (28, 4, 3, 10, 10), (29, 3, 4, 10, 10),
                         (30, 4, 3, 10, 10)]:
    PLAN[n] = dict(balloons=b, flowers=fl, lo=lo, hi=hi)
for n, b, sp, lo, hi in [(31, 1, 1, 5, 5), (32, 1, 2, 6, 6), (33, 1, 3, 7, 7), (34, 2, 2, 6, 7), (35, 2, 3, 7, 8),
                         (36, 2, 3, 8, 9), (37, 2, 4, 9, 9), (38, 3, 3, 8, 9), (39, 3, 4, 9, 10),
                         (40, 3, 5, 10, 10), (41, 4, 3, 10, 10), (42, 4, 4, 10, 10)]:
    PLAN[n] = dict(balloons=b, spikes=sp, lo=lo, hi=hi, flowers=1 if n >= 36 else 0)
for n, b, sp, lo, hi in [(43, 1, 3, 7, 8), (44, 2, 3, 8, 9), (45, 3, 4, 10, 10)]:
    PLAN[n] = dict(balloons=b, spikes=sp, lo=lo, hi=hi, mat=True, flowers=1)

LEVEL1 = Level((1, 2), [(1, 3)], answer="right_w")


def moves_fit(n, program):
    """Single-balloon levels ask for one straight way (3: up or down) early, two directions from 5."""
    moves = [w for w in program if w != "w"]
    if n in (2, 4):
        return len(set(moves)) == 1
    if n == 3:
        return not set(moves) - {"up", "down"}
    if 5 <= n <= 10:
        return len(set(moves)) >= 2
    return True


def design(n, plan, taken, slots, solver, tries=20000):
    rng = random.Random(7919 * n)
    cells = GAME.cells()
    hi = min(plan["hi"], slots)
    found = {}  # board -> its shortest program

    def draw(r):
        pick = r.sample(cells, 1 + plan["balloons"] + plan.get("spikes", 0) + plan.get("flowers", 0)
                        + (1 if plan.get("mat") else 0))
        start, rest = pick[0], pick[1:]
        stars = rest[:plan["balloons"]]
        rest = rest[plan["balloons"]:]
        spikes = rest[:plan.get("spikes", 0)]
        rest = rest[plan.get("spikes", 0):]
        walls = rest[:plan.get("flowers", 0)]
        rest = rest[plan.get("flowers", 0):]
        stairs = rest[:1] if plan.get("mat") else []
        return Level(start, stars, walls=walls, stairs=stairs, spikes=spikes)

    def fresh(boards):
        return [lv for lv in boards if not problems(lv) and key(lv) not in taken]

    def planned_length(boards):
        out = []
        for lv, p in zip(boards, solver.shortest(boards, hi)):
            if p is not None and plan["lo"] <= len(p) <= hi and moves_fit(n, p):
                found[id(lv)] = p
                out.append(lv)
        return out

    def ways_around(boards):
        # Where there are brick walls, they must make the way longer.
        walled = [lv for lv in boards if lv.spikes]
        open_field = dict(zip(map(id, walled), solver.shortest([lv.without("spikes") for lv in walled], 40)))
        return [lv for lv in boards
                if not lv.spikes or (open_field[id(lv)] is not None and len(found[id(lv)]) > len(open_field[id(lv)]))]

    def mat_counts(boards):
        # The mat must not be where the last balloon is popped anyway.
        if not plan.get("mat"):
            return boards
        plain = solver.shortest([lv.without("stairs") for lv in boards], hi)
        return [lv for lv, p in zip(boards, plain) if p is None or len(p) != len(found[id(lv)])]

    level = first_fit(rng, draw, [fresh, planned_length, ways_around, mat_counts], tries)
    if level is None:
        raise SystemExit(f"level {n}: no design found within {tries} tries")
    level.answer = "_".join(found[id(level)])
    return level


def design_all(solver, slots):
    levels = [LEVEL1]
    taken = {key(LEVEL1)}
    for n in range(2, OWN_LEVELS + 1):
        level = design(n, PLAN[n], taken, slots, solver)
        taken.add(key(level))
        levels.append(level)
    return levels


def level_element(n, level):
    children = [("input", [], "direction"), ("player", [], cell_text(level.start))]
    children += [(kind, [], cell_text(c)) for kind in KINDS for c in level.cells_of(kind)]
    children.append(("answer", [], level.answer))
    return element("level", [("no", n)] + LEVEL_ATTRS, children=children)


def kept_levels():
    """Levels 46 on of the shipped file, as they are."""
    if not os.path.exists(SHIPPED):
        return []
    return [from_tree(el) for el in list(ET.parse(SHIPPED).getroot())[OWN_LEVELS:]]


def programlist_levels():
    """The program-list balloon game's levels 46 to 90, designed with the
    program-list solver beside the sequence solver of the command line."""
    solver = None
    if "--solver" in sys.argv[1:-1]:
        beside = os.path.join(os.path.dirname(sys.argv[sys.argv.index("--solver") + 1]), "programlist-solver")
        solver = beside if os.access(beside, os.X_OK) else None
    if not solver:
        print("no programlist-solver beside the sequence solver: levels 46 on are kept as the shipped file has them")
        return kept_levels()
    return pop_the_balloons1_levels.level_elements(solver)


def write(path, levels):
    """The file as the game reads it: a byte order mark, one level a line, then the kept levels."""
    doc = Document(declaration=False)
    doc.line(" <game>")
    for n, level in enumerate(levels, 1):
        doc.line("  " + level_element(n, level))
    for el in programlist_levels():
        doc.line("  " + el)
    doc.line("</game>")
    doc.save(path, prefix="\ufeff")


def check(solver, levels, slots):
    """Exits when a level's design is unsound, its answer does not win within the strip, or none does."""
    bad = 0
    for n, (level, v) in enumerate(zip(levels, solver.run(levels, slots, check_answers=True)), 1):
        found = problems(level)
        if len(level.answer.split("_")) > slots:
            found.append(f"answer of {len(level.answer.split('_'))} words is longer than the strip's {slots} slots")
        if not v.valid:
            found.append(v.problem)
        elif v.program is None:
            found.append(f"no winning program within {slots} words")
        elif not v.answer_wins:
            found.append(f"answer {level.answer!r} does not win")
        for p in found:
            print(f"level {n}: {p}")
        bad += bool(found)
    for n, level in enumerate(levels, 1):
        extra = "".join(f" {k}={len(level.cells_of(k))}" for k in ("spikes", "walls", "stairs") if level.cells_of(k))
        print(f"{n:2d}: start {cell_text(level.start)} balloons {len(level.stars)}{extra} answer {level.answer}")
    if bad:
        sys.exit(f"{bad} of {len(levels)} levels do not pass")


def main():
    run_generator(GAME, "PopTheBalloons.xml", "", lambda solver, slots: design_all(solver, slots), check,
                  check_answers=True, writer=write)


if __name__ == "__main__":
    main()
