#!/usr/bin/env python3
"""Seeded random-input soak of the app through its script driver.

Starts the app headless with `--script -` and feeds it random input: taps on
visible named objects (found in the display tree it prints) and on stage
points, drags, the back key, background and foreground, with short waits in
between. Every command sent is also written to a script file, so a failure
replays with the same command line and `--script FILE`.

Fails (exit 1) when the app exits early or with a non-zero status, prints a
sanitizer report, or stops answering (a hang). Usage:

  soak.py --app build-test/coding-games --seed 1 --events 5000 --lang en \
          --size 1280x720 --work DIR
"""
import argparse
import os
import queue
import random
import re
import shlex
import subprocess
import sys
import threading
import time

TREE_LINE = re.compile(
    r"^(?P<indent> *)(?P<name>\S+) class=\S+(?: frame=\S+ label=\S+)? visible=(?P<visible>true|false) "
    r"x=\S+ y=\S+ width=(?P<w>[-0-9.e]+) height=(?P<h>[-0-9.e]+)")
SAFE_NAME = re.compile(r"^[A-Za-z0-9_.()-]+$")
MARKER = "soak-marker-record"
SANITIZER = re.compile(r"(AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|runtime error:)")


class App:
    def __init__(self, cmd, err_path, hang_seconds):
        self.err_file = open(err_path, "w")
        self.proc = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.err_file,
                                     text=True, bufsize=1)
        self.lines = queue.Queue()
        self.hang_seconds = hang_seconds
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stdout:
            self.lines.put(line.rstrip("\n"))
        self.lines.put(None)

    def send(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()

    def sync(self):
        """Sends a marker and returns every output line before its answer."""
        self.send("record " + MARKER)
        out = []
        deadline = time.monotonic() + self.hang_seconds
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError("the app did not answer within %d s" % self.hang_seconds)
            try:
                line = self.lines.get(timeout=left)
            except queue.Empty:
                continue
            if line is None:
                raise EOFError("the app ended")
            if not TREE_LINE.match(line) and not line.startswith(" "):
                # The record's JSON: the answer to the marker.
                if line.startswith("{") or line.startswith("null") or line.startswith("["):
                    return out
            out.append(line)

    def close(self):
        try:
            self.proc.stdin.close()
        except OSError:
            pass
        try:
            return self.proc.wait(timeout=self.hang_seconds)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            return None


def visible_targets(tree_lines):
    """Driver paths of visible, named objects with a size: the path from the
    stage, or, under an unnamed ancestor, "//" and the names below it (the
    driver then takes the first visible object with that name path)."""
    targets = []
    stack = []  # (name or None, visible), from the stage down
    for line in tree_lines:
        m = TREE_LINE.match(line)
        if not m:
            continue
        depth = len(m.group("indent")) // 2
        del stack[depth:]
        name = m.group("name")
        name = name if name != "-" and SAFE_NAME.match(name) else None
        visible = m.group("visible") == "true" and all(v for _, v in stack)
        stack.append((name, visible))
        if depth == 0 or not visible or not name:
            continue
        if float(m.group("w")) <= 1 or float(m.group("h")) <= 1:
            continue
        names = [n for n, _ in stack[1:]]
        if None in names:
            last = len(names) - 1 - names[::-1].index(None)
            targets.append("//" + "/".join(names[last + 1:]))
        else:
            targets.append("/".join(names))
    return targets


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--app", required=True)
    ap.add_argument("--seed", type=int, required=True)
    ap.add_argument("--events", type=int, default=5000)
    ap.add_argument("--lang", default="en")
    ap.add_argument("--size", default="1280x720")
    ap.add_argument("--work", required=True)
    ap.add_argument("--hang-seconds", type=int, default=60)
    args = ap.parse_args()

    w, h = (int(v) for v in args.size.split("x"))
    os.makedirs(args.work, exist_ok=True)
    storage = os.path.join(args.work, "storage")
    script_path = os.path.join(args.work, "script.txt")
    err_path = os.path.join(args.work, "stderr.txt")
    base = [args.app, "--headless", "--size", args.size, "--lang", args.lang, "--seed", str(args.seed),
            "--storage", storage]
    replay = " ".join(shlex.quote(a) for a in base + ["--script", script_path])
    rng = random.Random(args.seed)
    app = App(base + ["--script", "-"], err_path, args.hang_seconds)
    script = open(script_path, "w")

    def send(line):
        script.write(line + "\n")
        script.flush()
        app.send(line)

    failure = None
    events = 0
    try:
        send("wait 12000")  # through the splash and intro
        while events < args.events:
            roll = rng.random()
            if roll < 0.55:
                send("tree")
                targets = visible_targets(app.sync())
                if targets:
                    send("tap " + rng.choice(targets))
                else:
                    send("tapat %d %d" % (rng.randrange(w), rng.randrange(h)))
            elif roll < 0.75:
                send("tapat %d %d" % (rng.randrange(w), rng.randrange(h)))
            elif roll < 0.85:
                x0, y0, x1, y1 = rng.randrange(w), rng.randrange(h), rng.randrange(w), rng.randrange(h)
                send("press %d %d" % (x0, y0))
                for i in range(1, 6):
                    send("move %d %d" % (x0 + (x1 - x0) * i // 5, y0 + (y1 - y0) * i // 5))
                    send("wait 42")
                send("release %d %d" % (x1, y1))
            elif roll < 0.92:
                send("key back")
            elif roll < 0.96:
                send("deactivate")
                send("wait %d" % rng.choice([10, 500, 3000]))
                send("activate")
            else:
                send("wait %d" % rng.choice([2000, 6000, 15000]))
            send("wait %d" % rng.choice([0, 16, 42, 100, 300, 900]))
            events += 1
            if events % 50 == 0:
                app.sync()  # still answering, and nothing pending
    except (TimeoutError, EOFError, BrokenPipeError) as e:
        failure = str(e)
    status = app.close()
    script.close()
    with open(err_path) as f:
        err = f.read()
    if failure is None and status != 0:
        failure = "the app exited with status %s" % status
    if failure is None and SANITIZER.search(err):
        failure = "a sanitizer reported a fault"
    if failure:
        print("soak failed after %d events: %s" % (events, failure))
        print(err[-6000:])
        print("replay: %s" % replay)
        return 1
    print("soak: %d events, %s, %s, seed %d: no finding" % (events, args.lang, args.size, args.seed))
    return 0


if __name__ == "__main__":
    sys.exit(main())
