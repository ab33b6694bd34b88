"""What the level generators of the program-list games share: a debugging
level's given program made from a winning one, the bands of a level file
designed side by side and numbered, and the main() of a game whose level
file is its own.

    from plbands import corrupt, design_bands, write_level_file
"""
import concurrent.futures
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "programlist"))
import datadir  # noqa: E402
from plsolver import programlist_solver  # noqa: E402
from unique_levels import refuse_duplicates  # noqa: E402
from xmlwriter import Document  # noqa: E402


def corrupt(rng, program, moves, extra, swaps, slots):
    """A given program from a winning one: `extra` of `moves` put in, `swaps`
    neighbours exchanged (loop blocks stay where they are); None when no
    neighbours can be swapped, when it outgrows `slots` or stays the same."""
    given = list(program)
    for _ in range(extra):
        given.insert(rng.randint(0, len(given)), rng.choice(list(moves)))
    for _ in range(swaps):
        free = [i for i in range(len(given) - 1) if given[i] not in ("lpStart", "lpEnd")
                and given[i + 1] not in ("lpStart", "lpEnd") and given[i] != given[i + 1]]
        if not free:
            return None
        i = rng.choice(free)
        given[i], given[i + 1] = given[i + 1], given[i]
    return given if len(given) <= slots and given != program else None


def design_bands(bands, one):
    """(level number, category, Level, given program, winning program) of
    every band: `bands` are (code, category, keys, first level number) and
    `one(index)` designs band `index` as (Level, given, program) triples.
    The bands do not depend on each other: they are designed side by side."""
    with concurrent.futures.ThreadPoolExecutor(max_workers=len(bands)) as pool:
        designed = list(pool.map(one, range(len(bands))))
    out = []
    for (_, category, _, first), band in zip(bands, designed):
        for k, (lv, given, program) in enumerate(band):
            out.append((first + k, category, lv, given, program))
    return out


def write_level_file(doc, script, file_name, design, level_element):
    """The main() of a game whose level file is its own: asks `design(solver)`
    for (number, category, Level, extra) rows and writes each as
    `level_element(number, category, Level, extra)` to data/Xml/`file_name`."""
    args = datadir.parse(doc, lambda ap: ap.add_argument("--solver", required=True,
                                                         help="the frame's programlist-solver"))
    out = Document()
    out.line(f"<!-- Made by tools/levels/{script}; change the script, not this file. -->")
    out.line("<game>")
    for no, category, lv, extra in design(programlist_solver(args.solver)):
        out.line("  " + level_element(no, category, lv, extra))
    out.line("</game>")
    refuse_duplicates(out.content(), file_name)
    out.save(os.path.join(args.out, "Xml", file_name))
