"""The path-tile games' art: the shared template package and the parts every
game draws its own way (docs/art-format.md).

`write_template()` writes data/GameSwf/PathTileTemplate.art: the path pieces
(24 labelled frames: sets T and A, twelve shapes), the cell marks, the fill
marker, the removal puff, the tray, the strip and the board's background.
The level selection screen, the header, the dialogs and the victory burst
come from the sequence games' template, which it includes.

`write_game(name, ...)` writes data/GameSwf/<name>.art: the game's board
(cells with its goal), its character and its root class, whose frame 1 is
the level selection screen and frame 2 the level.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from artlib import pts  # noqa: E402

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")
DIRS = ["left", "right", "forward", "back"]
TURNS = {"left": ("forward", "back"), "right": ("forward", "back"), "forward": ("left", "right"), "back": ("left", "right")}
# Where a direction word meets the edge of a 100-unit cell centred on (0, 0):
# a piece is entered from the side opposite its entry direction.
SIDE = {"left": (-50, 0), "right": (50, 0), "forward": (0, -50), "back": (0, 50)}
OPP = {"left": "right", "right": "left", "forward": "back", "back": "forward"}
CELL = 100


def shapes():
    out = list(DIRS)
    for a in DIRS:
        for b in TURNS[a]:
            out.append(f"{a}_{b}")
    return out


def labels():
    return [f"{kit}_{s}" for kit in ("T", "A") for s in shapes()]


class Out:
    def __init__(self):
        self.lines = []

    def __call__(self, line=""):
        self.lines.append(line)

    def save(self, rel):
        path = os.path.normpath(os.path.join(DATA, rel))
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(self.lines) + "\n")
        print("wrote", path)


def arc_points(cx, cy, r, a0, a1, steps=10):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def road(shape, half):
    """The road of a piece as a polygon `half` units either side of its centre
    line, from the side it is entered to the side it is left (inside the tile)."""
    words = shape.split("_")
    entry, exit_ = words[0], words[-1]
    a = SIDE[OPP[entry]]
    b = SIDE[exit_]
    e = 47 / 50  # stay inside the tile's edge
    if entry == exit_:
        if a[1] == 0:
            return [(-47, -half), (47, -half), (47, half), (-47, half)]
        return [(-half, -47), (half, -47), (half, 47), (-half, 47)]
    corner = (a[0] + b[0], a[1] + b[1])
    a0 = math.degrees(math.atan2(a[1] - corner[1], a[0] - corner[0]))
    a1 = math.degrees(math.atan2(b[1] - corner[1], b[0] - corner[0]))
    if a1 - a0 > 180:
        a1 -= 360
    if a0 - a1 > 180:
        a1 += 360
    outer = arc_points(corner[0], corner[1], 50 + half, a0, a1)
    inner = arc_points(corner[0], corner[1], 50 - half, a1, a0)
    clamp = lambda p: (max(-47, min(47, p[0])), max(-47, min(47, p[1])))  # noqa: E731
    return [clamp(p) for p in outer + inner]


def centre_line(shape):
    words = shape.split("_")
    entry, exit_ = words[0], words[-1]
    a = SIDE[OPP[entry]]
    b = SIDE[exit_]
    if entry == exit_:
        return [(a[0] * 0.94, a[1] * 0.94), (b[0] * 0.94, b[1] * 0.94)]
    corner = (a[0] + b[0], a[1] + b[1])
    a0 = math.degrees(math.atan2(a[1] - corner[1], a[0] - corner[0]))
    a1 = math.degrees(math.atan2(b[1] - corner[1], b[0] - corner[0]))
    if a1 - a0 > 180:
        a1 -= 360
    if a0 - a1 > 180:
        a1 += 360
    return arc_points(corner[0], corner[1], 50, a0, a1)


def piece_frame(w, kit, shape, indent="      "):
    """One frame of a piece: a tile with its road; set A adds arrows the way it runs."""
    tile, edge = ("#F4E3C1", "#C9A46A") if kit == "T" else ("#D9ECFF", "#6F9FD8")
    colour = "#8A6D4B" if kit == "T" else "#4A78B5"
    w(f'{indent}<roundrect px="-48" py="-48" w="96" h="96" radius="14" fill="{tile}" stroke="{edge}" strokeWidth="4"/>')
    w(f'{indent}<polygon points="{pts(road(shape, 17))}" fill="{colour}"/>')
    if kit == "T":
        w(f'{indent}<polygon points="{pts(road(shape, 2))}" fill="#F7D774"/>')
    else:
        # Two chevrons along the road, pointing the way it is driven.
        for t in (0.3, 0.72):
            chevron(w, shape, t, "#FFFFFF", indent=indent)


def along(shape, t):
    """The point at fraction `t` of a piece's centre line, from where it is
    entered, and the direction (radians) it runs there."""
    line = centre_line(shape)
    pos = t * (len(line) - 1)
    i = min(int(pos), len(line) - 2)
    (x0, y0), (x1, y1) = line[i], line[i + 1]
    f = pos - i
    return x0 + (x1 - x0) * f, y0 + (y1 - y0) * f, math.atan2(y1 - y0, x1 - x0)


def chevron(w, shape, t, colour, size=1.0, indent="      "):
    """An arrow head on the centre line at fraction `t`, pointing the way the piece runs."""
    x, y, ang = along(shape, t)
    c, s_ = math.cos(ang), math.sin(ang)
    tip = (x + 9 * size * c, y + 9 * size * s_)
    l = (x - 7 * size * c - 10 * size * s_, y - 7 * size * s_ + 10 * size * c)
    r = (x - 7 * size * c + 10 * size * s_, y - 7 * size * s_ - 10 * size * c)
    w(f'{indent}<polygon points="{pts([tip, l, r])}" fill="{colour}"/>')


def oval(x, y, rx, ry, ang=0.0, steps=18):
    """The points of an ellipse centred on (x, y), turned by `ang` radians."""
    c, s_ = math.cos(ang), math.sin(ang)
    out = []
    for k in range(steps):
        a = 2 * math.pi * k / steps
        ex, ey = rx * math.cos(a), ry * math.sin(a)
        out.append((x + ex * c - ey * s_, y + ex * s_ + ey * c))
    return out


def write_pieces(w, name, draw):
    """A class of the 24 pieces, one labelled frame each (`T_`/`A_` and a
    shape), every frame drawn by `draw(w, kit, shape, indent)`."""
    all_labels = labels()
    cls(w, name, frames=len(all_labels), stops="all")
    for i, lab in enumerate(all_labels, start=1):
        w(f'    <label frame="{i}" name="{lab}"/>')
    for i, lab in enumerate(all_labels, start=1):
        kit, shape = lab.split("_", 1)
        w(f'    <shape name="art" frames="{i}">')
        draw(w, kit, shape, "      ")
        w("    </shape>")
    end(w)


def cls(w, name, frames=None, stops=None, extends=None):
    a = f'<class name="{name}"'
    if extends:
        a += f' extends="{extends}"'
    if frames:
        a += f' frames="{frames}"'
    if stops:
        a += f' stops="{stops}"'
    w(f"  {a}>")


def end(w):
    w("  </class>")
    w()


def write_template():
    w = Out()
    w('<?xml version="1.0" encoding="utf-8"?>')
    w("<!-- Made by tools/pathtile/make_template_art.py; change the script, not this file.")
    w("     The path-tile games' shared parts; the selection screen's parts come from")
    w("     the sequence games' template. -->")
    w("<package>")
    w('  <include href="GameSwf/SequenceTemplate.art"/>')
    w()
    # The 24 pieces, one labelled frame each.
    write_pieces(w, "PtPiece", piece_frame)
    # The mark over a cell: 1 the dashed outline of a blank path cell, 2 the end mark.
    cls(w, "PtMark", frames=2, stops="all")
    dash = []
    for k in range(8):
        t0, t1 = k / 8, (k + 0.55) / 8
        def at(t):
            p = t * 4
            s = int(p) % 4
            f = p - int(p)
            return [(-44 + 88 * f, -44), (44, -44 + 88 * f), (44 - 88 * f, 44), (-44, 44 - 88 * f)][s]
        dash.append((at(t0), at(t1)))
    w('    <shape name="outline" frames="1">')
    w('      <roundrect px="-44" py="-44" w="88" h="88" radius="12" fill="#FFFFFF" fillAlpha="0.35"/>')
    for a, b in dash:
        w(f'      <line points="{pts([a, b])}" stroke="#FFFFFF" strokeWidth="5"/>')
    w("    </shape>")
    w('    <roundrect name="endmark" px="-47" py="-47" w="94" h="94" radius="14" stroke="#FFD23F" strokeWidth="7" frames="2"/>')
    end(w)
    # The fill marker: a pulsing glow; `inner` is the drop area inside its cell.
    cls(w, "PtBlinkArea", frames=1)
    w('    <rect name="area" x="-30" y="-30" w="60" h="60" fill="#FFFFFF" fillAlpha="0"/>')
    end(w)
    cls(w, "PtBlink", frames=16)
    w('    <roundrect name="glow" px="-46" py="-46" w="92" h="92" radius="14" fill="#FFF59D" stroke="#FFB300" strokeWidth="6">')
    keys3(w, "alpha", (1, 0.9), (8, 0.25), (16, 0.9))
    w("    </roundrect>")
    w('    <clip name="inner" class="PtBlinkArea"/>')
    end(w)
    # The removal puff: grey-white clouds that swell and fade (frames 1-12).
    cls(w, "PtDeleteEffect", frames=12)
    for k, (dx, dy) in enumerate([(-18, -10), (16, -14), (0, 14), (-8, 2), (14, 10)]):
        w(f'    <circle name="c{k}" px="{dx}" py="{dy}" r="16" fill="#FFFFFF" stroke="#B0BEC5" strokeWidth="3">')
        w('      <key frame="1" scale="0.3" alpha="1" tween="true"/>')
        w('      <key frame="8" scale="1.3" alpha="0.8" tween="true"/>')
        w('      <key frame="12" scale="1.6" alpha="0"/>')
        w("    </circle>")
    end(w)
    # The tray: eight piece clips; the game spaces them across the screen.
    cls(w, "PtTray", frames=1)
    w('    <repeat name="t{n}" count="8" x="-420" y="0" dx="120"><clip class="PtPiece"/></repeat>')
    end(w)
    # The strip under the tray.
    cls(w, "PtStrip", frames=1)
    w('    <roundrect name="band" px="-1600" py="-70" w="3200" h="140" radius="0" fill="#FFFFFF" fillAlpha="0.55"/>')
    w('    <rect name="edge" x="-1600" y="-70" w="3200" h="8" fill="#FFFFFF" fillAlpha="0.85"/>')
    end(w)
    # The level caption's plate: solid, so that nothing of the scenery behind
    # it (a sun in the sky's corner) shows through the caption.
    cls(w, "PtCaption", frames=1)
    w('    <roundrect name="plate" px="-130" py="-34" w="260" h="68" radius="30" fill="#3E5568" stroke="#FFFFFF"'
      ' strokeAlpha="0.6" strokeWidth="3"/>')
    w('    <text name="txt" x="-130" y="-26" w="260" h="56" size="35" color="#FFFFFF" align="center">Level 1</text>')
    end(w)
    # Hidden parts the path-tile games never show.
    cls(w, "PtHidden", frames=1)
    w('    <rect name="area" x="0" y="0" w="10" h="10" fill="#000000" fillAlpha="0"/>')
    w('    <text name="txt" x="0" y="0" w="10" h="10" size="10" color="#FFFFFF"> </text>')
    end(w)
    w("</package>")
    w.save("GameSwf/PathTileTemplate.art")


def selection_frame(w, screens=1):
    """Frame 1 of a root class: the level selection screens of the sequence template."""
    w('    <clip name="bg" class="SeqBackground" x="640" y="360" frames="1"/>')
    for k in range(1, screens + 1):
        w(f'    <clip name="selectionScreen{k}" class="SeqLevelPage" x="640" y="380" frames="1"/>')
    w('    <clip name="fakeClip" class="SeqFakeClip" x="640" y="700" frames="1"/>')
    w('    <clip name="gmeHeader" class="SeqHeader" x="640" y="0" frames="1"/>')
    w('    <clip name="GameTitle" class="SeqGameTitle" x="120" y="10" frames="1"/>')
    w('    <clip name="resetGame" class="SeqResetGameButton" x="1267" y="22" frames="1"/>')
    w('    <clip name="dialog" class="SeqLockedDialog" x="640" y="360" visible="false" frames="1"/>')
    w('    <clip name="resetPopup" class="SeqResetPopup" x="640" y="360" visible="false" frames="1"/>')


def write_game(name, ground, tile, tile_edge, background, draw_goal, draw_char, goal_frames, char_classes, screens=1,
               rows=5, cols=5, goals=None, tray="PtTray", level_parts=None, piece=None):
    """A game's package. `draw_goal(w)` and `draw_char(w)` write the game's own
    classes: `<name>Goal` (the goal cell's `victory`) and `<name>Char`.
    `goals` puts other `victory` classes on the goal frames: [(class, frames)];
    `tray` is the class of `dirHolder`; `level_parts(w)` adds children to the
    level's frame 2; `rows` x `cols` is the board. `piece(w, kit, shape,
    indent)` draws the game's own pieces (`<name>Piece`, in the cells and in
    a tray `<name>Tray` of the template's layout); without it the template's."""
    w = Out()
    w('<?xml version="1.0" encoding="utf-8"?>')
    w(f"<!-- Made by tools/pathtile/make_{name.lower()}_art.py; change the script, not this file. -->")
    w("<package>")
    w('  <include href="GameSwf/PathTileTemplate.art"/>')
    w()
    draw_goal(w)
    draw_char(w)
    piece_class = "PtPiece"
    if piece:
        piece_class = f"{name}Piece"
        write_pieces(w, piece_class, piece)
        if tray == "PtTray":
            tray = f"{name}Tray"
            cls(w, tray, frames=1)
            w(f'    <repeat name="t{{n}}" count="8" x="-420" y="0" dx="120"><clip class="{piece_class}"/></repeat>')
            end(w)
    # A cell: 1 blank, 2 a piece (with its removal puff), 3 hole, 4 mud, 5 goal, 6 goal reached.
    cls(w, f"{name}Cell", frames=6, stops="all")
    w(f'    <roundrect name="tile" px="-47" py="-47" w="94" h="94" radius="14" fill="{tile}" stroke="{tile_edge}" strokeWidth="3" frames="1"/>')
    w(f'    <clip name="inner" class="{piece_class}" frames="2"/>')
    w('    <clip name="deleteEffect" class="PtDeleteEffect" visible="false" frames="2"/>')
    w('    <ellipse name="hole" px="-36" py="-26" w="72" h="52" fill="#3E2723" frames="3"/>')
    w('    <ellipse name="mud" px="-40" py="-28" w="80" h="56" fill="#795548" frames="4"/>')
    for goal_class, frames in goals or [(f"{name}Goal", goal_frames)]:
        w(f'    <clip name="victory" class="{goal_class}" frames="{frames}"/>')
    w('    <polygon name="reached" points="0,-46 11,-16 44,-16 17,4 27,36 0,16 -27,36 -17,4 -44,-16 -11,-16" fill="#FFD23F" stroke="#FFFFFF" strokeWidth="3" scale="0.45" x="30" y="-30" frames="6"/>')
    end(w)
    cls(w, f"{name}Grid", frames=1)
    x0, y0 = -50 * (cols - 1), -50 * (rows - 1)
    w(f'    <roundrect name="ground" px="{x0 - 68}" py="{y0 - 68}" w="{100 * cols + 36}" h="{100 * rows + 36}" radius="30" fill="{ground}" stroke="#FFFFFF" strokeWidth="8"/>')
    for r in range(rows):
        for c in range(cols):
            if (r + c) % 2 == 0:
                w(f'    <roundrect name="patch{r}{c}" px="{x0 - 50 + 100 * c}" py="{y0 - 50 + 100 * r}" w="100" h="100" radius="10" fill="#FFFFFF" fillAlpha="0.10"/>')
    w(f'    <repeat name="grid{{row}}{{col}}" rows="{rows}" cols="{cols}" x="{x0}" y="{y0}" dx="100" dy="100"><clip class="{name}Cell"/></repeat>')
    w(f'    <repeat name="gcopy{{row}}{{col}}" rows="{rows}" cols="{cols}" x="{x0}" y="{y0}" dx="100" dy="100"><clip class="PtMark"/></repeat>')
    w(f'    <clip name="blink" class="PtBlink" x="{x0}" y="{y0}"/>')
    end(w)
    cls(w, f"{name}Backdrop", frames=1)
    background(w)
    w('    <clip name="leveltxt" class="PtCaption" x="440" y="-312"/>')
    end(w)
    for extra in char_classes:
        extra(w)
    cls(w, name, frames=2, stops="all")
    selection_frame(w, screens)
    w('    <clip name="covertut" class="PtHidden" visible="false" frames="2"/>')
    w('    <clip name="shwTut" class="PtHidden" visible="false" frames="2"/>')
    w('    <clip name="godialog" class="PtHidden" visible="false" frames="2"/>')
    w(f'    <clip name="bg" class="{name}Backdrop" x="640" y="360" frames="2"/>')
    w('    <clip name="xpatti" class="PtStrip" x="640" y="650" frames="2"/>')
    w(f'    <clip name="grid" class="{name}Grid" x="640" y="310" frames="2"/>')
    w(f'    <clip name="dirHolder" class="{tray}" x="640" y="612" frames="2"/>')
    if level_parts:
        level_parts(w)
    w(f'    <clip name="char" class="{name}Char" x="0" y="0" frames="2"/>')
    w('    <clip name="victoryAnimation" class="SeqVictory" x="-2000" y="360" mouseEnabled="false" frames="2"/>')
    end(w)
    w("</package>")
    w.save(f"GameSwf/{name}.art")


def sky(w, top, bottom, hills):
    """A backdrop 720 high around its centre, far wider than the screen: sky, hills and a meadow."""
    w(f'    <rect name="sky" x="-1600" y="-360" w="3200" h="720" fill="{top}"/>')
    w(f'    <rect name="low" x="-1600" y="40" w="3200" h="320" fill="{bottom}"/>')
    for k, (x, r, colour) in enumerate(hills):
        w(f'    <ellipse name="hill{k}" px="{x - r}" py="{40 - r * 0.45}" w="{2 * r}" h="{r}" fill="{colour}"/>')


def keys3(w, prop, first, middle, last, indent=6):
    """Three keyframes of one property: (frame, value) eased towards the middle, on to the last."""
    sp = " " * indent
    w(f'{sp}<key frame="{first[0]}" {prop}="{first[1]}" tween="true"/>')
    w(f'{sp}<key frame="{middle[0]}" {prop}="{middle[1]}" tween="true"/>')
    w(f'{sp}<key frame="{last[0]}" {prop}="{last[1]}"/>')
