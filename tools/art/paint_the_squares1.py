#!/usr/bin/env python3
"""Writes data/GameSwf/PaintTheSquares1.art, the art of the painting game on
the program-list frame.

The package includes the program-list template and redraws:
- `PlGrid`: the target picture (`i_1_1` .. `i_5_5`) on the left, the play
  grid (`g_1_1` .. `g_5_5`) on the right, the painter `player` and the
  level caption;
- `PlCell`: a square, 1 blank, then one frame per colour labelled by its
  name, with a hidden `cover`;
- `PlPlayer`: the painter, the paint bucket of the sequence painting game:
  1 idle, 2 walking, 1-24 the paint animation (the paint lands at 14); its
  child `player` holds the colour clip `player` ("grass" for no paint, then
  the colours);
- `PlFace`: the template's block faces plus 10-15 the six colours;
- `PlInputPanel` and `PlWoodPanel`: two rows of keys, the arrows, loop, call
  and action keys on top and the six colour keys below.

Run: tools/art/paint_the_squares1.py [--out DATA_DIR]
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import datadir  # noqa: E402
import paint_the_squares as sequence_paint  # noqa: E402
from xmlwriter import Document  # noqa: E402

# The sequence game's colours and a sixth, black; the block codes 10-15 in this order.
COLOURS = dict(sequence_paint.COLOURS, black=("#343A40", "#0B0D0F"))
ORDER = ["red", "green", "yellow", "blue", "pink", "black"]
STEP = 64        # cell spacing
CELL_HALF = 29
TARGET_X, PLAY_X, TOP = -312, 56, 108  # the first cell of each grid


class Lines:
    """The sequence game's drawing functions write through `w`."""

    def __init__(self, doc):
        self.doc = doc

    def w(self, line=""):
        self.doc.line(line)


def cell(doc):
    doc.line("  <!-- A square: 1 blank, then one frame per colour, labelled by its name; `cover` stays hidden. -->")
    doc.line(f'  <class name="PlCell" frames="{len(ORDER) + 1}" stops="all">')
    for i, c in enumerate(ORDER, 2):
        doc.line(f'    <label frame="{i}" name="{c}"/>')
    h = CELL_HALF
    doc.line(f'    <roundrect name="blank" px="-{h}" py="-{h}" w="{2 * h}" h="{2 * h}" radius="8" fill="#FFFFFF" stroke="#CED4DA" strokeWidth="3"/>')
    for i, c in enumerate(ORDER, 2):
        fill, edge = COLOURS[c]
        doc.line(f'    <roundrect name="paint" px="-{h}" py="-{h}" w="{2 * h}" h="{2 * h}" radius="8" fill="{fill}" stroke="{edge}" strokeWidth="3" frames="{i}"/>')
    doc.line(f'    <roundrect name="cover" px="-{h}" py="-{h}" w="{2 * h}" h="{2 * h}" radius="8" fill="#000000" fillAlpha="0.3" visible="false"/>')
    doc.line("  </class>")
    doc.line()


def painter(doc):
    doc.line("  <!-- The paint in the bucket: \"grass\" (none), then the colours. -->")
    doc.line(f'  <class name="PlPaintColour" frames="{len(ORDER) + 1}" stops="all">')
    doc.line('    <label frame="1" name="grass"/>')
    for i, c in enumerate(ORDER, 2):
        doc.line(f'    <label frame="{i}" name="{c}"/>')
    for i, c in enumerate(ORDER, 2):
        fill, edge = COLOURS[c]
        doc.line(f'    <ellipse name="paint" px="-18" py="-6" w="36" h="12" fill="{fill}" stroke="{edge}" strokeWidth="2" frames="{i}"/>')
    doc.line("  </class>")
    doc.line()
    doc.line("  <!-- What the painter holds: the colour clip. -->")
    doc.line('  <class name="PlPaintHolder" frames="1" stops="all">')
    doc.line('    <clip name="player" class="PlPaintColour"/>')
    doc.line("  </class>")
    doc.line()
    doc.line("  <!-- The painter: 1 idle, 2 walking, 1-24 the paint animation (tips over the square at 10-16,")
    doc.line("       the paint lands at 14). -->")
    doc.line('  <class name="PlPlayer" frames="24" stops="1,24">')
    doc.line('    <group name="body">')
    sequence_paint.bucket_body(Lines(doc), "      ")
    doc.line('      <key frame="1" rotation="0" y="0"/>')
    doc.line('      <key frame="2" rotation="0" y="-6"/>')
    doc.line('      <key frame="3" rotation="0" y="0" tween="true"/>')
    doc.line('      <key frame="10" rotation="-60" tween="true"/>')
    doc.line('      <key frame="16" rotation="-60" tween="true"/>')
    doc.line('      <key frame="24" rotation="0"/>')
    doc.line("    </group>")
    doc.line('    <clip name="player" class="PlPaintHolder" y="-12"/>')
    doc.line('    <circle name="splash" x="-22" y="16" r="10" fill="#FFFFFF" fillAlpha="0.7" frames="14-18">')
    doc.line('      <key frame="14" scale="0.3" tween="true"/>')
    doc.line('      <key frame="18" scale="2" alpha="0"/>')
    doc.line("    </circle>")
    doc.line('    <shape name="steps" frames="2">')
    doc.line('      <line points="-30,10 -22,10" stroke="#8D99AE" strokeWidth="3"/>')
    doc.line('      <line points="-32,18 -24,18" stroke="#8D99AE" strokeWidth="3"/>')
    doc.line("    </shape>")
    doc.line("  </class>")
    doc.line()


def grid(doc):
    doc.line("  <!-- The board: the target picture on the left, the play grid on the right, the painter on it. -->")
    doc.line('  <class name="PlGrid" frames="1" stops="all">')
    doc.line('    <rect name="room" x="-380" y="0" w="760" h="640" fill="#000000" fillAlpha="0"/>')
    for name, x, edge in (("targetFrame", TARGET_X, "#F4A261"), ("playFrame", PLAY_X, "#8338EC")):
        left = x - CELL_HALF - 14
        doc.line(f'    <roundrect name="{name}" px="{left}" py="{TOP - CELL_HALF - 14}" w="{4 * STEP + 2 * CELL_HALF + 28}" h="{4 * STEP + 2 * CELL_HALF + 28}" radius="22" fill="#FFFFFF" stroke="{edge}" strokeWidth="8"/>')
    mid = TOP + 2 * STEP
    doc.line(f'    <polygon name="pointer" points="-16,{mid - 14} 4,{mid - 14} 4,{mid - 26} 26,{mid} 4,{mid + 26} 4,{mid + 14} -16,{mid + 14}" fill="#8338EC"/>')
    doc.line(f'    <repeat name="i_{{row}}_{{col}}" rows="5" cols="5" start="1" x="{TARGET_X}" y="{TOP}" dx="{STEP}" dy="{STEP}"><clip class="PlCell"/></repeat>')
    doc.line(f'    <repeat name="g_{{row}}_{{col}}" rows="5" cols="5" start="1" x="{PLAY_X}" y="{TOP}" dx="{STEP}" dy="{STEP}"><clip class="PlCell"/></repeat>')
    doc.line(f'    <clip name="player" class="PlPlayer" x="{PLAY_X}" y="{TOP}"/>')
    doc.line('    <roundrect name="label" px="-110" py="0" w="220" h="52" radius="26" fill="#8338EC"/>')
    doc.line('    <text name="levelTxt" x="-110" y="1" w="220" h="50" size="40" color="#FFFFFF" align="center">Level 1</text>')
    doc.line("  </class>")
    doc.line()


def pot(doc, ind, colour, half):
    """A colour block: a white tile with a blob of the colour."""
    fill, edge = COLOURS[colour]
    doc.line(f'{ind}<roundrect px="{-half}" py="{-half}" w="{2 * half}" h="{2 * half}" radius="{half // 2}" fill="#FFFFFF" stroke="{edge}" strokeWidth="3"/>')
    doc.line(f'{ind}<circle r="{half * 0.62:.1f}" fill="{fill}" stroke="{edge}" strokeWidth="3"/>')
    doc.line(f'{ind}<ellipse px="{-half * 0.36:.1f}" py="{-half * 0.42:.1f}" w="{half * 0.3:.1f}" h="{half * 0.2:.1f}" fill="#FFFFFF" fillAlpha="0.6"/>')


def face(doc, template):
    """The template's faces with six more frames: 10-15 the colours."""
    body = re.search(r'  <class name="PlFace" frames="9" stops="all">\n(.*?)\n  </class>', template, re.S).group(1)
    doc.line(f'  <class name="PlFace" frames="{9 + len(ORDER)}" stops="all">')
    for line in body.splitlines():
        doc.line(line)
    for frame, colour in enumerate(ORDER, 10):
        doc.line(f'    <label frame="{frame}" name="{colour}"/>')
    for frame, colour in enumerate(ORDER, 10):
        doc.line(f'    <shape name="f{colour}" frames="{frame}">')
        pot(doc, "      ", colour, 24)
        doc.line("    </shape>")
    doc.line("  </class>")
    doc.line()


def keys(doc):
    for colour in ORDER:
        doc.line(f'  <class name="PlKey_{colour}" frames="1" stops="all">')
        pot(doc, "    ", colour, 40)
        doc.line("  </class>")
        doc.line()
    doc.line("  <!-- The palette in two rows: arrows, loop, call and action above, the colours below. -->")
    doc.line('  <class name="PlInputPanel" frames="1" stops="all">')
    doc.line('    <rect name="room" x="-430" y="-250" w="860" h="250" fill="#000000" fillAlpha="0"/>')
    for i, name in enumerate(["left1", "up1", "down1", "right1", "loop1", "btnFn", "waterBtn"]):
        doc.line(f'    <clip name="{name}" class="PlKey_{name}" x="{-330 + i * 110}" y="-180"/>')
    for i, colour in enumerate(ORDER):
        doc.line(f'    <clip name="{colour}" class="PlKey_{colour}" x="{-275 + i * 110}" y="-72"/>')
    doc.line("  </class>")
    doc.line()
    doc.line('  <class name="PlWoodPanel" frames="1" stops="all">')
    doc.line('    <roundrect name="plank" px="-430" py="-250" w="860" h="250" radius="30" fill="#C58940" stroke="#8B5E34" strokeWidth="6"/>')
    doc.line('    <line name="grain" points="-390,-126 390,-126" stroke="#8B5E34" strokeWidth="3" strokeAlpha="0.5"/>')
    doc.line("  </class>")
    doc.line()


def main(data_dir):
    with open(os.path.join(data_dir, "GameSwf", "ProgramListTemplate.art"), encoding="utf-8") as f:
        template = f.read()
    doc = Document(declaration=True)
    doc.line("<!-- Made by tools/art/paint_the_squares1.py; change the script, not this file.")
    doc.line("     The painting game on the program-list frame: the template with the target picture,")
    doc.line("     the play grid, the painter and its colour clip, and the colour blocks and keys. -->")
    doc.line("<package>")
    doc.line('  <include href="GameSwf/ProgramListTemplate.art"/>')
    doc.line()
    cell(doc)
    painter(doc)
    grid(doc)
    face(doc, template)
    keys(doc)
    doc.line('  <class name="PaintTheSquares1" extends="ProgramListTemplate"/>')
    doc.line()
    doc.line("</package>")
    doc.save(os.path.join(data_dir, "GameSwf", "PaintTheSquares1.art"))


if __name__ == "__main__":
    main(datadir.parse(__doc__).out)
