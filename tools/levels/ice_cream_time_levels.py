#!/usr/bin/env python3
"""Writes data/Xml/iceCreamTime.xml, the ice-cream game's 45 levels as the
game gives them (the start tub and the scoops ordered, bottom first), level
11 without its <input>, and the trailing empty <level> the game reads and
never plays. The written file is checked with the frame's solver: each
level's shortest winning program must fit the strip.

Run: tools/levels/ice_cream_time_levels.py [--out DIR] --solver build-dir/sequence-solver
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import datadir  # noqa: E402
from order_solver import check_file  # noqa: E402
from xmlwriter import Document, attributes  # noqa: E402

GAME, SLOTS = "IceCreamTime", 10

LEVELS = """
1,1 six | 0,1 three | 0,0 seven | 0,3 one | 0,2 five
1,1 two,three | 1,2 six,two | 0,2 three,four | 1,2 one,two | 0,2 five,one
1,3 one,four | 0,1 five,seven | 0,2 eight,five | 1,1 four,one | 0,3 five,three
1,3 seven,six,two | 1,1 seven,three,four | 1,2 three,four,three | 0,1 six,seven,six | 0,2 six,seven,three
1,1 six,three,four | 1,0 eight,three,seven | 0,1 one,five,four | 0,3 seven,six,eight | 0,2 two,five,six
1,1 one,two,three | 1,3 three,six,four | 1,0 two,four,two | 0,2 one,five,one | 0,0 four,eight,three
0,0 two,three,seven,six | 0,0 one,five,six,two | 0,1 six,six,eight,four | 0,1 one,three,seven,five
1,0 eight,seven,three,four | 1,3 six,five,six,five | 1,1 eight,three,four,three | 0,2 two,seven,two,three
1,2 seven,six,three,eight | 1,1 six,three,six,three | 1,1 four,four,one,one | 1,3 eight,four,one,five
0,3 six,five,one,two | 0,1 two,one,four,seven | 0,2 three,six,five,eight
"""


def levels():
    out = []
    for part in LEVELS.replace("\n", "|").split("|"):
        if part.strip():
            start, scoops = part.split()
            out.append((start, scoops))
    assert len(out) == 45, len(out)
    return out


def write(path, rows):
    doc = Document(declaration=False)
    doc.line("<game>")
    for n, (start, scoops) in enumerate(rows, 1):
        doc.line(f"  <level{attributes([('no', n), ('category', 'sequencing'), ('inputs', '4')])}>")
        if n != 11:
            doc.line("    <input>direction</input>")
        doc.line(f"    <player>{start}</player>")
        doc.line(f"    <scoop>{scoops}</scoop>")
        doc.line("  </level>")
    doc.line('  <level no="">')
    doc.line("    <player></player>")
    doc.line("    <scoop></scoop>")
    doc.line("  </level>")
    doc.line("</game>")
    doc.save(path, prefix="\ufeff")


def main():
    def more(ap):
        ap.add_argument("--solver", help="the frame's sequence-solver (tools/make_data passes the built one)")

    args = datadir.parse(__doc__, more)
    out = os.path.join(args.out, "Xml", "iceCreamTime.xml")
    write(out, levels())
    check_file(args.solver, GAME, out, SLOTS)


if __name__ == "__main__":
    main()
