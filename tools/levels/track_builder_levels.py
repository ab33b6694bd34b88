#!/usr/bin/env python3
"""Designs data/Xml/TrackBuilder.xml, the 75 levels of the train track game
(TrackBuilder): "SEQ" 1-30, "FNC" 31-45, "LOOP" 46-60 and "DEB" 61-75, one
`levels` element each in that order, cells by `row` and `column` from 1 on
the 4 x 7 board.

A board is drawn from a route: a walk of cells from the train's start cell
in its start heading, one piece per cell, ending beside the station; walls
stand on some cells off the route. The game's own rules in the frame's
solver (`programlist-solver --game TrackBuilder`) then decide:
- "SEQ": the shortest program of track pieces fits the strip (8 slots) and
  takes the level's number of pieces, which rises through the band (level
  14 is the one given: start (1,4) heading down, station (4,4), walls
  (3,2)-(3,6));
- "FNC": no program of pieces alone fits the strip, one with calls of a
  function of up to 4 pieces does;
- "LOOP": no program of pieces alone fits, one with loops (2 to 5 runs) does;
- "DEB": the given program (`ip`, pieces and from level 71 a loop, which a
  given program runs twice) is a winning one with a piece put in or two
  neighbours swapped; the solver's --debug search must find that it loses
  as given and that moving and deleting blocks make it win.
Within each band the levels are ordered by the length of their shortest
program, so they grow harder.

Seeds are fixed, so the same file comes out on every run.

Run: tools/levels/track_builder_levels.py --solver build-dir/programlist-solver [--out DATA_DIR]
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
SLOTS, FN_SLOTS = 8, 3
GAME = "TrackBuilder"
PIECES = "horizontal,vertical,upRight,downRight,upLeft,downLeft"
HEADINGS = {"right": (0, 1), "down": (1, 0), "left": (0, -1), "up": (-1, 0)}
TURNS = {"right": ("up", "down"), "left": ("up", "down"), "up": ("left", "right"), "down": ("left", "right")}
BATCH = 24  # candidates asked of the solver at once
# The level given as it is: start, heading, station, walls (rows and columns from 1).
LEVEL_14 = {"start": (1, 4), "heading": "down", "station": (4, 4), "walls": [(3, c) for c in range(2, 7)]}


def inside(c):
    return 1 <= c[0] <= ROWS and 1 <= c[1] <= COLS


def step(c, heading):
    d = HEADINGS[heading]
    return (c[0] + d[0], c[1] + d[1])


def route(rng, pieces, straight, lone=False):
    """A walk of `pieces` cells after the start and the station after it,
    found by a random search that goes straight on with the chance
    `straight`; None when none was found: (start, start heading, cells, station).
    A `lone` route touches itself only from one cell to the next, so it
    offers no shortcut over its own cells."""
    start = (rng.randint(1, ROWS), rng.randint(1, COLS))
    first = rng.choice(list(HEADINGS))
    cells, budget = [], [400]

    def ways(heading):
        turns = list(TURNS[heading])
        rng.shuffle(turns)
        return [heading] + turns if rng.random() < straight else turns + [heading]

    def walk(at, heading, seen):
        budget[0] -= 1
        if budget[0] < 0:
            return None
        nxt = step(at, heading)
        if not inside(nxt) or nxt in seen:
            return None
        if lone and any(step(nxt, h) in seen and step(nxt, h) != at for h in HEADINGS):
            return None
        if len(cells) == pieces:
            return nxt  # the station
        cells.append(nxt)
        for h in ways(heading):
            station = walk(nxt, h, seen | {nxt})
            if station:
                return station
        cells.pop()
        return None

    station = walk(start, first, {start})
    return (start, first, list(cells), station) if station else None


def u_route(rng, first=(1, 3), back=(1, 4)):
    """A route along one row, two cells down (or up) at the board's side and
    back along the row two away: long straight runs for a loop or a function."""
    top = rng.randint(1, ROWS - 2)
    s = rng.randint(*first)  # the start's column
    back = rng.randint(*back)  # the station's column
    cells = [(top, c) for c in range(s + 1, COLS)] + [(top, COLS), (top + 1, COLS), (top + 2, COLS)]
    cells += [(top + 2, c) for c in range(COLS - 1, back, -1)]
    start, station = (top, s), (top + 2, back)
    if rng.random() < 0.5:  # the other way round: rows from the bottom
        flip = lambda c: (ROWS + 1 - c[0], c[1])  # noqa: E731
        start, station, cells = flip(start), flip(station), [flip(c) for c in cells]
    if rng.random() < 0.5:  # and from the right
        mirror = lambda c: (c[0], COLS + 1 - c[1])  # noqa: E731
        start, station, cells = mirror(start), mirror(station), [mirror(c) for c in cells]
    heading = next(h for h in HEADINGS if step(start, h) == cells[0])
    return start, heading, cells, station


def board(rng, pieces, straight, walls, lone=False, shaped=None):
    """A level on a route of `pieces` pieces with `walls` walls off it (a
    `lone` route with walls beside it where they cut a corner; a `shaped`
    one goes along two rows, `shaped` giving the ranges of its start's and
    station's columns)."""
    r = u_route(rng, *shaped) if shaped else route(rng, pieces, straight, lone)
    if not r:
        return None
    start, heading, cells, station = r
    free = [(row, col) for row in range(1, ROWS + 1) for col in range(1, COLS + 1)
            if (row, col) not in cells and (row, col) not in (start, station)]
    rng.shuffle(free)
    if lone or shaped:
        # Grass beside two cells of the route would let the track cut across
        # (beside one, for a route along two rows, which has room round it).
        touching = 1 if shaped else 2
        near = [c for c in free if sum(step(c, h) in cells + [start, station] for h in HEADINGS) >= touching]
        free = near + [c for c in free if c not in near]
        walls = max(walls, len(near))
    return {"start": start, "heading": heading, "station": station, "walls": sorted(free[:walls])}


def level_element(no, category, lv, ip=""):
    children = [("inputs", [], "direction"),
                ("placed", [("row", lv["station"][0]), ("column", lv["station"][1])], "destination")]
    children += [("placed", [("row", r), ("column", c)], "wall") for r, c in lv["walls"]]
    if ip:
        children.append(("ip", [], ip))
    return element("levels", [("no", no), ("category", category), ("row", lv["start"][0]),
                              ("column", lv["start"][1]), ("direction", lv["heading"]), ("inputs", "4")],
                   children=children)


def ask(solver, levels, debug=False, max_nodes=400000, **options):
    """The solver's answer for each of `levels` ((level, ip) pairs)."""
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "levels.xml")
        with open(path, "w", encoding="utf-8") as f:
            f.write("<game>\n" + "".join("  " + level_element(i, "x", lv, ip) + "\n"
                                         for i, (lv, ip) in enumerate(levels, 1)) + "</game>\n")
        return solve(solver, path, debug=debug, game=GAME, max_nodes=max_nodes, **options)


def seq_pieces(n):
    """The pieces of "SEQ" level n's shortest program: one more every two levels, up to the strip."""
    return min(SLOTS, 1 + (n - 1) // 2)


def seq_level(solver, n):
    if n == 14:
        return LEVEL_14, ""
    rng = random.Random(f"SEQ-{n}")
    target = seq_pieces(n)
    for _ in range(60):
        cands = []
        for _ in range(BATCH):
            walls = rng.randint(n // 6, 2 + n // 4)
            c = board(rng, target, rng.choice([0.3, 0.5, 0.7]), walls)
            if c:
                cands.append((c, ""))
        for (lv, _), r in zip(cands, ask(solver, cands, keys=PIECES, slots=SLOTS, fn_slots=0)):
            if r["ok"] and r["slots"] == target:
                return lv, ""
    raise SystemExit(f"{GAME} SEQ level {n}: no design found")


def long_levels(solver, code, count, taken):
    """`count` boards that need the band's key: no program of pieces alone
    fits the strip, one with the band's key does; ordered by the length of
    that program. None is a board of `taken` (the game's levels so far) or
    another of the band."""
    rng = random.Random(f"{code}-pool")
    keys = PIECES + (",fn" if code == "FNC" else ",loop")
    fn_slots = FN_SLOTS if code == "FNC" else 0
    found = []
    for _ in range(80):
        cands = []
        for _ in range(6):
            # A loop's levels keep its program short: a long first run.
            c = board(rng, 0, 0, rng.randint(0, 3), shaped=((1, 2), (3, 5)) if code == "LOOP" else ((1, 3), (1, 4)))
            if c and c not in taken and all(c != f for f, _ in found) and all(c != d for d, _ in cands):
                cands.append((c, ""))
        plain = ask(solver, cands, keys=PIECES, slots=SLOTS, fn_slots=0)
        cands = [c for c, p in zip(cands, plain) if not p["ok"] and p.get("problem") == "no program fits"]
        if not cands:
            continue
        for (lv, _), r in zip(cands, ask(solver, cands, keys=keys, slots=SLOTS, fn_slots=fn_slots, max_nodes=3000000)):
            if r["ok"]:
                found.append((lv, r["slots"]))
        if len(found) >= count:
            break
    if len(found) < count:
        raise SystemExit(f"{GAME} {code}: {len(found)} designs found, {count} needed")
    found = found[:count]
    found.sort(key=lambda f: f[1])
    return [(lv, "") for lv, _ in found]


def given(program):
    """The solver's program text as a given program: loops as they run (twice)."""
    return "_".join(w.split("*")[0] for w in program.split("_"))


def corrupt(rng, blocks):
    """A debugging level's given program: the winning blocks with a piece put
    in, or two neighbouring pieces swapped."""
    out = list(blocks)
    swaps = [i for i in range(len(out) - 1) if out[i] not in ("lpStart", "lpEnd")
             and out[i + 1] not in ("lpStart", "lpEnd") and out[i] != out[i + 1]]
    if swaps and (len(out) >= SLOTS or rng.random() < 0.5):
        i = rng.choice(swaps)
        out[i], out[i + 1] = out[i + 1], out[i]
    else:
        out.insert(rng.randint(0, len(out)), rng.choice(PIECES.split(",")))
    return out if len(out) <= SLOTS and out != blocks else None


def deb_levels(solver, count):
    """Boards like the sequence levels (and from the eleventh on one with a
    loop run twice), each with a given program that loses and is fixed by
    moving and deleting its blocks; ordered by the fix's size, then the program's."""
    rng = random.Random("DEB-pool")
    found = []
    for k in range(count):
        loops = k >= 10
        for _ in range(60):
            cands = []
            for _ in range(BATCH):
                pieces = rng.randint(5, 8) if not loops else rng.randint(6, 10)
                c = board(rng, pieces, 0.8 if loops else rng.choice([0.4, 0.6]), rng.randint(2, 6))
                if c and all(c != f[0] for f in found):
                    cands.append((c, ""))
            keys = PIECES + (",loop" if loops else "")
            wins = ask(solver, cands, keys=keys, slots=SLOTS, fn_slots=0, counter_frames=2)
            tries = []
            for (lv, _), r in zip(cands, wins):
                if not r["ok"] or (loops and "lpStart" not in r["program"]) or r["slots"] < 4:
                    continue
                g = corrupt(rng, given(r["program"]).split("_"))
                if g:
                    tries.append((lv, "_".join(g)))
            if not tries:
                continue
            fixes = ask(solver, tries, debug=True, slots=SLOTS)
            hit = next(((lv, ip, f["edits"]) for (lv, ip), f in zip(tries, fixes) if f["ok"] and f["edits"] >= 1),
                       None)
            if hit:
                found.append(hit)
                break
        else:
            raise SystemExit(f"{GAME} DEB level {k + 1}: no design found")
    return [(lv, ip) for lv, ip, _ in found]


def design(solver):
    levels = [(n, "sequencing", *seq_level(solver, n)) for n in range(1, 31)]
    taken = [lv for _, _, lv, _ in levels]
    levels += [(30 + i, "functions", lv, ip) for i, (lv, ip) in enumerate(long_levels(solver, "FNC", 15, taken), 1)]
    taken = [lv for _, _, lv, _ in levels]
    levels += [(45 + i, "loops", lv, ip) for i, (lv, ip) in enumerate(long_levels(solver, "LOOP", 15, taken), 1)]
    levels += [(60 + i, "debugging", lv, ip) for i, (lv, ip) in enumerate(deb_levels(solver, 15), 1)]
    return levels


def main():
    write_level_file(__doc__, "track_builder_levels.py", "TrackBuilder.xml", design, level_element)


if __name__ == "__main__":
    main()
