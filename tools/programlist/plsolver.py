"""The program-list frame's solver from Python, for the level generators of
the program-list games: runs build-dir/programlist-solver on a level file and
returns one result per level, so no rule of the frame is written twice.

    from plsolver import solve
    for r in solve("build/programlist-solver", "data/Xml/MyTruck.xml", first=46, last=60,
                   keys="up,right,down,left,w,fn", slots=8, fn_slots=4):
        assert r["ok"], r
"""
import json
import os
import subprocess


def solve(solver, level_file, first=None, last=None, debug=False, **options):
    """Runs the solver; `options` become flags (fn_slots=4 -> --fn-slots 4,
    counter_reaches_last=True -> --counter-reaches-last). Returns the parsed
    lines: {"level", "ok", "slots", "program"} (or "edits" with debug, or
    "problem" for an invalid level)."""
    cmd = [solver, "--json"]
    if first is not None:
        cmd += ["--from", str(first)]
    if last is not None:
        cmd += ["--to", str(last)]
    if debug:
        cmd.append("--debug")
    for key, value in options.items():
        flag = "--" + key.replace("_", "-")
        if value is True:
            cmd.append(flag)
        elif value not in (None, False):
            cmd += [flag, str(value)]
    cmd.append(level_file)
    done = subprocess.run(cmd, capture_output=True, text=True, check=False)
    if done.returncode not in (0, 1):
        raise RuntimeError(f"{' '.join(cmd)} failed: {done.stderr.strip()}")
    return [json.loads(line) for line in done.stdout.splitlines() if line.strip()]


def programlist_solver(solver):
    """The programlist-solver itself, or the one beside the sequence-solver
    that a shared level file's writer (band_file.py) passes on."""
    if solver and os.path.basename(solver) == "programlist-solver":
        return solver
    beside = os.path.join(os.path.dirname(solver or ""), "programlist-solver")
    if not os.access(beside, os.X_OK):
        raise SystemExit(f"no programlist-solver beside {solver}: build it first")
    return beside
