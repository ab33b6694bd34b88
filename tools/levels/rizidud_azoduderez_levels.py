#!/usr/bin/env python3
"""Writes data/Xml/RizidudAzoduderez.xml, the 120 levels of the dot game with
diagonal moves (RizidudAzoduderez) on a 4 x 7 board of dots: "SEQ" 1-45,
"FNC" 46-75, "LOOP" 76-105 and "DEB" 106-120 (a given program to fix, no
palette; no tile offers the band).

Global levels 1 (start 0,0; the diagonal 0,0,1,1) and 3 (start 0,0; the V
0,0,1,1 and 0,2,1,1) are the game's own; the first fifteen levels keep to
columns 0 to 3. Every other level is drawn from a program of the band's
shape over the eight moves (ruzevuveza_dozi1_levels.py's designs), and
every figure holds a diagonal. The frame's solver (programlist-solver
--game RizidudAzoduderez) decides: a level is won with the band's keys
within the strips (8 program slots, 4 function slots, loops of 2 to 5
runs; a function of three blocks at most; the moves that walk the figure's
segments), a FNC or LOOP level not with the moves alone, and a DEB level's
given program loses and is fixed by moving and deleting blocks.

    tools/levels/rizidud_azoduderez_levels.py [--out DATA_DIR] --solver build-dir/programlist-solver
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, ".."))
import datadir  # noqa: E402
from ruzevuveza_dozi1_levels import (  # noqa: E402
    DIAGONAL, STRAIGHT, design_band, design_deb, figure_moves, lines_of, programlist_solver
)
from unique_levels import refuse_duplicates  # noqa: E402
from xmlwriter import Document  # noqa: E402

GAME = "RizidudAzoduderez"
MOVES = {**STRAIGHT, **DIAGONAL}
ALL = ",".join(MOVES)
# The function strip has four slots; these levels' functions take three at
# most, which keeps the search over eight moves short.
FN_FOUND = 3
FIXED = {1: ((0, 0), ["0,0,1,1"], ["rightDown"]), 3: ((0, 0), ["0,0,1,1", "0,2,1,1"], ["rightDown", "rightUp"])}


def small(start, figure):
    """Inside columns 0 to 3, where the file's first levels stay."""
    return start[1] <= 3 and all(int(k.split(",")[1]) <= 3 and int(k.split(",")[3]) <= 3 for k in figure)


def levels(solver):
    solver = programlist_solver(solver)
    first = design_band(solver, GAME, "SEQ", "seq", 13, MOVES, 101, ALL, None, diagonal_needed=True,
                        min_segments=1, fits=small)
    first = [d for d in first if d[1] not in ([f[1] for f in FIXED.values()])][:13]
    seq = [FIXED[1]] + first[:1] + [FIXED[3]] + first[1:]
    seq += design_band(solver, GAME, "SEQ", "seq", 30, MOVES, 102, ALL, None, diagonal_needed=True, min_segments=3)
    out = lines_of(seq, 1, "SEQ")
    fnc = design_band(solver, GAME, "FNC", "fn", 30, MOVES, 4601, lambda f: ",".join(figure_moves(f)) + ",fn", ALL,
                      diagonal_needed=True, fn_slots=FN_FOUND, max_nodes=300000)
    out += lines_of(fnc, 46, "FNC")
    loop = design_band(solver, GAME, "LOOP", "loop", 30, MOVES, 7601, lambda f: ",".join(figure_moves(f)) + ",loop",
                       ALL, diagonal_needed=True)
    out += lines_of(loop, 76, "LOOP")
    deb = design_deb(solver, GAME, 15, MOVES, 10601, diagonal_needed=True)
    out += lines_of(deb, 106, "DEB", with_ip=True)
    return out


def main():
    def more(ap):
        ap.add_argument("--solver", required=True, help="build-dir/programlist-solver")

    args = datadir.parse(__doc__, more)
    doc = Document(declaration=False)
    doc.line("<game>")
    for line in levels(args.solver):
        doc.line("  " + line)
    doc.line("</game>")
    refuse_duplicates(doc.content(), "RizidudAzoduderez.xml")
    doc.save(os.path.join(args.out, "Xml", "RizidudAzoduderez.xml"))


if __name__ == "__main__":
    main()
