#!/usr/bin/env python3
"""Designs levels 16 to 75 of data/Xml/ZerivezedoVere.xml: the connect-the-dots
game on the program-list frame (RuzevuvezaDozi1), on a 4 x 7 board of dots.
Its bands: "FNC" 16-30, "LOOP" 31-45, "DEB" 46-60 (a given program to fix,
no palette) and "ADV" 61-75.

A level is drawn from a program of the band's shape: a function called
several times, a loop, or both. Its figure is the set of segments that
program walks, from its start dot. The frame's solver (programlist-solver
--game RuzevuvezaDozi1) decides: a level must be won with the band's keys
within the strips of the art (8 program slots, a loop costing two, 4
function slots, loops of 2 to 5 runs) and not with the arrows alone.

A DEB level has no palette and no function strip: its given program (`ip`)
is a winning program (loops run twice, as a given loop's counter starts)
with blocks put in and swapped; the solver's --debug search must find that
it loses as given and that moving and deleting blocks make it win.

The helpers here are shared with rizidud_azoduderez_levels.py, whose
diagonal moves they know too. Seeds are fixed, so the same levels come out
on every run. The file's one writer, zerivezedo_vere_file.py, calls
`levels(solver)`; run this module alone to see the designs:

    tools/levels/ruzevuveza_dozi1_levels.py --solver build-dir/programlist-solver
"""
import argparse
import os
import random
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "programlist"))
import plbands  # noqa: E402
from plsolver import solve  # noqa: E402
from xmlwriter import element  # noqa: E402

ROWS, COLS = 4, 7
SLOTS, FN_SLOTS = 8, 4
STRAIGHT = {"up": (-1, 0), "right": (0, 1), "down": (1, 0), "left": (0, -1)}
DIAGONAL = {"rightUp": (-1, 1), "rightDown": (1, 1), "leftUp": (-1, -1), "leftDown": (1, -1)}
ARROWS = ",".join(STRAIGHT)
GAME = "RuzevuvezaDozi1"
CATEGORY = {"SEQ": "sequencing", "FNC": "functions", "LOOP": "loops", "DEB": "debugging", "ADV": "advanced"}


def key(a, b):
    a, b = sorted([a, b])
    return f"{a[0]},{a[1]},{b[0]},{b[1]}"


def expand(program, function=()):
    """The moves a program makes: loops ("lpStart*N" ... "lpEnd") run N times, "fn" runs the function."""
    out, i = [], 0

    def block(seq, i):
        words = []
        while i < len(seq):
            w = seq[i]
            if w.startswith("lpStart"):
                runs = int(w.split("*")[1]) if "*" in w else 2
                body, i = block(seq, i + 1)
                words += body * runs
            elif w == "lpEnd":
                return words, i + 1
            elif w == "fn":
                words += list(function)
                i += 1
            else:
                words.append(w)
                i += 1
        return words, i

    out, _ = block(list(program), i)
    return out


def walk(start, words, moves):
    """The segments a walk draws in order, or None when a step leaves the board."""
    at, keys = start, []
    for w in words:
        dr, dc = moves[w]
        to = (at[0] + dr, at[1] + dc)
        if not (0 <= to[0] < ROWS and 0 <= to[1] < COLS):
            return None
        keys.append(key(at, to))
        at = to
    return keys


def given_text(program):
    """A program as a given `ip`: loop starts lose their runs (a given loop runs twice)."""
    return "_".join(w.split("*")[0] for w in program)


def level_element(g, category, start, figure, answer, ip=None):
    children = [("input", (), "direction"), ("player", (), f"{start[0]},{start[1]}")]
    children += [("line", (), k) for k in figure]
    children.append(("answer", (), answer))
    if ip:
        children.append(("ip", (), ip))
    return element("level", [("no", g), ("category", category), ("inputs", "4")], children=children)


def ask(solver, game, designs, debug=False, max_nodes=600000, **options):
    """The solver's verdict on each design (start, figure, ip), in order."""
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "levels.xml")
        with open(path, "w", encoding="utf-8") as f:
            f.write("<game>\n")
            for i, (start, figure, ip) in enumerate(designs, 1):
                f.write("  " + level_element(i, "x", start, figure, "", ip) + "\n")
            f.write("</game>\n")
        return solve(solver, path, debug=debug, game=game, slots=SLOTS, counter_frames=5, loops=4,
                     max_nodes=max_nodes, **options)


def figure_of(start, program, function, moves):
    """The figure a program draws (each segment once, in drawing order), or None."""
    keys = walk(start, expand(program, function), moves)
    if not keys:
        return None
    seen = []
    for k in keys:
        if k not in seen:
            seen.append(k)
    return seen


def draw_design(rng, shape, moves, diagonal_needed, fn_slots=FN_SLOTS):
    """A start, a program of the band's shape and its function, drawn at random."""
    names = list(moves)
    straight = [m for m in names if m in STRAIGHT]
    diagonal = [m for m in names if m in DIAGONAL]

    def some(n):
        pick = [rng.choice(names) for _ in range(n)]
        if diagonal_needed and diagonal and not any(p in DIAGONAL for p in pick):
            pick[rng.randrange(n)] = rng.choice(diagonal)
        return pick

    function = []
    if shape == "seq":
        program = some(rng.randint(2, 7))
    elif shape == "fn":
        function = some(rng.randint(2, fn_slots))
        calls = rng.randint(3, 4)
        program = ["fn"] * calls
        for _ in range(rng.randint(0, SLOTS - calls - 1)):
            program.insert(rng.randint(0, len(program)), rng.choice(straight if rng.random() < 0.7 else names))
    elif shape == "loop":
        body = some(rng.randint(2, 3))
        program = [f"lpStart*{rng.randint(3, 5)}"] + body + ["lpEnd"]
        for _ in range(rng.randint(0, SLOTS - len(program) - 1)):
            program.insert(rng.choice([0, len(program)]), rng.choice(names))
    elif shape == "adv":
        function = some(rng.randint(2, min(3, fn_slots)))
        program = [f"lpStart*{rng.randint(2, 4)}", "fn", rng.choice(names), "lpEnd"]
        if rng.random() < 0.5:
            program.insert(rng.choice([0, len(program)]), "fn")
    elif shape == "deb":
        if rng.random() < 0.5:
            program = some(rng.randint(4, 6))
        else:
            body = some(2)
            program = ["lpStart"] + body + ["lpEnd"] + some(rng.randint(1, 3))
    else:
        raise ValueError(shape)
    start = (rng.randrange(ROWS), rng.randrange(COLS))
    return start, program, function


def corrupt(rng, program, moves, extra, swaps):
    """A given program from a winning one: `extra` blocks put in, `swaps` neighbours exchanged."""
    return plbands.corrupt(rng, program, moves, extra, swaps, SLOTS)


def figure_moves(figure):
    """The moves that walk the figure's segments, either way."""
    used = set()
    for k in figure:
        r1, c1, r2, c2 = map(int, k.split(","))
        step = (r2 - r1, c2 - c1)
        for name, d in {**STRAIGHT, **DIAGONAL}.items():
            if d == step or (-d[0], -d[1]) == step:
                used.add(name)
    return [m for m in {**STRAIGHT, **DIAGONAL} if m in used]


def ask_by_keys(solver, game, designs, band_keys, fn_slots, max_nodes):
    """The solver's verdicts with the band's keys, or, when `band_keys` is a
    function of a figure, with the keys it gives for each design's figure."""
    if not callable(band_keys):
        return ask(solver, game, designs, keys=band_keys, fn_slots=fn_slots, max_nodes=max_nodes)
    groups = {}
    for i, d in enumerate(designs):
        groups.setdefault(band_keys(d[1]), []).append(i)
    out = [None] * len(designs)
    for keys, items in groups.items():
        for i, verdict in zip(items, ask(solver, game, [designs[i] for i in items], keys=keys, fn_slots=fn_slots,
                                         max_nodes=max_nodes)):
            out[i] = verdict
    return out


def design_band(solver, game, code, shape, count, moves, seed, band_keys, plain_keys, diagonal_needed=False,
                min_segments=2, fn_slots=0, first_fixed=(), fits=None, max_nodes=600000):
    """`count` levels of one band, fewer segments first: each won with `band_keys`
    and, unless the band is a sequence band, not with `plain_keys` alone."""
    rng = random.Random(seed)
    found, tried = list(first_fixed), set()
    rounds = 0
    while len(found) < count:
        rounds += 1
        if rounds > 40:
            raise SystemExit(f"{game} {code}: only {len(found)} of {count} levels found")
        batch = []
        while len(batch) < 60:
            start, program, function = draw_design(rng, shape, moves, diagonal_needed, fn_slots or FN_SLOTS)
            figure = figure_of(start, program, function, moves)
            if not figure or len(figure) < min_segments or len(figure) > 16:
                continue
            if diagonal_needed and not any(_diagonal(k) for k in figure):
                continue
            if fits and not fits(start, figure):
                continue
            sig = (start, tuple(sorted(figure)))
            if sig in tried:
                continue
            tried.add(sig)
            batch.append((start, figure, program, function))
        designs = [(s, f, None) for s, f, _, _ in batch]
        wins = ask_by_keys(solver, game, designs, band_keys, fn_slots, max_nodes)
        plain = (ask(solver, game, designs, keys=plain_keys, max_nodes=max_nodes) if plain_keys
                 else [{"ok": False}] * len(batch))
        for (start, figure, program, function), won, easy in zip(batch, wins, plain):
            if won["ok"] and not easy["ok"] and len(found) < count:
                found.append((start, figure, expand(program, function), won["program"]))
    head, rest = found[:len(first_fixed)], found[len(first_fixed):]
    rest.sort(key=lambda d: (len(d[1]), d[3]))
    return head + rest


def _diagonal(k):
    r1, c1, r2, c2 = map(int, k.split(","))
    return r1 != r2 and c1 != c2


def design_deb(solver, game, count, moves, seed, diagonal_needed=False):
    """`count` debugging levels, fewer edits first: the given program loses and
    moving and deleting its blocks make it win."""
    rng = random.Random(seed)
    found, rounds = [], 0
    while len(found) < count:
        rounds += 1
        if rounds > 40:
            raise SystemExit(f"{game} DEB: only {len(found)} of {count} levels found")
        batch = []
        while len(batch) < 40:
            start, program, _ = draw_design(rng, "deb", moves, diagonal_needed)
            figure = figure_of(start, program, (), moves)
            if not figure or len(figure) < 3:
                continue
            given = corrupt(rng, program, moves, rng.randint(1, 2), rng.randint(0, 1))
            if not given:
                continue
            batch.append((start, figure, given_text(given), program))
        fixes = ask(solver, game, [(s, f, ip) for s, f, ip, _ in batch], debug=True)
        for (start, figure, ip, program), fix in zip(batch, fixes):
            if fix["ok"] and fix["edits"] >= 1 and len(found) < count:
                found.append((start, figure, expand(program), ip, fix["edits"]))
    found.sort(key=lambda d: (d[4], len(d[1])))
    return found


def lines_of(designs, first, code, with_ip=False):
    out = []
    for i, d in enumerate(designs):
        start, figure, words = d[0], d[1], d[2]
        ip = d[3] if with_ip else None
        out.append(level_element(first + i, CATEGORY[code], start, figure, "_".join(words), ip))
    return out


def programlist_solver(solver):
    """The program-list solver: `solver` itself, or the one beside the sequence solver."""
    if solver and os.path.basename(solver).startswith("programlist-solver"):
        return solver
    return os.path.join(os.path.dirname(solver or ""), "programlist-solver")


def levels(solver):
    """The 60 `level` lines of global levels 16 to 75."""
    solver = programlist_solver(solver)
    moves = STRAIGHT
    out = []
    fnc = design_band(solver, GAME, "FNC", "fn", 15, moves, 1601, ARROWS + ",fn", ARROWS, fn_slots=FN_SLOTS)
    out += lines_of(fnc, 16, "FNC")
    loop = design_band(solver, GAME, "LOOP", "loop", 15, moves, 3101, ARROWS + ",loop", ARROWS)
    out += lines_of(loop, 31, "LOOP")
    deb = design_deb(solver, GAME, 15, moves, 4601)
    out += lines_of(deb, 46, "DEB", with_ip=True)
    adv = design_band(solver, GAME, "ADV", "adv", 15, moves, 6101, ARROWS + ",fn,loop", ARROWS, fn_slots=FN_SLOTS)
    out += lines_of(adv, 61, "ADV")
    return out


if __name__ == "__main__":
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--solver", required=True, help="build-dir/programlist-solver")
    for line in levels(ap.parse_args().solver):
        print(line)
