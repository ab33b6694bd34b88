"""The one writer of a level file that several games share: it asks each
band's module (a generator with a `levels(solver, slots)` function) for its
`level` lines and writes them in file order after a byte order mark, then
has the frame's solver check the written file with the first game's rules.
A band whose module is not in the tree is left out with a message, and so
are the bands after it, which would take its numbers.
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


def band_lines(file_name, game, module_name, first, last, sequence_solver, solver_path, slots):
    """The band's `level` lines, or None when its module is missing. A band
    of the sequence game gets a Solver for `game`, the others the path."""
    try:
        module = importlib.import_module(module_name)
    except ModuleNotFoundError:
        print(f"{file_name}: no {module_name}.py in the tree; levels {first}-{last} are left out")
        return None
    params = inspect.signature(module.levels).parameters
    args = {}
    if "solver" in params:
        args["solver"] = Solver(solver_path, game) if sequence_solver else solver_path
    if "slots" in params:
        args["slots"] = slots
    lines = module.levels(**args)
    if len(lines) != last - first + 1:
        sys.exit(f"{file_name}: {module_name} gave {len(lines)} levels for positions {first}-{last}")
    return lines


def main(doc, file_name, game, bands):
    """The command line of a shared file's writer. `bands`: (module, first
    level, last level, whether the band takes the sequence solver), in file order.

        [--slots N] [--check] [--out DIR] --solver build-dir/sequence-solver
    """
    def more(ap):
        ap.add_argument("--slots", type=int, default=10, help="slots of the program strip")
        ap.add_argument("--check", action="store_true", help="check only, write nothing")
        ap.add_argument("--solver", help="the frame's sequence-solver (tools/make_data passes the built one)")

    args = datadir.parse(doc, more)
    out_doc = Document(declaration=False)
    out_doc.line("<game>")
    for module_name, first, last, sequence_solver in bands:
        lines = band_lines(file_name, game, module_name, first, last, sequence_solver, args.solver, args.slots)
        if lines is None:
            break
        for line in lines:
            out_doc.line("  " + line)
    out_doc.line("</game>")
    if args.check:
        return
    out = os.path.join(args.out, "Xml", file_name)
    out_doc.save(out, prefix="\ufeff")
    ok, last, log = Solver(args.solver, game).check_file(out, args.slots)
    print("frame solver:", last)
    if not ok:
        sys.exit(log)
