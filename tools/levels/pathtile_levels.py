#!/usr/bin/env python3
"""Designs the level files of the four straight-run path-tile games.

A level is a start cell with a facing, a path of blank cells that the child
fills with pieces, and a goal cell next to the last of them, on a board of
5 x 5 cells. Each level is drawn at random (from a fixed seed per game, so a
file comes out the same at every run): a walk from the start that turns now
and then. Whether a drawn level is sound is the frame's own checker's call:
every candidate is written to a scratch file and `pathtile-solver` plays it
in the frame's model; the first candidate it passes becomes the level. The
written file is checked once more as a whole.

    tools/levels/pathtile_levels.py --game RuvodIvuVozir --solver build/pathtile-solver [--check]
"""
import argparse
import os
import random
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from xmlwriter import Document  # noqa: E402

DIRS = {"left": (0, -1), "right": (0, 1), "forward": (-1, 0), "back": (1, 0)}
TURNS = {"left": ("forward", "back"), "right": ("forward", "back"), "forward": ("left", "right"), "back": ("left", "right")}

# Per game: file, seed, pieces per level (1..15), scan bounds, first level.
GAMES = {
    "RuvodIvuVozir": dict(file="Ice_Cream_Truck.xml", seed=5106, row=6, col=6, min=2,
                          pieces=[2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 8],
                          first=((2, 4), "left", [(2, 3), (2, 2)])),
    "StoneAgeMan": dict(file="Stone_Age_Man.xml", seed=5107, row=6, col=5, min=3,
                        pieces=[3, 3, 3, 4, 4, 5, 5, 5, 6, 6, 7, 7, 8, 8, 8], first=None),
    "AmbulanceRide": dict(file="Ambulance_Ride.xml", seed=5108, row=6, col=6, min=3,
                          pieces=[3, 3, 4, 4, 4, 5, 5, 6, 6, 6, 7, 7, 8, 8, 8], first=None),
    "RabbitRun": dict(file="Rabbit_Run.xml", seed=5109, row=6, col=6, min=2,
                      pieces=[2, 3, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 8],
                      first=((2, 1), "right", [(2, 2), (2, 3)])),
}


def step(cell, d):
    return (cell[0] + DIRS[d][0], cell[1] + DIRS[d][1])


def on_board(c):
    return 0 <= c[0] < 5 and 0 <= c[1] < 5


def piece(kit, din, dout):
    return f"{kit}_{din}" if din == dout else f"{kit}_{din}_{dout}"


def level_of(start, facing, cells, kit):
    """The level's texts: start, goal, path cells and answer, as the games read them."""
    moves = [facing]
    for a, b in zip(cells, cells[1:]):
        moves.append(next(d for d in DIRS if step(a, d) == b))
    # The leg into the goal keeps the last direction or turns once at the last cell.
    return moves


def draw(rng, n, turns_wanted):
    """A random walk of n path cells and its goal; None when it runs into itself or off the board."""
    start = (rng.randrange(5), rng.randrange(5))
    facing = rng.choice(list(DIRS))
    used = {start}
    cells, dirs = [], []
    d = facing
    cur = start
    for k in range(n + 1):  # n path cells, then the goal
        if k > 0 and rng.random() < turns_wanted:
            d = rng.choice(TURNS[d])
        nxt = step(cur, d)
        if not on_board(nxt) or nxt in used:
            return None
        used.add(nxt)
        cells.append(nxt)
        dirs.append(d)
        cur = nxt
    return start, facing, cells[:-1], cells[-1], dirs


def xml_level(no, start, facing, cells, goal, dirs, kit):
    answer = [piece(kit, dirs[k], dirs[k + 1]) for k in range(len(cells))]
    lines = [f'  <levels no="{no}" category="BASIC" row="5" column="5" inputs="{len(cells)}">',
             f"    <startPoint>{start[0]},{start[1]}_{facing}</startPoint>",
             f"    <endPoint>{goal[0]},{goal[1]}</endPoint>"]
    lines += [f"    <hurdles>mud,{r},{c}</hurdles>" for r, c in cells]
    lines.append(f"    <hurdles>answer,{','.join(answer)}</hurdles>")
    lines.append("  </levels>")
    return "\n".join(lines)


def solver_verdicts(solver, body, g, minimum):
    """Runs the frame's checker over a file of candidate levels; True per level it passes."""
    return verdicts_of([solver, "--row", str(g["row"]), "--col", str(g["col"]), "--min", str(minimum), "--max", "8"], body)


def answer_of(kit, dirs):
    """The answer of a walk: one piece a blank cell, from the way into it to the way out."""
    return [piece(kit, dirs[k], dirs[k + 1]) for k in range(len(dirs) - 1)]


def verdicts_of(command, body):
    """Runs `pathtile-solver` (`command`, without its file) over a file of
    candidate levels `body`; True per level it passes."""
    with tempfile.NamedTemporaryFile("w", suffix=".xml", delete=False) as f:
        f.write("<game>\n" + body + "\n</game>\n")
        path = f.name
    try:
        out = subprocess.run(command + [path], capture_output=True, text=True)
    finally:
        os.unlink(path)
    if out.returncode == 2:
        sys.exit("pathtile-solver refused its command line: " + out.stderr)
    return [line.split(": ", 1)[1].startswith("ok") for line in out.stdout.splitlines() if line.startswith("level ")]


def game_args(games):
    """The command line of a level script: --game (one of `games`), --solver and --check."""
    ap = argparse.ArgumentParser()
    ap.add_argument("--game", required=True, choices=sorted(games))
    ap.add_argument("--solver", required=True, help="the frame's pathtile-solver")
    ap.add_argument("--check", action="store_true", help="check the shipped file only")
    return ap.parse_args()


def level_file(name):
    """The packaged level file data/Xml/<name>."""
    return os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "Xml", name))


def write_levels(out, maker, levels):
    """Writes a level file of `levels` (XML texts), naming the command that made it."""
    doc = Document()
    doc.comment(f"Made by {maker}; change the script, not this file.")
    doc.line("<game>")
    for text in levels:
        doc.line(text)
    doc.line("</game>")
    doc.save(out)


def check_levels(command, out):
    """The written file checked once more as a whole by `pathtile-solver` (`command`, without its file)."""
    res = subprocess.run(command + [out], capture_output=True, text=True)
    sys.stdout.write(res.stdout)
    if res.returncode != 0:
        sys.exit(f"{out} fails the frame's checker")


def design(game, solver):
    g = GAMES[game]
    rng = random.Random(g["seed"])
    chosen = []
    seen = set()
    for k, n in enumerate(g["pieces"], start=1):
        kit = "T" if k % 2 == 1 else "A"
        if k == 1 and g["first"]:
            start, facing, cells = g["first"]
            dirs = [facing] * (len(cells) + 1)
            goal = step(cells[-1], facing)
            chosen.append(xml_level(1, start, facing, cells, goal, dirs, kit))
            seen.add((start, tuple(cells)))
            continue
        turns = min(0.15 + 0.05 * k, 0.6)
        candidates = []
        while len(candidates) < 60:
            walk = rng and draw(rng, n, turns)
            if walk and (walk[0], tuple(walk[2])) not in seen:
                candidates.append(walk)
        body = "\n".join(xml_level(k, s, f, c, gl, d, kit) for s, f, c, gl, d in candidates)
        verdicts = solver_verdicts(solver, body, g, n)
        pick = next((i for i, ok in enumerate(verdicts) if ok), None)
        if pick is None:
            sys.exit(f"{game}: no sound level {k} among the candidates")
        s, f, c, gl, d = candidates[pick]
        seen.add((s, tuple(c)))
        chosen.append(xml_level(k, s, f, c, gl, d, kit))
    return chosen


def main():
    args = game_args(GAMES)
    g = GAMES[args.game]
    out = level_file(g["file"])
    if not args.check:
        write_levels(out, f"tools/levels/pathtile_levels.py --game {args.game}", design(args.game, args.solver))
    check_levels([args.solver, "--row", str(g["row"]), "--col", str(g["col"]), "--min", str(g["min"]),
                  "--max", "8", "--levels", "15", "--sets"], out)

if __name__ == "__main__":
    main()
