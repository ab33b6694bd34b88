#!/usr/bin/env python3
"""Designs the level files of the one-cell-step path-tile games.

Each level is a walk on the 5 x 5 board: a start cell and its facing, the
blank path cells the child fills, one piece each, and the goal next to the
last of them. The pieces per level and the start facings are the games'
own; the walk is drawn at random from a fixed seed per game (the same file
at every run), turning more often as the levels go on. `pathtile-solver
--onestep` plays every candidate in the frame's model and refuses one whose
answer does not win or where another piece of the tray would win in a cell
not its own; the first candidate it passes becomes the level. A file must
use all twelve shapes, else the game's seed moves on. The written file is
checked once more as a whole.

    tools/levels/onestep_levels.py --game DidoviDozo --solver build/pathtile-solver [--check]
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pathtile_levels import (  # noqa: E402
    TURNS, answer_of, check_levels, game_args, level_file, on_board, step, verdicts_of, write_levels
)

SHAPES = 12
GAMES = {
    "DidoviDozo": dict(file="Didovi_Dozo.xml", seed=5301, mode="hop", row=5, col=6,
                       pieces=[2, 2, 3, 5, 6, 5, 5, 4, 5, 5, 8, 7, 8, 8, 8, 4],
                       facings="left right left right left right left back left right back left left right left back",
                       first=((2, 3), [(2, 2), (2, 1)])),
    "ZozavAzivad": dict(file="Zozav_Azivad.xml", seed=5302, mode="ahead", row=6, col=6,
                        pieces=[2, 2, 3, 5, 6, 5, 6, 4, 6, 5, 7, 7, 8, 8, 8],
                        facings="forward back forward back forward forward back left forward back left forward forward back forward",
                        first=None),
    "ZedeZorero": dict(file="Zede_Zorero.xml", seed=5303, mode="ahead", row=6, col=6,
                       pieces=[3, 6, 5, 6, 7, 5, 7, 8, 7, 7, 7, 8, 8, 8, 7],
                       facings="right back forward forward left forward right back forward right back left forward right left",
                       first=None),
}


def draw(rng, n, facing, turns):
    """A walk of n path cells and its goal from a random start; None when it leaves the board or meets itself."""
    start = (rng.randrange(5), rng.randrange(5))
    used, cells, dirs = {start}, [], []
    d, cur = facing, start
    for k in range(n + 1):
        if k > 0 and rng.random() < turns:
            d = rng.choice(TURNS[d])
        nxt = step(cur, d)
        if not on_board(nxt) or nxt in used:
            return None
        used.add(nxt)
        cells.append(nxt)
        dirs.append(d)
        cur = nxt
    return start, cells[:-1], cells[-1], dirs


def xml_level(no, start, facing, cells, goal, answer):
    lines = [f'  <levels no="{no}" category="sequencing" row="3" column="4" inputs="4">',
             f"    <startPoint>{start[0]},{start[1]}_{facing}</startPoint>",
             f"    <endPoint>{goal[0]},{goal[1]}</endPoint>"]
    lines += [f"    <hurdles>mud,{r},{c}</hurdles>" for r, c in cells]
    lines.append(f"    <hurdles>answer,{','.join(answer)}</hurdles>")
    lines.append("  </levels>")
    return "\n".join(lines)


def solver_args(solver, g, minimum, maximum):
    return [solver, "--onestep", g["mode"], "--row", str(g["row"]), "--col", str(g["col"]),
            "--min", str(minimum), "--max", str(maximum)]


def design_once(game, solver, seed):
    g = GAMES[game]
    rng = random.Random(seed)
    facings = g["facings"].split()
    chosen, shapes, seen = [], set(), set()
    for k, (n, facing) in enumerate(zip(g["pieces"], facings), start=1):
        kit = "T" if k % 2 == 1 else "A"
        if k == 1 and g["first"]:
            start, cells = g["first"]
            dirs = [facing] * (len(cells) + 1)
            goal = step(cells[-1], facing)
        else:
            turns = min(0.2 + 0.04 * k, 0.75)
            candidates = []
            while len(candidates) < 80:
                walk = draw(rng, n, facing, turns)
                if walk and (walk[0], tuple(walk[1])) not in seen:
                    candidates.append(walk)
            body = "\n".join(xml_level(k, s, facing, c, gl, answer_of(kit, d)) for s, c, gl, d in candidates)
            verdicts = verdicts_of(solver_args(solver, g, n, n), body)
            # Of the sound candidates, the one with the most turns not yet used.
            sound = [candidates[i] for i, ok in enumerate(verdicts) if ok]
            if not sound:
                sys.exit(f"{game}: no sound level {k} among the candidates")
            start, cells, goal, dirs = max(sound, key=lambda w: len({p.split("_", 1)[1] for p in answer_of(kit, w[3])} - shapes))
        seen.add((start, tuple(cells)))
        answer = answer_of(kit, dirs)
        shapes |= {p.split("_", 1)[1] for p in answer}
        chosen.append(xml_level(k, start, facing, cells, goal, answer))
    return chosen if len(shapes) == SHAPES else None


def main():
    args = game_args(GAMES)
    g = GAMES[args.game]
    out = level_file(g["file"])
    if not args.check:
        levels = None
        for seed in range(g["seed"], g["seed"] + 20):
            levels = design_once(args.game, args.solver, seed)
            if levels:
                break
        if not levels:
            sys.exit(f"{args.game}: no file with all twelve shapes")
        write_levels(out, f"tools/levels/onestep_levels.py --game {args.game}", levels)
    check_levels(solver_args(args.solver, g, 2, 8) + ["--levels", str(len(g["pieces"])), "--sets"], out)

if __name__ == "__main__":
    main()
