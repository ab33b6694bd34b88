#!/usr/bin/env python3
"""Writes data/Xml/ZerivezedoVere.xml, the level file that two games share:
levels 1 to 15 are the sequence line-drawing game's
(zerivezedo_vere_levels.py), levels 16 to 75 the program-list line-drawing
game's (ruzevuveza_dozi1_levels.py), in its bands of 15. This is the file's
one writer: it asks each band's module for its `level` lines and writes
them in order. A band whose module is not in the tree is left out with a
message, so a later band keeps its numbers only when the bands before it
are present. The written file is checked with the frame's solver, every
answer of the sequence game included.

    tools/levels/zerivezedo_vere_file.py [--slots N] [--check] [--out DIR] --solver build-dir/sequence-solver
"""
import importlib
import inspect
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import datadir  # noqa: E402
from solver import Solver  # noqa: E402
from xmlwriter import Document  # noqa: E402

FILE = "ZerivezedoVere.xml"
# The bands, in file order: (module, first level, last level).
BANDS = [("zerivezedo_vere_levels", 1, 15), ("ruzevuveza_dozi1_levels", 16, 75)]
GAME = "ZerivezedoVere"


def band_lines(module_name, first, last, solver_path, slots):
    try:
        module = importlib.import_module(module_name)
    except ModuleNotFoundError:
        print(f"{FILE}: no {module_name}.py in the tree; levels {first}-{last} are left out")
        return None
    params = inspect.signature(module.levels).parameters
    args = {}
    if "solver" in params:
        args["solver"] = Solver(solver_path, GAME) if module_name == "zerivezedo_vere_levels" else solver_path
    if "slots" in params:
        args["slots"] = slots
    lines = module.levels(**args)
    if len(lines) != last - first + 1:
        sys.exit(f"{FILE}: {module_name} gave {len(lines)} levels for positions {first}-{last}")
    return lines


def main():
    def more(ap):
        ap.add_argument("--slots", type=int, default=10, help="slots of the program strip")
        ap.add_argument("--check", action="store_true", help="check only, write nothing")
        ap.add_argument("--solver", help="the frame's sequence-solver (tools/make_data passes the built one)")

    args = datadir.parse(__doc__, more)
    doc = Document(declaration=False)
    doc.line("<game>")
    for module_name, first, last in BANDS:
        lines = band_lines(module_name, first, last, args.solver, args.slots)
        if lines is None:
            break  # the bands after a missing one would take its numbers
        for line in lines:
            doc.line("  " + line)
    doc.line("</game>")
    if args.check:
        return
    out = os.path.join(args.out, "Xml", FILE)
    doc.save(out)
    ok, last, log = Solver(args.solver, GAME).check_file(out, args.slots, check_answers=True)
    print("frame solver:", last)
    if not ok:
        sys.exit(log)


if __name__ == "__main__":
    main()
