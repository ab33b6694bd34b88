#!/usr/bin/env python3
"""Level generator and checker of the balloon game (data/Xml/PopTheBalloons.xml).

The board has 4 rows and 7 columns. A level is a start cell, balloons
(`stars`), flower patches the character walks over (`walls`), brick walls
that stop a move (`spikes`) and, on a few late levels, a finish mat
(`stairs`) on which the run must end. A program is a list of the words
"up", "down", "left", "right" and "w" (the pin); it wins when the pin has
popped every balloon and, on a level with a mat, the character ends on it.

    pop_the_balloons.py              write levels 1 to 45 into the file
    pop_the_balloons.py --check      check the file's levels 1 to 45
    pop_the_balloons.py --slots N    the strip's slot count (longest answer)

Positions 46 to 90 of the same file belong to the program-list balloon game
(PopTheBalloons1): whatever the file holds there is kept as it is when levels
1 to 45 are written again. Each level is searched with its own seed, so
changing one level's plan leaves the others as they were.
"""
import argparse
import os
import random
import sys
import xml.etree.ElementTree as ET
from collections import deque

ROWS, COLS = 4, 7
WORDS = ["up", "down", "left", "right", "w"]
STEP = {"up": (-1, 0), "down": (1, 0), "left": (0, -1), "right": (0, 1)}
KINDS = ["stars", "walls", "floors", "stairs", "spikes"]
# Cell frames as the game draws them; a later kind overwrites an earlier one.
FRAME = {"open": 1, "stars": 2, "walls": 3, "floors": 4, "stairs": 5, "spikes": 6}
BLOCKING = {6}
POPPED = 4
OWN_LEVELS = 45
DEFAULT_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "Xml",
                            "PopTheBalloons.xml")


def cell_text(c):
    return f"{c[0]},{c[1]}"


def parse_cell(text):
    r, c = text.strip().split(",")
    return int(r), int(c)


class Level:
    def __init__(self, start, stars, walls=(), floors=(), stairs=(), spikes=(), answer=""):
        self.start = start
        self.stars = list(stars)
        self.walls = list(walls)
        self.floors = list(floors)
        self.stairs = list(stairs)
        self.spikes = list(spikes)
        self.answer = answer

    def cells(self, kind):
        return getattr(self, kind)

    def board(self):
        b = {(r, c): FRAME["open"] for r in range(ROWS) for c in range(COLS)}
        for kind in KINDS:
            for c in self.cells(kind):
                if c in b:
                    b[c] = FRAME[kind]
        return b

    def key(self):
        return (self.start, tuple(sorted(self.stars)), tuple(sorted(self.walls)), tuple(sorted(self.spikes)),
                tuple(self.stairs))

    def problems(self):
        out = []
        seen = {}
        for kind in KINDS:
            for c in self.cells(kind):
                if not (0 <= c[0] < ROWS and 0 <= c[1] < COLS):
                    out.append(f"{kind} {c} off the board")
                if c in seen:
                    out.append(f"{c} is both {seen[c]} and {kind}")
                seen[c] = kind
        if not (0 <= self.start[0] < ROWS and 0 <= self.start[1] < COLS):
            out.append(f"start {self.start} off the board")
        elif self.start in seen and seen[self.start] != "stairs":
            out.append(f"start {self.start} is a {seen[self.start]} cell")
        if not self.stars:
            out.append("no balloon")
        return out


def run(level, program):
    """Plays a program the way the game does; True when the run is won."""
    board = level.board()
    pos, popped = level.start, 0
    for word in program:
        if word == "w":
            if board[pos] == FRAME["stars"]:
                board[pos] = POPPED
                popped += 1
            continue
        d = STEP[word]
        target = (pos[0] + d[0], pos[1] + d[1])
        if target in board and board[target] not in BLOCKING:
            pos = target
    won = popped == len(level.stars)
    if won and level.stairs:
        won = pos == level.stairs[0]
    return won


def shortest(level, max_len=40):
    """A shortest winning program (list of words), or None."""
    board = level.board()
    balloons = sorted(c for c, f in board.items() if f == FRAME["stars"])
    if len(balloons) != len(level.stars):
        return None  # a balloon hidden under a later kind can never be popped
    bit = {c: 1 << i for i, c in enumerate(balloons)}
    full = (1 << len(balloons)) - 1
    start = (level.start, 0)
    prev = {start: None}
    queue = deque([(start, 0)])
    while queue:
        (pos, mask), depth = queue.popleft()
        if mask == full and (not level.stairs or pos == level.stairs[0]):
            program = []
            state = (pos, mask)
            while prev[state] is not None:
                state, word = prev[state]
                program.append(word)
            return program[::-1]
        if depth >= max_len:
            continue
        for word in WORDS:
            if word == "w":
                if pos not in bit or mask & bit[pos]:
                    continue
                nxt = (pos, mask | bit[pos])
            else:
                d = STEP[word]
                target = (pos[0] + d[0], pos[1] + d[1])
                if target not in board or board[target] in BLOCKING:
                    continue
                nxt = (target, mask)
            if nxt not in prev:
                prev[nxt] = ((pos, mask), word)
                queue.append((nxt, depth + 1))
    return None


# The plan of levels 2 to 45 (level 1 is fixed): balloons, brick walls,
# flower patches, whether a finish mat is placed, and the answer length range.
# Levels 1-10 hold one balloon, 11-16 two, 17-20 three, 21 four; walls that
# block the way come in at level 31, whose tutorial cards speak of them.
PLAN = {}
for n, (lo, hi) in zip(range(2, 11), [(3, 3), (3, 3), (4, 4), (3, 3), (4, 4), (5, 5), (6, 6), (7, 7), (8, 8)]):
    PLAN[n] = dict(balloons=1, lo=lo, hi=hi)
for n, (lo, hi) in zip(range(11, 17), [(4, 4), (5, 5), (5, 6), (6, 7), (7, 7), (8, 8)]):
    PLAN[n] = dict(balloons=2, lo=lo, hi=hi)
for n, (lo, hi) in zip(range(17, 21), [(6, 7), (7, 8), (8, 9), (9, 9)]):
    PLAN[n] = dict(balloons=3, lo=lo, hi=hi)
PLAN[21] = dict(balloons=4, lo=9, hi=10)
for n, b, fl, lo, hi in [(22, 2, 2, 8, 9), (23, 3, 2, 8, 9), (24, 2, 3, 9, 10), (25, 3, 3, 9, 10),
                         (26, 4, 2, 9, 10), (27, 3, 3, 10, 10), (28, 4, 3, 10, 10), (29, 3, 4, 10, 10),
                         (30, 4, 3, 10, 10)]:
    PLAN[n] = dict(balloons=b, flowers=fl, lo=lo, hi=hi)
for n, b, sp, lo, hi in [(31, 1, 1, 5, 5), (32, 1, 2, 6, 6), (33, 1, 3, 7, 7), (34, 2, 2, 6, 7), (35, 2, 3, 7, 8),
                         (36, 2, 3, 8, 9), (37, 2, 4, 9, 9), (38, 3, 3, 8, 9), (39, 3, 4, 9, 10),
                         (40, 3, 5, 10, 10), (41, 4, 3, 10, 10), (42, 4, 4, 10, 10)]:
    PLAN[n] = dict(balloons=b, spikes=sp, lo=lo, hi=hi, flowers=1 if n >= 36 else 0)
for n, b, sp, lo, hi in [(43, 1, 3, 7, 8), (44, 2, 3, 8, 9), (45, 3, 4, 10, 10)]:
    PLAN[n] = dict(balloons=b, spikes=sp, lo=lo, hi=hi, mat=True, flowers=1)

LEVEL1 = Level((1, 2), [(1, 3)], answer="right_w")


def ways_around(level):
    """Whether the level's brick walls make the way longer (they must, where there are any)."""
    if not level.spikes:
        return True
    open_level = Level(level.start, level.stars, level.walls, level.floors, level.stairs, [])
    a, b = shortest(level), shortest(open_level)
    return a is not None and b is not None and len(a) > len(b)


def design(n, plan, taken, slots, tries=20000):
    rng = random.Random(7919 * n)
    cells = [(r, c) for r in range(ROWS) for c in range(COLS)]
    hi = min(plan["hi"], slots)
    for _ in range(tries):
        pick = rng.sample(cells, 1 + plan["balloons"] + plan.get("spikes", 0) + plan.get("flowers", 0)
                          + (1 if plan.get("mat") else 0))
        start, rest = pick[0], pick[1:]
        stars = rest[:plan["balloons"]]
        rest = rest[plan["balloons"]:]
        spikes = rest[:plan.get("spikes", 0)]
        rest = rest[plan.get("spikes", 0):]
        walls = rest[:plan.get("flowers", 0)]
        rest = rest[plan.get("flowers", 0):]
        stairs = rest[:1] if plan.get("mat") else []
        level = Level(start, stars, walls=walls, stairs=stairs, spikes=spikes)
        if level.problems() or level.key() in taken:
            continue
        # Single-balloon levels 2 and 3 ask for one straight way (3: up or down).
        program = shortest(level, hi)
        if program is None or not (plan["lo"] <= len(program) <= hi):
            continue
        moves = [w for w in program if w != "w"]
        if n == 2 and len(set(moves)) != 1:
            continue
        if n == 3 and set(moves) - {"up", "down"}:
            continue
        if n == 4 and len(set(moves)) != 1:
            continue
        if 5 <= n <= 10 and len(set(moves)) < 2:
            continue
        if not ways_around(level):
            continue
        if plan.get("mat") and (program[-1] == "w" and program[-2:] and level.stairs[0] in level.stars):
            continue
        # The mat must not be where the last balloon is popped anyway.
        if plan.get("mat"):
            without = Level(start, stars, walls=walls, spikes=spikes)
            plain = shortest(without, hi)
            if plain is not None and len(plain) == len(program):
                continue
        level.answer = "_".join(program)
        return level
    raise SystemExit(f"level {n}: no design found within {tries} tries")


def design_all(slots):
    levels = [LEVEL1]
    taken = {LEVEL1.key()}
    for n in range(2, OWN_LEVELS + 1):
        level = design(n, PLAN[n], taken, slots)
        taken.add(level.key())
        levels.append(level)
    return levels


def level_element(n, level):
    el = ET.Element("level", {"no": str(n), "category": "sequencing", "inputs": "4"})
    ET.SubElement(el, "input").text = "direction"
    ET.SubElement(el, "player").text = cell_text(level.start)
    for kind in KINDS:
        for c in level.cells(kind):
            ET.SubElement(el, kind).text = cell_text(c)
    ET.SubElement(el, "answer").text = level.answer
    return el


def read_levels(path):
    """The file's level elements, in order ([] when there is no file)."""
    if not os.path.exists(path):
        return []
    root = ET.parse(path).getroot()
    return list(root)


def to_level(el):
    get = lambda kind: [parse_cell(e.text or "") for e in el.findall(kind)]
    player = el.find("player")
    answer = el.find("answer")
    return Level(parse_cell(player.text) if player is not None else (-1, -1), get("stars"), get("walls"),
                 get("floors"), get("stairs"), get("spikes"), answer.text or "" if answer is not None else "")


def write(path, levels, kept):
    lines = ["\ufeff <game>"]
    for n, level in enumerate(levels, 1):
        lines.append("  " + ET.tostring(level_element(n, level), encoding="unicode"))
    for el in kept:
        el.tail = None
        lines.append("  " + ET.tostring(el, encoding="unicode"))
    lines.append("</game>\n")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def check(levels, slots):
    bad = 0
    for n, level in enumerate(levels, 1):
        words = level.answer.split("_") if level.answer else []
        problems = level.problems()
        if any(w not in WORDS for w in words):
            problems.append(f"unknown word in answer {level.answer!r}")
        if len(words) > slots:
            problems.append(f"answer of {len(words)} words is longer than the strip's {slots} slots")
        if not problems and not run(level, words):
            problems.append(f"answer {level.answer!r} does not win")
        best = shortest(level, slots)
        if best is None:
            problems.append(f"no winning program within {slots} words")
        for p in problems:
            print(f"level {n}: {p}")
        bad += bool(problems)
    return bad


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--file", default=DEFAULT_FILE)
    ap.add_argument("--slots", type=int, default=10, help="slots of the program strip")
    ap.add_argument("--check", action="store_true", help="check the file instead of writing it")
    args = ap.parse_args()
    path = os.path.normpath(args.file)
    if args.check:
        elements = read_levels(path)
        if len(elements) < OWN_LEVELS:
            sys.exit(f"{path}: {len(elements)} levels, {OWN_LEVELS} needed")
        bad = check([to_level(el) for el in elements[:OWN_LEVELS]], args.slots)
        print(f"{OWN_LEVELS - bad} passed, {bad} failed")
        sys.exit(1 if bad else 0)
    levels = design_all(args.slots)
    if check(levels, args.slots):
        sys.exit("designed levels do not pass their own check")
    kept = read_levels(path)[OWN_LEVELS:]
    write(path, levels, kept)
    for n, level in enumerate(levels, 1):
        extra = "".join(f" {k}={len(level.cells(k))}" for k in ("spikes", "walls", "stairs") if level.cells(k))
        print(f"{n:2d}: start {cell_text(level.start)} balloons {len(level.stars)}{extra} answer {level.answer}")
    print(f"wrote {path}: {len(levels)} levels" + (f", kept {len(kept)} after them" if kept else ""))


if __name__ == "__main__":
    main()
