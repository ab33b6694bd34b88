#!/usr/bin/env python3
"""Designs data/Xml/ZodureRorav.xml: the carrot game's 30 levels.

A 4 x 4 field; the rabbit faces a direction, "up" hops one cell forward and
"left"/"right" turn a quarter. Each level is drawn at random (from a fixed
seed, so the file is the same at every run) until the frame's solver finds
that its shortest winning program has the planned length and number of turns:
levels 1-15 hold one carrot, 16-20 two, 21-30 two or three; levels 1-20 hold
0-7 obstacles (`spikes`) and nothing else; no cell is under two kinds; the
programs grow longer through the levels and every one fits the strip.

    tools/levels/zodure_rorav_levels.py [--slots N] [--check] [--out DIR] --solver build-dir/sequence-solver
"""
import itertools
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelfile import FACINGS, Level  # noqa: E402
from seq_board import ZODURE_RORAV, detour_needed, first_fit, run_generator, shortest_has_length  # noqa: E402

GAME = ZODURE_RORAV
SEED = 20240611

# Level 1 is the first lesson: two hops straight ahead onto the carrot.
FIRST = Level(start=(0, 3), facing="left", stars=[(0, 1)])

# Per level from 2: carrots, obstacles (min, max), shortest program length,
# turns in it (None: any), whether the obstacles must force a detour.
PLAN = [
    (1, (0, 0), 3, 0, False),   # 2
    (1, (0, 1), 2, 1, False),   # 3
    (1, (1, 2), 3, 1, False),   # 4
    (1, (1, 2), 4, 1, False),   # 5
    (1, (2, 3), 4, None, True),  # 6
    (1, (2, 3), 5, 2, False),   # 7
    (1, (2, 4), 5, None, True),  # 8
    (1, (3, 4), 6, None, True),  # 9
    (1, (3, 5), 6, None, False),  # 10
    (1, (3, 5), 7, None, True),  # 11
    (1, (4, 6), 7, None, True),  # 12
    (1, (4, 6), 7, 3, False),   # 13
    (1, (5, 7), 8, None, True),  # 14
    (1, (5, 7), 8, None, True),  # 15
    (2, (1, 3), 6, None, False),  # 16
    (2, (2, 4), 7, None, False),  # 17
    (2, (3, 5), 8, None, True),  # 18
    (2, (4, 6), 8, None, True),  # 19
    (2, (5, 7), 9, None, True),  # 20
    (2, (4, 6), 9, None, True),  # 21
    (2, (5, 7), 9, None, True),  # 22
    (3, (2, 4), 8, None, False),  # 23
    (3, (3, 5), 9, None, False),  # 24
    (3, (3, 5), 9, None, True),  # 25
    (3, (4, 6), 10, None, False),  # 26
    (3, (4, 6), 10, None, True),  # 27
    (3, (5, 7), 10, None, True),  # 28
    (3, (5, 8), 10, None, True),  # 29
    (3, (6, 8), 10, None, True),  # 30
]


def turns(program):
    return sum(1 for w in program if w != "up")


def programs_with_turns(length, most):
    """Every program of `length` words of the palette with at most `most` turns."""
    for at in itertools.chain.from_iterable(itertools.combinations(range(length), k) for k in range(most + 1)):
        for ways in itertools.product(("left", "right"), repeat=len(at)):
            p = ["up"] * length
            for i, w in zip(at, ways):
                p[i] = w
            yield p


def draw(rng, carrots, obstacles):
    cells = GAME.cells()
    rng.shuffle(cells)
    n = rng.randint(*obstacles)
    start, stars, spikes = cells[0], cells[1:1 + carrots], cells[1 + carrots:1 + carrots + n]
    return Level(start=start, facing=rng.choice(FACINGS), stars=sorted(stars), spikes=sorted(spikes))


def key(lv):
    """Levels that differ only in their obstacles count as the same."""
    return (lv.start, lv.facing, tuple(lv.stars))


def design(solver, slots):
    """Designs the levels with the solver's help; see the module's text."""
    rng = random.Random(SEED)
    levels, seen = [FIRST], {key(FIRST)}
    for no, (carrots, obstacles, length, turn_count, detour) in enumerate(PLAN, 2):
        def fresh(boards):
            return [lv for lv in boards if key(lv) not in seen and not lv.problems(GAME.rows, GAME.cols)]

        def planned_turns(boards):
            # The fewest turns of a shortest program: every program of the
            # planned length with up to `turn_count` turns, played by the solver.
            if turn_count is None:
                return boards
            tries = list(programs_with_turns(length, turn_count))
            out = []
            for lv in boards:
                won = [p for p, ok in zip(tries, solver.wins(lv, tries, length)) if ok]
                if won and min(turns(p) for p in won) == turn_count:
                    out.append(lv)
            return out

        lv = first_fit(rng, lambda r: draw(r, carrots, obstacles),
                       [fresh, shortest_has_length(solver, length, min(length, slots)), planned_turns]
                       + ([detour_needed(solver, length, ["spikes"])] if detour else []), tries=200000)
        if lv is None:
            sys.exit(f"level {no}: no board found for {PLAN[no - 2]}")
        levels.append(lv)
        seen.add(key(lv))
    return levels


def report(solver, levels, slots):
    bad = False
    for no, (lv, best) in enumerate(zip(levels, solver.shortest(levels, slots)), 1):
        problems = lv.problems(GAME.rows, GAME.cols)
        print(f"{no:2}: {len(lv.stars)} carrots, {len(lv.spikes)} obstacles, "
              f"{len(best) if best else '-':>2} commands: {' '.join(best) if best else 'none'}"
              + ("  PROBLEMS: " + "; ".join(problems) if problems else ""))
        bad |= bool(problems) or not best
    if bad:
        sys.exit("some level cannot be won within the strip")


def main():
    run_generator(GAME, "ZodureRorav.xml", 'tools/levels/zodure_rorav_levels.py', design, report)


if __name__ == "__main__":
    main()
