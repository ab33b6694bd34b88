#!/usr/bin/env python3
"""Writes the level files of the path-tile ride games on their 4 x 6 board.

- RariDorari: its fifteen levels as the game has them, decoys included.
- RuvedUvadizeVevedi: its first eleven levels as given, then designed ones
  up to one per level button (30): set T, no decoys, the goal written
  "r,c_dir" with the way the train enters it.
- RirezavozOviZare: level 1 as given, then designed roads: levels 2-20
  grow from two gaps to longer roads with more turns, the fire directly
  right of the last gap; levels 21-30 (the slot layout) have 4 to 10 gaps.

Designed levels are random walks from a fixed seed per game (the same file
at every run); `pathtile-solver --ride` or `--fire` plays every candidate in
the frame's model and refuses one whose answer does not win, or whose
turns have a piece straight beyond them. The written file is checked once
more as a whole.

    tools/levels/ride_levels.py --game RariDorari --solver build/pathtile-solver [--check]
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pathtile_levels import (  # noqa: E402
    TURNS, answer_of, check_levels, game_args, level_file, step, verdicts_of, write_levels
)

ROWS, COLS = 4, 6


def on_board(c):
    return 0 <= c[0] < ROWS and 0 <= c[1] < COLS


# Level, set, start, facing, goal, blanks, expected shapes, decoy.
RARI = [
    ("T", (2, 1), "right", (2, 5), "2,2 2,3 2,4", "right right right", "right_back"),
    ("A", (2, 1), "right", (2, 5), "2,2 2,3 2,4", "right right right", "back"),
    ("T", (1, 1), "back", (2, 5), "2,1 2,2 2,3 2,4", "back_right right right right", "right_forward"),
    ("A", (1, 1), "back", (2, 5), "2,1 2,2 2,3 2,4", "back_right right right right", "forward_left"),
    ("T", (2, 5), "left", (1, 0), "2,4 2,3 2,2 1,2 1,1", "left left left_forward forward_left left", "forward_right"),
    ("A", (2, 5), "left", (1, 0), "2,4 2,3 2,2 1,2 1,1", "left left left_forward forward_left left", "right_forward"),
    ("T", (2, 1), "right", (0, 4), "2,2 2,3 1,3 0,3", "right right_forward forward forward_right", "back_right"),
    ("A", (2, 1), "right", (0, 4), "2,2 2,3 1,3 0,3", "right right_forward forward forward_right", "back_right"),
    ("T", (3, 5), "left", (0, 2), "3,4 3,3 3,2 3,1 2,1 1,1 1,2",
     "left left left left_forward forward forward_right right_forward", None),
    ("A", (3, 5), "left", (0, 2), "3,4 3,3 3,2 3,1 2,1 1,1 1,2",
     "left left left left_forward forward forward_right right_forward", "forward_left"),
    ("T", (2, 0), "right", (3, 5), "2,1 2,2 1,2 1,3 1,4 1,5 2,5",
     "right right_forward forward_right right right right_back back", "back_right"),
    ("A", (2, 0), "right", (3, 5), "2,1 2,2 1,2 1,3 1,4 1,5 2,5",
     "right right_forward forward_right right right right_back back", "left_forward"),
    ("A", (0, 1), "back", (1, 4), "1,1 2,1 3,1 3,2 3,3 2,3 1,3",
     "back back back_right right right_forward forward forward_right", "forward_left"),
    ("A", (0, 5), "left", (1, 0), "0,4 1,4 2,4 2,3 2,2 1,2 1,1",
     "left_back back back_left left left_forward forward_left left", "forward_left"),
    ("A", (0, 5), "back", (0, 3), "1,5 2,5 2,4 2,3 2,2 1,2 0,2",
     "back back_left left left left_forward forward forward_right", "right_back"),
]

# Level, start, facing, goal, way into the goal, blanks, expected shapes (set T).
RUVED = [
    ((1, 1), "right", (1, 4), "right", "1,2 1,3", "right right"),
    ((0, 3), "back", (3, 3), "back", "1,3 2,3", "back back"),
    ((1, 5), "left", (1, 1), "left", "1,4 1,3 1,2", "left left left"),
    ((1, 1), "right", (2, 4), "back", "1,2 1,3 1,4", "right right right_back"),
    ((0, 4), "back", (2, 2), "left", "1,4 2,4 2,3", "back back_left left"),
    ((0, 0), "right", (2, 3), "back", "0,1 0,2 0,3 1,3", "right right right_back back"),
    ((3, 5), "left", (0, 3), "forward", "3,4 3,3 2,3 1,3", "left left_forward forward forward"),
    ((3, 0), "forward", (3, 2), "back", "2,0 1,0 1,1 1,2 2,2", "forward forward_right right right_back back"),
    ((1, 5), "left", (3, 1), "back", "1,4 1,3 1,2 2,2 2,1", "left left left_back back_left left_back"),
    ((0, 1), "left", (2, 2), "forward", "0,0 1,0 2,0 3,0 3,1 3,2", "left_back back back back_right right right_forward"),
    ((1, 5), "left", (2, 1), "right", "1,4 1,3 1,2 1,1 1,0 2,0", "left left left left left_back back_right"),
]

GAMES = {
    "RariDorari": dict(file="RariDorari.xml", levels=15, flags=["--ride", "--unique"], cat="BASIC"),
    "RuvedUvadizeVevedi": dict(file="RuvedUvadizeVevedi.xml", levels=30, flags=["--ride"], cat="BASIC", seed=6102,
                               pieces=[5, 6, 5, 6, 7, 6, 7, 7, 8, 7, 8, 8, 8, 9, 8, 9, 9, 9, 10],
                               turns=[2, 2, 3, 2, 3, 3, 3, 4, 3, 4, 4, 4, 5, 4, 5, 5, 5, 5, 6]),
    "RirezavozOviZare": dict(file="RirezavozOviZare.xml", levels=30, flags=["--fire"], cat="BASIC", seed=6103,
                             # gaps and turns of levels 2-30
                             pieces=[3, 3, 4, 4, 5, 5, 6, 7, 7, 4, 5, 6, 6, 7, 7, 8, 8, 8, 9,
                                     4, 5, 5, 6, 7, 7, 8, 9, 9, 10],
                             turns=[0, 1, 1, 2, 2, 3, 3, 4, 4, 1, 2, 2, 3, 3, 4, 4, 4, 5, 5,
                                    1, 1, 2, 2, 3, 3, 4, 4, 5, 5]),
}


def cells_of(text):
    return [tuple(int(v) for v in c.split(",")) for c in text.split()]


def xml_level(no, start, facing, goal, cells, answer, goal_suffix=""):
    lines = [f'  <levels no="{no}" category="BASIC" row="4" column="6" inputs="{len(answer)}">',
             f"    <startPoint>{start[0]},{start[1]}_{facing}</startPoint>",
             f"    <endPoint>{goal[0]},{goal[1]}{goal_suffix}</endPoint>"]
    lines += [f"    <hurdles>mud,{r},{c}</hurdles>" for r, c in cells]
    lines.append(f"    <hurdles>answer,{','.join(answer)}</hurdles>")
    lines.append("  </levels>")
    return "\n".join(lines)


def walk(rng, n, facing, turns, last=None):
    """n cells of road from a random start and the goal after them, with
    exactly `turns` corners and, when given, the last leaving `last`: a
    depth-first search in random order; None when the start has none."""
    start = (rng.randrange(ROWS), rng.randrange(COLS))

    def go(cur, d, cells, dirs, used, left):
        k = len(cells)
        if k == n:
            goal = step(cur, d)
            if left == 0 and (last is None or d == last) and on_board(goal) and goal not in used:
                return cells, goal, dirs
            return None
        nxt = step(cur, d)
        if not on_board(nxt) or nxt in used:
            return None
        options = [d] + (list(TURNS[d]) if left > 0 else [])
        rng.shuffle(options)
        for nd in options:
            r = go(nxt, nd, cells + [nxt], dirs + [nd], used | {nxt}, left - (nd != d))
            if r:
                return r
        return None

    found = go(start, facing, [], [facing], {start}, turns)
    if not found:
        return None
    cells, goal, dirs = found
    return start, cells, goal, dirs


def solver_args(solver, g, minimum, maximum):
    return [solver, *g["flags"], "--rows", str(ROWS), "--cols", str(COLS), "--row", "5", "--col", "6",
            "--min", str(minimum), "--max", str(maximum)]


def designed(game, g, solver, first_no, kits, facings, last=None, suffix=False):
    rng = random.Random(g["seed"])
    out, seen = [], set()
    for k, (n, turns) in enumerate(zip(g["pieces"], g["turns"])):
        no = first_no + k
        kit = kits(no)
        candidates = []
        for attempt in range(4000):
            if len(candidates) >= 60:
                break
            # The level's own facing first, then any.
            facing = facings[k % len(facings)] if attempt < 200 else rng.choice(facings)
            w = walk(rng, n, facing, turns, last)
            if w and (w[0], tuple(w[1])) not in seen:
                candidates.append(w)
        body = "\n".join(xml_level(no, s, d[0], gl, c, answer_of(kit, d)) for s, c, gl, d in candidates)
        sound = [candidates[i] for i, ok in enumerate(verdicts_of(solver_args(solver, g, n, n), body)) if ok]
        if not sound:
            sys.exit(f"{game}: no sound level {no} among the candidates")
        start, cells, goal, dirs = sound[0]
        facing = dirs[0]
        seen.add((start, tuple(cells)))
        out.append(xml_level(no, start, facing, goal, cells, answer_of(kit, dirs),
                             f"_{dirs[-1]}" if suffix else ""))
    return out


def levels_of(game, g, solver):
    if game == "RariDorari":
        out = []
        for no, (kit, start, facing, goal, blanks, shapes, decoy) in enumerate(RARI, start=1):
            answer = [f"{kit}_{s}" for s in shapes.split()] + ([f"{kit}_{decoy}"] if decoy else [])
            out.append(xml_level(no, start, facing, goal, cells_of(blanks), answer))
        return out
    if game == "RuvedUvadizeVevedi":
        out = [xml_level(no, start, facing, goal, cells_of(blanks), [f"T_{s}" for s in shapes.split()], f"_{way}")
               for no, (start, facing, goal, way, blanks, shapes) in enumerate(RUVED, start=1)]
        return out + designed(game, g, solver, 12, lambda no: "T", ["left", "right", "forward", "back"], suffix=True)
    first = xml_level(1, (1, 1), "right", (1, 4), [(1, 2), (1, 3)], ["T_right", "T_right"])
    kits = lambda no: "T" if no <= 10 else "A" if no <= 12 else ("T" if no % 2 == 1 else "A")  # noqa: E731
    return [first] + designed(game, g, solver, 2, kits, ["right", "back", "forward", "right", "left"], last="right")


def main():
    args = game_args(GAMES)
    g = GAMES[args.game]
    out = level_file(g["file"])
    if not args.check:
        write_levels(out, f"tools/levels/ride_levels.py --game {args.game}", levels_of(args.game, g, args.solver))
    check_levels(solver_args(args.solver, g, 2, 10) + ["--levels", str(g["levels"])], out)

if __name__ == "__main__":
    main()
