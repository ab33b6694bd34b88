"""The one writer of a level file that several games share in bands: it asks
each band's module for its `level` lines (`levels(solver=..., slots=...)`)
and writes them in order. A band whose module is not in the tree is left
out with a message, so a later band keeps its numbers only when the bands
before it are present. The written file is checked with the frame's solver
for the game that owns the first band.
"""
import importlib
import inspect
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import datadir  # noqa: E402
from solver import Solver  # noqa: E402
from unique_levels import refuse_duplicates  # noqa: E402
from xmlwriter import Document  # noqa: E402


def band_lines(file_name, game, module_name, first, last, solver_path, slots, own):
    """The `level` lines of one band, or None when its module is not in the tree."""
    try:
        module = importlib.import_module(module_name)
    except ModuleNotFoundError:
        print(f"{file_name}: no {module_name}.py in the tree; levels {first}-{last} are left out")
        return None
    params = inspect.signature(module.levels).parameters
    args = {}
    if "solver" in params:
        args["solver"] = Solver(solver_path, game) if own else solver_path
    if "slots" in params:
        args["slots"] = slots
    lines = module.levels(**args)
    if len(lines) != last - first + 1:
        sys.exit(f"{file_name}: {module_name} gave {len(lines)} levels for positions {first}-{last}")
    return lines


def write_band_file(doc, file_name, game, bands, prefix="", check_answers=False):
    """The command line of a band file's writer: `bands` are (module, first
    level, last level) in file order, the first band the sequence game
    `game`'s own; the file goes to <out>/Xml/<file_name> after `prefix`."""
    def more(ap):
        ap.add_argument("--slots", type=int, default=10, help="slots of the program strip")
        ap.add_argument("--check", action="store_true", help="check only, write nothing")
        ap.add_argument("--solver", help="the frame's sequence-solver (tools/make_data passes the built one)")

    args = datadir.parse(doc, more)
    out_doc = Document(declaration=False)
    out_doc.line("<game>")
    for i, (module_name, first, last) in enumerate(bands):
        lines = band_lines(file_name, game, module_name, first, last, args.solver, args.slots, own=i == 0)
        if lines is None:
            break  # the bands after a missing one would take its numbers
        for line in lines:
            out_doc.line("  " + line)
    out_doc.line("</game>")
    refuse_duplicates(out_doc.content(), file_name)
    if args.check:
        return
    out = os.path.join(args.out, "Xml", file_name)
    out_doc.save(out, prefix=prefix)
    ok, last, log = Solver(args.solver, game).check_file(out, args.slots, check_answers)
    print("frame solver:", last)
    if not ok:
        sys.exit(log)
