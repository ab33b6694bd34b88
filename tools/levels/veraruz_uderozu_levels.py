#!/usr/bin/env python3
"""Designs data/Xml/Loop.xml, the 50 levels of the teeth game VeraruzUderozu:
"SEQ" 1-15, "FNC" 16-25, "LOOP" 26-35 and "DEB" 36-50 of one file.

Levels are drawn from programs of the band's shape over two rows of eight
teeth: brush strokes one or two teeth apart (SEQ), a function strip of
strokes called again and again (FNC), loops of a tool and a move along a
row (LOOP), each too long for the program strip without its band's key, and for DEB such a program spoilt by one or two wrong blocks, to
be fixed by moving and deleting. The frame's solver with the teeth rules
(programlist-solver --rules teeth) then decides: every level must be won
within the strips with the band's keys, and every DEB program must lose as
given and be fixable. The seed is fixed and the dirt grows within a band.
Level 1 is the first lesson: the cursor one tooth left of one plaque tooth
(start "1,3", plaque "1,4"). A level equal to an earlier one is drawn again
from a seed of its own, so the other levels keep their draws.

    tools/levels/veraruz_uderozu_levels.py --out data --solver build-dir/programlist-solver
"""
import argparse
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "programlist"))
from plsolver import solve  # noqa: E402
from unique_levels import refuse_duplicates  # noqa: E402
from xmlwriter import Document, element  # noqa: E402

ROWS, COLS = 2, 8
SLOTS, FN_SLOTS = 8, 4  # the strips of the art
MOVES = {"up": (-1, 0), "right": (0, 1), "down": (1, 0), "left": (0, -1)}
TOOL_OF = {"plaque": "P", "germs": "s", "filling": "w"}
# The keys without the one a band teaches: the function call, the loop.
TEACHES = {"FNC": "up,right,down,left,P", "LOOP": "up,right,down,left,P,s,w"}
BANDS = [("SEQ", 15, "up,right,down,left,P"), ("FNC", 10, "up,right,down,left,P,fn"),
         ("LOOP", 10, "up,right,down,left,P,s,w,loop"), ("DEB", 15, None)]


def cell(rc):
    return f"{rc[0] + 1},{rc[1] + 1}"


def walk(start, labels):
    """The dirt a program of moves and tools cleans: {cell: kind}, and where it ends."""
    at, dirt = start, {}
    for lab in labels:
        if lab in MOVES:
            dr, dc = MOVES[lab]
            nxt = (at[0] + dr, at[1] + dc)
            if 0 <= nxt[0] < ROWS and 0 <= nxt[1] < COLS:
                at = nxt
        else:
            dirt[at] = {"P": "plaque", "s": "germs", "w": "filling"}[lab]
    return dirt, at


def stroke_program(rng, start, strokes, gap, tools="P"):
    """Strokes a few teeth apart along the mouth, switching rows now and then."""
    labels, at = [], start
    for i in range(strokes):
        if i:
            step = "right" if at[1] + gap < COLS else "left"
            if rng.random() < 0.3:
                labels.append("down" if at[0] == 0 else "up")
            labels += [step] * gap
            at = walk(start, labels)[1]
        labels.append(rng.choice(tools))
    return labels


def sequence_level(rng, n):
    strokes = 1 if n <= 5 else 2 if n <= 8 else 3 if n <= 13 else 4
    gap = 1
    start = (rng.randrange(ROWS), rng.randrange(0, 3))
    labels = stroke_program(rng, start, strokes, gap)
    if n != 15:  # level 15 starts on plaque; the others take a move first
        labels = ["right"] + labels
    return start, labels


# The function band: (body of the function strip, calls, start column, a
# last stroke on the other row). Each unrolled program is longer than the
# program strip, so the level needs the function strip.
FUNCTION_LEVELS = {16: (["right", "right", "P"], 3, 0, False), 17: (["right", "right", "P"], 3, 1, False),
                   18: (["right", "P"], 5, 0, False), 19: (["right", "P"], 6, 0, False),
                   20: (["right", "right", "P"], 3, 1, False), 21: (["P", "right"], 5, 0, False),
                   22: (["right", "P"], 4, 0, True), 23: (["right", "right", "P"], 3, 0, True),
                   24: (["right", "P"], 5, 0, True), 25: (["right", "P"], 6, 0, True)}
# The loop band: (body, passes, start column, what follows the loop). Five
# passes of two blocks or four of three do not fit the strip unrolled.
LOOP_LEVELS = {26: (["s", "right"], 5, 0, []), 27: (["s", "right"], 5, 1, []),
               28: (["s", "right", "right"], 4, 0, []), 29: (["w", "right"], 5, 2, []),
               30: (["w", "right", "right"], 4, 0, []), 31: (["s", "right"], 5, 3, []),
               32: (["s", "right"], 5, 0, ["turn", "P"]), 33: (["w", "right"], 5, 1, ["turn", "P"]),
               34: (["P", "right"], 5, 0, ["turn", "w"]), 35: (["s", "right", "right"], 4, 0, ["turn", "w"])}


def other_row(row):
    return "down" if row == 0 else "up"


def function_level(rng, n):
    body, calls, col, last_stroke = FUNCTION_LEVELS[n]
    start = (rng.randrange(ROWS), col)
    labels = body * calls
    if last_stroke:
        labels += [other_row(start[0]), "P"]
    return start, labels, body


def loop_level(rng, n):
    body, passes, col, after = LOOP_LEVELS[n]
    start = (rng.randrange(ROWS), col)
    if n >= 33:
        rng.choice("sw")  # keeps the draws of the debugging levels as they were
    labels = body * passes + [other_row(start[0]) if lab == "turn" else lab for lab in after]
    return start, labels


def spoil(rng, labels):
    """One or two wrong blocks: a stray move put in, or two blocks swapped."""
    bad = list(labels)
    for _ in range(1 + (rng.random() < 0.4)):
        if (rng.random() < 0.5 or len(bad) >= SLOTS) and len(bad) > 1:
            i = rng.randrange(len(bad) - 1)
            bad[i], bad[i + 1] = bad[i + 1], bad[i]
        else:
            bad.insert(rng.randrange(len(bad) + 1), rng.choice(list(MOVES)))
    return bad[:SLOTS]


def level_xml(no, start, dirt, answer):
    kids = [("input", (), "direction"), ("truck", (), cell(start))]
    for kind in ("plaque", "germs", "filling"):
        kids += [(kind, (), cell(c)) for c in sorted(dirt) if dirt[c] == kind]
    if answer:
        kids.append(("answer", (), "_".join(answer)))
    attrs = (("no", str(no)), ("category", "sequencing"), ("row", str(ROWS)), ("column", str(COLS)), ("inputs", "4"))
    return element("level", attrs, None, kids)


SEED = 3614
# Level 1: one step right onto the one plaque tooth, then the brush.
FIRST_LEVEL = ((0, 2), ["right", "P"])


def draw(rng, n):
    """Level n of its band as (start, dirt, answer)."""
    answer = None
    if n <= 15:
        start, labels = sequence_level(rng, n)
    elif n <= 25:
        start, labels, _ = function_level(rng, n)
    elif n <= 35:
        start, labels = loop_level(rng, n)
    else:
        start = (rng.randrange(ROWS), rng.randrange(0, 3))
        labels = stroke_program(rng, start, min(3, 2 + (n - 36) // 5), 1, tools="Psw")
    if n == 1:
        start, labels = FIRST_LEVEL
    dirt, _ = walk(start, labels)
    if n > 35:
        for _ in range(50):
            answer = spoil(rng, labels)
            if walk(start, answer)[0] != dirt:
                break
    return start, dirt, answer


def level_key(level):
    start, dirt, answer = level
    return start, tuple(sorted(dirt.items())), tuple(answer or ())


def design(rng):
    levels, seen = [], set()  # (start, dirt, answer)
    for n in range(1, 51):
        level = draw(rng, n)
        for again in range(200):
            if level_key(level) not in seen:
                break
            level = draw(random.Random(f"{SEED}-{n}-{again}"), n)
        else:
            sys.exit(f"Loop.xml level {n}: every draw repeats an earlier level")
        seen.add(level_key(level))
        levels.append(level)
    return levels


def write(path, levels):
    doc = Document(declaration=True)
    doc.line("<game>")
    for no, (start, dirt, answer) in enumerate(levels, 1):
        doc.line("  " + level_xml(no, start, dirt, answer))
    doc.line("</game>")
    refuse_duplicates(doc.content(), os.path.basename(path))
    doc.save(path)


def check(solver, path):
    """Every level won with its band's keys, FNC and LOOP levels only with
    their band's key; every DEB program loses as given and is fixable."""
    bad = []
    first = 1
    for code, count, keys in BANDS:
        last = first + count - 1
        if keys:
            results = solve(solver, path, first, last, keys=keys, slots=SLOTS, fn_slots=FN_SLOTS, rules="teeth")
        else:
            results = solve(solver, path, first, last, debug=True, slots=SLOTS, rules="teeth")
        for r in results:
            ok = r.get("ok") and (keys or r.get("edits", 0) > 0)
            print(f"{code} {r['level']:2d}: {r.get('program', r.get('problem', ''))}"
                  + (f" ({r['edits']} edits)" if "edits" in r else ""))
            if not ok:
                bad.append(r)
        if code in TEACHES:
            # Without the band's own key no program fits the strip.
            for r in solve(solver, path, first, last, keys=TEACHES[code], slots=SLOTS, fn_slots=0, rules="teeth"):
                if r.get("ok") or r.get("problem") != "no program fits":
                    print(f"{code} {r['level']:2d}: does not need its band's key: {r}")
                    bad.append(r)
        first = last + 1
    if bad:
        sys.exit(f"{len(bad)} levels do not pass: {bad}")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", required=True, help="the data folder")
    ap.add_argument("--solver", required=True, help="the sequence solver; programlist-solver is beside it")
    args = ap.parse_args()
    solver = args.solver
    if os.path.basename(solver) != "programlist-solver":
        solver = os.path.join(os.path.dirname(solver), "programlist-solver")
    path = os.path.join(args.out, "Xml", "Loop.xml")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    write(path, design(random.Random(SEED)))
    check(solver, path)


if __name__ == "__main__":
    main()
