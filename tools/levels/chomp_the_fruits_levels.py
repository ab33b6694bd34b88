"""The fruit monster game's levels 1 to 45 of Xml/ChompTheFruit.xml (the
positions after them are the program-list monster game's; the file's one
writer, chomp_the_fruit_file.py, puts the bands together).

The board is a side view of 4 rows and 7 columns. A level is the monster's
start cell (listed among the `floors`), its fruits (`stars`), walls
(`walls`), platforms (`floors`), ladders (`stairs`) and spikes (`spikes`).
A program is a list of "up", "down", "left", "right" and "w" (jump). Levels
1, 4, 5 and 13 are as the game has always shipped them; level 16 is the
first with a spike to jump over. The others are drawn with their own seed
as tiers of platforms joined by ladders, with fruits, spikes and walls on
them, until the frame's solver (on the game's own model) finds a shortest
winning program of the planned length; a level with spikes must need a
jump, and no two levels are alike.
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelfile import Level, cell_text, level_line  # noqa: E402
from seq_board import Board, check_designed, design_levels, first_fit  # noqa: E402

GAME = Board("ChompTheFruits", 4, 7, ("up", "down", "left", "right", "w"), False)
OWN_LEVELS = 45

FIXED = {
    1: Level((2, 2), [(2, 4)], floors=[(2, 2), (2, 3)]),
    4: Level((1, 1), [(0, 3)], floors=[(1, 1), (0, 2)], stairs=[(1, 2)]),
    5: Level((1, 2), [(2, 3)], floors=[(1, 2)], stairs=[(2, 2)]),
    13: Level((3, 6), [(0, 0)], floors=[(3, c) for c in range(6, 0, -1)], stairs=[(3, 0), (2, 0), (1, 0)]),
    16: Level((2, 1), [(2, 4)], floors=[(2, 1), (2, 3)], spikes=[(2, 2)]),
}

# Per level: tiers of platforms, fruits, spikes, walls and the range of the
# shortest program's length. Levels 2 to 15 have no spike; from level 17 on
# spikes, more tiers, more fruits and walls come in.
PLAN = {
    2: dict(tiers=1, fruits=1, lo=3, hi=3),
    3: dict(tiers=2, fruits=1, lo=3, hi=4),
    6: dict(tiers=2, fruits=1, lo=4, hi=4),
    7: dict(tiers=2, fruits=1, lo=4, hi=5),
    8: dict(tiers=2, fruits=1, lo=5, hi=5),
    9: dict(tiers=2, fruits=2, lo=4, hi=5),
    10: dict(tiers=2, fruits=2, lo=5, hi=6),
    11: dict(tiers=3, fruits=1, lo=5, hi=6),
    12: dict(tiers=3, fruits=1, lo=6, hi=7),
    14: dict(tiers=2, fruits=2, lo=6, hi=7),
    15: dict(tiers=3, fruits=2, lo=7, hi=8),
}
for n, tiers, fruits, spikes, walls, lo, hi in [
        (17, 1, 1, 1, 0, 4, 4), (18, 1, 1, 1, 0, 4, 5), (19, 2, 1, 1, 0, 4, 5), (20, 2, 1, 1, 0, 5, 6),
        (21, 1, 2, 1, 0, 5, 6), (22, 2, 2, 1, 0, 5, 6), (23, 2, 1, 2, 0, 5, 6), (24, 2, 2, 1, 1, 6, 7),
        (25, 3, 1, 1, 0, 6, 7), (26, 2, 2, 2, 0, 6, 7), (27, 3, 2, 1, 1, 7, 8), (28, 2, 2, 2, 1, 7, 8),
        (29, 3, 2, 2, 0, 7, 8), (30, 3, 2, 2, 1, 8, 9),
        (31, 2, 2, 1, 1, 7, 8), (32, 2, 3, 1, 1, 7, 8), (33, 3, 2, 2, 1, 8, 9), (34, 2, 3, 2, 1, 8, 9),
        (35, 3, 3, 1, 1, 8, 9), (36, 3, 2, 2, 2, 8, 9), (37, 2, 3, 2, 2, 9, 10), (38, 3, 3, 2, 1, 9, 10),
        (39, 3, 2, 3, 1, 9, 10), (40, 3, 3, 2, 2, 9, 10), (41, 3, 3, 2, 1, 9, 10), (42, 3, 3, 3, 1, 9, 10),
        (43, 3, 3, 2, 2, 10, 10), (44, 3, 3, 3, 2, 10, 10), (45, 3, 3, 3, 1, 10, 10)]:
    PLAN[n] = dict(tiers=tiers, fruits=fruits, spikes=spikes, walls=walls, lo=lo, hi=hi)


def key(level):
    return (level.start, tuple(sorted(level.stars)), tuple(sorted(level.walls)), tuple(sorted(level.floors)),
            tuple(sorted(level.stairs)), tuple(sorted(level.spikes)))


def problems(level):
    out = level.problems(GAME.rows, GAME.cols, start_on=("floors",))
    if not level.stars:
        out.append("no fruit")
    if level.start not in level.floors:
        out.append("the start is not a platform")
    return out


def draw_board(r, plan):
    """Tiers of platforms, lowest first, each joined to the one above by a
    ladder that rises from the lower tier to just under a cell of the upper
    one; then the fruits, spikes and walls on the platforms."""
    rows = sorted(r.sample([0, 1, 2, 3] if plan["tiers"] > 1 else [1, 2, 3], plan["tiers"]), reverse=True)
    segments = []
    for row in rows:
        length = r.randint(3, 7)
        c0 = r.randint(0, GAME.cols - length)
        segments.append([(row, c) for c in range(c0, c0 + length)])
    ladders = []
    for lower, upper in zip(segments, segments[1:]):
        shared = sorted({c for _, c in lower} & {c for _, c in upper})
        if not shared:
            return None
        col = r.choice(shared)
        ladders += [(row, col) for row in range(lower[0][0], upper[0][0], -1)]
    ground = [c for seg in segments for c in seg if c not in ladders]
    start = r.choice(segments[0] if r.random() < 0.7 else r.choice(segments))
    if start in ladders:
        return None
    free = [c for c in ground if c != start]
    need = plan["fruits"] + plan.get("spikes", 0)
    if len(free) < need:
        return None
    pick = r.sample(free, need)
    stars, spikes = pick[:plan["fruits"]], pick[plan["fruits"]:]
    floors = [c for c in ground if c not in stars and c not in spikes]
    air = [(row, c) for row, c in GAME.cells() if (row, c) not in ground and (row, c) not in ladders]
    walls = r.sample(air, plan.get("walls", 0)) if len(air) >= plan.get("walls", 0) else []
    # The start first among the platforms, as the shipped levels list it.
    floors = [start] + [c for c in floors if c != start]
    return Level(start, stars, walls=walls, floors=floors, stairs=ladders, spikes=spikes)


def design(n, plan, taken, slots, solver, tries=20000):
    rng = random.Random(7717 * n)
    hi = min(plan["hi"], slots)
    found = {}

    def draw(r):
        while True:
            level = draw_board(r, plan)
            if level is not None:
                return level

    def fresh(boards):
        return [lv for lv in boards if not problems(lv) and key(lv) not in taken]

    def planned_length(boards):
        out = []
        for lv, p in zip(boards, solver.shortest(boards, hi)):
            if p is not None and plan["lo"] <= len(p) <= hi:
                found[id(lv)] = p
                out.append(lv)
        return out

    def needs_a_jump(boards):
        # Where there are spikes, every shortest way jumps: with the spikes
        # made platforms, the same board is won by walks alone or sooner.
        spiked = [lv for lv in boards if lv.spikes]
        if not spiked:
            return boards
        keep = {id(lv) for lv in spiked if "w" in found[id(lv)]}
        return [lv for lv in boards if not lv.spikes or id(lv) in keep]

    def ladders_used(boards):
        # A ladder on the board is on the way: without it no shorter way wins.
        laddered = [lv for lv in boards if lv.stairs]
        if not laddered:
            return boards
        keep = {id(lv) for lv in laddered if "up" in found[id(lv)] or "down" in found[id(lv)]}
        return [lv for lv in boards if not lv.stairs or id(lv) in keep]

    level = first_fit(rng, draw, [fresh, planned_length, needs_a_jump, ladders_used], tries)
    if level is None:
        raise SystemExit(f"ChompTheFruits level {n}: no design found within {tries} tries")
    return level


def levels(solver, slots=10):
    """The `level` element lines of levels 1 to 45."""
    designed = design_levels(OWN_LEVELS, FIXED, lambda n, taken: design(n, PLAN[n], taken, slots, solver), key)
    check(solver, designed, slots)
    return [level_line(n, lv) for n, lv in enumerate(designed, 1)]


def check(solver, designed, slots):
    check_designed("ChompTheFruits", solver, designed, slots, problems,
                   lambda lv: f"start {cell_text(lv.start)} fruits {len(lv.stars)} ladders {len(lv.stairs)}"
                              f" spikes {len(lv.spikes)} walls {len(lv.walls)}")
