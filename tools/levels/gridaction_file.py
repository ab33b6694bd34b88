"""The grid-action level file (root `game`, one `levels` element per level,
cells counted from 1) as the grid-action generators write it, and the one
way they ask the sequence frame's solver (`sequence-solver --game NAME`)
whether each level is won within the program strip. The rules stay in the
games' C++ models.
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import datadir  # noqa: E402
from xmlwriter import Document  # noqa: E402


class GridLevel:
    """A level: the start cell (row, column from 1), the `placed` and the
    `toplace` cells as (row, column, name), the hint's answer and the given
    program (`ip`), both "" when the level has none, and the start facing
    (`direction`, written only when given)."""

    def __init__(self, start, placed=(), toplace=(), answer="", ip="", category="sequencing", direction=""):
        self.start, self.placed, self.toplace = start, list(placed), list(toplace)
        self.answer, self.ip, self.category, self.direction = answer, ip, category, direction


def level_lines(no, lv, indent="  "):
    """The lines of level `no`'s `levels` element, the element itself at `indent`."""
    doc = Document(declaration=False)
    inner = indent + "  "
    attrs = [("no", no), ("category", lv.category), ("row", lv.start[0]), ("column", lv.start[1])]
    if lv.direction:
        attrs.append(("direction", lv.direction))
    doc.open("levels", attrs + [("inputs", "4")], indent)
    doc.text("inputs", "direction", indent=inner)
    for r, c, name in lv.placed:
        doc.text("placed", name, [("row", r), ("column", c)], indent=inner)
    for r, c, name in lv.toplace:
        doc.text("toplace", name, [("row", r), ("column", c)], indent=inner)
    doc.comment('<toplace row="" column="">' + (lv.toplace[0][2] if lv.toplace else "") + "</toplace>", inner)
    if lv.answer:
        doc.text("answer", lv.answer, indent=inner)
    if lv.ip:
        doc.text("ip", lv.ip, indent=inner)
    doc.close("levels", indent)
    return doc.lines


def band_level(no, lv):
    """Level `no` as one entry of a band file (band_file.py), which indents its first line by two blanks."""
    return "\n".join(level_lines(no, lv))[2:]


def write(path, levels, comment):
    doc = Document()
    doc.comment(comment)
    doc.open("game")
    for no, lv in enumerate(levels, 1):
        for line in level_lines(no, lv):
            doc.line(line)
    doc.close("game")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    doc.save(path)


def read(path):
    """The levels of a written file, or [] when there is none."""
    if not os.path.exists(path):
        return []
    out = []
    for el in ET.parse(path).getroot().findall("levels"):
        def cells(tag):
            return [(int(c.get("row")), int(c.get("column")), (c.text or "").strip()) for c in el.findall(tag)]
        out.append(GridLevel((int(el.get("row")), int(el.get("column"))), cells("placed"), cells("toplace"),
                             (el.findtext("answer") or "").strip(), (el.findtext("ip") or "").strip(),
                             el.get("category") or "", el.get("direction") or ""))
    return out


LINE = re.compile(r"^level (\d+): (.*)$")


def solve(solver, game, levels, slots, check_answers=False):
    """The solver's verdict on each level of `game` (one line each: the
    shortest program, "invalid: ...", "no program ..."), and whether all pass."""
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "levels.xml")
        write(path, levels, "a batch for the solver")
        return check(solver, game, path, slots, check_answers)


def check(solver, game, path, slots, check_answers=False):
    cmd = [solver, "--game", game, "--max", str(slots)] + (["--check-answers"] if check_answers else []) + [path]
    done = subprocess.run(cmd, capture_output=True, text=True)
    verdicts = {}
    for line in done.stdout.splitlines():
        m = LINE.match(line)
        if m:
            verdicts[int(m.group(1))] = m.group(2)
    return verdicts, done.returncode == 0, done.stdout + done.stderr


def publish(args, game, levels, file_name, script, check_answers=False):
    """Asks the solver about every level (each one's shortest program is
    printed) and, unless only checking, writes them to Xml/`file_name` and
    has the solver check the written file; stops the script on a problem."""
    verdicts, ok, log = solve(args.solver, game, levels, args.slots, check_answers)
    for no in sorted(verdicts):
        print(f"{no:2}: {verdicts[no]}")
    if not ok:
        sys.exit(log)
    if args.check:
        return
    out = os.path.join(args.out, "Xml", file_name)
    write(out, levels, "made by " + script)
    _, ok, log = check(args.solver, game, out, args.slots, check_answers)
    print("frame solver:", log.strip().splitlines()[-1])
    if not ok:
        sys.exit(log)


def parse_args(description):
    """The grid-action generators' command line: --out, --slots, --check and --solver."""
    def more(ap):
        ap.add_argument("--slots", type=int, default=10, help="slots of the program strip")
        ap.add_argument("--check", action="store_true", help="check only, write nothing")
        ap.add_argument("--solver", required=True, help="the frame's sequence-solver")
    return datadir.parse(description, more)
