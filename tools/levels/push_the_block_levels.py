#!/usr/bin/env python3
"""Designs data/Xml/PushTheBlock.xml: the block-pushing game's 30 levels.

The board has 4 rows and 7 columns. A level is a start cell, red and green
blocks (`spikes`, "r,c_red" / "r,c_green") and goal squares (`stars`,
"r,c_r" / "r,c_g"). A program is a list of the words "up", "down", "left"
and "right". The number of blocks and goals of each colour per level is
fixed (COLOURS); each level is drawn with its own seed, blocks set near the
goals, until the game's model, asked through the frame's solver, finds a
shortest winning program whose length lies in the level's range, so the
levels get harder one after the other and each fits the strip.

    tools/levels/push_the_block_levels.py [--slots N] [--check] [--out DIR] --solver build-dir/sequence-solver
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from levelfile import Level, cell_text  # noqa: E402
from seq_board import Board, first_fit, run_generator  # noqa: E402
from xmlwriter import Document, attributes  # noqa: E402

GAME = Board("PushTheBlock", 4, 7, ("up", "down", "left", "right"), False)
LEVELS = 30

# Per level: (red blocks, green blocks, red goals, green goals). Levels 2 and
# 10 hold a spare block of the colour that has no goal there.
COLOURS = {1: (1, 0, 1, 0), 2: (1, 1, 1, 0), 3: (0, 1, 0, 1), 4: (1, 0, 1, 0), 5: (0, 1, 0, 1), 6: (1, 0, 1, 0),
           7: (0, 1, 0, 1), 8: (1, 0, 1, 0), 9: (1, 1, 1, 1), 10: (1, 1, 0, 1), 11: (1, 1, 1, 1),
           26: (2, 2, 2, 2), 27: (2, 2, 2, 2)}
for n in range(12, 26):
    COLOURS[n] = (2, 1, 2, 1) if n % 3 == 0 else (1, 2, 1, 2)
for n in range(28, 31):
    COLOURS[n] = (2, 1, 2, 1) if n == 28 else (1, 2, 1, 2)
# The range of the shortest program's length, per level.
LENGTH = {1: (1, 1), 2: (2, 2), 3: (2, 3), 4: (3, 3), 5: (3, 4), 6: (4, 4), 7: (4, 5), 8: (5, 5), 9: (4, 5),
          10: (5, 6), 11: (5, 6)}
for n in range(12, 26):
    LENGTH[n] = (5, 7) if n < 16 else (6, 8) if n < 20 else (7, 9) if n < 23 else (8, 10)
LENGTH.update({26: (7, 10), 27: (8, 10), 28: (9, 10), 29: (9, 10), 30: (10, 10)})
STARS_FIRST = {5, 8, 9, 10}  # levels whose goals come before their blocks in the file

WAYS = [(-1, 0), (1, 0), (0, -1), (0, 1)]


def draw_level(rng, colours):
    """A start, goals, and each goal's block one or two cells before it in a line."""
    red_b, green_b, red_g, green_g = colours
    cells = [(r, c) for r in range(GAME.rows) for c in range(GAME.cols)]
    goals = [(*c, m) for c, m in zip(rng.sample(cells, red_g + green_g), ["r"] * red_g + ["g"] * green_g)]
    used = {g[:2] for g in goals}
    blocks = []
    for g in goals:
        dr, dc = rng.choice(WAYS)
        k = rng.choice((1, 1, 2))
        blocks.append((g[0] - dr * k, g[1] - dc * k, "red" if g[2] == "r" else "green"))
    spare = ["red"] * (red_b - red_g) + ["green"] * (green_b - green_g)
    for colour in spare:
        r, c = rng.choice(cells)
        blocks.append((r, c, colour))
    start = rng.choice(cells)
    return Level(start, goals, spikes=blocks)


def problems(level):
    out = []
    seen = set()
    for c in list(level.stars) + list(level.spikes):
        if not (0 <= c[0] < GAME.rows and 0 <= c[1] < GAME.cols):
            out.append(f"{cell_text(c)} off the board")
        if c[:2] in seen:
            out.append(f"{cell_text(c)} shares its cell")
        seen.add(c[:2])
    if level.start in seen:
        out.append("a block or goal on the start cell")
    return out


def key(level):
    return (level.start, tuple(sorted(level.stars)), tuple(sorted(level.spikes)))


# Levels 1 and 2 are drawn by hand: one push in line onto the goal; then a
# walk and a push down from the top right corner, with a spare green block.
FIXED = {1: Level((1, 1), [(1, 3, "r")], spikes=[(1, 2, "red")]),
         2: Level((0, 6), [(2, 5, "r")], spikes=[(1, 5, "red"), (3, 1, "green")])}


def design(n, taken, slots, solver, tries=40000):
    if n in FIXED:
        return FIXED[n]
    rng = random.Random(6151 * n)
    lo, hi = LENGTH[n]
    hi = min(hi, slots)
    found = {}

    def fresh(boards):
        return [lv for lv in boards if not problems(lv) and key(lv) not in taken]

    def planned_length(boards):
        out = []
        for lv, p in zip(boards, solver.shortest(boards, hi)):
            if p is not None and lo <= len(p) <= hi:
                found[id(lv)] = p
                out.append(lv)
        return out

    level = first_fit(rng, lambda r: draw_level(r, COLOURS[n]), [fresh, planned_length], tries)
    if level is None:
        raise SystemExit(f"level {n}: no design found within {tries} tries")
    level.answer = "_".join(found[id(level)])
    return level


def design_all(solver, slots):
    levels, taken = [], set()
    for n in range(1, LEVELS + 1):
        level = design(n, taken, slots, solver)
        taken.add(key(level))
        levels.append(level)
    return levels


def write(path, levels):
    """The file as the game ships it: a byte order mark and a blank before the
    root, the blocks and goals of each level in its order, and the white space
    the game's reader meets (empty lines, blanks after some levels)."""
    doc = Document(declaration=False)
    doc.line(" <game>")
    for n, lv in enumerate(levels, 1):
        doc.line(f"  <level{attributes([('no', n), ('category', 'sequencing'), ('inputs', '4')])}>")
        doc.line("    <input>direction</input>")
        if n == 29:
            doc.line("")
        doc.line(f"    <player>{cell_text(lv.start)}</player>")
        blocks = [f"    <spikes>{cell_text(c)}</spikes>" for c in lv.spikes]
        goals = [f"    <stars>{cell_text(c)}</stars>" for c in lv.stars]
        for text in (goals + blocks if n in STARS_FIRST else blocks + goals):
            doc.line(text)
        if n in (1, 2, 6, 8):
            doc.line("")
        doc.line("  </level>" + (" " if 10 <= n <= 26 else ""))
    for _ in range(4):
        doc.line("")
    doc.line("</game>")
    doc.save(path, prefix="\ufeff")


def check(solver, levels, slots):
    """Exits when a level is unsound or has no winning program within the strip."""
    bad = 0
    for n, (level, v) in enumerate(zip(levels, solver.run(levels, slots)), 1):
        found = problems(level)
        colours = (sum(c[2] == "red" for c in level.spikes), sum(c[2] == "green" for c in level.spikes),
                   sum(c[2] == "r" for c in level.stars), sum(c[2] == "g" for c in level.stars))
        if colours != COLOURS[n]:
            found.append(f"blocks and goals {colours}, planned {COLOURS[n]}")
        if not v.valid:
            found.append(v.problem)
        elif v.program is None:
            found.append(f"no winning program within {slots} words")
        for p in found:
            print(f"level {n}: {p}")
        bad += bool(found)
        print(f"{n:2d}: start {cell_text(level.start)} blocks {len(level.spikes)} goals {len(level.stars)}"
              f" shortest {' '.join(v.program or [])}")
    if bad:
        sys.exit(f"{bad} of {len(levels)} levels do not pass")


def main():
    run_generator(GAME, "PushTheBlock.xml", "", design_all, check, writer=write)


if __name__ == "__main__":
    main()
