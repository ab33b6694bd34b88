"""Boards, runs and searches of the sequence games, for their level generators.

A level is a start cell (and a facing in the turning model), goal cells and
the cells of the other kinds. `run` plays a program on it the way the game
does and says whether the run is won; `shortest` finds the shortest winning
programs by breadth-first search. The level writers give the XML form the
games read.
"""
import argparse
import os
import subprocess
import sys
from dataclasses import dataclass, field
from xml.sax.saxutils import escape

FACINGS = ["up", "right", "down", "left"]  # clockwise, as the character's frames
STEP = {"up": (-1, 0), "down": (1, 0), "left": (0, -1), "right": (0, 1)}
KINDS = ["stars", "walls", "floors", "stairs", "spikes"]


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

    def problems(self, rows, cols):
        """What makes the level unsound: cells off the board, a cell under two kinds, a start on one."""
        out = []
        seen = {}
        for kind in KINDS:
            for c in self.cells_of(kind):
                if not (0 <= c[0] < rows and 0 <= c[1] < cols):
                    out.append(f"{kind} {c} off the board")
                if c in seen:
                    out.append(f"{c} is both {seen[c]} and {kind}")
                seen[c] = kind
        if self.start in seen:
            out.append(f"start {self.start} is a {seen[self.start]} cell")
        if not (0 <= self.start[0] < rows and 0 <= self.start[1] < cols):
            out.append(f"start {self.start} off the board")
        return out


@dataclass
class Game:
    """What a game's board and run do with a level's kinds."""
    name: str
    rows: int
    cols: int
    turning: bool
    frames: dict          # kind -> cell frame drawn at set-up ("open" for the rest)
    blocking: set         # frames a move does not enter
    crash_frames: set = field(default_factory=set)  # frames a forward move crashes on while goals are left
    taken_frame: int = 1
    stairs_end: bool = True  # a level with stairs is won only on the first one

    def board(self, level):
        cells = {(r, c): self.frames["open"] for r in range(self.rows) for c in range(self.cols)}
        for kind in KINDS:  # later kinds overwrite earlier ones, as set-up draws them
            for c in level.cells_of(kind):
                if c in cells:
                    cells[c] = self.frames[kind]
        return cells

    def run(self, level, program):
        """Plays `program` (a list of words); returns (won, crashed)."""
        cells = self.board(level)
        goal = self.frames["stars"]
        pos, facing, taken = level.start, level.facing, 0
        for word in program:
            if self.turning and cells[pos] == goal:  # a goal under the character is taken as a step starts
                cells[pos] = self.taken_frame
                taken += 1
            if self.turning:
                if word in ("left", "right"):
                    i = FACINGS.index(facing)
                    facing = FACINGS[(i + (1 if word == "right" else -1)) % 4]
                    continue
                d = STEP[facing]
            elif word == "w":
                if cells[pos] == goal:
                    cells[pos] = self.taken_frame
                    taken += 1
                continue
            else:
                d = STEP[word]
            target = (pos[0] + d[0], pos[1] + d[1])
            if target not in cells:
                continue
            frame = cells[target]
            if frame in self.crash_frames and taken < len(level.stars):
                return False, True
            if frame in self.blocking:
                continue
            pos = target
        if self.turning and cells[pos] == goal:
            cells[pos] = self.taken_frame
            taken += 1
        won = taken == len(level.stars)
        if won and self.stairs_end and level.stairs:
            won = pos == level.stairs[0]
        return won, False

    def words(self):
        return ["up", "left", "right"] if self.turning else ["up", "down", "left", "right", "w"]

    def shortest(self, level, max_len, limit=200):
        """The shortest winning programs (up to `limit` of them), or [] when none fits in `max_len`."""
        cells = self.board(level)
        goal = self.frames["stars"]
        goals = sorted(c for c, f in cells.items() if f == goal)
        index = {c: i for i, c in enumerate(goals)}
        n = len(level.stars)

        def step(state, word):
            pos, facing, done = state
            if self.turning and pos in index and not done >> index[pos] & 1:
                done |= 1 << index[pos]
            if self.turning and word in ("left", "right"):
                i = FACINGS.index(facing)
                return pos, FACINGS[(i + (1 if word == "right" else -1)) % 4], done
            if word == "w":
                if pos in index:
                    done |= 1 << index[pos]
                return pos, facing, done
            d = STEP[facing] if self.turning else STEP[word]
            target = (pos[0] + d[0], pos[1] + d[1])
            if target not in cells:
                return pos, facing, done
            frame = cells[target]
            if frame in self.crash_frames and bin(done).count("1") < n:
                return None
            if frame in self.blocking:
                return pos, facing, done
            return target, facing, done

        def won(state):
            pos, _, done = state
            if self.turning and pos in index:
                done |= 1 << index[pos]
            if bin(done).count("1") != n:
                return False
            return not (self.stairs_end and level.stairs) or pos == level.stairs[0]

        # Breadth-first over distinct states, remembering every way into each
        # state from the layer before; the winning programs are read back.
        start = (level.start, level.facing, 0)
        if won(start):
            return [[]]
        into = {start: []}
        layer = [start]
        for _ in range(max_len):
            nxt, fresh = [], set()
            for state in layer:
                for word in self.words():
                    s = step(state, word)
                    if s is None:
                        continue
                    if s not in into:
                        into[s] = []
                        fresh.add(s)
                        nxt.append(s)
                    if s in fresh:
                        into[s].append((state, word))
            winners = [s for s in nxt if won(s)]
            if winners:
                return self._programs(winners, into, start, limit)
            layer = nxt
        return []

    @staticmethod
    def _programs(ends, into, start, limit):
        out = []

        def back(state, tail):
            if len(out) >= limit:
                return
            if state == start:
                out.append(tail)
                return
            for prev, word in into[state]:
                back(prev, [word] + tail)

        for end in ends:
            back(end, [])
        return out


ZODURE_RORAV = Game("ZodureRorav", 4, 4, True,
                    {"open": 1, "stars": 2, "walls": 3, "floors": 1, "stairs": 5, "spikes": 3}, {3})
VEDE_VUV_OZU = Game("VedeVuvOzu", 4, 4, True,
                    {"open": 10, "stars": 11, "walls": 3, "floors": 1, "stairs": 5, "spikes": 6}, {1},
                    crash_frames={1}, taken_frame=10, stairs_end=False)
VEDORUDEZ_AROR = Game("VedorudezAror", 4, 7, False,
                      {"open": 1, "stars": 2, "walls": 3, "floors": 4, "stairs": 5, "spikes": 6}, {6},
                      taken_frame=4)


def cell_text(c):
    return f"{c[0]},{c[1]}"


def write_levels(path, levels, comment=""):
    """Writes a level file: root `game`, one `level` per level in order."""
    lines = ['<?xml version="1.0" encoding="utf-8"?>']
    if comment:
        lines.append(f"<!-- {escape(comment)} -->")
    lines.append("<game>")
    for no, lv in enumerate(levels, 1):
        lines.append(f'  <level no="{no}" category="sequencing" inputs="4">')
        lines.append("    <input>direction</input>")
        lines.append(f"    <player>{cell_text(lv.start)}</player>")
        if lv.facing:
            lines.append(f"    <dir>{lv.facing}</dir>")
        for kind in KINDS:
            for c in lv.cells_of(kind):
                lines.append(f"    <{kind}>{cell_text(c)}</{kind}>")
        if lv.answer:
            lines.append(f"    <answer>{lv.answer}</answer>")
        lines.append("  </level>")
    lines.append("</game>")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


# The frame's own solver (tools/sequence, built as `sequence-solver`) takes
# these options to play each game's boards.
FRAME_SOLVER_ARGS = {
    "ZodureRorav": ["--model", "turning", "--rows", "4", "--cols", "4"],
    "VedeVuvOzu": ["--model", "turning", "--rows", "4", "--cols", "4", "--open", "10", "--goal", "11",
                   "--taken", "10", "--floors", "1", "--walls", "3", "--stairs", "5", "--spikes", "6",
                   "--blocking", "1", "--crash", "1"],
    "VedorudezAror": ["--model", "absolute", "--rows", "4", "--cols", "7", "--check-answers"],
}


def check_with_frame_solver(solver, game, path, slots):
    """Runs the frame's solver over a written level file; exits when it finds a problem."""
    if not solver:
        return
    cmd = [solver, *FRAME_SOLVER_ARGS[game.name], "--max", str(slots), path]
    done = subprocess.run(cmd, capture_output=True, text=True)
    last = done.stdout.strip().splitlines()[-1:] or ["(no output)"]
    print("frame solver:", last[0])
    if done.returncode != 0:
        sys.exit(done.stdout + done.stderr)


def run_generator(game, file_name, script, levels_for, check_levels):
    """The command line every level generator shares: design the levels for
    the strip's slots, check them (`check_levels` exits on a problem), then
    write data/Xml/<file_name> and check it again with the frame's solver."""
    ap = argparse.ArgumentParser()
    ap.add_argument("--slots", type=int, default=10, help="slots of the program strip")
    ap.add_argument("--check", action="store_true", help="check only, write nothing")
    ap.add_argument("--solver", help="the frame's sequence-solver, to check the written file with")
    args = ap.parse_args()
    levels = levels_for(args.slots)
    check_levels(levels, args.slots)
    if args.check:
        return
    data = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")
    out = os.path.join(data, "Xml", file_name)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    write_levels(out, levels, f"made by {script}" if script else "")
    print("wrote", os.path.normpath(out))
    check_with_frame_solver(args.solver, game, out, args.slots)
