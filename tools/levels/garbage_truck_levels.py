"""The garbage truck game's levels 1 to 45 of Xml/GarbageTruckXml.xml (the
positions after them are the program-list truck game's; the file's one
writer, garbage_truck_file.py, puts the bands together).

The board has 4 rows and 7 columns. A level is the truck's start cell, its
trash cans (`stars`), flower beds and emptied spots that only show
(`walls`, `floors`), houses that block (`spikes`) and, from level 31, the
dump (`stairs`) on which a run must end. A program is a list of "up",
"down", "left", "right" and "w" (collect). Levels 1, 16 and 18 are as the
game has always shipped them; level 3 has its can one square down, level 4
keeps a dump in a comment (so it has none), level 11 is the first with two
cans, level 16 the first with a house and level 31 the first with the
dump. The others are drawn with their own seed until the frame's solver
finds a shortest winning program of the planned length.
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import levelfile  # noqa: E402
from levelfile import Level, cell_text  # noqa: E402
from seq_board import Board, check_designed, design_levels, first_fit  # noqa: E402

GAME = Board("GarbageTruck", 4, 7, ("up", "down", "left", "right", "w"), False)
OWN_LEVELS = 45

FIXED = {
    1: Level((1, 2), [(1, 3)]),
    3: Level((1, 2), [(2, 2)]),
    4: Level((2, 1), [(2, 4)]),
    16: Level((2, 1), [(2, 3)], spikes=[(2, 2)]),
    18: Level((1, 1), [(1, 3), (2, 3)], spikes=[(2, 2), (1, 2), (0, 2)]),
}
# Level 4's dump stands in a comment: the game places nothing for it.
COMMENTED = {4: ("stairs", (2, 6))}

# Per level: cans, houses, flower beds and emptied spots, a dump, and the
# range of the shortest program's length.
PLAN = {}
for n, (lo, hi) in zip((2, 5, 6, 7, 8, 9, 10), [(2, 2), (3, 3), (4, 4), (4, 4), (5, 5), (5, 6), (6, 6)]):
    PLAN[n] = dict(cans=1, lo=lo, hi=hi)
for n, (lo, hi) in zip(range(11, 16), [(4, 5), (5, 6), (6, 7), (7, 7), (7, 8)]):
    PLAN[n] = dict(cans=2, lo=lo, hi=hi)
for n, cans, houses, deco, lo, hi in [(17, 1, 2, 0, 5, 6), (19, 2, 2, 0, 6, 7), (20, 1, 3, 1, 6, 7),
                                       (21, 2, 3, 1, 7, 8), (22, 2, 2, 2, 7, 8), (23, 1, 4, 1, 7, 8),
                                       (24, 2, 3, 2, 8, 9), (25, 3, 2, 1, 8, 9), (26, 2, 4, 2, 8, 9),
                                       (27, 3, 3, 1, 9, 10), (28, 2, 5, 2, 9, 10), (29, 3, 4, 2, 9, 10),
                                       (30, 3, 4, 2, 10, 10)]:
    PLAN[n] = dict(cans=cans, houses=houses, deco=deco, lo=lo, hi=hi)
for n, cans, houses, deco, lo, hi in [(31, 1, 0, 0, 3, 4), (32, 1, 1, 0, 4, 6), (33, 1, 2, 1, 5, 6),
                                       (34, 2, 1, 1, 5, 6), (35, 2, 2, 1, 6, 7), (36, 1, 3, 1, 6, 7),
                                       (37, 2, 2, 2, 7, 8), (38, 2, 3, 1, 7, 8), (39, 1, 4, 2, 8, 9),
                                       (40, 2, 3, 2, 8, 9), (41, 2, 4, 2, 9, 10), (42, 3, 2, 1, 9, 10),
                                       (43, 2, 4, 2, 9, 10), (44, 3, 3, 2, 10, 10), (45, 3, 4, 2, 10, 10)]:
    PLAN[n] = dict(cans=cans, houses=houses, deco=deco, dump=True, lo=lo, hi=hi)


def key(level):
    return (level.start, tuple(sorted(level.stars)), tuple(sorted(level.spikes)), tuple(level.stairs),
            tuple(sorted(level.walls)), tuple(sorted(level.floors)))


def problems(level):
    out = level.problems(GAME.rows, GAME.cols, start_on=("stairs", "walls", "floors"))
    if not level.stars:
        out.append("no trash can")
    return out


def design(n, plan, taken, slots, solver, tries=20000):
    rng = random.Random(4409 * n)
    hi = min(plan["hi"], slots)
    found = {}

    def draw(r):
        cells = GAME.cells()
        count = 1 + plan["cans"] + plan.get("houses", 0) + plan.get("deco", 0) + (1 if plan.get("dump") else 0)
        pick = r.sample(cells, count)
        start, rest = pick[0], pick[1:]
        stars, rest = rest[:plan["cans"]], rest[plan["cans"]:]
        spikes, rest = rest[:plan.get("houses", 0)], rest[plan.get("houses", 0):]
        deco, rest = rest[:plan.get("deco", 0)], rest[plan.get("deco", 0):]
        walls = [c for i, c in enumerate(deco) if i % 2 == 0]
        floors = [c for i, c in enumerate(deco) if i % 2 == 1]
        return Level(start, stars, walls=walls, floors=floors, stairs=rest[:1], spikes=spikes)

    def fresh(boards):
        return [lv for lv in boards if not problems(lv) and key(lv) not in taken]

    def planned_length(boards):
        out = []
        for lv, p in zip(boards, solver.shortest(boards, hi)):
            if p is not None and plan["lo"] <= len(p) <= hi:
                found[id(lv)] = p
                out.append(lv)
        return out

    def houses_count(boards):
        # Where there are houses, they make the way longer.
        walled = [lv for lv in boards if lv.spikes]
        if not walled or plan.get("dump"):  # with a dump, the way to it is the test
            return boards
        if not walled:
            return boards
        open_field = solver.shortest([lv.without("spikes") for lv in walled], hi)
        keep = {id(lv) for lv, p in zip(walled, open_field) if p is not None and len(found[id(lv)]) > len(p)}
        return [lv for lv in boards if not lv.spikes or id(lv) in keep]

    level = first_fit(rng, draw, [fresh, planned_length, houses_count], tries)
    if level is None:
        raise SystemExit(f"GarbageTruck level {n}: no design found within {tries} tries")
    return level


def level_line(n, level):
    """One `level` element on one line, with level 4's dump in a comment."""
    extra = []
    if n in COMMENTED:
        kind, c = COMMENTED[n]
        extra.append(f"<!-- <{kind}>{cell_text(c)}</{kind}> -->")
    return levelfile.level_line(n, level, extra)


def levels(solver, slots=10):
    """The `level` element lines of levels 1 to 45."""
    designed = design_levels(OWN_LEVELS, FIXED, lambda n, taken: design(n, PLAN[n], taken, slots, solver), key)
    check(solver, designed, slots)
    return [level_line(n, lv) for n, lv in enumerate(designed, 1)]


def check(solver, designed, slots):
    def describe(level):
        extra = "".join(f" {k}={len(level.cells_of(k))}" for k in ("spikes", "walls", "floors", "stairs")
                        if level.cells_of(k))
        return f"start {cell_text(level.start)} cans {len(level.stars)}{extra}"

    check_designed("GarbageTruck", solver, designed, slots, problems, describe)
