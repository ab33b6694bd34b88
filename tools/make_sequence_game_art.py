#!/usr/bin/env python3
"""Writes the art packages of the carrot game, the car game and the gardening
game: data/GameSwf/ZodureRorav.art, VedeVuvOzu.art and VedorudezAror.art
(docs/art-format.md).

Each package includes the sequence games' template (GameSwf/SequenceTemplate.art)
and its root class (named after the game) extends the template's root,
replacing the parts the game draws its own way: the board with its cells and
character, the strip's slots and keys, the tutorial pictures, the victory
animation and the header's mascot. Every class of a game carries the game's
name as prefix, so the games never replace one another's classes.

Run: tools/make_sequence_game_art.py
"""
import math
import os
from artlib import pts, star as star_points  # noqa: E402

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "GameSwf")





def star(r_out, r_in, n=5, cx=0.0, cy=0.0, turn=-90.0):
    return pts(star_points(r_out, r_in, n, cx, cy, turn))


def arc_points(cx, cy, r, a0, a1, steps=14):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def arc(cx, cy, r, a0, a1, steps=14):
    return pts(arc_points(cx, cy, r, a0, a1, steps))


def scaled(points, s, dx=0.0, dy=0.0, mirror=False):
    return [((-x if mirror else x) * s + dx, y * s + dy) for x, y in points]


class Package:
    """Lines of one art package."""

    def __init__(self, game):
        self.game = game
        self.lines = []

    def w(self, line=""):
        self.lines.append(line)

    def cls(self, name, frames=None, stops=None, extends=None, comment=None):
        if comment:
            self.w(f"  <!-- {comment} -->")
        a = f'<class name="{name}"'
        if extends:
            a += f' extends="{extends}"'
        if frames:
            a += f' frames="{frames}"'
        if stops:
            a += f' stops="{stops}"'
        self.w(f"  {a}>")

    def end(self):
        self.w("  </class>")
        self.w()

    def write(self):
        path = os.path.join(DATA, f"{self.game}.art")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(self.lines) + "\n")
        print("wrote", os.path.normpath(path))


# ---- Command faces ----------------------------------------------------------------------

# Colour and edge of each face, as the template's keys have them.
FACE_COLOURS = {
    "right": ("#2EC4B6", "#1A8F84"),
    "up": ("#3A86FF", "#1F5FC4"),
    "left": ("#FF9F1C", "#C77700"),
    "down": ("#9B5DE5", "#6B35AD"),
    "w": ("#EF476F", "#B32A4C"),
}
ARROW = [(0, -28), (26, 0), (10, 0), (10, 26), (-10, 26), (-10, 0), (-26, 0)]


def rotate(points, deg):
    t = math.radians(deg)
    return [(x * math.cos(t) - y * math.sin(t), x * math.sin(t) + y * math.cos(t)) for x, y in points]


def icon_arrow(p, ind, s, deg):
    p.w(f'{ind}<polygon points="{pts(rotate(scaled(ARROW, s), deg))}" fill="#FFFFFF"/>')


def icon_turn(p, ind, s, right):
    """A quarter-turn arrow: up from the bottom, bending right (or left) into a head."""
    path = [(-10, 26)] + arc_points(8, -2, 18, 180, 270, 10) + [(12, -20)]
    head = [(12, -34), (30, -20), (12, -6)]
    p.w(f'{ind}<line points="{pts(scaled(path, s, mirror=not right))}" stroke="#FFFFFF" strokeWidth="{10 * s:.1f}"/>')
    p.w(f'{ind}<polygon points="{pts(scaled(head, s, mirror=not right))}" fill="#FFFFFF"/>')


def icon_drop(p, ind, s):
    """A water drop."""
    body = [(0, -28)] + arc_points(0, 6, 17, -30, 210, 16)
    p.w(f'{ind}<polygon points="{pts(scaled(body, s))}" fill="#FFFFFF"/>')
    p.w(f'{ind}<ellipse px="{-9 * s:.1f}" py="{-2 * s:.1f}" w="{7 * s:.1f}" h="{12 * s:.1f}" fill="#B3E5FC"/>')


def face(p, word, ind, s, icons):
    colour, edge = FACE_COLOURS[word]
    h = 40 * s
    p.w(f'{ind}<roundrect px="{-h:.1f}" py="{-h:.1f}" w="{2 * h:.1f}" h="{2 * h:.1f}" radius="{18 * s:.1f}" fill="{colour}" stroke="{edge}" strokeWidth="{5 * s:.1f}"/>')
    p.w(f'{ind}<roundrect px="{-h + 6 * s:.1f}" py="{-h + 5 * s:.1f}" w="{2 * h - 12 * s:.1f}" h="{22 * s:.1f}" radius="{10 * s:.1f}" fill="#FFFFFF" fillAlpha="0.25"/>')
    icons[word](p, ind, s)


TURNING_ICONS = {
    "up": lambda p, ind, s: icon_arrow(p, ind, s, 0),
    "right": lambda p, ind, s: icon_turn(p, ind, s, True),
    "left": lambda p, ind, s: icon_turn(p, ind, s, False),
    "down": lambda p, ind, s: icon_arrow(p, ind, s, 180),
    "w": lambda p, ind, s: p.w(f'{ind}<polygon points="{star(26 * s, 11 * s)}" fill="#FFFFFF"/>'),
}
GARDEN_ICONS = {
    "up": lambda p, ind, s: icon_arrow(p, ind, s, 0),
    "right": lambda p, ind, s: icon_arrow(p, ind, s, 90),
    "left": lambda p, ind, s: icon_arrow(p, ind, s, -90),
    "down": lambda p, ind, s: icon_arrow(p, ind, s, 180),
    "w": icon_drop,
}
KEY_CLASS = {"left": "KeyLeft", "up": "KeyUp", "down": "KeyDown", "right": "KeyRight", "w": "KeyAction"}
KEY_NAME = {"left": "left1", "up": "up1", "down": "down1", "right": "right1", "w": "waterBtn"}


def strip_parts(p, icons, words):
    """The slot with its faces and ghosts, the command keys, the palette and the strip panel."""
    g = p.game
    order = ["right", "up", "left", "down", "w"]
    p.cls(f"{g}Slot", frames=11, stops="all",
          comment="A slot of the program strip: 1 empty, 2 right, 3 up, 4 left, 5 down, 6 w, 7-11 the hint ghosts.")
    for i, word in enumerate(order, 2):
        p.w(f'    <label frame="{i}" name="{word}"/>')
    for i, word in enumerate(order, 7):
        p.w(f'    <label frame="{i}" name="h_{word}"/>')
    p.w('    <roundrect name="socket" px="-44" py="-44" w="88" h="88" radius="20" fill="#FFFFFF" fillAlpha="0.75" stroke="#E0B98A" strokeWidth="4"/>')
    p.w('    <circle name="dot" r="6" fill="#E0B98A"/>')
    for i, word in enumerate(order, 2):
        p.w(f'    <shape name="face" frames="{i}">')
        face(p, word, "      ", 1.0, icons)
        p.w("    </shape>")
    for i, word in enumerate(order, 7):
        p.w(f'    <group name="ghost" frames="{i}" alpha="0.4">')
        p.w("      <shape>")
        face(p, word, "        ", 1.0, icons)
        p.w("      </shape>")
        p.w("    </group>")
        p.w(f'    <roundrect name="ghostRing" px="-42" py="-42" w="84" h="84" radius="19" stroke="#FFFFFF" strokeWidth="3" strokeAlpha="0.9" frames="{i}"/>')
    p.end()
    for word in words:
        p.cls(f"{g}{KEY_CLASS[word]}", frames=1)
        p.w('    <roundrect name="shadow" px="-40" py="-34" w="84" h="84" radius="20" fill="#000000" fillAlpha="0.18"/>')
        p.w('    <shape name="face">')
        face(p, word, "      ", 1.05, icons)
        p.w("    </shape>")
        p.end()
    p.cls(f"{g}InputPanel", frames=1, comment="The palette: the game's command keys and the play button PlayBtn.")
    if len(words) == 3:
        xs = [-380, -250, -120]
    else:
        xs = [-420 + i * 112 for i in range(len(words))]
    for x, word in zip(xs, words):
        p.w(f'    <clip name="{KEY_NAME[word]}" class="{g}{KEY_CLASS[word]}" x="{x}" y="0"/>')
    p.w('    <clip name="PlayBtn" class="SeqPlayButton" x="400" y="0"/>')
    p.end()
    p.cls(f"{g}Slate", frames=1, extends="SeqSlate", comment="The strip panel with the game's slots and palette.")
    p.w('    <repeat name="t{n}" count="10" x="-450" y="-74" dx="100">')
    p.w(f'      <clip class="{g}Slot"/>')
    p.w("    </repeat>")
    p.w(f'    <clip name="inputPanel" class="{g}InputPanel" x="-20" y="76"/>')
    p.end()


def tutorial_overlay(p):
    g = p.game
    p.cls(f"{g}TutorialOverlay", frames=1, extends="SeqTutorialOverlay",
          comment="The tutorial overlay with the game's card pictures.")
    p.w(f'    <clip name="animTUT" class="{g}TutPictures" x="0" y="-100"/>')
    p.end()


def victory(p, hero_class, hero_scale, extra=None):
    g = p.game
    p.cls(f"{g}Victory", frames=48, stops="1", extends="SeqVictory",
          comment="The victory animation with the game's hero in place of the star.")
    p.w(f'    <clip name="hero" class="{hero_class}" frames="2-">')
    p.w(f'      <key frame="2" scale="{hero_scale * 0.1:.2f}" rotation="-30" tween="true"/>')
    p.w(f'      <key frame="10" scale="{hero_scale * 1.15:.2f}" rotation="6" tween="true"/>')
    p.w(f'      <key frame="14" scale="{hero_scale:.2f}" rotation="0" tween="true"/>')
    p.w(f'      <key frame="22" scale="{hero_scale:.2f}" y="-30" tween="true"/>')
    p.w(f'      <key frame="30" scale="{hero_scale:.2f}" y="0" tween="true"/>')
    p.w(f'      <key frame="40" scale="{hero_scale:.2f}" tween="true"/>')
    p.w(f'      <key frame="48" scale="{hero_scale * 1.12:.2f}" alpha="0"/>')
    p.w("    </clip>")
    if extra:
        extra()
    p.end()


def header(p, mascot_class, scale):
    g = p.game
    p.cls(f"{g}Header", frames=1, extends="SeqHeader", comment="The header band with the game's mascot.")
    p.w(f'    <clip name="mascot" class="{mascot_class}" x="330" y="84" scale="{scale}"/>')
    p.end()


def root(p, own_tutorial=True, pages=3):
    g = p.game
    p.cls(g, extends="SequenceTemplate",
          comment="The game's root: the template's two screens with the game's own parts.")
    for n in range(pages + 1, 4):  # a level page per fifteen levels
        p.w(f'    <remove name="selectionScreen{n}"/>')
    p.w(f'    <clip name="gmeHeader" class="{g}Header" x="640" y="0" frames="1"/>')
    p.w(f'    <clip name="grid" class="{g}Grid" x="640" y="360" frames="2"/>')
    p.w(f'    <clip name="slate" class="{g}Slate" x="640" y="572" frames="2"/>')
    if own_tutorial:
        p.w(f'    <clip name="covertut" class="{g}TutorialOverlay" x="640" y="360" visible="false" frames="2"/>')
    p.w(f'    <clip name="victoryAnimation" class="{g}Victory" x="640" y="360" mouseEnabled="false" frames="2"/>')
    p.end()


def begin(p, what):
    p.w('<?xml version="1.0" encoding="utf-8"?>')
    p.w("<!-- Made by tools/make_sequence_game_art.py; change the script, not this file.")
    p.w(f"     {what} -->")
    p.w("<package>")
    p.w('  <include href="GameSwf/SequenceTemplate.art"/>')
    p.w()


def finish(p):
    p.w("</package>")
    p.write()


def sky(p, colour="#BDE8FF"):
    p.w(f'    <rect name="sky" x="-1400" y="-360" w="2800" h="720" fill="{colour}"/>')
    p.w('    <circle name="sunGlow" x="520" y="-270" r="80" fill="#FFF3B0" fillAlpha="0.6"/>')
    p.w('    <circle name="sun" x="520" y="-270" r="52" fill="#FFD60A" stroke="#FFB703" strokeWidth="5"/>')
    p.w('    <shape name="clouds">')
    for (cx, cy, s) in [(-560, -270, 1.0), (260, -305, 0.7), (-960, -120, 0.9), (930, -170, 1.1), (-260, -330, 0.55)]:
        for (dx, dy, r) in [(-40, 8, 34), (0, -10, 44), (44, 6, 32)]:
            p.w(f'      <circle px="{cx + dx * s:.0f}" py="{cy + dy * s:.0f}" r="{r * s:.0f}" fill="#FFFFFF" fillAlpha="0.92"/>')
    p.w("    </shape>")


def level_label(p):
    p.w('    <roundrect name="labelPill" px="-120" py="-356" w="240" h="50" radius="25" fill="#264653" fillAlpha="0.85"/>')
    p.w('    <text name="levelTxt" x="-120" y="-354" w="240" h="48" size="40" color="#FFFFFF" align="center">Level 1</text>')


# ==== ZodureRorav: the rabbit and the carrots =============================================

FUR, FUR_EDGE, EAR_PINK = "#FBF8F3", "#7A6A5C", "#FFB3C6"


def bunny_side(p, ind, hop):
    """The rabbit from the side, facing right, feet on y = 28 (cell centre at 0, 0)."""
    lift = -9 if hop else 0
    tilt = -14 if hop else 0
    p.w(f'{ind}<ellipse name="shadow" px="-26" py="24" w="52" h="12" fill="#000000" fillAlpha="{0.12 if hop else 0.2}"/>')
    if hop:
        p.w(f'{ind}<shape name="dust">')
        for (x, y, r) in [(-38, 22, 7), (-48, 16, 5), (-30, 28, 5)]:
            p.w(f'{ind}  <circle px="{x}" py="{y}" r="{r}" fill="#FFFFFF" fillAlpha="0.8"/>')
        p.w(f"{ind}</shape>")
    p.w(f'{ind}<shape name="body" y="{lift}" rotation="{tilt}">')
    if hop:
        p.w(f'{ind}  <ellipse px="-40" py="14" w="34" h="12" fill="{FUR}" stroke="{FUR_EDGE}" strokeWidth="3"/>')
    p.w(f'{ind}  <circle px="-30" py="4" r="9" fill="#FFFFFF" stroke="{FUR_EDGE}" strokeWidth="3"/>')
    p.w(f'{ind}  <ellipse px="-30" py="-12" w="50" h="40" fill="{FUR}" stroke="{FUR_EDGE}" strokeWidth="3"/>')
    if not hop:
        p.w(f'{ind}  <ellipse px="-24" py="14" w="32" h="14" fill="{FUR}" stroke="{FUR_EDGE}" strokeWidth="3"/>')
    p.w(f'{ind}  <ellipse px="{8 if not hop else 12}" py="{18 if not hop else 10}" w="14" h="9" fill="{FUR}" stroke="{FUR_EDGE}" strokeWidth="2.5"/>')
    # ears (back one first), head, face
    p.w(f'{ind}  <ellipse px="-2" py="-60" w="13" h="36" fill="#EFE8DE" stroke="{FUR_EDGE}" strokeWidth="3"/>')
    p.w(f'{ind}  <ellipse px="5" py="-62" w="14" h="38" fill="{FUR}" stroke="{FUR_EDGE}" strokeWidth="3"/>')
    p.w(f'{ind}  <ellipse px="8.5" py="-56" w="7" h="26" fill="{EAR_PINK}"/>')
    p.w(f'{ind}  <circle px="14" py="-20" r="17" fill="{FUR}" stroke="{FUR_EDGE}" strokeWidth="3"/>')
    p.w(f'{ind}  <circle px="21" py="-24" r="4" fill="#2B2D42"/>')
    p.w(f'{ind}  <circle px="22.5" py="-25.5" r="1.5" fill="#FFFFFF"/>')
    p.w(f'{ind}  <circle px="30" py="-16" r="3.5" fill="#FF8FAB"/>')
    p.w(f'{ind}  <circle px="18" py="-12" r="4.5" fill="#FFC2D1" fillAlpha="0.8"/>')
    p.w(f'{ind}  <line points="27,-13 38,-11" stroke="{FUR_EDGE}" strokeWidth="1.5"/>')
    p.w(f'{ind}  <line points="27,-15 38,-18" stroke="{FUR_EDGE}" strokeWidth="1.5"/>')
    p.w(f"{ind}</shape>")


def bunny_front(p, ind, hop):
    """The rabbit from the front (facing down the board)."""
    lift = -8 if hop else 0
    p.w(f'{ind}<ellipse name="shadow" px="-24" py="24" w="48" h="12" fill="#000000" fillAlpha="{0.12 if hop else 0.2}"/>')
    p.w(f'{ind}<shape name="body" y="{lift}">')
    spread = 16 if hop else 11
    for sx in (-1, 1):
        p.w(f'{ind}  <ellipse px="{sx * spread - 8}" py="20" w="16" h="11" fill="{FUR}" stroke="{FUR_EDGE}" strokeWidth="2.5"/>')
    p.w(f'{ind}  <ellipse px="-22" py="-10" w="44" h="38" fill="{FUR}" stroke="{FUR_EDGE}" strokeWidth="3"/>')
    p.w(f'{ind}  <ellipse px="-12" py="-2" w="24" h="22" fill="#FFFFFF"/>')
    for sx in (-1, 1):
        p.w(f'{ind}  <ellipse px="{sx * 8 - 5}" py="8" w="10" h="9" fill="{FUR}" stroke="{FUR_EDGE}" strokeWidth="2"/>')
    for sx in (-1, 1):
        p.w(f'{ind}  <ellipse px="{sx * 10 - 7}" py="-66" w="14" h="38" fill="{FUR}" stroke="{FUR_EDGE}" strokeWidth="3"/>')
        p.w(f'{ind}  <ellipse px="{sx * 10 - 3.5}" py="-60" w="7" h="26" fill="{EAR_PINK}"/>')
    p.w(f'{ind}  <circle px="0" py="-24" r="18" fill="{FUR}" stroke="{FUR_EDGE}" strokeWidth="3"/>')
    for sx in (-1, 1):
        p.w(f'{ind}  <circle px="{sx * 7}" py="-27" r="3.8" fill="#2B2D42"/>')
        p.w(f'{ind}  <circle px="{sx * 7 + 1.3}" py="-28.5" r="1.4" fill="#FFFFFF"/>')
        p.w(f'{ind}  <circle px="{sx * 12}" py="-18" r="4.5" fill="#FFC2D1" fillAlpha="0.8"/>')
    p.w(f'{ind}  <circle px="0" py="-19" r="3.2" fill="#FF8FAB"/>')
    p.w(f'{ind}  <line points="-5,-13 0,-15 5,-13" stroke="{FUR_EDGE}" strokeWidth="2"/>')
    p.w(f'{ind}  <roundrect px="-3.5" py="-14" w="7" h="6" radius="1.5" fill="#FFFFFF" stroke="{FUR_EDGE}" strokeWidth="1"/>')
    p.w(f"{ind}</shape>")


def bunny_back(p, ind, hop):
    """The rabbit from behind (facing up the board): ears, round back and the tail puff."""
    lift = -8 if hop else 0
    p.w(f'{ind}<ellipse name="shadow" px="-24" py="24" w="48" h="12" fill="#000000" fillAlpha="{0.12 if hop else 0.2}"/>')
    p.w(f'{ind}<shape name="body" y="{lift}">')
    spread = 16 if hop else 11
    for sx in (-1, 1):
        p.w(f'{ind}  <ellipse px="{sx * spread - 8}" py="20" w="16" h="10" fill="{FUR}" stroke="{FUR_EDGE}" strokeWidth="2.5"/>')
        p.w(f'{ind}  <ellipse px="{sx * spread - 4}" py="22" w="8" h="5" fill="#FFC2D1"/>')
    p.w(f'{ind}  <ellipse px="-23" py="-10" w="46" h="40" fill="{FUR}" stroke="{FUR_EDGE}" strokeWidth="3"/>')
    for sx in (-1, 1):
        p.w(f'{ind}  <ellipse px="{sx * 10 - 7}" py="-66" w="14" h="38" fill="{FUR}" stroke="{FUR_EDGE}" strokeWidth="3"/>')
    p.w(f'{ind}  <circle px="0" py="-24" r="18" fill="{FUR}" stroke="{FUR_EDGE}" strokeWidth="3"/>')
    p.w(f'{ind}  <circle px="0" py="14" r="10" fill="#FFFFFF" stroke="{FUR_EDGE}" strokeWidth="2.5"/>')
    p.w(f"{ind}</shape>")


def carrot(p, ind, s=1.0, dx=0.0, dy=0.0, rot=0, name="carrot"):
    """A carrot standing in the soil, its leaves on top (centre near its middle)."""
    p.w(f'{ind}<shape name="{name}" x="{dx}" y="{dy}" scale="{s}" rotation="{rot}">')
    for (lx, ly, lr) in [(-8, -30, -30), (0, -34, 0), (8, -30, 30)]:
        leaf = rotate([(0, 0), (-5, -10), (0, -20), (5, -10)], lr)
        p.w(f'{ind}  <polygon points="{pts([(x + lx * 0.5, y - 10) for x, y in leaf])}" fill="#52B788" stroke="#2D6A4F" strokeWidth="2"/>')
    p.w(f'{ind}  <polygon points="-13,-12 13,-12 9,6 0,26 -9,6" fill="#FF8C1A" stroke="#C2570C" strokeWidth="3"/>')
    p.w(f'{ind}  <line points="-8,-4 -2,-3" stroke="#C2570C" strokeWidth="2"/>')
    p.w(f'{ind}  <line points="3,4 8,3" stroke="#C2570C" strokeWidth="2"/>')
    p.w(f'{ind}  <line points="-5,12 0,13" stroke="#C2570C" strokeWidth="2"/>')
    p.w(f'{ind}  <ellipse px="-9" py="-11" w="8" h="12" fill="#FFB36B" fillAlpha="0.8"/>')
    p.w(f"{ind}</shape>")


def zodure_rorav():
    p = Package("ZodureRorav")
    begin(p, "The carrot game: a rabbit hops and turns over a meadow of 4 x 4 cells to eat every carrot.")
    g = p.game

    # Cells: 1 grass (also a taken carrot), 2 carrot, 3 rock, 4 grass, 5 burrow, 6 grass.
    p.cls(f"{g}Cell", frames=6, stops="all",
          comment="A meadow cell: 1 grass, 2 carrot, 3 rock (blocks), 4 grass, 5 burrow, 6 grass.")
    p.w('    <roundrect name="tile" px="-40" py="-40" w="80" h="80" radius="12" fill="#8AC926" stroke="#5E8C17" strokeWidth="3"/>')
    p.w('    <roundrect name="shine" px="-33" py="-34" w="66" h="24" radius="10" fill="#B5E655" fillAlpha="0.55"/>')
    p.w('    <shape name="tufts">')
    for (x, y) in [(-22, 22), (20, 26), (24, -14)]:
        p.w(f'      <line points="{x - 4},{y} {x - 2},{y - 7} {x},{y} {x + 2},{y - 8} {x + 4},{y}" stroke="#5E8C17" strokeWidth="2"/>')
    p.w("    </shape>")
    p.w('    <shape name="hole" frames="2">')
    p.w('      <ellipse px="-18" py="16" w="36" h="12" fill="#6D4C41"/>')
    p.w('      <ellipse px="-14" py="17" w="28" h="7" fill="#4E342E"/>')
    p.w("    </shape>")
    p.w('    <group name="carrotPicture" frames="2" y="-6">')
    carrot(p, "      ", 1.05, 0, 0)
    p.w("    </group>")
    p.w('    <shape name="rock" frames="3">')
    p.w('      <ellipse px="-30" py="16" w="60" h="14" fill="#000000" fillAlpha="0.18"/>')
    p.w('      <polygon points="-32,20 -28,-6 -12,-26 10,-28 28,-10 32,20" fill="#9AA5B1" stroke="#5C677D" strokeWidth="4"/>')
    p.w('      <polygon points="-18,-10 -8,-20 6,-18 -6,-6" fill="#D5DBE1"/>')
    p.w('      <line points="4,2 14,10 12,20" stroke="#5C677D" strokeWidth="3"/>')
    p.w('      <ellipse px="-26" py="-2" w="16" h="8" fill="#6A994E"/>')
    p.w("    </shape>")
    p.w('    <shape name="burrow" frames="5">')
    p.w('      <ellipse px="-30" py="-8" w="60" h="40" fill="#A1887F" stroke="#6D4C41" strokeWidth="3"/>')
    p.w('      <ellipse px="-19" py="0" w="38" h="24" fill="#3E2723"/>')
    p.w("    </shape>")
    p.end()

    # The rabbit: three views, each with 1 sitting and 2 hopping.
    for view, draw in [("Side", bunny_side), ("Front", bunny_front), ("Back", bunny_back)]:
        p.cls(f"{g}Bunny{view}", frames=2, stops="all",
              comment=f"The rabbit seen from the {view.lower()}: 1 sitting, 2 hopping.")
        p.w('    <group name="sit" frames="1">')
        draw(p, "      ", False)
        p.w("    </group>")
        p.w('    <group name="hop" frames="2">')
        draw(p, "      ", True)
        p.w("    </group>")
        p.end()
    p.cls(f"{g}Player", frames=4, stops="all",
          comment="The rabbit on the board: frames 1-4 face up, right, down and left (clockwise); `anim` 1 sits, 2 hops.")
    for i, lab in enumerate(["up", "right", "down", "left"], 1):
        p.w(f'    <label frame="{i}" name="{lab}"/>')
    p.w(f'    <clip name="anim" class="{g}BunnyBack" y="4" frames="1"/>')
    p.w(f'    <clip name="anim" class="{g}BunnySide" y="4" frames="2"/>')
    p.w(f'    <clip name="anim" class="{g}BunnyFront" y="4" frames="3"/>')
    p.w(f'    <clip name="anim" class="{g}BunnySide" y="4" scaleX="-1" frames="4"/>')
    p.end()

    # The board: a fenced vegetable patch in a meadow.
    p.cls(f"{g}Grid", frames=1,
          comment="The board (registration at its centre, 720 high): cells g_row_col, the rabbit `player`, `levelTxt`.")
    sky(p)
    p.w('    <ellipse name="hillBack" px="-1400" py="-120" w="1500" h="460" fill="#A7C957"/>')
    p.w('    <ellipse name="hillFront" px="-100" py="-90" w="1500" h="440" fill="#95BF5A"/>')
    p.w('    <rect name="meadow" x="-1400" y="20" w="2800" h="340" fill="#6A994E"/>')
    # a tree on the left, bushes and flowers on the right
    p.w('    <shape name="tree" x="-430" y="-40">')
    p.w('      <roundrect px="-14" py="-20" w="28" h="110" radius="8" fill="#8D6E63" stroke="#5D4037" strokeWidth="4"/>')
    for (x, y, r) in [(-40, -60, 52), (40, -70, 56), (0, -120, 60), (0, -40, 44)]:
        p.w(f'      <circle px="{x}" py="{y}" r="{r}" fill="#52B788" stroke="#2D6A4F" strokeWidth="4"/>')
    for (x, y) in [(-30, -80), (36, -96), (10, -130), (-8, -50)]:
        p.w(f'      <circle px="{x}" py="{y}" r="7" fill="#E63946"/>')
    p.w("    </shape>")
    p.w('    <shape name="bush" x="440" y="10">')
    for (x, y, r) in [(-50, 0, 40), (0, -20, 50), (50, 0, 40)]:
        p.w(f'      <circle px="{x}" py="{y}" r="{r}" fill="#40916C" stroke="#1B4332" strokeWidth="4"/>')
    p.w("    </shape>")
    carrot(p, "    ", 1.6, 400, -70, -18, name="signCarrot1")
    carrot(p, "    ", 1.3, 470, -60, 14, name="signCarrot2")
    p.w('    <shape name="flowers">')
    for (x, y, c) in [(-560, 80, "#FFD60A"), (-300, 120, "#FF8FAB"), (330, 110, "#FFFFFF"), (560, 70, "#FFD60A"),
                      (-620, 200, "#FF8FAB"), (600, 210, "#FFFFFF")]:
        for i in range(5):
            a = math.radians(i * 72)
            p.w(f'      <circle px="{x + 8 * math.cos(a):.1f}" py="{y + 8 * math.sin(a):.1f}" r="6" fill="{c}"/>')
        p.w(f'      <circle px="{x}" py="{y}" r="5" fill="#F77F00"/>')
    p.w("    </shape>")
    # the patch: soil bed inside a wooden fence
    p.w('    <roundrect name="fence" px="-192" py="-330" w="384" h="384" radius="26" fill="#C69C6D" stroke="#7F5539" strokeWidth="8"/>')
    p.w('    <shape name="posts">')
    for i in range(5):
        x = -180 + i * 90
        p.w(f'      <roundrect px="{x - 7}" py="-342" w="14" h="24" radius="5" fill="#9C6644" stroke="#7F5539" strokeWidth="3"/>')
        p.w(f'      <roundrect px="{x - 7}" py="38" w="14" h="24" radius="5" fill="#9C6644" stroke="#7F5539" strokeWidth="3"/>')
    p.w("    </shape>")
    p.w('    <roundrect name="soil" px="-176" py="-314" w="352" h="352" radius="18" fill="#7F5539"/>')
    level_label(p)
    p.w('    <repeat name="g_{row}_{col}" rows="4" cols="4" x="-126" y="-264" dx="84" dy="84">')
    p.w(f'      <clip class="{g}Cell"/>')
    p.w("    </repeat>")
    p.w(f'    <clip name="player" class="{g}Player" x="-126" y="-264"/>')
    p.end()

    strip_parts(p, TURNING_ICONS, ["left", "up", "right"])

    # Tutorial pictures: 2 hop ahead, 3 turn, 4 eat the carrots.
    p.cls(f"{g}TutPictures", frames=4, stops="all",
          comment="The tutorial pictures: 2 the up key hops ahead, 3 the turn keys, 4 every carrot.")
    p.w('    <roundrect name="card" px="-190" py="-105" w="380" h="210" radius="26" fill="#FFFFFF" stroke="#E3D5FF" strokeWidth="5"/>')
    p.w('    <shape name="meadow" frames="2-">')
    p.w('      <roundrect px="-170" py="40" w="340" h="50" radius="18" fill="#B5E655"/>')
    p.w("    </shape>")
    p.w(f'    <clip name="p2key" class="{g}KeyUp" x="-110" y="-10" frames="2"/>')
    p.w(f'    <clip name="p2bunny" class="{g}BunnySide" x="40" y="30" frames="2"/>')
    p.w('    <polygon name="p2arrow" points="80,-6 120,-6 120,-18 146,4 120,26 120,14 80,14" fill="#3A86FF" frames="2"/>')
    p.w(f'    <clip name="p3left" class="{g}KeyLeft" x="-130" y="-10" scale="0.85" frames="3"/>')
    p.w(f'    <clip name="p3right" class="{g}KeyRight" x="-40" y="-10" scale="0.85" frames="3"/>')
    p.w(f'    <clip name="p3bunny" class="{g}BunnyFront" x="100" y="30" frames="3"/>')
    p.w(f'    <line name="p3turn" points="{arc(100, 0, 62, -160, -20)}" stroke="#FF9F1C" strokeWidth="7" frames="3"/>')
    p.w('    <polygon name="p3head" points="152,-40 166,-12 140,-16" fill="#FF9F1C" frames="3"/>')
    p.w(f'    <clip name="p4bunny" class="{g}BunnySide" x="-110" y="30" frames="4"/>')
    p.w('    <shape name="p4dots" frames="4">')
    for x in (-50, -20, 10):
        p.w(f'      <circle px="{x}" py="20" r="6" fill="#C9CED6"/>')
    p.w("    </shape>")
    p.w('    <group name="p4carrots" frames="4">')
    carrot(p, "      ", 1.2, 70, 10, -10, name="c1")
    carrot(p, "      ", 1.2, 130, 16, 12, name="c2")
    p.w("    </group>")
    p.end()
    tutorial_overlay(p)

    # Victory: the rabbit jumps with a carrot.
    p.cls(f"{g}Hero", frames=1, comment="The victory hero: the rabbit holding up a carrot.")
    p.w('    <circle name="glow" r="70" fill="#FFFFFF" fillAlpha="0.5"/>')
    p.w(f'    <clip name="bunny" class="{g}BunnyFront" y="30" scale="1.4"/>')
    carrot(p, "    ", 1.0, 34, -28, 30, name="prize")
    p.end()
    victory(p, f"{g}Hero", 2.4)
    header(p, f"{g}BunnyFront", 1.1)
    root(p, pages=2)
    finish(p)


# ==== VedeVuvOzu: the car and the fuel cans ===============================================

CAR, CAR_EDGE = "#1E88E5", "#0D47A1"


def car_top(p, ind, name="car"):
    """The car from above, pointing up (registration at its centre)."""
    p.w(f'{ind}<shape name="{name}">')
    p.w(f'{ind}  <roundrect px="-21" py="-33" w="46" h="72" radius="15" fill="#000000" fillAlpha="0.2"/>')
    for (x, y) in [(-27, -26), (19, -26), (-27, 10), (19, 10)]:
        p.w(f'{ind}  <roundrect px="{x}" py="{y}" w="9" h="17" radius="3" fill="#263238"/>')
    p.w(f'{ind}  <roundrect px="-21" py="-36" w="42" h="72" radius="15" fill="{CAR}" stroke="{CAR_EDGE}" strokeWidth="4"/>')
    p.w(f'{ind}  <roundrect px="-4" py="-34" w="8" h="68" radius="3" fill="#FFFFFF" fillAlpha="0.85"/>')
    p.w(f'{ind}  <roundrect px="-15" py="-20" w="30" h="13" radius="5" fill="#B3E5FC" stroke="{CAR_EDGE}" strokeWidth="2"/>')
    p.w(f'{ind}  <roundrect px="-14" py="-6" w="28" h="24" radius="6" fill="#42A5F5" stroke="{CAR_EDGE}" strokeWidth="2"/>')
    p.w(f'{ind}  <roundrect px="-13" py="20" w="26" h="8" radius="3" fill="#B3E5FC" stroke="{CAR_EDGE}" strokeWidth="2"/>')
    p.w(f'{ind}  <circle px="-12" py="-31" r="4.5" fill="#FFF59D" stroke="#F9A825" strokeWidth="1.5"/>')
    p.w(f'{ind}  <circle px="12" py="-31" r="4.5" fill="#FFF59D" stroke="#F9A825" strokeWidth="1.5"/>')
    p.w(f'{ind}  <roundrect px="-17" py="31" w="8" h="4" radius="1.5" fill="#E53935"/>')
    p.w(f'{ind}  <roundrect px="9" py="31" w="8" h="4" radius="1.5" fill="#E53935"/>')
    p.w(f"{ind}</shape>")


def fuel_can(p, ind, s=1.0, dx=0.0, dy=0.0, name="can", frames=""):
    span = f' frames="{frames}"' if frames else ""
    p.w(f'{ind}<shape name="{name}" x="{dx}" y="{dy}" scale="{s}"{span}>')
    p.w(f'{ind}  <ellipse px="-20" py="20" w="40" h="10" fill="#000000" fillAlpha="0.25"/>')
    p.w(f'{ind}  <roundrect px="-6" py="-32" w="12" h="10" radius="3" fill="#FFD60A" stroke="#B71C1C" strokeWidth="2.5"/>')
    p.w(f'{ind}  <roundrect px="-18" py="-24" w="36" h="46" radius="7" fill="#E53935" stroke="#B71C1C" strokeWidth="3"/>')
    p.w(f'{ind}  <roundrect px="-12" py="-22" w="14" h="8" radius="3" fill="#B71C1C"/>')
    p.w(f'{ind}  <line points="-12,-6 12,18" stroke="#FF8A80" strokeWidth="3"/>')
    p.w(f'{ind}  <line points="12,-6 -12,18" stroke="#FF8A80" strokeWidth="3"/>')
    p.w(f'{ind}  <polygon points="0,-2 7,10 5,15 0,17 -5,15 -7,10" fill="#FFD60A" stroke="#B71C1C" strokeWidth="1.5"/>')
    p.w(f"{ind}</shape>")


def tree(p, ind, x, y, s=1.0, name="tree", frames=""):
    span = f' frames="{frames}"' if frames else ""
    p.w(f'{ind}<shape name="{name}" x="{x}" y="{y}" scale="{s}"{span}>')
    p.w(f'{ind}  <ellipse px="-20" py="16" w="40" h="12" fill="#000000" fillAlpha="0.18"/>')
    p.w(f'{ind}  <roundrect px="-5" py="-2" w="10" h="22" radius="3" fill="#8D6E63" stroke="#5D4037" strokeWidth="2"/>')
    p.w(f'{ind}  <circle px="-10" py="-10" r="14" fill="#43A047" stroke="#1B5E20" strokeWidth="3"/>')
    p.w(f'{ind}  <circle px="10" py="-12" r="14" fill="#43A047" stroke="#1B5E20" strokeWidth="3"/>')
    p.w(f'{ind}  <circle px="0" py="-24" r="15" fill="#66BB6A" stroke="#1B5E20" strokeWidth="3"/>')
    p.w(f"{ind}</shape>")


def vede_vuv_ozu():
    p = Package("VedeVuvOzu")
    begin(p, "The car game: a car drives and turns on the roads of 4 x 4 cells to take every fuel can.")
    g = p.game

    p.cls(f"{g}Cell", frames=11, stops="all",
          comment="A board cell: 1 off-road grass (stops the car), 10 road, 11 road with a fuel can; "
                  "3 cone, 5 finish, 6 barrier (not in this game's levels).")
    p.w('    <rect name="grass" x="-42" y="-42" w="84" h="84" fill="#7CB342" frames="1-9"/>')
    p.w('    <shape name="grassTufts" frames="1">')
    p.w('      <rect px="-42" py="-42" w="84" h="84" fill="#7CB342" stroke="#689F38" strokeWidth="2"/>')
    for (x, y) in [(-28, 30), (26, 32), (30, -30), (-30, -28)]:
        p.w(f'      <line points="{x - 4},{y} {x - 2},{y - 7} {x},{y} {x + 2},{y - 8} {x + 4},{y}" stroke="#558B2F" strokeWidth="2"/>')
    for (x, y, c) in [(-26, 10, "#FFEB3B"), (28, -6, "#FFFFFF"), (-4, 32, "#F48FB1")]:
        p.w(f'      <circle px="{x}" py="{y}" r="4" fill="{c}"/>')
    p.w("    </shape>")
    tree(p, "    ", 0, 2, 1.05, name="bushTree", frames="1")
    p.w('    <shape name="road" frames="3-">')
    p.w('      <rect px="-42" py="-42" w="84" h="84" fill="#546E7A"/>')
    p.w('      <rect px="-42" py="-42" w="84" h="84" stroke="#607D8B" strokeWidth="2"/>')
    for (x, y) in [(-24, -18), (18, 22), (26, -26), (-14, 28), (6, -4)]:
        p.w(f'      <circle px="{x}" py="{y}" r="2" fill="#78909C"/>')
    p.w('      <roundrect px="-5" py="-5" w="10" h="10" radius="3" fill="#ECEFF1" fillAlpha="0.55"/>')
    p.w("    </shape>")
    p.w('    <shape name="cone" frames="3">')
    p.w('      <roundrect px="-22" py="16" w="44" h="10" radius="3" fill="#E65100"/>')
    p.w('      <polygon points="-14,16 -4,-26 4,-26 14,16" fill="#FF9800" stroke="#E65100" strokeWidth="3"/>')
    p.w('      <polygon points="-9,-2 9,-2 11,6 -11,6" fill="#FFFFFF"/>')
    p.w("    </shape>")
    p.w('    <shape name="finish" frames="5">')
    for r in range(4):
        for c in range(4):
            if (r + c) % 2 == 0:
                p.w(f'      <rect px="{-32 + c * 16}" py="{-32 + r * 16}" w="16" h="16" fill="#FFFFFF"/>')
    p.w("    </shape>")
    p.w('    <shape name="barrier" frames="6">')
    p.w('      <roundrect px="-34" py="-12" w="68" h="24" radius="5" fill="#FFFFFF" stroke="#B71C1C" strokeWidth="3"/>')
    for x in (-26, -6, 14):
        p.w(f'      <polygon points="{x},-10 {x + 10},-10 {x + 2},10 {x - 8},10" fill="#E53935"/>')
    p.w("    </shape>")
    fuel_can(p, "    ", 1.0, 0, 0, name="can", frames="11")
    p.end()

    # The car: carCopy 1 standing, 2 driving (exhaust puffs), 3 crashed with `inner`.
    p.cls(f"{g}Exhaust", frames=12, comment="Exhaust puffs behind a driving car (loops).")
    for i, (x, f0) in enumerate([(-8, 1), (8, 5), (0, 9)], 1):
        p.w(f'    <circle name="puff{i}" r="6" fill="#ECEFF1" stroke="#B0BEC5" strokeWidth="1.5">')
        p.w(f'      <key frame="1" x="{x}" y="{44 + ((13 - f0) % 12) * 2}" scale="{0.5 + ((13 - f0) % 12) * 0.08:.2f}" alpha="{1 - ((13 - f0) % 12) / 12:.2f}" tween="true"/>')
        p.w(f'      <key frame="{f0}" x="{x}" y="44" scale="0.5" alpha="1" tween="true"/>')
        p.w(f'      <key frame="12" x="{x}" y="{44 + ((12 - f0) % 12) * 2}" scale="{0.5 + ((12 - f0) % 12) * 0.08:.2f}" alpha="{1 - ((12 - f0) % 12) / 12:.2f}"/>')
        p.w("    </circle>")
    p.end()
    p.cls(f"{g}Crash", frames=36, stops="36",
          comment="The crash (`inner`): the car shakes, smoke puffs up and dizzy stars circle; it stops on its last frame.")
    p.w('    <group name="shaken">')
    car_top(p, "      ", name="carBody")
    p.w('      <key frame="1" x="0" rotation="0" tween="true"/>')
    p.w('      <key frame="3" x="-5" rotation="-10" tween="true"/>')
    p.w('      <key frame="6" x="5" rotation="8" tween="true"/>')
    p.w('      <key frame="9" x="-4" rotation="-6" tween="true"/>')
    p.w('      <key frame="12" x="3" rotation="4" tween="true"/>')
    p.w('      <key frame="15" x="0" rotation="-3"/>')
    p.w("    </group>")
    p.w(f'    <polygon name="bang" y="-44" points="{star(38, 17, 9)}" fill="#FFEB3B" stroke="#F57C00" strokeWidth="4" frames="1-16">')
    p.w('      <key frame="1" scale="0.3" tween="true"/>')
    p.w('      <key frame="5" scale="1.25" rotation="15" tween="true"/>')
    p.w('      <key frame="16" scale="0.9" rotation="30" alpha="0"/>')
    p.w("    </polygon>")
    for i, (x, y, f0) in enumerate([(-14, -34, 3), (12, -38, 6), (0, -48, 9), (-8, -24, 12)], 1):
        p.w(f'    <circle name="smoke{i}" r="14" fill="#F5F5F5" fillAlpha="0.9" stroke="#9E9E9E" strokeWidth="3" frames="{f0}-">')
        p.w(f'      <key frame="{f0}" x="{x}" y="{y}" scale="0.4" alpha="1" tween="true"/>')
        p.w(f'      <key frame="36" x="{x * 1.6:.0f}" y="{y - 30}" scale="1.7" alpha="0.55"/>')
        p.w("    </circle>")
    p.w('    <group name="dizzy" y="-6" frames="10-">')
    for i in range(3):
        a = i * 120
        p.w(f'      <polygon name="dizzy{i + 1}" points="{star(11, 5)}" fill="#FFEB3B" stroke="#F57C00" strokeWidth="2">')
        for k, f in enumerate(range(10, 37, 2)):
            ang = math.radians(a + k * 40)
            p.w(f'        <key frame="{f}" x="{30 * math.cos(ang):.1f}" y="{12 * math.sin(ang):.1f}" tween="true"/>')
        p.w("      </polygon>")
    p.w("    </group>")
    p.end()
    p.cls(f"{g}Car", frames=3, stops="all",
          comment="The car's state (`carCopy`): 1 standing, 2 driving, 3 crashed with the crash animation `inner`.")
    p.w('    <group name="standing" frames="1-2">')
    car_top(p, "      ")
    p.w("    </group>")
    p.w(f'    <clip name="exhaust" class="{g}Exhaust" frames="2"/>')
    p.w('    <shape name="speed" frames="2">')
    for x in (-30, 30):
        p.w(f'      <line points="{x},16 {x},36" stroke="#FFFFFF" strokeWidth="3" strokeAlpha="0.8"/>')
    p.w("    </shape>")
    p.w(f'    <clip name="inner" class="{g}Crash" frames="3"/>')
    p.end()
    p.cls(f"{g}Player", frames=4, stops="all",
          comment="The car on the board: frames 1-4 face up, right, down and left (clockwise), `carCopy` turned to match.")
    for i, lab in enumerate(["up", "right", "down", "left"], 1):
        p.w(f'    <label frame="{i}" name="{lab}"/>')
    p.w(f'    <clip name="carCopy" class="{g}Car">')
    for i, rot in enumerate([0, 90, 180, -90], 1):
        p.w(f'      <key frame="{i}" rotation="{rot}"/>')
    p.w("    </clip>")
    p.end()

    # The board: a little town with roads.
    p.cls(f"{g}Grid", frames=1,
          comment="The board (registration at its centre, 720 high): cells g_row_col, the car `player`, `levelTxt`.")
    sky(p, "#B3E5FC")
    p.w('    <ellipse name="hillBack" px="-1400" py="-110" w="1500" h="450" fill="#AED581"/>')
    p.w('    <ellipse name="hillFront" px="-100" py="-80" w="1500" h="430" fill="#9CCC65"/>')
    p.w('    <rect name="ground" x="-1400" y="20" w="2800" h="340" fill="#7CB342"/>')
    # houses on the left, a fuel station on the right
    for (x, y, wall, roof) in [(-520, -60, "#FFCC80", "#E53935"), (-380, -20, "#FFF59D", "#5C6BC0")]:
        p.w(f'    <shape name="house{x}" x="{x}" y="{y}">')
        p.w(f'      <rect px="-50" py="-40" w="100" h="80" fill="{wall}" stroke="#6D4C41" strokeWidth="4"/>')
        p.w(f'      <polygon points="-62,-40 0,-90 62,-40" fill="{roof}" stroke="#6D4C41" strokeWidth="4"/>')
        p.w('      <rect px="-14" py="4" w="28" h="36" fill="#8D6E63" stroke="#6D4C41" strokeWidth="3"/>')
        p.w('      <rect px="-40" py="-26" w="22" h="20" fill="#B3E5FC" stroke="#6D4C41" strokeWidth="3"/>')
        p.w('      <rect px="18" py="-26" w="22" h="20" fill="#B3E5FC" stroke="#6D4C41" strokeWidth="3"/>')
        p.w("    </shape>")
    p.w('    <shape name="station" x="460" y="-40">')
    p.w('      <rect px="-110" py="-70" w="220" h="22" fill="#E53935" stroke="#B71C1C" strokeWidth="4"/>')
    p.w('      <rect px="-96" py="-48" w="12" h="100" fill="#ECEFF1" stroke="#90A4AE" strokeWidth="3"/>')
    p.w('      <rect px="84" py="-48" w="12" h="100" fill="#ECEFF1" stroke="#90A4AE" strokeWidth="3"/>')
    p.w('      <roundrect px="-30" py="-10" w="40" h="62" radius="6" fill="#FFD60A" stroke="#F57F17" strokeWidth="4"/>')
    p.w('      <rect px="-22" py="-2" w="24" h="16" fill="#FFFFFF" stroke="#F57F17" strokeWidth="2"/>')
    p.w('      <line points="10,6 26,14 26,40" stroke="#37474F" strokeWidth="4"/>')
    p.w("    </shape>")
    fuel_can(p, "    ", 1.3, 540, 20, name="stationCan")
    tree(p, "    ", -620, 60, 1.6, name="treeL")
    tree(p, "    ", 620, 110, 1.8, name="treeR")
    tree(p, "    ", -300, 120, 1.3, name="treeL2")
    p.w('    <roundrect name="kerb" px="-188" py="-326" w="376" h="376" radius="22" fill="#CFD8DC" stroke="#78909C" strokeWidth="8"/>')
    p.w('    <rect name="base" x="-168" y="-306" w="336" h="336" fill="#546E7A"/>')
    level_label(p)
    p.w('    <repeat name="g_{row}_{col}" rows="4" cols="4" x="-126" y="-264" dx="84" dy="84">')
    p.w(f'      <clip class="{g}Cell"/>')
    p.w("    </repeat>")
    p.w(f'    <clip name="player" class="{g}Player" x="-126" y="-264"/>')
    p.end()

    strip_parts(p, TURNING_ICONS, ["left", "up", "right"])

    p.cls(f"{g}TutPictures", frames=4, stops="all",
          comment="The tutorial pictures: 2 the up key drives one block, 3 the turn keys, 4 onto the fuel can.")
    p.w('    <roundrect name="card" px="-190" py="-105" w="380" h="210" radius="26" fill="#FFFFFF" stroke="#E3D5FF" strokeWidth="5"/>')
    p.w('    <roundrect name="lane" px="-170" py="0" w="340" h="70" radius="12" fill="#546E7A" frames="2-"/>')
    p.w(f'    <clip name="p2key" class="{g}KeyUp" x="-120" y="-50" scale="0.8" frames="2"/>')
    p.w(f'    <clip name="p2car" class="{g}Car" x="-10" y="35" rotation="90" frames="2"/>')
    p.w('    <polygon name="p2arrow" points="50,28 100,28 100,14 128,35 100,56 100,42 50,42" fill="#FFFFFF" frames="2"/>')
    p.w(f'    <clip name="p3left" class="{g}KeyLeft" x="-130" y="-50" scale="0.75" frames="3"/>')
    p.w(f'    <clip name="p3right" class="{g}KeyRight" x="-50" y="-50" scale="0.75" frames="3"/>')
    p.w(f'    <clip name="p3car" class="{g}Car" x="90" y="35" frames="3"/>')
    p.w(f'    <line name="p3turn" points="{arc(90, 35, 56, -160, -20)}" stroke="#FF9F1C" strokeWidth="7" frames="3"/>')
    p.w('    <polygon name="p3head" points="136,-4 150,24 124,20" fill="#FF9F1C" frames="3"/>')
    p.w(f'    <clip name="p4car" class="{g}Car" x="-100" y="35" rotation="90" frames="4"/>')
    p.w('    <shape name="p4dots" frames="4">')
    for x in (-40, -10, 20):
        p.w(f'      <circle px="{x}" py="35" r="5" fill="#ECEFF1"/>')
    p.w("    </shape>")
    p.w('    <group name="p4can" frames="4">')
    fuel_can(p, "      ", 1.2, 100, 26, name="can")
    p.w("    </group>")
    p.end()
    tutorial_overlay(p)

    p.cls(f"{g}Hero", frames=1, comment="The victory hero: the car with a full tank and a chequered flag.")
    p.w('    <circle name="glow" r="80" fill="#FFFFFF" fillAlpha="0.5"/>')
    p.w(f'    <clip name="car" class="{g}Car" scale="1.5"/>')
    p.w('    <line name="pole" points="46,40 46,-70" stroke="#5D4037" strokeWidth="5"/>')
    p.w('    <shape name="flag" x="48" y="-70">')
    for r in range(3):
        for c in range(4):
            fill = "#212121" if (r + c) % 2 == 0 else "#FFFFFF"
            p.w(f'      <rect px="{c * 12}" py="{r * 12}" w="12" h="12" fill="{fill}"/>')
    p.w('      <rect px="0" py="0" w="48" h="36" stroke="#212121" strokeWidth="2"/>')
    p.w("    </shape>")
    fuel_can(p, "    ", 0.9, -60, 30, name="fullCan")
    p.end()
    victory(p, f"{g}Hero", 2.2)
    p.cls(f"{g}Mascot", frames=1, comment="The header's mascot: the car turned to drive right.")
    p.w(f'    <clip name="car" class="{g}Car" rotation="90"/>')
    p.end()
    header(p, f"{g}Mascot", 1.2)
    root(p, pages=2)
    finish(p)


# ==== VedorudezAror: the gardener and the plants ==========================================

SKIN, SKIN_EDGE = "#F4C7A1", "#A0522D"


def watering_can(p, ind, dx, dy, rot=0, s=1.0, name="can"):
    p.w(f'{ind}<shape name="{name}" x="{dx}" y="{dy}" rotation="{rot}" scale="{s}">')
    p.w(f'{ind}  <line points="8,-4 22,-16" stroke="#2E7D32" strokeWidth="4"/>')
    p.w(f'{ind}  <ellipse px="19" py="-21" w="9" h="9" fill="#43A047" stroke="#1B5E20" strokeWidth="2"/>')
    p.w(f'{ind}  <line points="-9,-8 -4,-16 4,-16 8,-8" stroke="#1B5E20" strokeWidth="3"/>')
    p.w(f'{ind}  <roundrect px="-10" py="-10" w="20" h="18" radius="4" fill="#43A047" stroke="#1B5E20" strokeWidth="2.5"/>')
    p.w(f"{ind}</shape>")


def gardener(p, ind, pose):
    """The gardener from the side, facing right, feet on y = 30, drawn a little left of the
    cell's centre so the plant beside the feet stays in view. Poses: stand, walk, water."""
    p.w(f'{ind}<ellipse name="shadow" px="-40" py="26" w="44" h="10" fill="#000000" fillAlpha="0.2"/>')
    p.w(f'{ind}<shape name="body" x="-18">')
    # legs and boots
    if pose == "walk":
        p.w(f'{ind}  <line points="-2,6 -12,26" stroke="#1565C0" strokeWidth="9"/>')
        p.w(f'{ind}  <line points="2,6 10,26" stroke="#1976D2" strokeWidth="9"/>')
        p.w(f'{ind}  <ellipse px="-20" py="23" w="15" h="9" fill="#6D4C41"/>')
        p.w(f'{ind}  <ellipse px="5" py="23" w="15" h="9" fill="#6D4C41"/>')
    else:
        p.w(f'{ind}  <line points="-4,6 -4,26" stroke="#1565C0" strokeWidth="9"/>')
        p.w(f'{ind}  <line points="5,6 5,26" stroke="#1976D2" strokeWidth="9"/>')
        p.w(f'{ind}  <ellipse px="-10" py="23" w="15" h="9" fill="#6D4C41"/>')
        p.w(f'{ind}  <ellipse px="-1" py="23" w="15" h="9" fill="#6D4C41"/>')
    # shirt and overalls
    p.w(f'{ind}  <roundrect px="-13" py="-22" w="26" h="30" radius="9" fill="#FFB703" stroke="#C77700" strokeWidth="2.5"/>')
    p.w(f'{ind}  <roundrect px="-12" py="-12" w="24" h="22" radius="5" fill="#1976D2" stroke="#0D47A1" strokeWidth="2.5"/>')
    p.w(f'{ind}  <circle px="-6" py="-8" r="2" fill="#FFD60A"/>')
    p.w(f'{ind}  <circle px="6" py="-8" r="2" fill="#FFD60A"/>')
    p.w(f'{ind}  <roundrect px="-5" py="-1" w="10" h="7" radius="2" fill="#0D47A1"/>')
    # back arm
    if pose == "walk":
        p.w(f'{ind}  <line points="-6,-16 -16,-2" stroke="#FFB703" strokeWidth="7"/>')
        p.w(f'{ind}  <circle px="-17" py="0" r="4" fill="{SKIN}"/>')
    # head with the straw hat
    p.w(f'{ind}  <circle px="2" py="-34" r="13" fill="{SKIN}" stroke="{SKIN_EDGE}" strokeWidth="2"/>')
    p.w(f'{ind}  <circle px="8" py="-36" r="2.4" fill="#3E2723"/>')
    p.w(f'{ind}  <line points="{arc(9, -31, 4, 30, 150, 6)}" stroke="#3E2723" strokeWidth="1.8"/>')
    p.w(f'{ind}  <circle px="5" py="-30" r="3" fill="#FF8FAB" fillAlpha="0.7"/>')
    p.w(f'{ind}  <circle px="-6" py="-34" r="3" fill="{SKIN}" stroke="{SKIN_EDGE}" strokeWidth="1.5"/>')
    p.w(f'{ind}  <ellipse px="-22" py="-47" w="46" h="10" fill="#E9C46A" stroke="#A47E1B" strokeWidth="2"/>')
    p.w(f'{ind}  <roundrect px="-11" py="-60" w="24" h="16" radius="7" fill="#E9C46A" stroke="#A47E1B" strokeWidth="2"/>')
    p.w(f'{ind}  <rect px="-11" py="-49" w="24" h="4" fill="#E63946"/>')
    # front arm
    if pose == "water":
        p.w(f'{ind}  <line points="2,-16 16,-12" stroke="#FFB703" strokeWidth="7"/>')
        p.w(f'{ind}  <circle px="18" py="-12" r="4" fill="{SKIN}"/>')
    elif pose == "walk":
        p.w(f'{ind}  <line points="4,-16 14,-4" stroke="#FFB703" strokeWidth="7"/>')
        p.w(f'{ind}  <circle px="15" py="-2" r="4" fill="{SKIN}"/>')
    else:
        p.w(f'{ind}  <line points="4,-16 10,0" stroke="#FFB703" strokeWidth="7"/>')
        p.w(f'{ind}  <circle px="11" py="2" r="4" fill="{SKIN}"/>')
    p.w(f"{ind}</shape>")
    if pose == "stand":
        watering_can(p, ind, -4, 12, 0, 0.9, name="heldCan")
    elif pose == "walk":
        watering_can(p, ind, 0, 8, 10, 0.9, name="heldCan")


def sprout(p, ind, dry):
    """The plant on a dry cell: a wilted sprout in cracked soil."""
    p.w(f'{ind}<ellipse px="-26" py="4" w="52" h="28" fill="#C8A27A" stroke="#8D6E63" strokeWidth="3"/>')
    p.w(f'{ind}<line points="-14,14 -6,10 -2,16" stroke="#8D6E63" strokeWidth="2"/>')
    p.w(f'{ind}<line points="8,8 14,14 20,12" stroke="#8D6E63" strokeWidth="2"/>')
    p.w(f'{ind}<line points="0,12 0,-10 8,-18 16,-14" stroke="#9E8A3C" strokeWidth="4"/>')
    p.w(f'{ind}<polygon points="-1,-4 -16,-2 -20,8 -8,4" fill="#C9B458" stroke="#8A7A2E" strokeWidth="2"/>')
    p.w(f'{ind}<polygon points="14,-14 22,-4 16,4 12,-6" fill="#C9B458" stroke="#8A7A2E" strokeWidth="2"/>')
    p.w(f'{ind}<circle px="16" py="-14" r="4" fill="#B08968"/>')


def vedorudez_aror():
    p = Package("VedorudezAror")
    begin(p, "The gardening game: a gardener walks a garden of 4 x 7 cells and waters every dry plant.")
    g = p.game

    p.cls(f"{g}Plant", frames=14, stops="14",
          comment="A watered plant growing (`plant`): stem, leaves, then a flower; frames 13 and 14 are alike.")
    p.w('    <line name="stem" points="0,14 0,-18" stroke="#2D6A4F" strokeWidth="5">')
    p.w('      <key frame="1" scaleY="0.2" tween="true"/>')
    p.w('      <key frame="6" scaleY="1"/>')
    p.w("    </line>")
    p.w('    <polygon name="leafL" points="0,0 -18,-6 -22,4 -8,6" fill="#52B788" stroke="#2D6A4F" strokeWidth="2" frames="3-">')
    p.w('      <key frame="3" scale="0.2" tween="true"/>')
    p.w('      <key frame="7" scale="1"/>')
    p.w("    </polygon>")
    p.w('    <polygon name="leafR" points="0,-6 18,-12 22,-2 8,0" fill="#52B788" stroke="#2D6A4F" strokeWidth="2" frames="4-">')
    p.w('      <key frame="4" scale="0.2" tween="true"/>')
    p.w('      <key frame="8" scale="1"/>')
    p.w("    </polygon>")
    p.w('    <shape name="bloom" y="-22" frames="7-">')
    for i in range(6):
        a = math.radians(i * 60)
        p.w(f'      <circle px="{12 * math.cos(a):.1f}" py="{12 * math.sin(a):.1f}" r="9" fill="#FF70A6" stroke="#C9184A" strokeWidth="2"/>')
    p.w('      <circle r="8" fill="#FFD60A" stroke="#F08C00" strokeWidth="2"/>')
    p.w('      <key frame="7" scale="0.2" tween="true"/>')
    p.w('      <key frame="12" scale="1.1" tween="true"/>')
    p.w('      <key frame="13" scale="1"/>')
    p.w("    </shape>")
    p.w(f'    <polygon name="glint" x="20" y="-34" points="{star(8, 3, 4)}" fill="#FFFFFF" frames="11-"/>')
    p.end()

    p.cls(f"{g}Cell", frames=6, stops="all",
          comment="A garden cell: 1 lawn, 2 dry plant, 3 stepping stones, 4 watered plant (with `plant`), "
                  "5 basket, 6 rock (blocks).")
    p.w('    <roundrect name="tile" px="-40" py="-40" w="80" h="80" radius="12" fill="#9BD770" stroke="#6A994E" strokeWidth="3"/>')
    p.w('    <shape name="stripes">')
    for y in (-26, -6, 14):
        p.w(f'      <roundrect px="-34" py="{y}" w="68" h="9" radius="4" fill="#B7E48F" fillAlpha="0.6"/>')
    p.w("    </shape>")
    p.w('    <group name="dry" frames="2">')
    sprout(p, "      ", True)
    p.w("    </group>")
    p.w('    <shape name="stones" frames="3">')
    for (x, y, ww) in [(-22, -20, 24), (4, -4, 26), (-16, 16, 22)]:
        p.w(f'      <ellipse px="{x}" py="{y}" w="{ww}" h="16" fill="#D6CCC2" stroke="#A39489" strokeWidth="2.5"/>')
    p.w("    </shape>")
    p.w('    <shape name="wetSoil" frames="4">')
    p.w('      <ellipse px="-26" py="4" w="52" h="28" fill="#6F4E37" stroke="#4E342E" strokeWidth="3"/>')
    p.w('      <ellipse px="-14" py="8" w="18" h="7" fill="#A1887F" fillAlpha="0.6"/>')
    p.w('      <circle px="18" py="12" r="3" fill="#81D4FA"/>')
    p.w("    </shape>")
    p.w(f'    <clip name="plant" class="{g}Plant" y="6" frames="4"/>')
    p.w('    <shape name="basket" frames="5">')
    p.w('      <roundrect px="-26" py="-8" w="52" h="34" radius="8" fill="#D4A373" stroke="#8D5B2A" strokeWidth="3"/>')
    p.w('      <line points="-22,4 22,4" stroke="#8D5B2A" strokeWidth="2"/>')
    p.w('      <line points="-22,14 22,14" stroke="#8D5B2A" strokeWidth="2"/>')
    p.w(f'      <line points="{arc(0, -8, 20, 180, 360, 10)}" stroke="#8D5B2A" strokeWidth="4"/>')
    p.w('      <circle px="-10" py="-10" r="7" fill="#E63946"/>')
    p.w('      <circle px="6" py="-12" r="7" fill="#FFB703"/>')
    p.w("    </shape>")
    p.w('    <shape name="rock" frames="6">')
    p.w('      <ellipse px="-32" py="16" w="64" h="14" fill="#000000" fillAlpha="0.18"/>')
    p.w('      <polygon points="-34,22 -30,-6 -14,-28 10,-30 30,-12 34,22" fill="#8D99AE" stroke="#4A4E69" strokeWidth="4"/>')
    p.w('      <polygon points="-20,-12 -10,-22 6,-20 -6,-8" fill="#C9CED6"/>')
    p.w('      <line points="6,0 16,10 14,22" stroke="#4A4E69" strokeWidth="3"/>')
    p.w('      <line points="-14,6 -22,16" stroke="#4A4E69" strokeWidth="3"/>')
    p.w("    </shape>")
    p.end()

    p.cls(f"{g}Watering", frames=32,
          comment="The watering (`pinblast`): the can tips, water falls, and at frame 26 it splashes on the plant.")
    p.w('    <group name="tipping" x="6" y="-10">')
    watering_can(p, "      ", 0, 0, 0, 1.0, name="can")
    p.w('      <key frame="1" rotation="0" tween="true"/>')
    p.w('      <key frame="6" rotation="65"/>')
    p.w('      <key frame="27" rotation="65" tween="true"/>')
    p.w('      <key frame="32" rotation="0"/>')
    p.w("    </group>")
    for i, (x0, f0) in enumerate([(28, 6), (31, 9), (26, 12), (30, 15), (27, 18), (32, 21)], 1):
        p.w(f'    <ellipse name="drop{i}" px="-3" py="-5" w="6" h="10" fill="#4FC3F7" stroke="#0288D1" strokeWidth="1" frames="{f0}-{f0 + 8}">')
        p.w(f'      <key frame="{f0}" x="{x0}" y="6" tween="true"/>')
        p.w(f'      <key frame="{f0 + 8}" x="{x0 - 16}" y="22"/>')
        p.w("    </ellipse>")
    p.w('    <ellipse name="splash" x="12" y="22" px="-14" py="-4" w="28" h="8" stroke="#0288D1" strokeWidth="3" frames="26-">')
    p.w('      <key frame="26" scale="0.3" alpha="1" tween="true"/>')
    p.w('      <key frame="32" scale="2" alpha="0"/>')
    p.w("    </ellipse>")
    for i, (dx, dy) in enumerate([(-14, -12), (0, -18), (14, -12)], 1):
        p.w(f'    <circle name="spray{i}" r="3" fill="#4FC3F7" frames="26-">')
        p.w(f'      <key frame="26" x="12" y="20" tween="true"/>')
        p.w(f'      <key frame="31" x="{12 + dx}" y="{20 + dy}" alpha="0"/>')
        p.w("    </circle>")
    p.w(f'    <polygon name="sparkle" x="12" y="-4" points="{star(10, 4, 4)}" fill="#FFD60A" frames="26-32">')
    p.w('      <key frame="26" scale="0.2" tween="true"/>')
    p.w('      <key frame="30" scale="1.2" rotation="45" tween="true"/>')
    p.w('      <key frame="32" scale="0.6" alpha="0"/>')
    p.w("    </polygon>")
    p.end()

    p.cls(f"{g}Player", frames=6, stops="all",
          comment="The gardener (side view, facing right): 1 standing, 2 walking, 6 watering with `pinblast`; 3-5 stand.")
    p.w('    <group name="stand" frames="1">')
    gardener(p, "      ", "stand")
    p.w("    </group>")
    p.w('    <group name="walk" frames="2">')
    gardener(p, "      ", "walk")
    p.w("    </group>")
    p.w('    <group name="rest" frames="3-5">')
    gardener(p, "      ", "stand")
    p.w("    </group>")
    p.w('    <group name="water" frames="6">')
    gardener(p, "      ", "water")
    p.w("    </group>")
    p.w(f'    <clip name="pinblast" class="{g}Watering" frames="6"/>')
    p.end()

    p.cls(f"{g}Grid", frames=1,
          comment="The board (registration at its centre, 720 high): cells g_row_col, the gardener `player`, `levelTxt`.")
    sky(p, "#CDEFFF")
    p.w('    <ellipse name="hillBack" px="-1400" py="-100" w="1500" h="440" fill="#B5D99C"/>')
    p.w('    <ellipse name="hillFront" px="-100" py="-80" w="1500" h="430" fill="#A3C985"/>')
    p.w('    <rect name="ground" x="-1400" y="30" w="2800" h="330" fill="#7FB069"/>')
    # a shed on the left, a water barrel and sunflowers on the right
    p.w('    <shape name="shed" x="-470" y="-60">')
    p.w('      <rect px="-70" py="-50" w="140" h="120" fill="#BC6C25" stroke="#7F4F24" strokeWidth="5"/>')
    p.w('      <polygon points="-86,-50 0,-110 86,-50" fill="#606C38" stroke="#283618" strokeWidth="5"/>')
    p.w('      <rect px="-24" py="-4" w="48" h="74" fill="#DDA15E" stroke="#7F4F24" strokeWidth="4"/>')
    p.w('      <circle px="14" py="34" r="4" fill="#7F4F24"/>')
    p.w('      <line points="-60,-30 -60,60" stroke="#7F4F24" strokeWidth="3"/>')
    p.w('      <line points="60,-30 60,60" stroke="#7F4F24" strokeWidth="3"/>')
    p.w("    </shape>")
    p.w('    <shape name="barrel" x="430" y="-10">')
    p.w('      <roundrect px="-40" py="-50" w="80" h="100" radius="16" fill="#8D6E63" stroke="#5D4037" strokeWidth="5"/>')
    p.w('      <line points="-40,-20 40,-20" stroke="#5D4037" strokeWidth="4"/>')
    p.w('      <line points="-40,20 40,20" stroke="#5D4037" strokeWidth="4"/>')
    p.w('      <ellipse px="-36" py="-58" w="72" h="18" fill="#4FC3F7" stroke="#5D4037" strokeWidth="4"/>')
    p.w("    </shape>")
    for i, (x, y, s) in enumerate([(560, -70, 1.2), (-600, 10, 1.0), (620, 40, 0.9)], 1):
        p.w(f'    <shape name="sunflower{i}" x="{x}" y="{y}" scale="{s}">')
        p.w('      <line points="0,0 0,110" stroke="#2D6A4F" strokeWidth="7"/>')
        p.w('      <polygon points="0,50 -26,38 -30,50 -8,58" fill="#52B788" stroke="#2D6A4F" strokeWidth="2"/>')
        for k in range(10):
            a = math.radians(k * 36)
            p.w(f'      <ellipse px="{22 * math.cos(a) - 8:.1f}" py="{22 * math.sin(a) - 8:.1f}" w="16" h="16" fill="#FFD60A" stroke="#F08C00" strokeWidth="2"/>')
        p.w('      <circle r="15" fill="#7F5539" stroke="#582F0E" strokeWidth="3"/>')
        p.w("    </shape>")
    p.w('    <roundrect name="bed" px="-312" py="-320" w="624" h="372" radius="28" fill="#A98467" stroke="#6C584C" strokeWidth="8"/>')
    p.w('    <roundrect name="soil" px="-298" py="-308" w="596" h="346" radius="20" fill="#7F5539"/>')
    level_label(p)
    p.w('    <repeat name="g_{row}_{col}" rows="4" cols="7" x="-252" y="-264" dx="84" dy="84">')
    p.w(f'      <clip class="{g}Cell"/>')
    p.w("    </repeat>")
    p.w(f'    <clip name="player" class="{g}Player" x="-252" y="-264"/>')
    p.end()

    strip_parts(p, GARDEN_ICONS, ["left", "up", "down", "right", "w"])
    p.cls(f"{g}Hero", frames=1, comment="The victory hero: the gardener with a blooming plant.")
    p.w('    <circle name="glow" r="80" fill="#FFFFFF" fillAlpha="0.5"/>')
    p.w(f'    <clip name="gardener" class="{g}Player" x="-10" y="10" scale="1.5"/>')
    p.w(f'    <clip name="bloom" class="{g}Plant" x="44" y="20" scale="1.6"/>')
    p.end()
    victory(p, f"{g}Hero", 2.3)
    header(p, f"{g}Player", 1.3)
    root(p, own_tutorial=False)  # the game shows no tutorial cards
    finish(p)


def main():
    zodure_rorav()
    vede_vuv_ozu()
    vedorudez_aror()


if __name__ == "__main__":
    main()
