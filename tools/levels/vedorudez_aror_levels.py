#!/usr/bin/env python3
"""Designs data/Xml/VedorudezAror.xml: the gardening game's 45 levels.

A field of 4 rows by 7 columns; the gardener steps up, down, left and right
and "w" waters the plant underneath. Each level is drawn at random (from a
fixed seed, so the file is the same at every run) until the frame's solver
finds that its shortest winning program has the planned length. The level's
hint `answer` is the shortest program with the fewest changes of direction
among those the solver finds when searching with each order of each set of
directions (and "w"). Levels 1-10 hold one plant, 11-16 two, 17-20 three and 21 four,
with answers of 2 to 10 commands and no other cells; from level 22 rocks
(`spikes`, which stop the gardener) and plants already watered (`floors`,
which need nothing) join in. No cell is under two kinds, and every answer
fits the strip.

    tools/levels/vedorudez_aror_levels.py [--slots N] [--check] [--out DIR] --solver build-dir/sequence-solver
"""
import itertools
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelfile import Level  # noqa: E402
from seq_board import VEDORUDEZ_AROR, detour_needed, first_fit, run_generator, shortest_has_length  # noqa: E402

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


DIRECTIONS = ["up", "down", "left", "right"]
# The word lists the hint's candidates are searched with: every order of
# every set of directions, "w" last. The solver's first shortest program in
# each is a candidate.
SEARCH_ORDERS = [list(ds) + ["w"] for k in range(1, 5) for ds in itertools.permutations(DIRECTIONS, k)]


def changes(program):
    return sum(1 for a, b in zip(program, program[1:]) if a != b)


def readability(program):
    """Fewest changes of direction first, then fewest changes of word, then the palette's order."""
    return (changes([w for w in program if w != "w"]), changes(program), [GAME.words.index(w) for w in program])


def answers_of(solver, levels, lengths):
    """Each level's hint: the most readable of the solver's shortest programs."""
    found = [[] for _ in levels]
    for words in SEARCH_ORDERS:
        for i, p in enumerate(solver.shortest(levels, max(lengths), words)):
            if p is not None and len(p) == lengths[i]:
                found[i].append(p)
    return ["_".join(min(ps, key=readability)) for ps in found]


def draw(rng, plants, rocks, watered):
    cells = GAME.cells()
    rng.shuffle(cells)
    nr, nw = rng.randint(*rocks), rng.randint(*watered)
    stars = cells[1:1 + plants]
    spikes = cells[1 + plants:1 + plants + nr]
    floors = cells[1 + plants + nr:1 + plants + nr + nw]
    return Level(start=cells[0], stars=sorted(stars), spikes=sorted(spikes), floors=sorted(floors))


def key(lv):
    """Levels that differ only in their rocks or watered plants count as the same."""
    return (lv.start, tuple(lv.stars))


def design(solver, slots):
    """Designs the levels with the solver's help; see the module's text.

    A level's board is the first drawn that passes its checks and whose hint
    is not an earlier level's. The hints of a run of levels are asked of the
    solver together; when one repeats an earlier hint, the levels from there
    are designed again from the draw after the rejected board."""
    rng = random.Random(SEED)
    levels, states = [FIRST], [rng.getstate()]
    while True:
        # Boards for the levels still to design, each taken as its level's for now.
        while len(levels) <= len(PLAN):
            levels.append(board_for(solver, slots, rng, len(levels) + 1, levels))
            states.append(rng.getstate())
        fresh = [i for i, lv in enumerate(levels) if not lv.answer]
        for i, a in zip(fresh, answers_of(solver, [levels[i] for i in fresh],
                                          [PLAN[i - 1][3] for i in fresh])):
            levels[i].answer = a
        seen = set()
        for i, lv in enumerate(levels):
            if lv.answer in seen:
                break
            seen.add(lv.answer)
        else:
            return levels
        rng.setstate(states[i])  # the draw after the rejected board
        del levels[i:], states[i:]
        earlier = {lv.answer for lv in levels}
        while True:  # this level's next board, until its hint is new
            lv = board_for(solver, slots, rng, i + 1, levels)
            lv.answer = answers_of(solver, [lv], [PLAN[i - 1][3]])[0]
            if lv.answer not in earlier:
                break
        levels.append(lv)
        states.append(rng.getstate())


def board_for(solver, slots, rng, no, before):
    """The first board drawn for level `no` that fits its plan."""
    plants, rocks, watered, length, detour = PLAN[no - 2]
    seen = {key(lv) for lv in before}

    def fresh(boards):
        return [lv for lv in boards if key(lv) not in seen and not lv.problems(GAME.rows, GAME.cols)]

    checks = [fresh, shortest_has_length(solver, length, min(length, slots))]
    if detour:
        checks.append(detour_needed(solver, length, ["spikes", "floors"]))
    lv = first_fit(rng, lambda r: draw(r, plants, rocks, watered), checks, tries=400000)
    if lv is None:
        sys.exit(f"level {no}: no board found for {PLAN[no - 2]}")
    return lv


def report(solver, levels, slots):
    bad = False
    verdicts = solver.run(levels, slots, check_answers=True)
    for no, (lv, v) in enumerate(zip(levels, verdicts), 1):
        problems = lv.problems(GAME.rows, GAME.cols)
        words = lv.answer.split("_")
        if not v.valid:
            problems.append(v.problem)
        if not v.answer_wins:
            problems.append("its answer does not win within the strip")
        if v.program is not None and len(v.program) < len(words):
            problems.append(f"a shorter program wins: {' '.join(v.program)}")
        print(f"{no:2}: {len(lv.stars)} plants, {len(lv.spikes)} rocks, {len(lv.floors)} watered, "
              f"{len(words):2} commands: {lv.answer}" + ("  PROBLEMS: " + "; ".join(problems) if problems else ""))
        bad |= bool(problems)
    if bad:
        sys.exit("some level is not sound")


def main():
    run_generator(GAME, "VedorudezAror.xml", 'tools/levels/vedorudez_aror_levels.py', design, report,
                  check_answers=True)


if __name__ == "__main__":
    main()
