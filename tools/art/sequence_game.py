"""What the art packages of the sequence frame's games share: the strip's
slots, keys and palette, the command faces, the tutorial overlay, the
victory animation, the header, the root class and the board's sky
(docs/art-format.md).

Each game's package (tools/art/<game>.py) includes the frame's template
(GameSwf/SequenceTemplate.art, made by tools/sequence/make_template_art.py)
and its root class, named after the game, extends the template's root,
replacing the parts the game draws its own way. Every class of a game
carries the game's name as prefix, so the games never replace one
another's classes.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import datadir  # noqa: E402
from artlib import pts, star as star_points  # noqa: E402
from xmlwriter import Document  # noqa: E402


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
    """One game's art package, written into GameSwf/<game>.art of the data folder."""

    def __init__(self, game):
        self.game = game
        self.doc = Document(declaration=False)
        self.w = self.doc.line

    def cls(self, name, frames=None, stops=None, extends=None, comment=None):
        if comment:
            self.doc.comment(comment, "  ")
        self.doc.open("class", [("name", name), ("extends", extends), ("frames", frames or None),
                                ("stops", stops or None)], "  ")

    def end(self):
        self.doc.close("class", "  ")
        self.w()

    def write(self, data_dir):
        self.doc.save(os.path.join(data_dir, "GameSwf", f"{self.game}.art"))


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


def face(p, word, ind, s, icons, colours=None):
    colour, edge = (colours or FACE_COLOURS)[word]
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


# The action key drawn purple, for the games whose cards call it "the purple button".
PURPLE_ACTION = dict(FACE_COLOURS, w=("#7B2FF7", "#4B14A8"))


def strip_parts(p, icons, words, colours=None, hidden=()):
    """The slot with its faces and ghosts, the command keys, the palette and the strip panel.

    `colours` replaces FACE_COLOURS for the game's faces and keys; the keys
    named in `hidden` are drawn in the palette but not shown (the frame wires
    them, the child never sees them)."""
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
        face(p, word, "      ", 1.0, icons, colours)
        p.w("    </shape>")
    for i, word in enumerate(order, 7):
        p.w(f'    <group name="ghost" frames="{i}" alpha="0.4">')
        p.w("      <shape>")
        face(p, word, "        ", 1.0, icons, colours)
        p.w("      </shape>")
        p.w("    </group>")
        p.w(f'    <roundrect name="ghostRing" px="-42" py="-42" w="84" h="84" radius="19" stroke="#FFFFFF" strokeWidth="3" strokeAlpha="0.9" frames="{i}"/>')
    p.end()
    for word in list(words) + list(hidden):
        p.cls(f"{g}{KEY_CLASS[word]}", frames=1)
        p.w('    <roundrect name="shadow" px="-40" py="-34" w="84" h="84" radius="20" fill="#000000" fillAlpha="0.18"/>')
        p.w('    <shape name="face">')
        face(p, word, "      ", 1.05, icons, colours)
        p.w("    </shape>")
        p.end()
    p.cls(f"{g}InputPanel", frames=1, comment="The palette: the game's command keys and the play button PlayBtn.")
    if len(words) == 3:
        xs = [-380, -250, -120]
    else:
        xs = [-420 + i * 112 for i in range(len(words))]
    for x, word in zip(xs, words):
        p.w(f'    <clip name="{KEY_NAME[word]}" class="{g}{KEY_CLASS[word]}" x="{x}" y="0"/>')
    for word in hidden:
        p.w(f'    <clip name="{KEY_NAME[word]}" class="{g}{KEY_CLASS[word]}" x="{xs[-1]}" y="0" visible="false"/>')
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


def drag_out_picture(p, frame):
    """A tutorial picture on `frame`: a placed key dragged out of the strip."""
    g = p.game
    p.w(f'    <roundrect name="p{frame}trough" px="-175" py="-75" w="200" h="90" radius="26" fill="#E9ECEF" stroke="#ADB5BD" strokeWidth="4" frames="{frame}"/>')
    p.w(f'    <clip name="p{frame}slot" class="{g}Slot" x="-125" y="-30" scale="0.8" frames="{frame}"/>')
    p.w(f'    <polygon name="p{frame}arrow" points="-60,0 60,50 56,30 80,40 70,70 50,56 -64,10" fill="#EF476F" frames="{frame}"/>')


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
    # Left of the Reset button in the top right corner even at 4:3, where
    # the header's half width of about 480 leaves Reset from about 320 on.
    p.w(f'    <clip name="mascot" class="{mascot_class}" x="230" y="84" scale="{scale}"/>')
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


def begin(p, script, what):
    p.w('<?xml version="1.0" encoding="utf-8"?>')
    p.w(f"<!-- Made by {script}; change the script, not this file.")
    p.w(f"     {what} -->")
    p.w("<package>")
    p.w('  <include href="GameSwf/SequenceTemplate.art"/>')
    p.w()


def finish(p, data_dir):
    p.w("</package>")
    p.write(data_dir)


def run(make, description):
    """A game's art script: writes its package into the data folder (or --out DIR)."""
    make(datadir.parse(description).out)


def sky(p, colour="#BDE8FF", sun=(520, -270)):
    p.w(f'    <rect name="sky" x="-1400" y="-360" w="2800" h="720" fill="{colour}"/>')
    p.w(f'    <circle name="sunGlow" x="{sun[0]}" y="{sun[1]}" r="80" fill="#FFF3B0" fillAlpha="0.6"/>')
    p.w(f'    <circle name="sun" x="{sun[0]}" y="{sun[1]}" r="52" fill="#FFD60A" stroke="#FFB703" strokeWidth="5"/>')
    p.w('    <shape name="clouds">')
    for (cx, cy, s) in [(-560, -270, 1.0), (260, -305, 0.7), (-960, -120, 0.9), (930, -170, 1.1), (-260, -330, 0.55)]:
        for (dx, dy, r) in [(-40, 8, 34), (0, -10, 44), (44, 6, 32)]:
            p.w(f'      <circle px="{cx + dx * s:.0f}" py="{cy + dy * s:.0f}" r="{r * s:.0f}" fill="#FFFFFF" fillAlpha="0.92"/>')
    p.w("    </shape>")


def cells_and_player(p, rows, cols, x, y):
    """The board's cells g_row_col, 84 apart from (x, y), and the character `player` on the first."""
    g = p.game
    p.w(f'    <repeat name="g_{{row}}_{{col}}" rows="{rows}" cols="{cols}" x="{x}" y="{y}" dx="84" dy="84">')
    p.w(f'      <clip class="{g}Cell"/>')
    p.w("    </repeat>")
    p.w(f'    <clip name="player" class="{g}Player" x="{x}" y="{y}"/>')


def level_label(p):
    """The level's label, drawn after the board's cells and character."""
    p.w('    <!-- Over the character, so that one in the top row leaves "Level N" readable. -->')
    p.w('    <roundrect name="labelPill" px="-120" py="-356" w="240" h="50" radius="25" fill="#264653" fillAlpha="0.85"/>')
    p.w('    <text name="levelTxt" x="-120" y="-354" w="240" h="48" size="40" color="#FFFFFF" align="center">Level 1</text>')


