"""What the level generators of the sequence games share: each game's board
as a designer sees it (its size, its palette, whether the character turns),
the search for the first drawn board that passes a generator's checks, and
the command line every generator has.

No rule of a board is here: whether a program wins, how long the shortest
one is, what blocks or crashes, is asked of the game's C++ model through
the frame's solver (solver.py).
"""
import argparse
import os
import sys
from dataclasses import dataclass

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import datadir  # noqa: E402
from levelfile import write_levels  # noqa: E402
from solver import Solver  # noqa: E402


@dataclass(frozen=True)
class Board:
    """A game's board for design: its class name (the solver's --game), its
    size, the palette's words and whether levels give a start facing."""
    game: str
    rows: int
    cols: int
    words: tuple
    turning: bool

    def cells(self):
        return [(r, c) for r in range(self.rows) for c in range(self.cols)]


ZODURE_RORAV = Board("ZodureRorav", 4, 4, ("up", "left", "right"), True)
VEDE_VUV_OZU = Board("VedeVuvOzu", 4, 4, ("up", "left", "right"), True)
VEDORUDEZ_AROR = Board("VedorudezAror", 4, 7, ("up", "down", "left", "right", "w"), False)
POP_THE_BALLOONS = Board("PopTheBalloons", 4, 7, ("up", "down", "left", "right", "w"), False)


def first_fit(rng, draw, checks, tries, first_chunk=32, max_chunk=512):
    """The first board `draw(rng)` makes, of at most `tries`, that passes every
    check, as drawing them one at a time would find it: afterwards `rng` is
    where it was right after that board was drawn. Boards are drawn and
    checked in growing chunks, so each check (a function from a list of
    boards to the list of those that pass, in order) asks the solver once
    per chunk. Returns None when no board passes."""
    chunk, drawn = first_chunk, 0
    while drawn < tries:
        boards, states = [], []
        for _ in range(min(chunk, tries - drawn)):
            boards.append(draw(rng))
            states.append(rng.getstate())
        drawn += len(boards)
        index = {id(b): i for i, b in enumerate(boards)}
        passing = boards
        for check in checks:
            passing = check(passing)
            if not passing:
                break
        if passing:
            best = min(passing, key=lambda b: index[id(b)])
            rng.setstate(states[index[id(best)]])
            return best
        chunk = min(chunk * 2, max_chunk)
    return None


def shortest_has_length(solver, length, max_len):
    """A check for first_fit: the boards whose shortest winning program of at
    most `max_len` commands has exactly `length`."""
    def check(boards):
        found = solver.shortest(boards, max_len)
        return [lv for lv, p in zip(boards, found) if p is not None and len(p) == length]
    return check


def detour_needed(solver, length, kinds):
    """A check for first_fit: the boards whose cells of `kinds` force a detour,
    i.e. whose open field without them is won in fewer than `length` commands."""
    def check(boards):
        found = solver.shortest([lv.without(*kinds) for lv in boards], length)
        return [lv for lv, p in zip(boards, found) if p is not None and len(p) < length]
    return check


def run_generator(board, file_name, script, levels_for, check_levels, check_answers=False, writer=None):
    """The command line every level generator shares: design the levels for
    the strip's slots with the solver (`levels_for(solver, slots)`), check
    them (`check_levels(solver, levels, slots)` exits on a problem), write
    <out>/Xml/<file_name> (with `writer(path, levels)` where the game's file
    has a form of its own) and check the written file with the solver again.

        --slots N      slots of the program strip (the longest program)
        --check        design and check only, write nothing
        --out DIR      the data folder to write into (default data/)
        --solver PATH  the frame's sequence-solver
    """
    def more(ap):
        ap.add_argument("--slots", type=int, default=10, help="slots of the program strip")
        ap.add_argument("--check", action="store_true", help="check only, write nothing")
        ap.add_argument("--solver", help="the frame's sequence-solver (tools/make_data passes the built one)")

    args = datadir.parse(sys.modules["__main__"].__doc__, more)
    solver = Solver(args.solver, board.game)
    levels = levels_for(solver, args.slots)
    check_levels(solver, levels, args.slots)
    if args.check:
        return
    out = os.path.join(args.out, "Xml", file_name)
    if writer:
        writer(out, levels)
    else:
        write_levels(out, levels, f"made by {script}" if script else "")
    ok, last, log = solver.check_file(out, args.slots, check_answers)
    print("frame solver:", last)
    if not ok:
        sys.exit(log)


def check_designed(game, solver, designed, slots, problems, describe):
    """Asks the solver about every designed level once more and prints a line
    per level (`describe(level)` and the shortest program); exits when a level
    is invalid, has `problems(level)` or no winning program within `slots`."""
    bad = 0
    for n, (level, v) in enumerate(zip(designed, solver.run(designed, slots)), 1):
        found = problems(level)
        if not v.valid:
            found.append(v.problem)
        elif v.program is None:
            found.append(f"no winning program within {slots} words")
        for p in found:
            print(f"{game} level {n}: {p}")
        bad += bool(found)
        print(f"{n:2d}: {describe(level)} shortest {' '.join(v.program or [])}")
    if bad:
        sys.exit(f"{bad} of {len(designed)} {game} levels do not pass")


def design_levels(count, fixed, design_one, key):
    """Levels 1 to `count`: the `fixed` ones as given, the others from
    `design_one(n, taken)`, where `taken` holds the `key` of every level
    before, so that no two levels are alike."""
    levels, taken = [], set()
    for n in range(1, count + 1):
        level = fixed.get(n) or design_one(n, taken)
        taken.add(key(level))
        levels.append(level)
    return levels
