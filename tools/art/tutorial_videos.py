#!/usr/bin/env python3
"""Makes the three tutorial animations of the Loops, Functions and Debugging
categories (GameSwf/video.art), drawn as keyframed timelines at 24 frames a
second.

Each animation shows the program-list editor being used: a bunny on a 7 x 5
board, the main code window, the command palette with its Loop, Functions
and Play buttons, and a hand that drags blocks, sets a loop's count and
presses Play; then the bunny runs the program to the carrot.

- `LOOP` (960 frames): a long program of three equal parts, then one loop
  holding the part once, its count set to 3, and the run.
- `FNC` (1010 frames): the long program dragged in and run, then the part
  written once in the Functions panel, three function blocks, and the run.
- `DEB` (640 frames): a program with a wrong block that sends the bunny the
  wrong way, the wrong block taken out and the right one put in, and the run.

Every animation carries its caption box, which the player fills: the text
field `txt` inside `cbox` inside `b` inside `a` (LOOP, FNC), or inside `box`
inside `c` inside `b` inside `a` (DEB).

Run: tools/art/tutorial_videos.py [--out DATA_DIR]
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import artlib  # noqa: E402
import datadir  # noqa: E402
import screen_art  # noqa: E402

INK, WHITE, BLUE, ORANGE, GREEN, RED, PURPLE, YELLOW, GREY = (
    "#2b2d42", "#ffffff", "#4da6ff", "#ff8c1a", "#2bb673", "#e63946", "#8e6cef", "#ffd23f", "#9aa5b1")

CELL = 62
COLS, ROWS = 7, 5
BOARD_X, BOARD_Y = -590, -300          # top-left corner of the board
STRIP_X, STRIP_Y = -130, -300          # top-left corner of the main code window
SLOT = 62
FUNC_Y = -170                          # the Functions panel's top (FNC only)
PALETTE_Y = 60
PALETTE = {"R": (-90, PALETTE_Y), "D": (-10, PALETTE_Y), "L": (70, PALETTE_Y), "U": (150, PALETTE_Y),
           "LOOP": (260, PALETTE_Y), "FUNC": (380, PALETTE_Y), "PLAY": (520, PALETTE_Y)}
ARROWS = {"R": 0, "D": 90, "L": 180, "U": 270}
STEP = {"R": (1, 0), "D": (0, 1), "L": (-1, 0), "U": (0, -1)}


def cell(col, row):
    return BOARD_X + col * CELL + CELL / 2, BOARD_Y + row * CELL + CELL / 2


def slot(i, y=STRIP_Y):
    return STRIP_X + 14 + i * (SLOT + 8) + SLOT / 2, y + 16 + SLOT / 2


class Timeline:
    """The children of one animation class, in drawing order."""

    def __init__(self, name, frames):
        self.name, self.frames, self.lines, self.count = name, frames, [], 0

    def uid(self, base):
        self.count += 1
        return f"{base}{self.count}"

    def add(self, line):
        self.lines.append("  " + line)

    def block(self, cls, pos, start, end=None, name=None):
        span = f"{start}-{end}" if end else f"{start}-"
        self.add(f'<clip name="{name or self.uid("block")}" class="{cls}" frames="{span}" x="{pos[0]:.0f}" y="{pos[1]:.0f}"/>')

    def carry(self, cls, a, b, f0, f1):
        """A block carried from a to b between frames f0 and f1."""
        self.add(f'<clip name="{self.uid("carried")}" class="{cls}" frames="{f0}-{f1}" x="{a[0]:.0f}" y="{a[1]:.0f}">')
        self.add(f'  <key frame="{f0}" x="{a[0]:.0f}" y="{a[1]:.0f}" tween="true"/>')
        self.add(f'  <key frame="{f1}" x="{b[0]:.0f}" y="{b[1]:.0f}"/>')
        self.add("</clip>")

    def keyed(self, name, cls, keys, frames=None):
        """A clip moved through (frame, x, y[, extra attrs]) keys, tweened between them."""
        f = f' frames="{frames}"' if frames else ""
        x0, y0 = keys[0][1], keys[0][2]
        frames_in_order = [k[0] for k in keys]
        assert frames_in_order == sorted(set(frames_in_order)), (name, frames_in_order)
        self.add(f'<clip name="{name}" class="{cls}"{f} x="{x0:.0f}" y="{y0:.0f}">')
        for i, k in enumerate(keys):
            extra = k[3] if len(k) > 3 else ""
            tween = ' tween="true"' if i + 1 < len(keys) else ""
            self.add(f'  <key frame="{k[0]}" x="{k[1]:.0f}" y="{k[2]:.0f}"{extra}{tween}/>')
        self.add("</clip>")

    def text(self, words, x, y, w, h, size, color, start, end=None):
        span = f"{start}-{end}" if end else f"{start}-"
        self.add(f'<text name="{self.uid("note")}" frames="{span}" x="{x}" y="{y}" w="{w}" h="{h}" size="{size}"'
                 f' color="{color}" align="center">{words}</text>')

    def xml(self):
        return [f'<class name="{self.name}" frames="{self.frames}" stops="{self.frames}">'] + self.lines + ["</class>"]


# ---- Shared pieces --------------------------------------------------------------------------------

def classes():
    out = []
    for d, rot in ARROWS.items():
        out += [f'<class name="VCmd{d}" frames="1">',
                f'  <roundrect name="face" px="-{SLOT / 2:.0f}" py="-{SLOT / 2:.0f}" w="{SLOT}" h="{SLOT}" radius="12" fill="{BLUE}" stroke="{WHITE}" strokeWidth="3"/>',
                f'  <polygon name="arrow" rotation="{rot}" points="-16,-8 4,-8 4,-18 20,0 4,18 4,8 -16,8" fill="{WHITE}"/>',
                "</class>"]
    out += ['<class name="VCmdBug" frames="1">',
            f'  <roundrect name="face" px="-{SLOT / 2:.0f}" py="-{SLOT / 2:.0f}" w="{SLOT}" h="{SLOT}" radius="12" fill="{RED}" stroke="{YELLOW}" strokeWidth="4"/>',
            f'  <polygon name="arrow" rotation="180" points="-16,-8 4,-8 4,-18 20,0 4,18 4,8 -16,8" fill="{WHITE}"/>',
            "</class>",
            '<class name="VCmdF" frames="1">',
            f'  <roundrect name="face" px="-{SLOT / 2:.0f}" py="-{SLOT / 2:.0f}" w="{SLOT}" h="{SLOT}" radius="12" fill="{PURPLE}" stroke="{WHITE}" strokeWidth="3"/>',
            f'  <text name="f" x="-30" y="-22" w="60" h="44" size="30" color="{WHITE}" align="center">F</text>',
            "</class>",
            '<class name="VLoopButton" frames="1">',
            f'  <roundrect name="face" px="-46" py="-{SLOT / 2:.0f}" w="92" h="{SLOT}" radius="14" fill="{ORANGE}" stroke="{WHITE}" strokeWidth="3"/>',
            f'  <line name="loopArrow" points="-18,10 -22,-4 -12,-14 8,-14 18,-4 14,10" stroke="{WHITE}" strokeWidth="5"/>',
            f'  <polygon name="head" points="8,6 20,14 18,0" fill="{WHITE}"/>',
            "</class>",
            '<class name="VPlayButton" frames="1">',
            f'  <circle name="face" r="40" fill="{GREEN}" stroke="{WHITE}" strokeWidth="4"/>',
            f'  <polygon name="tri" points="-12,-18 20,0 -12,18" fill="{WHITE}"/>',
            "</class>",
            # The loop block in the code window: three inner places and a count.
            '<class name="VLoopBlock" frames="1">',
            f'  <roundrect name="frame" px="-{SLOT / 2 + 8:.0f}" py="-{SLOT / 2 + 8:.0f}" w="{3 * (SLOT + 8) + 104}" h="{SLOT + 16}" radius="16" fill="{ORANGE}" fillAlpha="0.35" stroke="{ORANGE}" strokeWidth="5"/>',
            f'  <roundrect name="counter" px="{3 * (SLOT + 8) - 10:.0f}" py="-22" w="64" h="44" radius="10" fill="{WHITE}" stroke="{ORANGE}" strokeWidth="4"/>',
            "</class>",
            '<class name="VHand" frames="1">',
            '  <shape name="glove">',
            f'    <roundrect px="-6" py="0" w="20" h="46" radius="10" fill="{WHITE}" stroke="{INK}" strokeWidth="3"/>',
            f'    <roundrect px="-14" py="30" w="44" h="46" radius="16" fill="{WHITE}" stroke="{INK}" strokeWidth="3"/>',
            "  </shape>",
            "</class>",
            '<class name="VBunny" frames="16">',
            '  <shape name="body">',
            f'    <ellipse px="-14" py="-52" w="12" h="34" fill="{WHITE}" stroke="{INK}" strokeWidth="3"/>',
            f'    <ellipse px="2" py="-52" w="12" h="34" fill="{WHITE}" stroke="{INK}" strokeWidth="3"/>',
            f'    <circle r="24" x="0" y="-14" fill="{WHITE}" stroke="{INK}" strokeWidth="3"/>',
            f'    <ellipse px="-20" py="2" w="40" h="32" fill="{WHITE}" stroke="{INK}" strokeWidth="3"/>',
            f'    <circle r="4" x="-8" y="-18" fill="{INK}"/>', f'    <circle r="4" x="8" y="-18" fill="{INK}"/>',
            '    <circle r="4" x="0" y="-8" fill="#ff8fab"/>',
            '    <key frame="1" y="0" tween="true"/>', '    <key frame="8" y="-6" tween="true"/>', '    <key frame="16" y="0"/>',
            "  </shape>",
            "</class>",
            '<class name="VCarrot" frames="24">',
            '  <shape name="carrot">',
            f'    <polygon points="-14,-16 14,-16 0,26" fill="{ORANGE}" stroke="{INK}" strokeWidth="3"/>',
            f'    <polygon points="-8,-16 -14,-34 0,-20 12,-34 8,-16" fill="{GREEN}"/>',
            '    <key frame="1" scale="1" tween="true"/>', '    <key frame="12" scale="1.12" tween="true"/>', '    <key frame="24" scale="1"/>',
            "  </shape>",
            "</class>",
            '<class name="VStarBurst" frames="30" stops="30">']
    for i in range(6):
        a = math.radians(i * 60)
        out += [f'  <polygon name="s{i}" points="{artlib.pts(artlib.star(16, 7))}" fill="{YELLOW}" stroke="{ORANGE}" strokeWidth="2">',
                '    <key frame="1" x="0" y="0" alpha="1" tween="true"/>',
                f'    <key frame="30" x="{70 * math.cos(a):.0f}" y="{70 * math.sin(a):.0f}" alpha="0"/>',
                "  </polygon>"]
    out += ["</class>",
            '<class name="VCross" frames="1">',
            f'  <line name="l1" points="-26,-26 26,26" stroke="{RED}" strokeWidth="12"/>',
            f'  <line name="l2" points="26,-26 -26,26" stroke="{RED}" strokeWidth="12"/>',
            "</class>",
            '<class name="VBracket" frames="1">',
            f'  <roundrect name="b" px="-{1.5 * (SLOT + 8) + 2:.0f}" py="-{SLOT / 2 + 8:.0f}" w="{3 * (SLOT + 8) + 4:.0f}" h="{SLOT + 16}" radius="14" stroke="{ORANGE}" strokeWidth="5"/>',
            "</class>",
            '<class name="VGlow" frames="1">',
            f'  <roundrect name="g" px="-{SLOT / 2 + 6:.0f}" py="-{SLOT / 2 + 6:.0f}" w="{SLOT + 12}" h="{SLOT + 12}" radius="14" stroke="{YELLOW}" strokeWidth="6"/>',
            "</class>",
            '<class name="VTrash" frames="1">',
            f'  <rect name="bin" px="-26" py="-20" w="52" h="56" fill="{GREY}" stroke="{INK}" strokeWidth="3"/>',
            f'  <rect name="lid" px="-32" py="-30" w="64" h="10" fill="{GREY}" stroke="{INK}" strokeWidth="3"/>',
            "</class>"]
    # The caption box: `a` > `b` > `cbox` > `txt`, or `a` > `b` > `c` > `box` > `txt`.
    out += ['<class name="VCaptionBox" frames="1">',
            f'  <roundrect name="bg" px="-600" py="-62" w="1200" h="124" radius="30" fill="{WHITE}" stroke="{BLUE}" strokeWidth="5"/>',
            '  <text name="txt" x="-580" y="-54" w="1160" h="108" size="35" color="#545454" align="center" multiline="true" wrap="true"></text>',
            "</class>",
            '<class name="VCaptionB" frames="1">', '  <clip name="cbox" class="VCaptionBox"/>', "</class>",
            '<class name="VCaptionA" frames="1">', '  <clip name="b" class="VCaptionB"/>', "</class>",
            '<class name="VCaptionC" frames="1">', '  <clip name="box" class="VCaptionBox"/>', "</class>",
            '<class name="VCaptionB2" frames="1">', '  <clip name="c" class="VCaptionC"/>', "</class>",
            '<class name="VCaptionA2" frames="1">', '  <clip name="b" class="VCaptionB2"/>', "</class>"]
    return out


def scene(t, functions_panel=False, deep_caption=False):
    """The still parts of a screen: background, board, code window, palette and caption."""
    # Wider than any screen, so the sides stay covered on long phones.
    t.add(f'<rect name="bg" px="-1000" py="-360" w="2000" h="720" fill="#eef6ff"/>')
    t.add(f'<roundrect name="board" px="{BOARD_X - 10}" py="{BOARD_Y - 10}" w="{COLS * CELL + 20}" h="{ROWS * CELL + 20}" radius="18" fill="#8ecf6b" stroke="{WHITE}" strokeWidth="5"/>')
    for r in range(ROWS):
        for c in range(COLS):
            x, y = BOARD_X + c * CELL, BOARD_Y + r * CELL
            shade = "#a6dd84" if (r + c) % 2 else "#b9e69c"
            t.add(f'<rect name="g_{r}_{c}" px="{x + 3}" py="{y + 3}" w="{CELL - 6}" h="{CELL - 6}" fill="{shade}"/>')
    t.add(f'<roundrect name="mainWindow" px="{STRIP_X}" py="{STRIP_Y}" w="740" h="{SLOT + 32}" radius="18" fill="{WHITE}" stroke="{BLUE}" strokeWidth="5"/>')
    for i in range(10):
        x, y = slot(i)
        t.add(f'<roundrect name="t{i + 1}" px="{x - SLOT / 2:.0f}" py="{y - SLOT / 2:.0f}" w="{SLOT}" h="{SLOT}" radius="10" fill="#e3eefa"/>')
    if functions_panel:
        t.add(f'<roundrect name="functionsPanel" px="{STRIP_X}" py="{FUNC_Y}" w="360" h="{SLOT + 32}" radius="18" fill="{WHITE}" stroke="{PURPLE}" strokeWidth="5"/>')
        t.add(f'<text name="fLabel" x="{STRIP_X + 370}" y="{FUNC_Y + 26}" w="80" h="44" size="30" color="{PURPLE}" align="left">F</text>')
        for i in range(4):
            x, y = slot(i, FUNC_Y)
            t.add(f'<roundrect name="f{i + 1}" px="{x - SLOT / 2:.0f}" py="{y - SLOT / 2:.0f}" w="{SLOT}" h="{SLOT}" radius="10" fill="#efe9ff"/>')
    t.add(f'<roundrect name="palette" px="-140" py="{PALETTE_Y - 50}" w="740" h="100" radius="24" fill="#dbe7f5"/>')
    for d in "RDLU":
        t.add(f'<clip name="pal{d}" class="VCmd{d}" x="{PALETTE[d][0]}" y="{PALETTE[d][1]}"/>')
    t.add(f'<clip name="palLoop" class="VLoopButton" x="{PALETTE["LOOP"][0]}" y="{PALETTE_Y}"/>')
    if functions_panel:
        t.add(f'<clip name="palF" class="VCmdF" x="{PALETTE["FUNC"][0]}" y="{PALETTE_Y}"/>')
    t.add(f'<clip name="play" class="VPlayButton" x="{PALETTE["PLAY"][0]}" y="{PALETTE_Y}"/>')
    t.add(f'<clip name="a" class="{"VCaptionA2" if deep_caption else "VCaptionA"}" x="0" y="270"/>')


def run(t, moves, start_cell, f0, frames_each):
    """The bunny's keys for a run of `moves` from `start_cell`, one move every `frames_each` frames."""
    c, r = start_cell
    x, y = cell(c, r)
    keys = [(f0, x, y)]
    f = f0
    for m in moves:
        dc, dr = STEP[m]
        c, r = c + dc, r + dr
        assert 0 <= c < COLS and 0 <= r < ROWS, (moves, start_cell)
        f += frames_each
        keys.append((f, *cell(c, r)))
    return keys, (c, r), f


def bunny(t, keys, goal):
    t.add(f'<clip name="goal" class="VCarrot" x="{cell(*goal)[0]:.0f}" y="{cell(*goal)[1]:.0f}"/>')
    t.keyed("bunny", "VBunny", keys)


def hand_keys(points):
    """Hand keys from (frame, x, y) points, with a press (a dip) on points marked 'tap'."""
    keys = []
    for p in points:
        if len(p) == 4 and p[3] == "tap":
            f, x, y = p[:3]
            keys += [(f, x, y), (f + 4, x + 4, y + 8, ' scale="0.9"'), (f + 8, x, y, ' scale="1"')]
        else:
            keys.append(p[:3])
    return keys


def drag(t, hand, cls, src, dst, f0, f1, place_until=None, place=True, lead=8):
    """The hand reaches the block at src `lead` frames before f0, carries it to dst by f1, and the block
    stays there after."""
    hand += [(f0 - lead, src[0] + 6, src[1] + 4), (f0, src[0] + 6, src[1] + 4), (f1, dst[0] + 6, dst[1] + 4)]
    t.carry(cls, src, dst, f0, f1)
    if place:
        t.block(cls, dst, f1 + 1, place_until)


PROGRAM = list("RRDRRDRRD")    # three equal parts of R R D
START, GOAL = (0, 1), (6, 4)   # the goal is reached on the last move


def loops():
    t = Timeline("VLoopTutorial", 960)
    scene(t)
    # The long program, written block by block (caption 1), then its three equal parts (caption 2).
    for i, m in enumerate(PROGRAM):
        pos = slot(i) if i < 10 else slot(9)
        t.block(f"VCmd{m}", pos, 12 + i * 9, 258)
    for k in range(3):
        t.add(f'<clip name="part{k + 1}" class="VBracket" frames="{130 + k * 40}-258" x="{slot(3 * k + 1)[0]:.0f}" y="{slot(0)[1]:.0f}"/>')
    t.text("x3", 470, -215, 120, 50, 34, ORANGE, 250, 258)
    # Caption 3: the window clears; caption 4: the Loop button goes in.
    hand = [(1, 600, 130), (300, 600, 130)]
    loop_pos = slot(0)
    drag(t, hand, "VLoopButton", PALETTE["LOOP"], loop_pos, 340, 390, place=False)
    t.block("VLoopBlock", loop_pos, 391, name="loopBlock")
    # Caption 5: R R D once inside the loop.
    for k, m in enumerate("RRD"):
        drag(t, hand, f"VCmd{m}", PALETTE[m], slot(k), 410 + k * 32, 432 + k * 32)
    # Caption 6: the count goes 1, 2, 3.
    counter = (slot(0)[0] + 3 * (SLOT + 8) + 22, slot(0)[1])
    hand += hand_keys([(520, counter[0], counter[1], "tap"), (550, counter[0], counter[1], "tap"),
                       (580, counter[0], counter[1], "tap")])
    for n, (a, b) in enumerate([(391, 527), (528, 557), (558, 587)], start=1):
        t.text(str(n), int(counter[0] - 30), int(counter[1] - 22), 60, 44, 30, ORANGE, a, b)
    t.text("3", int(counter[0] - 30), int(counter[1] - 22), 60, 44, 30, ORANGE, 588)
    # Caption 7: Play.
    hand += hand_keys([(660, PALETTE["PLAY"][0], PALETTE["PLAY"][1], "tap")])
    hand += [(700, 600, 130)]
    # Caption 8: the run, the loop's blocks lighting up in turn, three times.
    keys, _, end = run(t, PROGRAM, START, 705, 22)
    bunny(t, [(1, *cell(*START))] + keys, GOAL)
    for i in range(len(PROGRAM)):
        f = 705 + i * 22
        t.add(f'<clip name="{t.uid("glow")}" class="VGlow" frames="{f + 1}-{f + 22}" x="{slot(i % 3)[0]:.0f}" y="{slot(0)[1]:.0f}"/>')
        t.text(f"{i // 3 + 1} / 3", int(counter[0] + 40), int(counter[1] - 20), 100, 40, 26, INK, f + 1, f + 22)
    t.add(f'<clip name="burst" class="VStarBurst" frames="{end + 1}-" x="{cell(*GOAL)[0]:.0f}" y="{cell(*GOAL)[1]:.0f}"/>')
    t.keyed("hand", "VHand", hand)
    return t


def functions():
    t = Timeline("VFunctionTutorial", 1010)
    scene(t, functions_panel=True)
    hand = [(1, 600, 130)]
    # Caption 2: the blocks go in one after another.
    for i, m in enumerate(PROGRAM):
        f0 = 66 + i * 10
        drag(t, hand, f"VCmd{m}", PALETTE[m], slot(i), f0, f0 + 8, place_until=548, lead=1)
    # Caption 3: the solution glows; caption 4: Play, and the bunny runs.
    t.add(f'<clip name="solution" class="VGlow" frames="170-230" x="{slot(4)[0]:.0f}" y="{slot(4)[1]:.0f}" scaleX="10.2" scaleY="1.1"/>')
    hand += hand_keys([(240, PALETTE["PLAY"][0], PALETTE["PLAY"][1], "tap")])
    keys1, _, end1 = run(t, PROGRAM, START, 236, 7)
    # Caption 5, 6: back to the start; the three equal parts.
    for k in range(3):
        t.add(f'<clip name="part{k + 1}" class="VBracket" frames="{420 + k * 40}-548" x="{slot(3 * k + 1)[0]:.0f}" y="{slot(0)[1]:.0f}"/>')
    t.text("x3", 470, -215, 120, 50, 34, ORANGE, 530, 548)
    # Caption 8: R R D in the Functions panel.
    for k, m in enumerate("RRD"):
        drag(t, hand, f"VCmd{m}", PALETTE[m], slot(k, FUNC_Y), 612 + k * 24, 628 + k * 24, lead=6)
    # Caption 9: three function blocks.
    for k in range(3):
        drag(t, hand, "VCmdF", PALETTE["FUNC"], slot(k), 700 + k * 38, 726 + k * 38)
    # Caption 10: Play; the bunny runs, each F lighting up with the panel's blocks.
    hand += hand_keys([(822, PALETTE["PLAY"][0], PALETTE["PLAY"][1], "tap")])
    hand += [(850, 600, 130)]
    keys2, _, end2 = run(t, PROGRAM, START, 834, 7)
    bunny(t, [(1, *cell(*START)), *keys1, (end1 + 1, *cell(*GOAL)), (330, *cell(*START)), (834, *cell(*START)),
              *keys2[1:]], GOAL)
    for i in range(len(PROGRAM)):
        f = 834 + i * 7
        t.add(f'<clip name="{t.uid("glow")}" class="VGlow" frames="{f + 1}-{f + 7}" x="{slot(i // 3)[0]:.0f}" y="{slot(0)[1]:.0f}"/>')
        t.add(f'<clip name="{t.uid("glow")}" class="VGlow" frames="{f + 1}-{f + 7}" x="{slot(i % 3, FUNC_Y)[0]:.0f}" y="{slot(0, FUNC_Y)[1]:.0f}"/>')
    # Caption 11: each F in turn.
    for k in range(3):
        t.add(f'<clip name="fGlow{k + 1}" class="VGlow" frames="{905 + k * 30}-{934 + k * 30}" x="{slot(k)[0]:.0f}" y="{slot(0)[1]:.0f}"/>')
    t.add(f'<clip name="burst" class="VStarBurst" frames="{end2 + 1}-" x="{cell(*GOAL)[0]:.0f}" y="{cell(*GOAL)[1]:.0f}"/>')
    t.keyed("hand", "VHand", hand)
    return t


def debugging():
    t = Timeline("VDebugTutorial", 640)
    scene(t, deep_caption=True)
    good = list("RRDRRD")
    bad = list("RRDLRD")  # the fourth block sends the bunny the wrong way
    start, goal = (0, 1), (4, 3)
    trash = (560, -190)
    t.add(f'<clip name="trash" class="VTrash" x="{trash[0]}" y="{trash[1]}"/>')
    for i, m in enumerate(bad):
        if i == 3:
            t.block("VCmdBug", slot(i), 1, 259, name="bug")
        else:
            t.block(f"VCmd{m}", slot(i), 1)
    hand = [(1, 600, 130)]
    hand += hand_keys([(30, PALETTE["PLAY"][0], PALETTE["PLAY"][1], "tap")])
    # The wrong run: three right moves, then the wrong way; a cross shows where it went wrong.
    keys, stop, end = run(t, bad[:4], start, 46, 20)
    t.add(f'<clip name="cross" class="VCross" frames="{end + 4}-200" x="{cell(*stop)[0]:.0f}" y="{cell(*stop)[1]:.0f}"/>')
    t.add(f'<clip name="bugGlow" class="VGlow" frames="{end + 4}-259" x="{slot(3)[0]:.0f}" y="{slot(3)[1]:.0f}"/>')
    # Caption 2: the wrong block goes to the bin, the right one comes in.
    hand += [(230, slot(3)[0] + 6, slot(3)[1] + 4), (260, slot(3)[0] + 6, slot(3)[1] + 4), (300, trash[0], trash[1])]
    t.carry("VCmdBug", slot(3), trash, 260, 300)
    drag(t, hand, "VCmdR", PALETTE["R"], slot(3), 360, 400)
    t.add(f'<clip name="fixGlow" class="VGlow" frames="401-470" x="{slot(3)[0]:.0f}" y="{slot(3)[1]:.0f}"/>')
    # Caption 3: Play; the bunny reaches the carrot.
    hand += hand_keys([(536, PALETTE["PLAY"][0], PALETTE["PLAY"][1], "tap")])
    hand += [(560, 600, 130)]
    keys2, _, end2 = run(t, good, start, 550, 13)
    bunny(t, [(1, *cell(*start)), *keys, (200, *cell(*stop)), (215, *cell(*start)), (550, *cell(*start)), *keys2[1:]],
          goal)
    t.add(f'<clip name="burst" class="VStarBurst" frames="{end2 + 1}-" x="{cell(*goal)[0]:.0f}" y="{cell(*goal)[1]:.0f}"/>')
    t.keyed("hand", "VHand", hand)
    return t


def package():
    lo, fn, de = loops(), functions(), debugging()
    root = ['<class name="video" frames="1">',
            f'  <clip name="LOOP" class="{lo.name}"/>',
            f'  <clip name="FNC" class="{fn.name}"/>',
            f'  <clip name="DEB" class="{de.name}"/>',
            "</class>"]
    return screen_art.package("The tutorial animations of loops, functions and debugging. Made by tools/art/tutorial_videos.py.", [classes(), lo.xml(), fn.xml(), de.xml(), root])


def main():
    screen_art.write(datadir.parse(__doc__).out, {"GameSwf/video.art": package()})


if __name__ == "__main__":
    main()
