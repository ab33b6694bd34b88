#!/usr/bin/env python3
"""Designs data/Xml/ZodureRorav.xml: the carrot game's 30 levels.

A 4 x 4 field; the rabbit faces a direction, "up" hops one cell forward and
"left"/"right" turn a quarter. Each level is drawn at random (from a fixed
seed, so the file is the same at every run) until the board search finds that
its shortest winning program has the planned length and number of turns:
levels 1-15 hold one carrot, 16-20 two, 21-30 two or three; levels 1-20 hold
0-7 obstacles (`spikes`) and nothing else; no cell is under two kinds; the
programs grow longer through the levels and every one fits the strip.

    tools/levels/zodure_rorav_levels.py [--slots N] [--check] [--solver build-dir/sequence-solver]
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from seq_board import FACINGS, ZODURE_RORAV, Level, run_generator  # noqa: E402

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


def draw(rng, carrots, obstacles):
    cells = [(r, c) for r in range(GAME.rows) for c in range(GAME.cols)]
    rng.shuffle(cells)
    n = rng.randint(*obstacles)
    start, stars, spikes = cells[0], cells[1:1 + carrots], cells[1 + carrots:1 + carrots + n]
    return Level(start=start, facing=rng.choice(FACINGS), stars=sorted(stars), spikes=sorted(spikes))


def key(lv):
    """Levels that differ only in their obstacles count as the same."""
    return (lv.start, lv.facing, tuple(lv.stars))


def design(slots):
    rng = random.Random(SEED)
    levels, seen = [FIRST], {key(FIRST)}
    for no, (carrots, obstacles, length, turn_count, detour) in enumerate(PLAN, 2):
        for _ in range(200000):
            lv = draw(rng, carrots, obstacles)
            if key(lv) in seen or lv.problems(GAME.rows, GAME.cols):
                continue
            sols = GAME.shortest(lv, min(length, slots))
            if not sols or len(sols[0]) != length:
                continue
            if turn_count is not None and min(turns(s) for s in sols) != turn_count:
                continue
            if detour:
                open_field = Level(start=lv.start, facing=lv.facing, stars=lv.stars)
                if len(GAME.shortest(open_field, length)[0]) >= length:
                    continue
            levels.append(lv)
            seen.add(key(lv))
            break
        else:
            sys.exit(f"level {no}: no board found for {PLAN[no - 2]}")
    return levels


def report(levels, slots):
    bad = False
    for no, lv in enumerate(levels, 1):
        problems = lv.problems(GAME.rows, GAME.cols)
        sols = GAME.shortest(lv, slots)
        best = " ".join(sols[0]) if sols else "none"
        print(f"{no:2}: {len(lv.stars)} carrots, {len(lv.spikes)} obstacles, "
              f"{len(sols[0]) if sols else '-':>2} commands, {len(sols):3} ways: {best}"
              + ("  PROBLEMS: " + "; ".join(problems) if problems else ""))
        bad |= bool(problems) or not sols
    if bad:
        sys.exit("some level cannot be won within the strip")


def main():
    run_generator(GAME, "ZodureRorav.xml", 'tools/levels/zodure_rorav_levels.py', design, report)


if __name__ == "__main__":
    main()
