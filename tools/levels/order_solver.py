"""How the level scripts of the order-matching games (DressUp, IceCreamTime,
SmoothieMaker) ask the sequence frame's solver about their levels. Their
files have forms of their own, so each script writes its levels as the game
reads them and the solver reads them through the game's own reader; the
rules (what the action builds, when an order is met) are the game's C++
model, never this file's.
"""
import os
import subprocess
import tempfile

from solver import Verdict, command


def verdicts(solver_path, game, write, levels, max_len, check_answers=False):
    """One Verdict per level: `write(path, levels)` writes them as the game's file."""
    if not solver_path:
        raise SystemExit("no sequence-solver given (--solver PATH; tools/make_data finds the built one)")
    with tempfile.TemporaryDirectory(prefix="solver-") as tmp:
        path = os.path.join(tmp, "levels.xml")
        write(path, levels, quiet=True)
        done = subprocess.run(command(solver_path, game, max_len, path, check_answers=check_answers, all_levels=True),
                              capture_output=True, text=True)
    if done.returncode not in (0, 1):
        raise SystemExit(f"sequence-solver failed ({done.returncode}): {done.stderr.strip()}")
    lines = [ln for ln in done.stdout.splitlines() if ln.startswith("level ")]
    if len(lines) < len(levels):
        raise SystemExit(f"sequence-solver answered {len(lines)} of {len(levels)} levels:\n{done.stdout}")
    return [Verdict(ln) for ln in lines[:len(levels)]]


def check_file(solver_path, game, path, max_len, check_answers=False):
    """The solver's verdict on the written file: exits with its report when a level fails."""
    done = subprocess.run(command(solver_path, game, max_len, path, check_answers=check_answers),
                          capture_output=True, text=True)
    print("frame solver:", (done.stdout.strip().splitlines() or ["(no output)"])[-1])
    if done.returncode != 0:
        raise SystemExit(done.stdout + done.stderr)
