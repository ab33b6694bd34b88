#!/usr/bin/env python3
"""Designs data/Xml/VedorudezAror.xml: the gardening game's 45 levels.

A field of 4 rows by 7 columns; the gardener steps up, down, left and right
and "w" waters the plant underneath. Each level is drawn at random (from a
fixed seed, so the file is the same at every run) until the board search
finds that its shortest winning program has the planned length; that program,
with as few changes of direction as the shortest allow, is the level's hint
`answer`. Levels 1-10 hold one plant, 11-16 two, 17-20 three and 21 four,
with answers of 2 to 10 commands and no other cells; from level 22 rocks
(`spikes`, which stop the gardener) and plants already watered (`floors`,
which need nothing) join in. No cell is under two kinds, and every answer
fits the strip.

    tools/levels/vedorudez_aror_levels.py [--slots N] [--check] [--solver build-dir/sequence-solver]
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from seq_board import VEDORUDEZ_AROR, Level, run_generator  # noqa: E402

GAME = VEDORUDEZ_AROR
SEED = 7031

# Level 1: one step right onto the plant, then water it.
FIRST = Level(start=(1, 2), stars=[(1, 3)], answer="right_w")

# Per level from 2: plants, rocks (min, max), watered plants (min, max),
# shortest program length, whether the rocks must force a detour.
PLAN = [
    (1, (0, 0), (0, 0), 3, False),  # 2
    (1, (0, 0), (0, 0), 3, False),  # 3
    (1, (0, 0), (0, 0), 4, False),  # 4
    (1, (0, 0), (0, 0), 4, False),  # 5
    (1, (0, 0), (0, 0), 5, False),  # 6
    (1, (0, 0), (0, 0), 5, False),  # 7
    (1, (0, 0), (0, 0), 6, False),  # 8
    (1, (0, 0), (0, 0), 6, False),  # 9
    (1, (0, 0), (0, 0), 7, False),  # 10
    (2, (0, 0), (0, 0), 4, False),  # 11
    (2, (0, 0), (0, 0), 5, False),  # 12
    (2, (0, 0), (0, 0), 6, False),  # 13
    (2, (0, 0), (0, 0), 7, False),  # 14
    (2, (0, 0), (0, 0), 7, False),  # 15
    (2, (0, 0), (0, 0), 8, False),  # 16
    (3, (0, 0), (0, 0), 6, False),  # 17
    (3, (0, 0), (0, 0), 7, False),  # 18
    (3, (0, 0), (0, 0), 8, False),  # 19
    (3, (0, 0), (0, 0), 9, False),  # 20
    (4, (0, 0), (0, 0), 10, False),  # 21
    (1, (2, 4), (0, 0), 6, True),   # 22
    (1, (3, 5), (1, 1), 7, True),   # 23
    (2, (2, 4), (0, 1), 7, False),  # 24
    (2, (3, 5), (1, 2), 8, True),   # 25
    (2, (4, 6), (1, 2), 8, True),   # 26
    (2, (4, 6), (1, 2), 9, True),   # 27
    (3, (2, 4), (1, 2), 8, False),  # 28
    (3, (3, 5), (1, 2), 8, True),   # 29
    (3, (3, 6), (1, 2), 9, False),  # 30
    (3, (4, 6), (1, 3), 9, True),   # 31
    (3, (5, 7), (1, 3), 9, True),   # 32
    (3, (5, 7), (1, 3), 10, True),  # 33
    (2, (6, 8), (1, 3), 10, True),  # 34
    (3, (6, 8), (2, 3), 10, True),  # 35
    (4, (2, 4), (1, 2), 9, False),  # 36
    (4, (3, 5), (1, 2), 10, False),  # 37
    (4, (3, 5), (1, 3), 10, True),  # 38
    (4, (4, 6), (1, 3), 10, True),  # 39
    (4, (5, 7), (2, 3), 10, True),  # 40
    (3, (7, 9), (1, 3), 10, True),  # 41
    (2, (8, 10), (1, 3), 10, True),  # 42
    (4, (6, 8), (2, 3), 10, True),  # 43
    (3, (8, 10), (2, 3), 10, True),  # 44
    (4, (7, 9), (2, 4), 10, True),  # 45
]


def changes(program):
    return sum(1 for a, b in zip(program, program[1:]) if a != b)


def answer_of(sols):
    """The shortest program with the fewest changes of word: the easiest one to read."""
    best = min(sols, key=lambda p: (changes([w for w in p if w != "w"]), changes(p)))
    return "_".join(best)


def draw(rng, plants, rocks, watered):
    cells = [(r, c) for r in range(GAME.rows) for c in range(GAME.cols)]
    rng.shuffle(cells)
    nr, nw = rng.randint(*rocks), rng.randint(*watered)
    stars = cells[1:1 + plants]
    spikes = cells[1 + plants:1 + plants + nr]
    floors = cells[1 + plants + nr:1 + plants + nr + nw]
    return Level(start=cells[0], stars=sorted(stars), spikes=sorted(spikes), floors=sorted(floors))


def key(lv):
    """Levels that differ only in their rocks or watered plants count as the same."""
    return (lv.start, tuple(lv.stars))


def design(slots):
    rng = random.Random(SEED)
    levels, seen, answers = [FIRST], {key(FIRST)}, {FIRST.answer}
    for no, (plants, rocks, watered, length, detour) in enumerate(PLAN, 2):
        for _ in range(400000):
            lv = draw(rng, plants, rocks, watered)
            if key(lv) in seen or lv.problems(GAME.rows, GAME.cols):
                continue
            sols = GAME.shortest(lv, min(length, slots), limit=5000)
            if not sols or len(sols[0]) != length:
                continue
            if detour:
                open_field = Level(start=lv.start, stars=lv.stars)
                if len(GAME.shortest(open_field, length)[0]) >= length:
                    continue
            lv.answer = answer_of(sols)
            if lv.answer in answers:
                continue
            levels.append(lv)
            answers.add(lv.answer)
            seen.add(key(lv))
            break
        else:
            sys.exit(f"level {no}: no board found for {PLAN[no - 2]}")
    return levels


def report(levels, slots):
    bad = False
    for no, lv in enumerate(levels, 1):
        problems = lv.problems(GAME.rows, GAME.cols)
        words = lv.answer.split("_")
        won, _ = GAME.run(lv, words)
        sols = GAME.shortest(lv, slots)
        if not won:
            problems.append("its answer does not win")
        if len(words) > slots:
            problems.append("its answer does not fit the strip")
        if sols and len(sols[0]) < len(words):
            problems.append(f"a shorter program wins: {' '.join(sols[0])}")
        print(f"{no:2}: {len(lv.stars)} plants, {len(lv.spikes)} rocks, {len(lv.floors)} watered, "
              f"{len(words):2} commands: {lv.answer}" + ("  PROBLEMS: " + "; ".join(problems) if problems else ""))
        bad |= bool(problems)
    if bad:
        sys.exit("some level is not sound")


def main():
    run_generator(GAME, "VedorudezAror.xml", 'tools/levels/vedorudez_aror_levels.py', design, report)


if __name__ == "__main__":
    main()
