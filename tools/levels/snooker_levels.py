#!/usr/bin/env python3
"""Designs Xml/Snooker.xml, the thirty tables of the coordinates game.

A table has 5 x 5 cells (rows 1 to 5 from the bottom, columns A to E from
the left), a cue ball, one to four coloured balls each next to a pocket, and
hurdles. The first level is the teaching table of the tutorial: the cue ball
on A,1, a ball on A,4 under the pocket A,5, a hurdle on D,4. The others are
drawn at random from a fixed seed, so the file comes out the same at every
run, with more balls and hurdles as the levels go. Which pairs win a drawn
table is the game's own solver's call: every batch of candidates goes to
`snooker-solver --json`, which plays the fewest winning pairs in the game's
model; the first candidate whose fewest is the count wanted at that level
becomes the level, so later levels need more pairs and pushes in an order.
The written file is checked once more as a whole.

    tools/levels/snooker_levels.py --solver build/snooker-solver [--out DIR]
"""
import argparse
import json
import os
import random
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from xmlwriter import Document  # noqa: E402

SEED = 6107
LEVELS = 30
FIRST = dict(hurdles=[(4, 4)], pockets=[(5, 1)], start=(1, 1), balls=[(4, 1)])


# (last level, balls, fewest pairs) of each stretch of levels after the first.
PLAN = [(4, 1, 1), (7, 1, 2), (11, 2, 2), (15, 2, 3), (19, 3, 3), (23, 3, 4), (27, 4, 4), (30, 4, 5)]


def plan(k):
    """(balls, hurdles, fewest pairs wanted) of level k (from 2)."""
    _, balls, pairs = next(p for p in PLAN if k <= p[0])
    return balls, min(1 + k // 4, 8), pairs


def cells():
    return [(r, c) for r in range(1, 6) for c in range(1, 6)]


DIRS = [(1, 0), (-1, 0), (0, 1), (0, -1)]


def on_table(c):
    return 1 <= c[0] <= 5 and 1 <= c[1] <= 5


def draw(rng, balls, hurdles, pairs):
    """A table laid out along a way the cue ball can take: `pairs` moves in
    line, `balls` of them ending on a ball pushed into the pocket beyond it,
    the others moving the cue ball in line with the next ball. The solver
    still decides whether the table wants that many pairs."""
    start = (rng.randint(1, 5), rng.randint(1, 5))
    cue, used, path = start, {start}, {start}
    pockets, ball_cells = [], []
    kinds = ["push"] * balls + ["move"] * (pairs - balls)
    rng.shuffle(kinds)
    if kinds[-1] == "move":
        kinds.remove("move")
        kinds.insert(0, "move")
    for kind in kinds:
        options = []
        for dr, dc in DIRS:
            between = []
            for d in range(1, 5):
                to = (cue[0] + dr * d, cue[1] + dc * d)
                if not on_table(to) or to in used and to not in path:
                    break
                if kind == "move":
                    if to not in used:
                        options.append((to, None, list(between)))
                else:
                    pocket = (to[0] + dr, to[1] + dc)
                    if to not in used and on_table(pocket) and pocket not in used:
                        options.append((to, pocket, list(between)))
                between.append(to)
        if not options:
            return None
        to, pocket, between = rng.choice(options)
        path.update(between)
        if pocket:
            ball_cells.append(to)
            pockets.append(pocket)
            used.update({to, pocket})
        path.add(to)
        used.add(to)
        cue = to
    free = sorted(set(cells()) - used - path)
    if len(free) < hurdles:
        return None
    return dict(hurdles=sorted(rng.sample(free, hurdles)), pockets=pockets, start=start, balls=ball_cells)


def text(cs):
    return "_".join(f"{r},{c}" for r, c in cs)


def write_levels(doc, levels):
    doc.open("game")
    for no, L in enumerate(levels, start=1):
        doc.open("levels", [("no", no)], "  ")
        doc.text("hurdles", text(L["hurdles"]), indent="    ")
        doc.text("objects", text(L["pockets"]), indent="    ")
        doc.text("startPos", text([L["start"]]), indent="    ")
        doc.text("ballToPot", text(L["balls"]), indent="    ")
        doc.close("levels", "  ")
    doc.close("game")


def fewest(solver, candidates):
    """The fewest winning pairs (or None) of each candidate, as the solver finds them."""
    doc = Document()
    write_levels(doc, candidates)
    with tempfile.NamedTemporaryFile("w", suffix=".xml", delete=False, encoding="utf-8") as f:
        f.write(doc.content())
        path = f.name
    try:
        out = subprocess.run([solver, "--json", "--min", "0", "--max", "5", path], capture_output=True, text=True)
    finally:
        os.unlink(path)
    if out.returncode == 2:
        sys.exit("snooker-solver refused its command line: " + out.stderr)
    answers = [json.loads(line) for line in out.stdout.splitlines() if line.startswith("{")]
    return [None if a["problem"] else len(a["pairs"]) for a in answers if "level" in a]


def design(solver):
    rng = random.Random(SEED)
    chosen = [FIRST]
    seen = {repr(FIRST)}
    for k in range(2, LEVELS + 1):
        balls, hurdles, want = plan(k)
        for _ in range(60):
            batch = [t for t in (draw(rng, balls, hurdles, want) for _ in range(40)) if t]
            counts = fewest(solver, batch)
            pick = next((i for i, n in enumerate(counts) if n == want and repr(batch[i]) not in seen), None)
            if pick is not None:
                break
        else:
            sys.exit(f"Snooker: no level {k} with {balls} balls wanting {want} pairs among the candidates")
        seen.add(repr(batch[pick]))
        chosen.append(batch[pick])
    return chosen


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--solver", required=True, help="the game's snooker-solver")
    ap.add_argument("--out", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data"))
    args = ap.parse_args()
    out = os.path.join(args.out, "Xml", "Snooker.xml")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    doc = Document()
    doc.comment("Made by tools/levels/snooker_levels.py; change the script, not this file.")
    write_levels(doc, design(args.solver))
    doc.save(out)
    res = subprocess.run([args.solver, "--min", "1", "--max", "5", "--levels", str(LEVELS), out],
                         capture_output=True, text=True)
    sys.stdout.write(res.stdout)
    if res.returncode != 0:
        sys.exit(f"{out} fails the game's solver")


if __name__ == "__main__":
    main()
