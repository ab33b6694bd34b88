"""Levels of the sequence games as the level generators design them, and the
level file they are written to (docs/level-formats.md).

A level is a start cell (and a facing, for the games whose character turns),
goal cells (`stars`) and cells of the other kinds; what each kind does on a
game's board is the game's model in C++, asked through solver.py.
"""
import os
import sys
from dataclasses import dataclass, field, replace

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from xmlwriter import Document, element  # noqa: E402

KINDS = ["stars", "walls", "floors", "stairs", "spikes"]  # in the order a level lists them
FACINGS = ["up", "right", "down", "left"]


@dataclass
class Level:
    start: tuple
    stars: list
    facing: str = ""
    walls: list = field(default_factory=list)
    floors: list = field(default_factory=list)
    stairs: list = field(default_factory=list)
    spikes: list = field(default_factory=list)
    answer: str = ""

    def cells_of(self, kind):
        return getattr(self, kind)

    def with_answer(self, answer):
        return replace(self, answer=answer)

    def without(self, *kinds):
        """The same level with no cells of `kinds` (e.g. the open field under its obstacles)."""
        return replace(self, **{k: [] for k in kinds})

    def problems(self, rows, cols, start_on=()):
        """What breaks the design: a cell off the board, a cell under two kinds,
        the start on a cell of a kind (other than those in `start_on`)."""
        out = []
        seen = {}
        for kind in KINDS:
            for c in self.cells_of(kind):
                if not (0 <= c[0] < rows and 0 <= c[1] < cols):
                    out.append(f"{kind} {c} off the board")
                if c in seen:
                    out.append(f"{c} is both {seen[c]} and {kind}")
                seen[c] = kind
        if not (0 <= self.start[0] < rows and 0 <= self.start[1] < cols):
            out.append(f"start {self.start} off the board")
        elif self.start in seen and seen[self.start] not in start_on:
            out.append(f"start {self.start} is a {seen[self.start]} cell")
        return out


def cell_text(c):
    """"1,3"; a cell with a mark, (1, 3, "red"), is written "1,3_red"."""
    return f"{c[0]},{c[1]}" + (f"_{c[2]}" if len(c) > 2 else "")


def parse_cell(text):
    r, c = text.strip().split(",")
    return int(r), int(c)


def parse_cells(text):
    """"1,2; 3,0" -> [(1, 2), (3, 0)]"""
    return [parse_cell(part) for part in text.split(";") if part.strip()]


def level_children(lv):
    """The child elements of a level, as (tag, text), in the order the files hold them."""
    out = [("input", "direction"), ("player", cell_text(lv.start))]
    if lv.facing:
        out.append(("dir", lv.facing))
    for kind in KINDS:
        out += [(kind, cell_text(c)) for c in lv.cells_of(kind)]
    if lv.answer:
        out.append(("answer", lv.answer))
    return out


LEVEL_ATTRS = [("category", "sequencing"), ("inputs", "4")]


def write_levels(path, levels, comment="", quiet=False):
    """Writes a level file: root `game`, one `level` per level in order, one element a line."""
    doc = Document()
    if comment:
        doc.comment(comment)
    doc.open("game")
    for no, lv in enumerate(levels, 1):
        doc.open("level", [("no", no)] + LEVEL_ATTRS, "  ")
        for tag, text in level_children(lv):
            doc.text(tag, text, indent="    ")
        doc.close("level", "  ")
    doc.close("game")
    if quiet:
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(doc.content())
    else:
        doc.save(path)


def level_line(n, level, extra=()):
    """Level `n` as one `level` element on one line, as a file shared by
    several games holds it; `extra` children (e.g. a comment) go last."""
    children = [("input", [], "direction"), ("player", [], cell_text(level.start))]
    children += [(kind, [], cell_text(c)) for kind in KINDS for c in level.cells_of(kind)]
    children += list(extra)
    return element("level", [("no", n)] + LEVEL_ATTRS, children=children)
