#!/usr/bin/env python3
"""Designs data/Xml/FunwithCars.xml: the three-cars game's 30 levels.

The road has 4 rows and 7 columns. A level is three start cells (`player`,
`player1`, `player2`), one to four flags (`stars`) and, from level 16 on,
two to four road blocks (`spikes`); the starts are three different cells,
none a flag or a block. Level 1 has one flag. Each level is drawn with a
fixed seed until the game's model, asked through the frame's solver, drives
every car to some flag within the row's ten slots, with the longest of the
three shortest ways in the level's range, so the levels grow harder. A car
is asked about alone: a level whose three starts are its own start, with
every car taking the same program.

    tools/levels/funwith_cars_levels.py [--slots N] [--check] [--out DIR] --solver build-dir/sequence-solver
"""
import os
import random
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import datadir  # noqa: E402
from solver import Verdict, command  # noqa: E402
from xmlwriter import Document  # noqa: E402

GAME = "FunwithCars"
ROWS, COLS = 4, 7
LEVELS = 30
# Per level: flags, blocks, and the range of the longest car's shortest way.
FLAGS = {1: 1, 2: 1, 3: 2, 4: 1, 5: 2}
LONGEST = {1: (2, 3), 2: (3, 4), 3: (3, 4), 4: (4, 5), 5: (4, 5)}
for _n in range(6, 16):
    FLAGS[_n] = (_n % 4) + 1
    LONGEST[_n] = (4, 6) if _n < 11 else (5, 7)
for _n in range(16, 31):
    FLAGS[_n] = (_n % 3) + 1
    LONGEST[_n] = (5, 7) if _n < 21 else (6, 8) if _n < 26 else (7, 10)
BLOCKS = {n: 0 if n < 16 else 2 + (n % 3) for n in range(1, 31)}


def text(c):
    return f"{c[0]},{c[1]}"


def level_xml(n, starts, flags, blocks):
    inner = ["<input>direction</input>", f"<player>{text(starts[0])}</player>",
             f"<player1>{text(starts[1])}</player1>", f"<player2>{text(starts[2])}</player2>"]
    inner += [f"<stars>{text(c)}</stars>" for c in flags]
    inner += [f"<spikes>{text(c)}</spikes>" for c in blocks]
    return f'<level no="{n}" category="sequencing" inputs="4">' + "".join(inner) + "</level>"


def draw(rng, n):
    cells = [(r, c) for r in range(ROWS) for c in range(COLS)]
    picked = rng.sample(cells, 3 + FLAGS[n] + BLOCKS[n])
    return picked[:3], picked[3:3 + FLAGS[n]], picked[3 + FLAGS[n]:]


def shortest(solver_path, levels, slots):
    """Per level line, the solver's shortest program (None when there is none within `slots`)."""
    with tempfile.TemporaryDirectory(prefix="funwithcars-") as tmp:
        path = os.path.join(tmp, "levels.xml")
        with open(path, "w", encoding="utf-8") as f:
            f.write("<game>\n" + "\n".join(levels) + "\n</game>\n")
        # One car alone: every car takes the same plain word ("||", an empty column, marks the words as given).
        done = subprocess.run(command(solver_path, GAME, slots, path, words=["up", "down", "left", "right", "||"],
                                      all_levels=True), capture_output=True, text=True)
    found = [Verdict(ln) for ln in done.stdout.splitlines() if ln.startswith("level ")]
    if len(found) != len(levels):
        sys.exit(f"sequence-solver answered {len(found)} of {len(levels)} levels:\n{done.stdout}{done.stderr}")
    return [v.program if v.valid else None for v in found]


def design(solver_path, slots, batch=40):
    """The 30 levels; candidates are drawn and asked about `batch` at a time,
    and the first that passes, in drawing order, is taken."""
    rng = random.Random(1031)
    out = []
    for n in range(1, LEVELS + 1):
        lo, hi = LONGEST[n]
        found = None
        for _ in range(10):
            boards = [draw(rng, n) for _ in range(batch)]
            alone = [level_xml(n, [s, s, s], flags, blocks) for starts, flags, blocks in boards for s in starts]
            ways = shortest(solver_path, alone, slots)
            for i, (starts, flags, blocks) in enumerate(boards):
                w = ways[3 * i:3 * i + 3]
                if all(x is not None for x in w) and lo <= max(len(x) for x in w) <= min(hi, slots):
                    found = level_xml(n, starts, flags, blocks)
                    break
            if found:
                break
        if not found:
            sys.exit(f"level {n}: no board passed the solver")
        out.append(found)
    return out


def main():
    def more(ap):
        ap.add_argument("--slots", type=int, default=10, help="slots of a car's row")
        ap.add_argument("--check", action="store_true", help="check only, write nothing")
        ap.add_argument("--solver", help="the frame's sequence-solver (tools/make_data passes the built one)")

    args = datadir.parse(__doc__, more)
    if not args.solver:
        sys.exit("no sequence-solver given (--solver PATH; tools/make_data finds the built one)")
    lines = design(args.solver, args.slots)
    if args.check:
        return
    doc = Document(declaration=False)
    doc.line("<game>")
    for line in lines:
        doc.line("  " + line)
    doc.line("</game>")
    out = os.path.join(args.out, "Xml", "FunwithCars.xml")
    doc.save(out, prefix="\ufeff")
    # The written file read back by the game's reader, car by car.
    with open(out, encoding="utf-8-sig") as f:
        written = [ln.strip() for ln in f if ln.strip().startswith("<level ")]
    if written != lines:
        sys.exit(f"{out} does not read back as written")


if __name__ == "__main__":
    main()
