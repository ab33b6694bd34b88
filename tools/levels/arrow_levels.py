#!/usr/bin/env python3
"""Designs the level files of the three arrow games.

A level is a start cell with a facing, an end cell (in Goal a goal with the
facing the ball must enter it in) and obstacle cells, on a board of 4 rows
and 5 columns (Goal: 7). Levels are drawn at random from a fixed seed per
game, so a file comes out the same at every run. Which arrows win a drawn
level is the frame's own solver's call: every batch of candidates is written
to a scratch file and `arrow-solver --json` gives the fewest arrows of each;
the first candidate whose fewest is the count wanted at that level becomes
the level, so the levels ask for more arrows as they go. The first level is
a teaching level won with no arrow; every other needs at least one. The
written file is checked once more as a whole.

    tools/levels/arrow_levels.py --game Goal --solver build/arrow-solver [--out DIR]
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

FACINGS = ["left", "forward", "right", "back"]
STEP = {"left": (0, -1), "forward": (-1, 0), "right": (0, 1), "back": (1, 0)}

# Fewest arrows wanted per level, and obstacles per level.
ARROWS = [0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5]

GAMES = {
    "Goal": dict(file="Goal.xml", seed=6104, cols=7, goal=True, levels=30,
                 hurdles=lambda k: min(k // 3, 7),
                 first=("3,0_forward", "0,0_forward")),
    "HelicopterLanding": dict(file="HelicopterLanding.xml", seed=6105, cols=5, goal=False, levels=31,
                              hurdles=lambda k: 0 if k <= 3 else min((k - 2) // 3, 8),
                              first=("3,1_forward", "0,1")),
    "ReachTheLocation": dict(file="ReachTheLocation.xml", seed=6106, cols=5, goal=False, levels=30,
                             hurdles=lambda k: 0 if k <= 2 else min((k - 1) // 4, 6),
                             first=("1,4_left", "1,0")),
}


def solver_args(g):
    return ["--cols", str(g["cols"])] + (["--goal"] if g["goal"] else [])


def draw(rng, g, hurdles):
    """A random level: (start text, end text, obstacle cells)."""
    cells = [(r, c) for r in range(4) for c in range(g["cols"])]
    start, end, *obst = rng.sample(cells, 2 + hurdles)
    start_t = f"{start[0]},{start[1]}_{rng.choice(FACINGS)}"
    end_t = f"{end[0]},{end[1]}"
    if g["goal"]:
        # The goal opens towards the board: the cell its ball comes from is on it.
        mouths = [f for f in FACINGS
                  if 0 <= end[0] - STEP[f][0] < 4 and 0 <= end[1] - STEP[f][1] < g["cols"]]
        end_t += "_" + rng.choice(mouths)
    return start_t, end_t, sorted(obst)


def write_levels(doc, levels, g, arrows=None):
    """The levels as a level file; `inputs` is the fewest arrows that win each
    (left out where they are not known yet)."""
    doc.open("game")
    for no, (start, end, obst) in enumerate(levels, start=1):
        inputs = arrows[no - 1] if arrows else None
        doc.open("levels", [("no", no), ("category", "SIMPLE"), ("row", 4), ("column", g["cols"]), ("inputs", inputs)],
                 "  ")
        doc.text("startPoint", start, indent="    ")
        doc.text("endPoint", end, indent="    ")
        for r, c in obst:
            doc.text("hurdles", f"mud,{r},{c}", indent="    ")
        doc.close("levels", "  ")
    doc.close("game")


def fewest(solver, g, candidates):
    """The fewest arrows (or None) of each candidate, as the solver finds them."""
    doc = Document()
    write_levels(doc, candidates, g)
    with tempfile.NamedTemporaryFile("w", suffix=".xml", delete=False, encoding="utf-8") as f:
        f.write(doc.content())
        path = f.name
    try:
        out = subprocess.run([solver, "--json", "--min", "0", "--max", "6"] + solver_args(g) + [path],
                             capture_output=True, text=True)
    finally:
        os.unlink(path)
    if out.returncode == 2:
        sys.exit("arrow-solver refused its command line: " + out.stderr)
    answers = [json.loads(line) for line in out.stdout.splitlines() if line.startswith("{")]
    return [None if a["problem"] else len(a["arrows"]) for a in answers if "level" in a]


def design(game, solver):
    """The levels and the fewest arrows that win each."""
    g = GAMES[game]
    rng = random.Random(g["seed"])
    chosen = [(g["first"][0], g["first"][1], [])]
    arrows = [0]
    seen = {(g["first"][0], g["first"][1])}
    for k in range(2, g["levels"] + 1):
        want = ARROWS[min(k, len(ARROWS)) - 1]
        for _ in range(40):
            batch = [draw(rng, g, g["hurdles"](k)) for _ in range(80)]
            counts = fewest(solver, g, batch)
            pick = next((i for i, n in enumerate(counts) if n == want and (batch[i][0], batch[i][1]) not in seen), None)
            if pick is not None:
                break
        else:
            sys.exit(f"{game}: no level {k} wanting {want} arrows among the candidates")
        seen.add((batch[pick][0], batch[pick][1]))
        chosen.append(batch[pick])
        arrows.append(want)
    return chosen, arrows


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--game", required=True, choices=sorted(GAMES))
    ap.add_argument("--solver", required=True, help="the frame's arrow-solver")
    ap.add_argument("--out", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data"))
    args = ap.parse_args()
    g = GAMES[args.game]
    out = os.path.join(args.out, "Xml", g["file"])
    doc = Document()
    doc.comment(f"Made by tools/levels/arrow_levels.py --game {args.game}; change the script, not this file.")
    levels, arrows = design(args.game, args.solver)
    write_levels(doc, levels, g, arrows)
    doc.save(out)
    res = subprocess.run([args.solver, "--min", "1", "--teaching", "1", "--max", "6", "--levels", str(g["levels"])]
                         + solver_args(g) + [out], capture_output=True, text=True)
    sys.stdout.write(res.stdout)
    if res.returncode != 0:
        sys.exit(f"{out} fails the frame's solver")


if __name__ == "__main__":
    main()
