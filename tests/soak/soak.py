#!/usr/bin/env python3
"""Seeded soak of the app through its script driver: it plays and checks.

The run is a series of sessions on one storage folder: the first is a first
start (no records), every later one a returning child's start with the
records the sessions before left. Each session starts the app headless with
`--script -` and
  - plays: opens the category bar, taps every category (each must show its
    tiles), opens games it knows a winning first level of, drags the keys of
    that program from the palette into the strip, presses Run and counts the
    level as won when the win dialog comes;
  - feeds seeded random input between: taps on visible named objects (found
    in the display tree it prints) and on stage points, drags, the back key,
    background and foreground, with short waits;
  - ends with a normal exit or, now and then, a kill right after a win.
Every tree it reads is checked: a screen with nothing visible on it, or a
text still showing the art's placeholder ("Category", "Game", "Type"), fails.
After each session the records file must pass SQLite's integrity check with
every value readable JSON, and no game's progress (its unlocked levels) may
be lower than before, unless the soak tapped into a reset confirmation.

Every command sent is also written to a script file per session, so a
failure replays with the printed command line. Fails (exit 1) on any of the
above, an early exit or a non-zero status, a sanitizer report, or an app that
stops answering. Usage:

  soak.py --app build-test/coding-games --seed 1 --events 5000 --lang en \\
          --size 1280x720 --work DIR [--sessions 3] [--require-wins]
"""
import argparse
import json
import os
import queue
import random
import re
import shlex
import shutil
import signal
import sqlite3
import subprocess
import sys
import threading
import time

TREE_LINE = re.compile(
    r"^(?P<indent> *)(?P<name>\S+) class=\S+(?: frame=\S+ label=\S+)? visible=(?P<visible>true|false) "
    r"x=(?P<x>[-0-9.e]+) y=(?P<y>[-0-9.e]+) width=(?P<w>[-0-9.e]+) height=(?P<h>[-0-9.e]+)(?: text=\"(?P<text>.*)\")?$")
SAFE_NAME = re.compile(r"^[A-Za-z0-9_.()-]+$")
MARKER = "soak-marker-record"
SANITIZER = re.compile(r"(AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|runtime error:)")
# The art's own texts that the shell replaces: never on a screen.
PLACEHOLDERS = {"Category", "Game", "Type"}
CATEGORIES = ["BASIC", "SIMPLE", "SEQ", "LOOP", "FNC", "DEB", "ADV", "ARR", "CRD", "WORK"]
# Games whose first level the soak can win: the category, the tile, and the
# keys of a winning program in strip order (paths below //slate).
WINNABLE = [
    ("SEQ", "VedorudezAror_SEQ", "VedorudezAror", ["inputPanel/right1", "inputPanel/waterBtn"]),
    ("SEQ", "PushTheBlock_SEQ", "PushTheBlock", ["inputPanel/right1"]),
    ("SEQ", "PaintTheSquares_SEQ", "PaintTheSquares", ["inputPanel/right1", "objPannel/red"]),
    ("SEQ", "PiggyTheArcher_SEQ", "PiggyTheArcher", ["inputPanel/left1", "inputPanel/markrBtn"]),
]


class Failure(Exception):
    pass


class Killed(Exception):
    """The soak killed the app on purpose."""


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

    def kill(self):
        self.proc.send_signal(signal.SIGKILL)
        self.proc.wait()


class Tree:
    """One `tree` print: what is visible on top. The stage's children before
    the last visible one that covers the whole stage are hidden under it, so
    only that one and those after it count."""

    def __init__(self, lines, stage_w, stage_h):
        entries = []  # (top-level index, names from the stage down, sized, target, placeholder)
        cover = 0
        top = -1
        stack = []  # (name or None, visible, x, y), from the stage down
        for line in lines:
            m = TREE_LINE.match(line)
            if not m:
                continue
            depth = len(m.group("indent")) // 2
            del stack[depth:]
            raw = m.group("name")
            name = raw if raw != "-" and SAFE_NAME.match(raw) else None
            visible = m.group("visible") == "true" and all(s[1] for s in stack)
            # The position summed down the chain: the stage point of an
            # object under unscaled containers (the scrolling rows are).
            x = float(m.group("x")) + (stack[-1][2] if stack else 0)
            y = float(m.group("y")) + (stack[-1][3] if stack else 0)
            stack.append((name, visible, x, y))
            sized = float(m.group("w")) > 1 and float(m.group("h")) > 1
            if depth == 1:
                top += 1
                if visible and float(m.group("w")) >= stage_w * 0.98 and float(m.group("h")) >= stage_h * 0.98:
                    cover = top
            if depth == 0 or not visible:
                continue
            names = [e[0] for e in stack[1:]]
            shown = "/".join(n or "-" for n in names)
            text = m.group("text")
            placeholder = shown + ' shows "%s"' % text if text is not None and text in PLACEHOLDERS else None
            target = None
            if name and sized:
                if None in names:
                    last = len(names) - 1 - names[::-1].index(None)
                    target = "//" + "/".join(names[last + 1:])
                else:
                    target = "/".join(names)
            entries.append((top, [n or "-" for n in names], sized, target, placeholder,
                            (x, y, float(m.group("w")))))
        on_top = [e for e in entries if e[0] >= cover]
        self.places = [(e[1], e[5]) for e in on_top]
        self.chains = [e[1] for e in on_top]
        self.sized = sum(1 for e in on_top if e[2])
        self.targets = [e[3] for e in on_top if e[3]]
        self.placeholders = [e[4] for e in on_top if e[4]]

    def where(self, path):
        """(x, y, width) of the first visible object on top with this name path, or None."""
        want = path.strip("/").split("/")
        for chain, place in self.places:
            if len(chain) >= len(want) and chain[-len(want):] == want:
                return place
        return None

    def has(self, path):
        """Whether a visible object on top has this name path (as the driver's //path finds it)."""
        want = path.strip("/").split("/")
        return any(c[-len(want):] == want for c in self.chains if len(c) >= len(want))


def read_records(app, storage, work):
    """Every record as the app reads it (`record NAME`), after checking the
    records file whole: SQLite's integrity check, and no value the app
    reports it cannot read."""
    db_path = os.path.join(storage, "records.db")
    if not os.path.exists(db_path):
        return {}
    con = sqlite3.connect("file:%s?mode=ro" % db_path, uri=True)
    try:
        check = con.execute("PRAGMA integrity_check").fetchall()
        if check != [("ok",)]:
            raise Failure("the records file fails its integrity check: %s" % check)
        names = sorted(r for (r,) in con.execute("SELECT DISTINCT record FROM record_values"))
    finally:
        con.close()
    script = os.path.join(work, "records.txt")
    with open(script, "w") as f:
        for name in names:
            f.write("record %s\n" % name)
    run = subprocess.run([app, "--headless", "--storage", storage, "--script", script], capture_output=True,
                         text=True, timeout=120)
    if run.returncode != 0:
        raise Failure("reading the records failed (status %d): %s" % (run.returncode, run.stderr[-2000:]))
    bad = [l for l in run.stderr.splitlines() if "cannot be read" in l and "record" in l.lower()]
    if bad:
        raise Failure("a record value cannot be read: " + bad[0])
    lines = run.stdout.splitlines()
    if len(lines) != len(names):
        raise Failure("the app printed %d records for %d" % (len(lines), len(names)))
    out = {}
    for name, line in zip(names, lines):
        try:
            out[name] = json.loads(line)
        except ValueError:
            raise Failure("record %s does not print as JSON: %r" % (name, line[:80]))
    return out


def progress_of(records):
    """Per record, the levels unlocked (the sum of its unlockedLevels list)."""
    out = {}
    for record, value in records.items():
        levels = value.get("unlockedLevels") if isinstance(value, dict) else None
        if isinstance(levels, list):
            out[record] = sum(v for v in levels if isinstance(v, (int, float)) and not isinstance(v, bool))
    return out


class Soak:
    def __init__(self, args):
        self.args = args
        self.w, self.h = (int(v) for v in args.size.split("x"))
        self.rng = random.Random(args.seed)
        self.storage = os.path.join(args.work, "storage")
        self.events = 0
        self.wins = 0
        self.played = 0
        self.categories = set()
        self.trees = 0
        self.reset_seen = False  # the soak tapped into a reset confirmation this session
        self.app = None
        self.script = None
        self.session = 0

    # ---- one session ----

    def base(self):
        return [self.args.app, "--headless", "--size", self.args.size, "--lang", self.args.lang,
                "--seed", str(self.args.seed * 100 + self.session), "--storage", self.storage]

    def send(self, line):
        self.script.write(line + "\n")
        self.script.flush()
        self.app.send(line)

    def tree(self):
        self.send("tree")
        t = Tree(self.app.sync(), self.w, self.h)
        self.trees += 1
        if t.sized == 0:
            raise Failure("a blank screen: nothing visible on the stage")
        if t.placeholders:
            raise Failure("placeholder texts on screen: " + "; ".join(t.placeholders[:5]))
        return t

    def tap_if(self, path, wait=300, tree=None):
        t = tree or self.tree()
        if not t.has(path):
            return False
        self.send("tap //" + path.strip("/"))
        self.send("wait %d" % wait)
        self.events += 1
        return True

    def to_category_bar(self):
        """From the start (the title screen, or the questionnaire on a first
        start and after it was skipped) to the category bar."""
        for _ in range(80):
            t = self.tree()
            if t.has("onBoardingArt") or t.has("onBoardingSkip"):
                # The questionnaire: mostly its answers and buttons, now and then its skip.
                page = [p for p in t.targets if "onBoardingArt" in p or p.startswith("//")]
                if page and self.rng.random() < 0.85:
                    self.send("tap " + self.rng.choice(page))
                else:
                    self.send("tap //onBoardingSkip")
                self.send("wait 900")
                self.events += 1
                continue
            if t.has("cat_BASIC") or t.has("cat_SEQ"):
                return True
            if t.has("root/logo") or t.has("logo"):
                self.tap_if("logo", 800, t)
                continue
            # Anything else in the way (a panel, a dialog): its visible buttons, or the back key.
            buttons = [p for p in t.targets if re.search(r"(?i)(skip|later|close|btn|bt$|back)", p)]
            if buttons and self.rng.random() < 0.7:
                self.send("tap " + self.rng.choice(buttons))
            else:
                self.send("key back")
            self.send("wait 700")
            self.events += 1
        return False

    def swipe(self, y, leftwards=True):
        """A slow swipe across the stage at height y: a row scrolled on."""
        x0, x1 = (int(self.w * 0.85), int(self.w * 0.25)) if leftwards else (int(self.w * 0.25), int(self.w * 0.85))
        self.send("press %d %d" % (x0, y))
        for i in range(1, 6):
            self.send("wait 40")
            self.send("move %d %d" % (x0 + (x1 - x0) * i // 5, y))
        self.send("release %d %d" % (x1, y))
        self.send("wait 1500")
        self.events += 1

    def drag_row(self, y, dx):
        """Drags the row at height y by dx and holds before letting go, so it
        moves by about dx without flinging on."""
        dx = max(-0.8 * self.w, min(0.8 * self.w, dx))
        x0 = int(self.w / 2 - dx / 2)
        self.send("press %d %d" % (x0, y))
        for i in range(1, 9):
            self.send("wait 40")
            self.send("move %d %d" % (x0 + int(dx * i / 8), y))
        self.send("wait 400")
        self.send("release %d %d" % (x0 + int(dx), y))
        self.send("wait 1500")
        self.events += 1

    @staticmethod
    def shows_tiles(t, code):
        return any("_iconContent" in c and c[-1].endswith("_" + code) for c in t.chains)

    def bring_on(self, path, y):
        """Swipes the row at height y until the object lies on the stage far
        enough for a tap at its centre; its tree, or None."""
        for _ in range(6):
            t = self.tree()
            place = t.where(path)
            if place is None:
                return None
            x, _, w = place
            if 0 <= x <= self.w - 0.6 * w:
                return t
            self.drag_row(y, (self.w - w) / 2 - x)
        return None

    def open_category(self, code):
        """Taps the category's icon in the bar (swiped on when past the
        stage's edge); true once its tiles show."""
        if self.shows_tiles(self.tree(), code):
            return True
        t = self.bring_on("cat_" + code, int(self.h * 0.1))
        if t is None:
            return False
        self.tap_if("cat_" + code, 1500, t)
        return self.shows_tiles(self.tree(), code)

    def visit_categories(self):
        for code in CATEGORIES:
            if self.open_category(code):
                self.categories.add(code)

    def play(self, game):
        self.play_level_one(game)
        # Back to the tiles from wherever the game stopped.
        for _ in range(3):
            if not (self.tap_if("backBtn", 300) or self.tap_if("bt", 1500)):
                break

    def play_level_one(self, game):
        code, tile, record, keys = game
        if not self.open_category(code):
            return
        # The tile may lie past the stage's edge: its row is swiped on.
        place = self.tree().where(tile)
        if place is None:
            return
        t = self.bring_on(tile, int(place[1]))
        if t is None or not self.tap_if(tile, 2500, t):
            return
        if not self.tap_if("selectionScreen1/lvl1", 1200):
            return
        self.played += 1
        for _ in range(4):  # the first level's tutorial cards
            if not self.tap_if("covertut", 200):
                break
        for slot, key in enumerate(keys, start=1):
            t = self.tree()
            if not (t.has("slate/" + key) and t.has("slate/t%d" % slot)):
                return
            self.send("drag //slate/%s //slate/t%d" % (key, slot))
            self.send("wait 200")
            self.events += 1
        if not self.tap_if("slate/inputPanel/PlayBtn", 9000):
            return
        t = self.tree()
        if t.has("godialog"):
            self.wins += 1
            # Now and then the app is killed at the win: what it saved must be there next time.
            if self.rng.random() < 0.1:
                self.app.kill()
                raise Killed()
            self.tap_if("godialog/btnnxt", 300, t)

    def random_event(self):
        rng = self.rng
        w, h = self.w, self.h
        roll = rng.random()
        if roll < 0.55:
            t = self.tree()
            targets = t.targets
            if targets:
                target = rng.choice(targets)
                self.send("tap " + target)
                if "resetPopup" in target:
                    # A reset the child confirmed may lower that game's progress.
                    self.reset_seen = True
            else:
                self.send("tapat %d %d" % (rng.randrange(w), rng.randrange(h)))
        elif roll < 0.70:
            self.send("tapat %d %d" % (rng.randrange(w), rng.randrange(h)))
        elif roll < 0.85:
            t = self.tree()
            keys = [p for p in t.targets if "/inputPanel/" in p or "/objPannel/" in p]
            slots = [p for p in t.targets if re.search(r"/slate/t\d+$", p)]
            if keys and slots:  # a key dragged into the strip
                self.send("drag %s %s" % (rng.choice(keys), rng.choice(slots)))
            else:
                x0, y0, x1, y1 = rng.randrange(w), rng.randrange(h), rng.randrange(w), rng.randrange(h)
                self.send("press %d %d" % (x0, y0))
                for i in range(1, 6):
                    self.send("move %d %d" % (x0 + (x1 - x0) * i // 5, y0 + (y1 - y0) * i // 5))
                    self.send("wait 42")
                self.send("release %d %d" % (x1, y1))
        elif roll < 0.92:
            self.send("key back")
        elif roll < 0.96:
            self.send("deactivate")
            self.send("wait %d" % rng.choice([10, 500, 3000]))
            self.send("activate")
        else:
            self.send("wait %d" % rng.choice([2000, 6000, 15000]))
        self.send("wait %d" % rng.choice([0, 16, 42, 100, 300, 900]))
        self.events += 1
        if self.events % 50 == 0:
            self.app.sync()  # still answering, and nothing pending

    def run_session(self, budget):
        self.session += 1
        work = os.path.join(self.args.work, "session%d" % self.session)
        os.makedirs(work, exist_ok=True)
        script_path = os.path.join(work, "script.txt")
        err_path = os.path.join(work, "stderr.txt")
        self.replay = " ".join(shlex.quote(a) for a in self.base() + ["--script", script_path])
        before = progress_of(read_records(self.args.app, self.storage, work))
        self.reset_seen = False
        self.app = App(self.base() + ["--script", "-"], err_path, self.args.hang_seconds)
        self.script = open(script_path, "w")
        end = self.events + budget
        killed = False
        try:
            self.send("wait 14000")  # through the splash and intro
            if self.to_category_bar():
                self.visit_categories()
                games = list(WINNABLE)
                self.rng.shuffle(games)
                for game in games[:2]:
                    self.play(game)
            while self.events < end:
                self.random_event()
                if self.rng.random() < 0.01 and self.to_category_bar():
                    self.play(self.rng.choice(WINNABLE))
        except Killed:
            killed = True
        except (TimeoutError, EOFError, BrokenPipeError) as e:
            raise Failure(str(e))
        finally:
            status = None if killed else self.app.close()
            self.script.close()
            with open(err_path) as f:
                err = f.read()
            self.err_tail = err[-6000:]
        if not killed and status != 0:
            raise Failure("the app exited with status %s" % status)
        if SANITIZER.search(err):
            raise Failure("a sanitizer reported a fault")
        after = progress_of(read_records(self.args.app, self.storage, work))
        if self.reset_seen:
            return  # a confirmed reset: this session's progress may go down
        for record, levels in before.items():
            if after.get(record, 0) < levels:
                raise Failure("%s progress went down from %s to %s" % (record, levels, after.get(record, 0)))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--app", required=True)
    ap.add_argument("--seed", type=int, required=True)
    ap.add_argument("--events", type=int, default=5000)
    ap.add_argument("--sessions", type=int, default=3, help="starts: the first is a first start, the rest returning")
    ap.add_argument("--lang", default="en")
    ap.add_argument("--size", default="1280x720")
    ap.add_argument("--work", required=True)
    ap.add_argument("--hang-seconds", type=int, default=60)
    ap.add_argument("--require-wins", action="store_true",
                    help="fail unless a level was won and every category reached")
    args = ap.parse_args()
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    soak = Soak(args)
    failure = None
    try:
        per = max(1, args.events // args.sessions)
        for _ in range(args.sessions):
            soak.run_session(per)
        if args.require_wins and soak.wins == 0:
            failure = "no level was won (%d played)" % soak.played
        elif args.require_wins and len(soak.categories) < len(CATEGORIES):
            failure = "categories never reached: %s" % sorted(set(CATEGORIES) - soak.categories)
    except Failure as e:
        failure = str(e)
    summary = ("%d events over %d starts (1 first, %d returning), %s, %s, seed %d: %d/%d categories reached, "
               "%d levels played, %d won, %d screens checked" %
               (soak.events, soak.session, max(0, soak.session - 1), args.lang, args.size, args.seed,
                len(soak.categories), len(CATEGORIES), soak.played, soak.wins, soak.trees))
    if failure:
        print("soak failed in start %d: %s" % (soak.session, failure))
        print(summary)
        print(getattr(soak, "err_tail", ""))
        print("replay: %s" % getattr(soak, "replay", ""))
        return 1
    print("soak: " + summary + "; records whole, no progress lost: no finding")
    return 0


if __name__ == "__main__":
    sys.exit(main())
