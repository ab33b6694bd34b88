#!/usr/bin/env python3
"""Designs levels 1 to 15 of Xml/ZerivezedoVere.xml, the line-drawing game's
(the file's writer is zerivezedo_vere_file.py, which calls `levels`).

A level is a start dot on the 4 x 4 board, the figure (`line`: the segment
keys "r1,c1,r2,c2", smaller end first) and the hint (`answer`: the arrow
words that draw the figure from the start). Level 1 and the answer of level
8 are the game's own; the other figures are walks drawn with a fixed seed,
one longer than the other, each with its walk as the answer. The game's
model, through the frame's solver, must find a winning program within the
strip and win with the answer, or the walk is drawn again.

    tools/levels/zerivezedo_vere_levels.py --solver build-dir/sequence-solver   (prints the levels)
"""
import os
import random
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from solver import Verdict, command  # noqa: E402
from xmlwriter import escape_text  # noqa: E402

GAME = "ZerivezedoVere"
ROWS, COLS = 4, 4
STEPS = {"up": (-1, 0), "down": (1, 0), "left": (0, -1), "right": (0, 1)}
# Per level: the answer's length in words (level 8's passes one segment twice).
LENGTH = {1: 4, 2: 3, 3: 4, 4: 5, 5: 5, 6: 6, 7: 7, 8: 10, 9: 10, 10: 8, 11: 9, 12: 10, 13: 9, 14: 10, 15: 10}
GIVEN = {
    1: ((1, 1), "right_down_left_up"),
    8: ((2, 1), "down_up_up_right_up_left_down_left_up_right"),
}
TRAILING_BLANK = {9}  # levels whose answer the file writes with a blank at its end


def key(a, b):
    a, b = sorted([a, b])
    return f"{a[0]},{a[1]},{b[0]},{b[1]}"


def draw(start, words):
    """The segment keys a walk draws, in drawing order with repeats, or None when it leaves the board."""
    at, keys = start, []
    for w in words:
        dr, dc = STEPS[w]
        to = (at[0] + dr, at[1] + dc)
        if not (0 <= to[0] < ROWS and 0 <= to[1] < COLS):
            return None
        keys.append(key(at, to))
        at = to
    return keys


def walk(rng, length):
    """A start and a walk of `length` arrows that never passes a segment twice."""
    start = (rng.randrange(ROWS), rng.randrange(COLS))
    at, words, used = start, [], set()
    while len(words) < length:
        ways = [w for w, (dr, dc) in STEPS.items()
                if 0 <= at[0] + dr < ROWS and 0 <= at[1] + dc < COLS and key(at, (at[0] + dr, at[1] + dc)) not in used]
        if not ways:
            return None
        w = rng.choice(ways)
        to = (at[0] + STEPS[w][0], at[1] + STEPS[w][1])
        used.add(key(at, to))
        words.append(w)
        at = to
    return start, words


def level_xml(n, start, figure, answer):
    inner = [f"<input>direction</input>", f"<player>{start[0]},{start[1]}</player>"]
    inner += [f"<line>{k}</line>" for k in figure]
    inner.append(f"<answer>{escape_text(answer)}</answer>")
    return f'<level no="{n}" category="sequencing" inputs="4">' + "".join(inner) + "</level>"


def verdicts(solver_path, lines, slots):
    """The solver's word on each level: a winning program within the strip, and whether its answer wins."""
    with tempfile.TemporaryDirectory(prefix="zerivezedo-") as tmp:
        path = os.path.join(tmp, "levels.xml")
        with open(path, "w", encoding="utf-8") as f:
            f.write("<game>\n" + "\n".join(lines) + "\n</game>\n")
        done = subprocess.run(command(solver_path, GAME, slots, path, check_answers=True, all_levels=True),
                              capture_output=True, text=True)
    found = [Verdict(ln) for ln in done.stdout.splitlines() if ln.startswith("level ")]
    if len(found) != len(lines):
        sys.exit(f"sequence-solver answered {len(found)} of {len(lines)} levels:\n{done.stdout}{done.stderr}")
    return found


def design(n, rng):
    """Level n's start, figure (in file order) and answer."""
    if n in GIVEN:
        start, answer = GIVEN[n]
        keys = draw(start, answer.split("_"))
        figure = list(dict.fromkeys(keys))
        if n == 1:
            figure = ["1,1,1,2", "1,2,2,2", "2,1,2,2", "1,1,2,1"]
        else:
            figure = [figure[-1]] + figure[:-1]  # the segment drawn last stands first
        return start, figure, answer
    while True:
        found = walk(rng, LENGTH[n])
        if not found:
            continue
        start, words = found
        figure = list(dict.fromkeys(draw(start, words)))
        rng.shuffle(figure)  # the figure is a set: its lines stand in any order
        answer = "_".join(words) + (" " if n in TRAILING_BLANK else "")
        return start, figure, answer


def levels(solver, slots=10):
    """The `level` lines of levels 1 to 15, each checked by the game's model."""
    solver_path = solver.path if hasattr(solver, "path") else solver
    rng = random.Random(2029)
    out = []
    for n in range(1, 16):
        for _ in range(200):
            start, figure, answer = design(n, rng)
            line = level_xml(n, start, figure, answer)
            v = verdicts(solver_path, [line], slots)[0]
            if v.valid and v.program is not None and v.answer_wins:
                out.append(line)
                break
            if n in GIVEN:
                sys.exit(f"level {n} as given does not pass: {v.line}")
        else:
            sys.exit(f"level {n}: no walk passed the solver")
    return out


if __name__ == "__main__":
    import argparse
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--solver", required=True)
    print("\n".join(levels(ap.parse_args().solver)))
