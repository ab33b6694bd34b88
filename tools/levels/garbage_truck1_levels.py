#!/usr/bin/env python3
"""Designs levels 46 to 135 of data/Xml/GarbageTruckXml.xml: the garbage truck
game on the program-list frame (GarbageTruck1). Its bands: "FNC" 46-60,
"LOOP" 61-75, "DEB" 76-120 (given programs to fix) and "ADV" 121-135.

FNC, LOOP and ADV levels are drawn from a program of the band's shape (the
balloon game's sketches: a function called several times, a loop, or both):
its collecting stops are the trash cans, a few houses (`spikes`) stand off
its way, flower beds (`walls`) only show, and on some levels the truck's last
cell is the dump (`stairs`), which opens after the last can and where the run
must end. The frame's solver (programlist-solver) decides: a level must be
winnable with the band's keys within the strips of the art (8 program slots,
a loop costing two, 4 function slots, loops of 2 to 5 runs) and not winnable
with the arrows and the action alone.

A DEB level has no palette: the child fixes its given program (`ip`) by
moving and deleting blocks only. It is drawn from a winning program (loops
run twice, as a given loop's counter starts), into which extra blocks are
put and some blocks swapped; the solver's --debug search must find that the
given program loses and that moves and deletes make it win. Levels need more
edits and longer programs (loops from level 91, dumps from level 86) as the
band goes on.

Seeds are fixed, so the same levels come out on every run. The file's one
writer, garbage_truck_file.py, calls `levels(solver)`; run this module alone
to see the designs:

    tools/levels/garbage_truck1_levels.py --solver build-dir/programlist-solver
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
import plbands  # noqa: E402
from plsolver import programlist_solver, solve  # noqa: E402
from pop_the_balloons1_levels import (  # noqa: E402
    COLS, MOVES, PLAIN, ROWS, SLOTS, design_band, moves, sketch, walk
)
from xmlwriter import element  # noqa: E402

FIRST = 46
BANDS = [("FNC", "functions", PLAIN + ",fn", 46), ("LOOP", "loops", PLAIN + ",loop", 61),
         ("DEB", "debugging", "", 76), ("ADV", "advanced", PLAIN + ",fn,loop", 121)]
DEB_LEVELS = 45


def has_dump(code, n):
    """Which levels of a band end on the dump."""
    if code == "DEB":
        return n >= 11 and n % 3 != 0
    return n >= 5 and n % 3 == 2


def board(start, pins, passed, end, dump, rng, houses):
    """The level of a walk: cans at the stops, the dump at its end when asked,
    houses and flower beds off its way."""
    if dump and (end in pins or end == start):
        return None
    free = [(r, c) for r in range(ROWS) for c in range(COLS) if (r, c) not in passed]
    rng.shuffle(free)
    spikes = free[:min(len(free), houses)]
    flowers = free[len(spikes):len(spikes) + rng.randint(0, 2)]
    return Level(start, list(pins), walls=flowers, stairs=[end] if dump else [], spikes=spikes)


def walked(start, words):
    """`walk` with the truck's last cell."""
    w = walk(start, words)
    if not w:
        return None
    at = start
    for word in words:
        if word != "w":
            at = (at[0] + {"up": -1, "down": 1}.get(word, 0), at[1] + {"left": -1, "right": 1}.get(word, 0))
    return w[0], w[1], at


def draw(code, n, seed):
    """A FNC, LOOP or ADV level n drawn from the band's sketch."""
    rng = random.Random(seed)
    for _ in range(400):
        start = (rng.randrange(ROWS), rng.randrange(COLS))
        words = sketch(code, n, rng)
        if has_dump(code, n):  # the dump lies a drive beyond the last can
            words += moves(rng, 1)
        w = walked(start, words)
        if not w or len(w[0]) < 3 or start in w[0][:1]:
            continue
        lv = board(start, w[0], w[1], w[2], has_dump(code, n), rng, n // 4)
        if lv:
            return lv
    return None


def level_element(no, category, level, given=""):
    children = [("input", [], "direction"), ("player", [], cell_text(level.start))]
    children += [(kind, [], cell_text(c)) for kind in KINDS for c in level.cells_of(kind)]
    if given:
        children.append(("ip", [], given))
    return element("level", [("no", no), ("category", category), ("inputs", "4")], children=children)


# ---- Debugging levels ------------------------------------------------------------

def deb_plan(n):
    """(moves of the winning program, cans, a loop in it, blocks put in, swaps) for DEB level n."""
    if n <= 5:
        return 3, 1, False, 1, 0
    if n <= 10:
        return 4, 2, False, 0, 1
    if n <= 15:
        return 4, 2, False, 1, 1
    if n <= 20:
        return 4, 2, False, 2, 1
    if n <= 30:
        return 3, 1, True, 1, 1
    if n <= 38:
        return 3, 2, True, 2, 1
    return 4, 2, True, 2, 2


def deb_program(rng, n):
    """A winning program's blocks (as the strip holds them) and its unrolled
    words, of DEB level n's plan."""
    count, cans, loop, _, _ = deb_plan(n)
    if not loop:
        words = moves(rng, count)
        for _ in range(cans):
            words.insert(rng.randint(1, len(words)), "w")
        return words, words
    body = moves(rng, rng.choice([1, 2]))
    body.insert(rng.randint(0, len(body)), "w")
    before = moves(rng, rng.randint(0, 1))
    after = moves(rng, max(0, count - len(before) - len(body)))
    if cans > 2:
        after.insert(rng.randint(0, len(after)), "w")
    blocks = before + ["lpStart"] + body + ["lpEnd"] + after
    return blocks, before + body * 2 + after


def slots_of(blocks):
    return len(blocks)


def corrupt(rng, blocks, n):
    """The given program: the winning one with blocks put in and some swapped
    (loop blocks stay where they are)."""
    _, _, _, extra, swaps = deb_plan(n)
    return plbands.corrupt(rng, blocks, MOVES, extra, swaps, SLOTS)


def draw_deb(n, seed):
    rng = random.Random(seed)
    for _ in range(400):
        start = (rng.randrange(ROWS), rng.randrange(COLS))
        blocks, words = deb_program(rng, n)
        w = walked(start, words)
        if not w or not w[0] or start in w[0][:1]:
            continue
        lv = board(start, w[0], w[1], w[2], has_dump("DEB", n), rng, (n + 5) // 10)
        given = corrupt(rng, blocks, n)
        if lv and given:
            return lv, "_".join(given)
    return None


def ask_fixes(solver, levels):
    """The solver's fewest edits that fix each level's given program."""
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "levels.xml")
        with open(path, "w", encoding="utf-8") as f:
            f.write("<game>\n" + "".join("  " + level_element(i, "x", lv, given) + "\n"
                                         for i, (lv, given) in enumerate(levels, 1)) + "</game>\n")
        return solve(solver, path, debug=True, slots=SLOTS, max_nodes=400000)


def design_deb(solver):
    """The 45 debugging levels, fewer edits first."""
    found, seed, n, rounds = [], 0, 1, 0
    while len(found) < DEB_LEVELS:
        rounds += 1
        if rounds > 60 * DEB_LEVELS:
            raise SystemExit(f"GarbageTruck1 DEB level {n}: no design found")
        candidates = []
        for _ in range(4):
            seed += 1
            d = draw_deb(n, 9100 + seed)
            if d and all(d[1] != g or d[0].start != o.start for o, g, _ in found):
                candidates.append(d)
        if not candidates:
            continue
        _, _, _, extra, swaps = deb_plan(n)
        least = max(1, extra + swaps - 1)
        for (lv, given), fix in zip(candidates, ask_fixes(solver, candidates)):
            # The given program loses (a fix needs edits), and moves and
            # deletes make it win.
            if fix.get("ok") and fix["edits"] >= least and fix["program"]:
                found.append((lv, given, fix["program"]))
                n += 1
                break
    return found


def design(solver):
    """(level number, category, Level, given program, winning program) for 46 to 135."""
    def one(index):
        code, _, keys, _ = BANDS[index]
        if code == "DEB":
            return design_deb(solver)
        band = design_band(solver, code, keys, lambda n, k: draw(code, n, 7000 * (index + 1) + k), "GarbageTruck1")
        return [(lv, "", win["program"]) for lv, win in band]

    return plbands.design_bands(BANDS, one)


def levels(solver):
    """The `level` element lines of levels 46 to 135, as the shared file holds them."""
    return [level_element(no, category, lv, given)
            for no, category, lv, given, _ in design(programlist_solver(solver))]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--solver", required=True, help="the frame's programlist-solver")
    args = ap.parse_args()
    for no, category, lv, given, program in design(programlist_solver(args.solver)):
        print(f"{no}: {category:10} start {cell_text(lv.start)} cans {len(lv.stars)} houses {len(lv.spikes)} "
              f"dump {bool(lv.stairs)} " + (f"given {given} fixed {program}" if given else f"program {program}"))


if __name__ == "__main__":
    main()
