#!/usr/bin/env python3
"""Designs the levels 46 to 90 of data/Xml/PopTheBalloons.xml: the balloon
game on the program-list frame (PopTheBalloons1), 15 levels in each of the
bands "FNC" (46-60), "LOOP" (61-75) and "ADV" (76-90).

A level is drawn from a program of the band's shape (a function called
several times, a loop, or both): its pin stops are the balloons, a few brick
walls (`spikes`) stand off its way and flower patches (`walls`) are only
looks. The frame's solver (programlist-solver) then decides: the level must
be winnable with the band's keys within the strips of the art (8 program
slots, a loop costing two, 4 function slots, loops of 2 to 5 runs), and not
winnable without what the band teaches (FNC without the call, LOOP without
the loop, ADV without both). The seeds are fixed and the levels of a
band are drawn in turn from longer and more winding programs, so the
difficulty rises.

tools/levels/pop_the_balloons.py writes the file and takes these levels from
`level_elements(solver)`; run this module alone to see the designs:

    tools/levels/pop_the_balloons1_levels.py --solver build-dir/programlist-solver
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
from levelfile import KINDS, Level, cell_text  # noqa: E402
from plsolver import solve  # noqa: E402
from xmlwriter import element  # noqa: E402

ROWS, COLS = 4, 7
FIRST = 46
SLOTS, FN_SLOTS, LOOPS, COUNTER_FRAMES = 8, 4, 4, 5
PLAIN = "up,right,down,left,w"
BANDS = [("FNC", "functions", PLAIN + ",fn"), ("LOOP", "loops", PLAIN + ",loop"), ("ADV", "advanced", PLAIN + ",fn,loop")]
STEP = {"up": (-1, 0), "down": (1, 0), "left": (0, -1), "right": (0, 1)}
MOVES = list(STEP)


def walk(start, words):
    """The pin stops and the cells passed of a sketch walked from `start`,
    or None when it leaves the board or pins one cell twice."""
    at, pins, passed = start, [], [start]
    for word in words:
        if word == "w":
            if at in pins:
                return None
            pins.append(at)
            continue
        dr, dc = STEP[word]
        at = (at[0] + dr, at[1] + dc)
        if not (0 <= at[0] < ROWS and 0 <= at[1] < COLS):
            return None
        passed.append(at)
    return pins, passed


def moves(rng, k):
    return [rng.choice(MOVES) for _ in range(k)]


def sketch(band, n, rng):
    """The unrolled blocks of a program of the band's shape for level n
    (1-15): longer than the program strip, so the band's key is needed."""
    if band == "FNC":
        f = moves(rng, 2 if n <= 7 else 3) + ["w"]
        calls = 3 if n <= 10 else 4
        glue = moves(rng, 1) if n > 4 else []
        main = moves(rng, 1) if n > 8 else []
        for i in range(calls):
            main += f + (glue if i < calls - 1 else [])
        return main
    if band == "LOOP":
        inner_moves, runs = (1, 5) if n <= 4 else (2, 3) if n <= 10 else (3, 3)
        inner = moves(rng, inner_moves)
        inner.insert(rng.randint(0, len(inner)), "w")
        return moves(rng, min(2, (n - 1) // 5)) + inner * runs
    # ADV: a loop of the main strip around a call and a move
    f = moves(rng, 2 if n <= 8 else 3) + ["w"]
    glue = moves(rng, 1)
    runs = 4 if 4 < n <= 8 else 3
    return moves(rng, (n > 10)) + (f + glue) * runs


def draw(band, n, seed):
    rng = random.Random(seed)
    for _ in range(400):
        start = (rng.randrange(ROWS), rng.randrange(COLS))
        walked = walk(start, sketch(band, n, rng))
        if not walked or len(walked[0]) < 3 or start in walked[0][:1]:
            continue
        pins, passed = walked
        free = [(r, c) for r in range(ROWS) for c in range(COLS) if (r, c) not in passed]
        rng.shuffle(free)
        walls = free[:min(len(free), n // 4)]
        flowers = free[len(walls):len(walls) + rng.randint(0, 2)]
        return Level(start, pins, walls=flowers, spikes=walls)
    return None


def level_children(level):
    out = [("input", [], "direction"), ("player", [], cell_text(level.start))]
    out += [(kind, [], cell_text(c)) for kind in KINDS for c in level.cells_of(kind)]
    return out


def level_element(no, category, level):
    return element("level", [("no", no), ("category", category), ("inputs", "4")], children=level_children(level))


def ask(solver, levels, keys, fn_slots):
    """The solver's answer for each level, through a level file of them."""
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "levels.xml")
        with open(path, "w", encoding="utf-8") as f:
            f.write("<game>\n" + "".join("  " + level_element(i, "x", lv) + "\n" for i, lv in enumerate(levels, 1))
                    + "</game>\n")
        return solve(solver, path, keys=keys, slots=SLOTS, fn_slots=fn_slots, loops=LOOPS,
                     counter_frames=COUNTER_FRAMES, max_nodes=400000)


def proved_lost(result):
    """The solver searched every program within the limits and none won."""
    return not result.get("ok") and result.get("problem") == "no program fits"


def without(keys, *drop):
    return ",".join(k for k in keys.split(",") if k not in drop)


def fn_slots_of(keys):
    return FN_SLOTS if "fn" in keys.split(",") else 0


def design_band(solver, code, keys, draw_level, name="PopTheBalloons1"):
    """Fifteen levels of a band, easiest first: (Level, the solver's winning
    answer). `draw_level(n, k)` draws the k-th board for level n (k from 1,
    counted over the whole band) or None."""
    found = []
    seed = 0
    n = 1
    rounds = 0
    while len(found) < 15:
        rounds += 1
        if rounds > 60 * 15:
            raise SystemExit(f"{name} {code} level {n}: no design found")
        candidates = []
        for _ in range(3):
            seed += 1
            lv = draw_level(n, seed)
            if lv and all(lv.start != o.start or lv.stars != o.stars for o, _ in found):
                candidates.append(lv)
        if not candidates:
            continue
        # What the band teaches must be needed: the level is lost with the
        # plain keys (a quick search; ADV: it needs the call or the loop, and
        # offers both); then the first such board the band's keys win.
        plain = ask(solver, candidates, PLAIN, 0)
        for lv in [lv for lv, p in zip(candidates, plain) if proved_lost(p)]:
            win = ask(solver, [lv], keys, fn_slots_of(keys))[0]
            if win.get("ok"):
                found.append((lv, win))
                n += 1
                break
    return found


def design(solver):
    """(level number, category, Level, winning program) for 46 to 90."""
    out = []
    no = FIRST
    for i, (code, category, keys) in enumerate(BANDS):
        for lv, win in design_band(solver, code, keys,
                                   lambda n, k, code=code, i=i: draw(code, n, 1000 * (i + 1) + k)):
            out.append((no, category, lv, win["program"]))
            no += 1
    return out


def level_elements(solver):
    """The level elements 46 to 90, as the level file holds them."""
    return [level_element(no, category, lv) for no, category, lv, _ in design(solver)]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--solver", required=True, help="the frame's programlist-solver")
    args = ap.parse_args()
    for no, category, lv, program in design(args.solver):
        print(f"{no}: {category:9} start {cell_text(lv.start)} balloons {len(lv.stars)} walls {len(lv.spikes)} "
              f"program {program}")


if __name__ == "__main__":
    main()
