"""The level generators' one way to ask the sequence frame's solver
(`sequence-solver`, tools/sequence/solver_main.cpp, built with the app)
about boards. The rules of every game live in the C++ model the solver
searches; the generators only design boards and ask:

- `shortest`: a shortest winning program of at most N commands, or None;
- `wins`: whether given programs win a level (within N commands);
- `check_file`: the solver's verdict on a written level file.

Levels go to the solver in batches, as one level file per call, so a
generator can ask about thousands of boards at the cost of one run.
"""
import concurrent.futures
import os
import re
import subprocess
import tempfile

from levelfile import write_levels

# A batch of more than twice BATCH_PART levels is split over up to
# PARALLEL_RUNS solver runs at once.
BATCH_PART = 200
PARALLEL_RUNS = 2

def command(path, game, max_len, level_file, words=None, check_answers=False, all_levels=False):
    """The solver's command line for one game: the game by its class name, the
    longest program to look for, optionally the words to search with (in
    that order) and whether to play each level's answer."""
    return ([path, "--game", game, "--max", str(max_len)] + (["--words", ",".join(words)] if words else [])
            + (["--check-answers"] if check_answers else []) + (["--all-levels"] if all_levels else [])
            + [level_file])


class Verdict:
    """What the solver said of one level."""

    def __init__(self, line):
        self.line = line
        self.valid, self.problem, self.program, self.answer_wins = True, "", None, None
        text = line.split(": ", 1)[1] if ": " in line else line
        if text.startswith("invalid: "):
            self.valid, self.problem = False, text[len("invalid: "):]
            return
        if text.startswith("no program of at most"):
            return
        shown = re.match(r"(.*?)\s*\((\d+)\)(.*)$", text)
        if not shown:
            raise SystemExit(f"sequence-solver said what this script does not read: {line}")
        self.program = shown.group(1).split()
        rest = shown.group(3)
        if "; answer wins" in rest:
            self.answer_wins = True
        elif "; answer" in rest:
            self.answer_wins = False


class Solver:
    """The solver for one game's boards."""

    def __init__(self, path, game):
        if not path:
            raise SystemExit("no sequence-solver given (--solver PATH; tools/make_data finds the built one)")
        self.path, self.game = path, game

    def run(self, levels, max_len, words=None, check_answers=False):
        """One Verdict per level, in order. A large batch is split over a few
        solver runs at once."""
        if len(levels) < 2 * BATCH_PART:
            return self._run(levels, max_len, words, check_answers)
        parts = min(PARALLEL_RUNS, len(levels) // BATCH_PART)
        size = -(-len(levels) // parts)
        with concurrent.futures.ThreadPoolExecutor(max_workers=parts) as pool:
            done = pool.map(lambda i: self._run(levels[i:i + size], max_len, words, check_answers),
                            range(0, len(levels), size))
            return [v for part in done for v in part]

    def _run(self, levels, max_len, words, check_answers):
        if not levels:
            return []
        with tempfile.TemporaryDirectory(prefix="solver-") as tmp:
            path = os.path.join(tmp, "levels.xml")
            write_levels(path, levels, quiet=True)
            # A batch of candidate boards may hold more than the game's levels.
            done = subprocess.run(command(self.path, self.game, max_len, path, words, check_answers, all_levels=True),
                                  capture_output=True, text=True)
        if done.returncode not in (0, 1):
            raise SystemExit(f"sequence-solver failed ({done.returncode}): {done.stderr.strip()}")
        lines = [ln for ln in done.stdout.splitlines() if ln.startswith("level ")]
        if len(lines) != len(levels):
            raise SystemExit(f"sequence-solver answered {len(lines)} of {len(levels)} levels:\n{done.stdout}")
        return [Verdict(ln) for ln in lines]

    def shortest(self, levels, max_len, words=None):
        """Per level, a shortest winning program of at most `max_len` commands
        (the first in the order of `words`, the game's palette by default), or None."""
        return [v.program for v in self.run(levels, max_len, words)]

    def wins(self, level, programs, max_len):
        """Per program, whether it wins `level` within `max_len` commands."""
        tries = [level.with_answer("_".join(p)) for p in programs]
        return [bool(v.answer_wins) for v in self.run(tries, max_len, check_answers=True)]

    def check_file(self, level_file, max_len, check_answers=False):
        """The solver's report on a written level file: (passed, last line)."""
        done = subprocess.run(command(self.path, self.game, max_len, level_file, check_answers=check_answers),
                              capture_output=True, text=True)
        last = (done.stdout.strip().splitlines() or ["(no output)"])[-1]
        return done.returncode == 0, last, done.stdout + done.stderr
