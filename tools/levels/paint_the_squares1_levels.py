#!/usr/bin/env python3
"""Levels 16 to 75 of data/Xml/PaintTheSquares.xml: the program-list
painting game's bands FNC (16-30), LOOP (31-45), DEB (46-60) and ADV
(61-75). paint_the_squares_file.py writes them after the sequence game's
levels 1 to 15.

Each level is designed from a program of the band (calls of a function, a
loop, a loop that calls a function, or a loop of two runs among a few
blocks): the squares it paints from its start, drawn over a background
pattern of the sequence game's, are the ones the child paints (`toplace`);
every other square is given (`placed`). The program is kept as the level's
`answer`. The frame's solver (programlist-solver --game PaintTheSquares1)
decides, within the art's strips (8 program slots, 4 function slots, loops
of 2 to 5 runs):
- FNC: the answer wins, and no program of arrows and colours alone does;
- LOOP: likewise with the answer's loop;
- ADV: won with a loop that calls the function strip and not with arrows
  and colours alone;
- DEB: the given program (`ip`) is a winning program of arrows, colours
  and loops of two runs (a given loop shows no counter), spoilt by a block
  put in or two blocks swapped: it loses as given and the solver fixes it by
  moving and deleting blocks only.
Within a band the levels go from fewer squares to paint and shorter
programs to more.

    tools/levels/paint_the_squares1_levels.py --solver build-dir/programlist-solver
"""
import argparse
import os
import random
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "programlist"))
import gridaction_file as gf  # noqa: E402
from paint_the_squares_levels import B, G, P, PATTERNS, R, Y  # noqa: E402
from plsolver import programlist_solver, solve  # noqa: E402

GAME = "PaintTheSquares1"
SLOTS, FN_SLOTS, COUNTER_FRAMES = 8, 4, 5
MOVES = "up,right,down,left"
# The colours the pictures use: the sequence game's five (its art draws no black).
COLOURS = [R, G, Y, B, P]
BANDS = [("functions", 16), ("loops", 31), ("debugging", 46), ("advanced", 61)]


DIRS = {"up": (-1, 0), "down": (1, 0), "left": (0, -1), "right": (0, 1)}


def painted_by(start, words):
    """The squares a walk of arrow and colour words paints from `start` (the
    design's sketch; the solver judges the level), or None when it would step
    off the grid."""
    at, cells = start, {}
    for w in words:
        if w in DIRS:
            at = (at[0] + DIRS[w][0], at[1] + DIRS[w][1])
            if not (1 <= at[0] <= 5 and 1 <= at[1] <= 5):
                return None
        else:
            cells[at] = w
    return cells


def picture_level(rng, start, cells, category, answer="", ip=""):
    """A level: a background pattern with the painted squares over it, those to paint."""
    pattern = PATTERNS[rng.randrange(len(PATTERNS))]
    picture = {(r, c): pattern(r, c) for r in range(1, 6) for c in range(1, 6)}
    picture.update(cells)
    placed = [(r, c, picture[(r, c)]) for r in range(1, 6) for c in range(1, 6) if (r, c) not in cells]
    toplace = [(r, c, cells[(r, c)]) for (r, c) in sorted(cells)]
    return gf.GridLevel(start, placed, toplace, answer=answer, ip=ip, category=category)


def colours_of(lv):
    return sorted({name for _, _, name in lv.toplace})


def ask(solver, levels, keys_of, **options):
    """The solver's result for each level (in order), each searched with its own keys."""
    groups, results = {}, {}
    for i, lv in enumerate(levels):
        groups.setdefault(keys_of(lv), []).append(i)
    with tempfile.TemporaryDirectory() as tmp:
        for keys, idx in groups.items():
            path = os.path.join(tmp, "batch.xml")
            with open(os.devnull, "w") as quiet:
                stdout, sys.stdout = sys.stdout, quiet
                try:
                    gf.write(path, [levels[i] for i in idx], "a batch for the solver")
                finally:
                    sys.stdout = stdout
            found = solve(solver, path, keys=keys, game=GAME, slots=SLOTS, fn_slots=FN_SLOTS,
                          counter_frames=options.get("counter_frames", COUNTER_FRAMES),
                          debug=options.get("debug", False), check_answers=options.get("check_answers", False),
                          max_nodes=options.get("max_nodes", 600000))
            for pos, r in enumerate(found):
                results[idx[pos]] = r
    return [results[i] for i in range(len(levels))]


def keys_with(*extra):
    return lambda lv: ",".join([MOVES] + colours_of(lv) + list(extra))


def random_body(rng, length, colours):
    """Arrow and colour words with at least one of each, not ending where it began."""
    while True:
        body = [rng.choice(list(DIRS)) if rng.random() < 0.5 else rng.choice(colours) for _ in range(length)]
        moves = [w for w in body if w in DIRS]
        net = (sum(DIRS[w][0] for w in moves), sum(DIRS[w][1] for w in moves))
        # No two colours in a row: the first would be painted over at once.
        twice = any(a not in DIRS and b not in DIRS for a, b in zip(body, body[1:]))
        if moves and len(moves) < length and net != (0, 0) and body[0] not in DIRS and not twice:
            return body


def design_candidate(rng, kind):
    """(start, squares, answer, words) of one level of `kind`, or None."""
    colours = rng.sample(COLOURS, rng.choice([1, 2, 2]))
    start = (rng.randint(1, 5), rng.randint(1, 5))
    if kind == "functions":
        body = random_body(rng, rng.randint(2, 4), colours)
        calls = rng.randint(4, 7)
        words = body * calls
        answer = "_".join(["fn"] * calls) + " | fn: " + "_".join(body)
    elif kind == "loops":
        body = random_body(rng, rng.randint(2, 5), colours)
        runs = rng.randint(2, 5)
        words = body * runs
        answer = f"lpStart*{runs}_" + "_".join(body) + "_lpEnd"
    elif kind == "advanced":
        fn = random_body(rng, rng.randint(2, 4), colours)
        extra = random_body(rng, rng.randint(2, 3), colours)
        main = ["fn"] + extra if rng.random() < 0.6 else extra + ["fn"]
        runs = rng.randint(2, 4)
        words = []
        for _ in range(runs):
            for w in main:
                words += fn if w == "fn" else [w]
        answer = f"lpStart*{runs}_" + "_".join(main) + "_lpEnd | fn: " + "_".join(fn)
    else:  # debugging: a loop of two runs between a few blocks, or a plain sequence
        body = random_body(rng, rng.randint(2, 3), colours)
        before = random_body(rng, 2, colours)[:rng.randint(0, 2)]
        words = before + body * 2
        answer = "_".join(before + ["lpStart"] + body + ["lpEnd"]) if rng.random() < 0.7 else "_".join(words)
        if len(answer.split("_")) > SLOTS - 1:
            return None
    cells = painted_by(start, words)
    # Enough squares that painting them one block at a time would not fit the strip.
    if not cells or len(cells) < (3 if kind == "debugging" else 5 if kind != "advanced" else 6):
        return None
    # Every painted square shows the colour of its last stroke; a square painted
    # twice in two colours would make the picture's story hard to read.
    strokes = painted_by(start, [w if w in DIRS else "x" for w in words])
    if strokes is None:
        return None
    return start, cells, answer, words


def candidates(rng, kind, n):
    out, seen = [], set()
    while len(out) < n:
        d = design_candidate(rng, kind)
        if not d:
            continue
        start, cells, answer, _ = d
        key = (start, tuple(sorted(cells.items())))
        if key in seen:
            continue
        seen.add(key)
        out.append(picture_level(rng, start, cells, kind, answer=answer))
    return out


def pick_rising(found, count):
    """`count` levels from fewer squares and blocks to more, spread over what was found."""
    found.sort(key=lambda t: (len(t[0].toplace), t[1]))
    if len(found) < count:
        raise SystemExit(f"only {len(found)} levels found of the {count} a band needs")
    step = len(found) / count
    return [found[int(i * step)] for i in range(count)]


def blocks_of(answer):
    return len(answer.replace(" | fn: ", "_").split("_"))


def teaching_band(solver, rng, kind, without_keys, n=26):
    """Levels whose answer wins and that no program of the `without` keys wins."""
    pool = candidates(rng, kind, n)
    checked = ask(solver, pool, lambda lv: MOVES, check_answers=True)
    pool = [lv for lv, r in zip(pool, checked) if r["ok"]]
    plain = ask(solver, pool, without_keys)
    found = [(lv, blocks_of(lv.answer), lv.answer) for lv, r in zip(pool, plain)
             if not r["ok"] and r.get("problem") == "no program fits"]
    return pick_rising(found, 15)


def spoil(rng, program):
    """The program with a block put in or two neighbouring different blocks swapped."""
    blocks = program.split("_")
    if rng.random() < 0.5 and len(blocks) < SLOTS:
        blocks.insert(rng.randrange(len(blocks) + 1), rng.choice(list(DIRS) + COLOURS))
    else:
        pairs = [i for i in range(len(blocks) - 1) if blocks[i] != blocks[i + 1]]
        if not pairs:
            return None
        i = rng.choice(pairs)
        blocks[i:i + 2] = blocks[i:i + 2][::-1]
    return "_".join(blocks)


def debugging_band(solver, rng, n=40):
    """Given programs that lose as given and are fixed by moving and deleting blocks."""
    pool = []
    for lv in candidates(rng, "debugging", n):
        ip = spoil(rng, lv.answer)
        if ip:
            pool.append(gf.GridLevel(lv.start, lv.placed, lv.toplace, ip=ip, category="debugging"))
    fixed = ask(solver, pool, lambda lv: MOVES, debug=True)
    found = [(lv, len(lv.ip.split("_")), r["program"]) for lv, r in zip(pool, fixed) if r["ok"] and r["edits"] >= 1]
    return pick_rising(found, 15)


def design(solver):
    rng = random.Random(20261228)
    bands = [
        teaching_band(solver, rng, "functions", keys_with()),
        teaching_band(solver, rng, "loops", keys_with()),
        debugging_band(solver, rng),
        teaching_band(solver, rng, "advanced", keys_with()),
    ]
    out = []
    for (category, first), chosen in zip(BANDS, bands):
        for i, (lv, size, program) in enumerate(chosen):
            out.append((first + i, lv, size, program))
    return out


def levels(solver):
    """The `levels` elements of levels 16 to 75 as the shared file holds them (band_file.py)."""
    return [gf.band_level(no, lv) for no, lv, _, _ in design(programlist_solver(solver))]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--solver", required=True, help="the frame's programlist-solver")
    args = ap.parse_args()
    for no, lv, size, program in design(programlist_solver(args.solver)):
        print(f"{no}: {lv.category:10} paint {len(lv.toplace)} " +
              (f"given {lv.ip} fixed {program}" if lv.ip else f"{size} blocks: {program}"))


if __name__ == "__main__":
    main()
