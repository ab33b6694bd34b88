#!/usr/bin/env python3
"""Designs data/Xml/FireTruck.xml, the 60 levels of the fire truck game
(LittleFireTruck): "SEQ" 1-15, "FNC" 16-25, "LOOP" 26-35, "DEB" 36-50 and
"ADV" 51-60, one `level` element each in that order, cells written
"row,column" from "1,1" on the 4 x 7 board.

Each level is drawn from a sketch of a program of its band's shape: moves and
water blocks ("SEQ"), a function called a few times ("FNC"), a loop ("LOOP"),
both ("ADV"). Following the sketch's moves, every water block sets a fire on
the cell to the truck's right (the truck faces right and never turns), where
the truck has not yet been; boxes stand off its way. The game's own rules in
the frame's solver (`programlist-solver --game LittleFireTruck`) then decide:
a level must be winnable with the band's keys within the strips of the art
(8 program slots, a loop taking two, 4 function slots, loops of 2 to 5 runs),
and a "FNC", "LOOP" or "ADV" level must not be winnable with the arrows and
the water alone.

A "DEB" level shows no palette: its given program (`answer`) is a winning
one (given loops run twice) with blocks put in and neighbours swapped; the
solver's --debug search must find that it loses as given and that moving and
deleting blocks make it win.

Seeds are fixed, so the same file comes out on every run.

Run: tools/levels/little_fire_truck_levels.py --solver build-dir/programlist-solver [--out DATA_DIR]
"""
import os
import random
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "programlist"))
from plbands import write_level_file  # noqa: E402
from plsolver import solve  # noqa: E402
from xmlwriter import element  # noqa: E402

ROWS, COLS = 4, 7
SLOTS, FN_SLOTS = 8, 4
GAME = "LittleFireTruck"
MOVES = ["up", "right", "down", "left"]
STEP = {"up": (-1, 0), "right": (0, 1), "down": (1, 0), "left": (0, -1)}
PLAIN = "up,right,down,left,w"
# code, category name, levels, the band's keys, function slots
BANDS = [("SEQ", "sequences", 15, PLAIN, 0), ("FNC", "functions", 10, PLAIN + ",fn", FN_SLOTS),
         ("LOOP", "loops", 10, PLAIN + ",loop", 0), ("DEB", "debugging", 15, "", 0),
         ("ADV", "advanced", 10, PLAIN + ",fn,loop", FN_SLOTS)]
BATCH = 24  # candidates asked of the solver at once


def moves(rng, k):
    return [rng.choice(MOVES) for _ in range(k)]


def sprays(rng, k, fires):
    """k moves with `fires` water blocks put among them."""
    words = moves(rng, k)
    for _ in range(fires):
        words.insert(rng.randint(0, len(words)), "w")
    return words


def seq_fires(n):
    """The fires of a "SEQ" level: one more every four levels."""
    return 1 + (n - 1) // 4


def sketch(code, n, rng):
    """(the strip's blocks, the function's blocks, the unrolled words) of a
    program of band `code`'s shape for its level n."""
    if code == "SEQ":
        fires = seq_fires(n)
        words = sprays(rng, rng.randint(max(1, fires - 1), SLOTS - fires), fires)[:SLOTS]
        return words, [], words
    if code == "FNC":
        body = sprays(rng, rng.randint(1, 2), 1 if n <= 5 else 2)[:FN_SLOTS]
        before, calls = moves(rng, rng.randint(0, 2)), rng.randint(2, 3)
        between = moves(rng, 1) if rng.random() < 0.4 else []
        strip = before + ["fn"] + between + ["fn"] * (calls - 1)
        words = before + body + between + body * (calls - 1)
        return strip, body, words
    if code == "LOOP":
        body = sprays(rng, rng.randint(1, 2), 1)
        runs = rng.randint(2, 3 if n <= 4 else 5)
        before, after = moves(rng, rng.randint(0, 2)), sprays(rng, rng.randint(0, 1), 1 if n > 6 else 0)
        strip = before + [f"lpStart*{runs}"] + body + ["lpEnd"] + after
        return strip, [], before + body * runs + after
    # ADV: a function with a spray, called from a loop
    body = sprays(rng, rng.randint(1, 2), 1)[:FN_SLOTS]
    runs = rng.randint(2, 4)
    before = moves(rng, rng.randint(0, 2))
    inner = ["fn"] + moves(rng, rng.randint(0, 1))
    strip = before + [f"lpStart*{runs}"] + inner + ["lpEnd"]
    return strip, body, before + (body + inner[1:]) * runs


def board(start, words, rng, boxes):
    """Fires where the sketch's water blocks spray, boxes off the way; None
    when the sketch leaves the board or sprays where no fire can stand."""
    at, seen, fires = start, {start}, []
    for word in words:
        if word == "w":
            f = (at[0], at[1] + 1)
            if f[1] >= COLS or f in seen:
                if f in fires:
                    continue  # the second spray on a fire already out
                return None
            fires.append(f)
            seen.add(f)  # after this spray the truck may drive onto it
            continue
        d = STEP[word]
        at = (at[0] + d[0], at[1] + d[1])
        if not (0 <= at[0] < ROWS and 0 <= at[1] < COLS):
            return None
        seen.add(at)
    if not fires:
        return None
    free = [(r, c) for r in range(ROWS) for c in range(COLS) if (r, c) not in seen]
    rng.shuffle(free)
    return {"truck": start, "fires": fires, "boxes": free[:boxes]}


def cell(c):
    return f"{c[0] + 1},{c[1] + 1}"


def level_element(no, category, lv, answer=""):
    children = [("truck", [], cell(lv["truck"]))]
    children += [("fire", [], cell(c)) for c in lv["fires"]]
    children += [("box", [], cell(c)) for c in lv["boxes"]]
    children += [("answer", [], answer) if answer else ("answer", [], None), ("input", [], "direction")]
    return element("level", [("no", no), ("category", category), ("row", ROWS), ("column", COLS),
                             ("inputs", "4")], children=children)


def ask(solver, levels, debug=False, **options):
    """The solver's answer for each of `levels` ((level, answer) pairs)."""
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "levels.xml")
        with open(path, "w", encoding="utf-8") as f:
            f.write("<game>\n" + "".join("  " + level_element(i, "x", lv, answer) + "\n"
                                         for i, (lv, answer) in enumerate(levels, 1)) + "</game>\n")
        return solve(solver, path, debug=debug, game=GAME, max_nodes=300000, **options)


def corrupt(rng, blocks, n):
    """A debugging level's given program: the winning blocks with some put in
    and some neighbours swapped (loop blocks stay where they are)."""
    given = list(blocks)
    for _ in range(1 + n // 8):
        given.insert(rng.randint(0, len(given)), rng.choice(MOVES + ["w"]))
    for _ in range(n // 5):
        free = [i for i in range(len(given) - 1) if given[i] not in ("lpStart", "lpEnd")
                and given[i + 1] not in ("lpStart", "lpEnd") and given[i] != given[i + 1]]
        if free:
            i = rng.choice(free)
            given[i], given[i + 1] = given[i + 1], given[i]
    return given if len(given) <= SLOTS and given != blocks else None


def deb_candidate(n, rng):
    """A debugging board and its given program (loops from level 9 on)."""
    if n < 9:
        blocks = sprays(rng, rng.randint(2, 3), 1 + n // 4)
        words = blocks
    else:
        body = sprays(rng, 1, 1)
        before, after = moves(rng, rng.randint(0, 1)), moves(rng, rng.randint(0, 1))
        blocks = before + ["lpStart"] + body + ["lpEnd"] + after
        words = before + body * 2 + after
    lv = board((rng.randrange(ROWS), rng.randrange(COLS)), words, rng, rng.randint(0, 3))
    given = corrupt(rng, blocks, n) if lv else None
    return (lv, "_".join(given)) if given else None


def band_candidate(code, n, rng):
    _, _, words = sketch(code, n, rng)
    boxes = min(5, rng.randint(0, 1 + n // 3))
    return board((rng.randrange(ROWS), rng.randrange(COLS)), words, rng, boxes)


def design_level(solver, code, n, keys, fn_slots):
    """The first candidate of level n of band `code` that the solver accepts."""
    rng = random.Random(f"{code}-{n}")
    for _ in range(40):
        if code == "DEB":
            cands = [c for c in (deb_candidate(n, rng) for _ in range(BATCH)) if c]
            fixes = ask(solver, cands, debug=True, slots=SLOTS)
            for (lv, answer), r in zip(cands, fixes):
                if r["ok"] and r["edits"] >= 1:
                    return lv, answer
            continue
        cands = [(c, "") for c in (band_candidate(code, n, rng) for _ in range(BATCH)) if c]
        if code == "SEQ":
            cands = [c for c in cands if seq_fires(n) <= len(c[0]["fires"]) <= 6]
        wins = ask(solver, cands, keys=keys, slots=SLOTS, fn_slots=fn_slots)
        plain = ask(solver, cands, keys=PLAIN, slots=SLOTS, fn_slots=0) if code != "SEQ" else [None] * len(cands)
        for (lv, _), r, p in zip(cands, wins, plain):
            if r["ok"] and (p is None or not p["ok"]):
                return lv, ""
    raise SystemExit(f"{GAME} {code} level {n}: no design found")


def design(solver):
    out, g = [], 0
    for code, category, count, keys, fn_slots in BANDS:
        for n in range(1, count + 1):
            g += 1
            lv, answer = design_level(solver, code, n, keys, fn_slots)
            out.append((g, category, lv, answer))
    return out


def main():
    write_level_file(__doc__, "little_fire_truck_levels.py", "FireTruck.xml", design, level_element)


if __name__ == "__main__":
    main()
