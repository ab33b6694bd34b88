#!/usr/bin/env python3
"""Designs levels 46 to 120 of data/Xml/ChompTheFruit.xml: the fruit monster
game on the program-list frame (ChompTheFruits1). Its bands: "FNC" 46-60,
"LOOP" 61-75 and "DEB" 76-120 (given programs to fix).

A level is drawn from a program of the band's shape (a function called
several times, or a loop): the side-view board is laid under the program's
walk (platforms where it walks, ladders where it climbs, a spike now and
then where it jumps), a fruit waits at the end of each call or round, and
walls stand in the air beside the way. The frame's solver
(programlist-solver --game ChompTheFruits1, the game's own rules) decides:
a level must be winnable with the band's keys within the strips of the art
(8 program slots, a loop costing two, 4 function slots, loops of 2 to 5
runs) and not winnable with the arrows and the jump alone.

A DEB level has no palette: the child fixes its given program (`ip`) by
moving and deleting blocks only. It is drawn from a winning program (loops
run twice, as a given loop's counter starts), into which extra blocks are
put and some blocks swapped (as the truck game's debugging levels are); the
solver's --debug search must find that the given program loses and that
moves and deletes make it win. Levels need more edits and longer programs as
the band goes on.

Seeds are fixed, so the same levels come out on every run. The file's one
writer, chomp_the_fruit_file.py, calls `levels(solver)`; run this module
alone to see the designs:

    tools/levels/chomp_the_fruits1_levels.py --solver build-dir/programlist-solver
"""
import argparse
import os
import random
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "programlist"))
from garbage_truck1_levels import corrupt, deb_plan, level_element, programlist_solver  # noqa: E402
from levelfile import Level, cell_text  # noqa: E402
from plbands import design_bands  # noqa: E402
from plsolver import solve  # noqa: E402
from pop_the_balloons1_levels import COUNTER_FRAMES, FN_SLOTS, LOOPS, PLAIN, SLOTS, proved_lost  # noqa: E402

GAME = "ChompTheFruits1"
ROWS, COLS = 4, 7
BANDS = [("FNC", "functions", PLAIN + ",fn", 46), ("LOOP", "loops", PLAIN + ",loop", 61), ("DEB", "debugging", "", 76)]
DEB_LEVELS = 45
AHEAD = 4  # rounds of candidates asked in one run of the solver
FLOOR, LADDER, SPIKE = "floor", "ladder", "spike"
# How often each word comes into a drawn program: mostly walks, then climbs and jumps.
WORDS = ["right"] * 4 + ["left"] * 2 + ["up"] * 2 + ["down"] * 2 + ["w"] * 2


def inside(c):
    return 0 <= c[0] < ROWS and 0 <= c[1] < COLS


def lay(start, words, rng, spike_chance):
    """The cells a walk of `words` from `start` needs under it, and the cell
    after each word; None when the walk cannot be laid (off the board, into
    a spike's edge, a climb where no ladder can stand)."""
    kinds = {start: FLOOR}
    at, right, path = start, True, []
    for word in words:
        r, c = at
        if word in ("right", "left"):
            to = (r, c + (1 if word == "right" else -1))
            if not inside(to):
                return None
            kinds.setdefault(to, FLOOR)
            # The spike's left edge: walking right into one, or left out of one.
            if (word == "right" and kinds[to] == SPIKE) or (word == "left" and kinds[at] == SPIKE):
                return None
            right = word == "right"
        elif word == "up":
            to = (r - 1, c)
            if not inside(to) or at == start:
                return None
            if kinds[at] == FLOOR:
                kinds[at] = LADDER
            if kinds[at] != LADDER:
                return None
            kinds.setdefault(to, FLOOR)
        elif word == "down":
            to = (r + 1, c)
            if not inside(to) or to == start:
                return None
            if kinds.setdefault(to, LADDER) == FLOOR:
                kinds[to] = LADDER
            if kinds[to] != LADDER:
                return None
        else:  # the jump, the way the monster faces
            to = (r, c + (1 if right else -1))
            if not inside(to):
                return None
            if to not in kinds:
                kinds[to] = SPIKE if rng.random() < spike_chance else FLOOR
        at = to
        path.append(at)
    return kinds, path


def board(start, kinds, fruit_at, rng, walls):
    """The level: fruits on the chosen cells (platforms only, not the start),
    walls in the air beside the way."""
    stars = []
    for c in fruit_at:
        if c != start and kinds.get(c) == FLOOR and c not in stars:
            stars.append(c)
    if not stars:
        return None
    air = [(r, c) for r in range(ROWS) for c in range(COLS) if (r, c) not in kinds]
    rng.shuffle(air)
    floors = [start] + [c for c, k in kinds.items() if k == FLOOR and c != start and c not in stars]
    return Level(start, stars, walls=air[:walls], floors=floors,
                 stairs=[c for c, k in kinds.items() if k == LADDER],
                 spikes=[c for c, k in kinds.items() if k == SPIKE])


INVERSE = {"right": "left", "left": "right", "up": "down", "down": "up"}


def words(rng, k, before=None):
    """k drawn words, none undoing the one before it."""
    out = []
    for _ in range(k):
        last = out[-1] if out else before
        out.append(rng.choice([w for w in WORDS if INVERSE.get(last) != w]))
    return out


def sketch(code, n, rng):
    """The unrolled words of a program of the band's shape for level n (1-15)
    and the ends of its calls or rounds (indices into the words), where the
    fruits wait: longer than the program strip, so the band's key is needed."""
    if code == "FNC":
        f = words(rng, 3 if n <= 11 else rng.choice([3, 4]))
        calls = 3 if n <= 8 else rng.choice([3, 4])
        glue = words(rng, 1, f[-1]) if n > 8 else []
        out, ends = words(rng, 1) if n > 8 else [], []
        for i in range(calls):
            out += f
            ends.append(len(out) - 1)
            out += glue if i < calls - 1 else []
        return out, ends
    body_len, runs = (3, 3) if n <= 10 else rng.choice([(4, 3), (3, 4)])
    body = words(rng, body_len)
    out = words(rng, 0 if n <= 5 else 1 if n <= 10 else rng.randint(1, 2))
    ends = []
    for _ in range(runs):
        out += body
        ends.append(len(out) - 1)
    return out, ends


def draw(code, n, seed):
    """A FNC or LOOP level n drawn from the band's sketch."""
    rng = random.Random(seed)
    for _ in range(400):
        start = (rng.randrange(ROWS), rng.randrange(COLS))
        ws, ends = sketch(code, n, rng)
        laid = lay(start, ws, rng, 0.15 + 0.03 * n)
        if not laid:
            continue
        kinds, path = laid
        fruit_at = [path[i] for i in ends]
        lv = board(start, kinds, fruit_at, rng, rng.randint(0, 1 + n // 5))
        if lv and len(lv.stars) >= 2:
            return lv
    return None


def level_file(levels):
    """A level file of (Level, given program) pairs, in a temporary folder."""
    tmp = tempfile.TemporaryDirectory()
    path = os.path.join(tmp.name, "levels.xml")
    with open(path, "w", encoding="utf-8") as f:
        f.write("<game>\n" + "".join("  " + level_element(i, "x", lv, given) + "\n"
                                     for i, (lv, given) in enumerate(levels, 1)) + "</game>\n")
    return tmp, path


def ask(solver, boards, keys, fn_slots):
    """The solver's shortest winning program for each board, on the game's rules."""
    tmp, path = level_file([(lv, "") for lv in boards])
    with tmp:
        return solve(solver, path, game=GAME, keys=keys, slots=SLOTS, fn_slots=fn_slots, loops=LOOPS,
                     counter_frames=COUNTER_FRAMES, max_nodes=400000)


def rounds_ahead(draw_one, per_round, first_seed, fresh):
    """The next AHEAD rounds' candidates for the same level, drawn as the
    rounds one by one would draw them: (the seed after the round, its
    candidates). They are asked in one run of the solver; a round after a
    level is found is dropped and drawn again for the next level."""
    out, seed = [], first_seed
    for _ in range(AHEAD):
        candidates = []
        for _ in range(per_round):
            seed += 1
            d = draw_one(seed)
            if d and fresh(d):
                candidates.append(d)
        out.append((seed, candidates))
    return out


def design_band(solver, code, keys, first_seed):
    """Fifteen levels of a band, easiest first: (Level, winning program)."""
    found, seed, n, rounds = [], first_seed, 1, 0
    fn_slots = FN_SLOTS if code == "FNC" else 0
    while len(found) < 15:
        batch = rounds_ahead(lambda k: draw(code, n, k), 3, seed,
                             lambda lv: all(lv.start != o.start or lv.stars != o.stars for o, _ in found))
        # What the band teaches must be needed: the level is lost with the
        # arrows and the jump alone; then the first such board the band's keys win.
        plain = iter(ask(solver, [lv for _, c in batch for lv in c], PLAIN, 0))
        for seed, candidates in batch:
            rounds += 1
            if rounds > 60 * 15:
                raise SystemExit(f"{GAME} {code} level {n}: no design found")
            lost = [lv for lv in candidates if proved_lost(next(plain))]
            wins = [(lv, w) for lv, w in zip(lost, ask(solver, lost, keys, fn_slots) if lost else []) if w.get("ok")]
            if wins:
                found.append((wins[0][0], wins[0][1]["program"]))
                n += 1
                break
    return found


# ---- Debugging levels ------------------------------------------------------------

def deb_program(rng, n):
    """A winning program's blocks (as the strip holds them), its unrolled words,
    and where its fruits wait (indices into the words), of DEB level n's plan."""
    count, fruits, loop, _, _ = deb_plan(n)
    if not loop:
        ws = words(rng, count + 1)
        return ws, ws, sorted(rng.sample(range(len(ws) - 1), fruits - 1)) + [len(ws) - 1]
    body = words(rng, rng.choice([1, 2]))
    before = words(rng, rng.randint(0, 1))
    after = words(rng, max(0, count - len(before) - len(body)))
    blocks = before + ["lpStart"] + body + ["lpEnd"] + after
    unrolled = before + body * 2 + after
    ends = [len(before) + len(body) - 1, len(unrolled) - 1]
    return blocks, unrolled, ends[-fruits:]


def draw_deb(n, seed):
    rng = random.Random(seed)
    for _ in range(400):
        start = (rng.randrange(ROWS), rng.randrange(COLS))
        blocks, unrolled, ends = deb_program(rng, n)
        # The first levels have no spike: their given programs lose with fruit left.
        laid = lay(start, unrolled, rng, 0 if n <= 5 else 0.2 + 0.01 * n)
        if not laid:
            continue
        kinds, path = laid
        lv = board(start, kinds, [path[i] for i in ends], rng, rng.randint(0, 2))
        given = corrupt(rng, blocks, n)
        if lv and given:
            return lv, "_".join(given)
    return None


def design_deb(solver):
    """The 45 debugging levels, fewer edits first: (Level, given, fixed program)."""
    found, seed, n, rounds = [], 0, 1, 0
    while len(found) < DEB_LEVELS:
        batch = rounds_ahead(lambda k: draw_deb(n, 5300 + k), 4, seed,
                             lambda d: all(d[1] != g or d[0].start != o.start for o, g, _ in found))
        _, _, _, extra, swaps = deb_plan(n)
        least = max(1, extra + swaps - 1)
        tmp, path = level_file([d for _, c in batch for d in c])
        with tmp:
            fixes = iter(solve(solver, path, debug=True, game=GAME, slots=SLOTS, max_nodes=400000))
        for seed, candidates in batch:
            rounds += 1
            if rounds > 60 * DEB_LEVELS:
                raise SystemExit(f"{GAME} DEB level {n}: no design found")
            # The given program loses (a fix needs edits), and moves and
            # deletes make it win.
            asked = zip(candidates, [next(fixes) for _ in candidates])
            good = [(lv, given, fix["program"]) for (lv, given), fix in asked
                    if fix.get("ok") and fix["edits"] >= least and fix["program"]]
            if good:
                found.append(good[0])
                n += 1
                break
    return found


def design(solver):
    """(level number, category, Level, given program, winning program) for 46 to 120."""
    def one(index):
        code, _, keys, _ = BANDS[index]
        if code == "DEB":
            return design_deb(solver)
        return [(lv, "", program) for lv, program in design_band(solver, code, keys, 4100 * (index + 1))]

    return design_bands(BANDS, one)


def levels(solver):
    """The `level` element lines of levels 46 to 120, as the shared file holds them."""
    return [level_element(no, category, lv, given)
            for no, category, lv, given, _ in design(programlist_solver(solver))]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--solver", required=True, help="the frame's programlist-solver")
    args = ap.parse_args()
    for no, category, lv, given, program in design(programlist_solver(args.solver)):
        print(f"{no}: {category:10} start {cell_text(lv.start)} fruits {len(lv.stars)} ladders {len(lv.stairs)} "
              f"spikes {len(lv.spikes)} walls {len(lv.walls)} "
              + (f"given {given} fixed {program}" if given else f"program {program}"))


if __name__ == "__main__":
    main()
