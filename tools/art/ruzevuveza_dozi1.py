#!/usr/bin/env python3
"""Writes data/GameSwf/RuzevuvezaDozi1.art, the art of the connect-the-dots
game on the program-list frame.

The package includes the program-list template and redraws:
- the board `grid` (`PlGrid`): a chalkboard of 4 x 7 round pads, the cells
  `g_<row>_<col>` (0-based, 96 apart, origin at their centre), a dot
  `i_<row>_<col>` on each, the pencil `player` and the caption `levelTxt`;
  the game draws the figure and the walked lines on top of the board;
- the pencil (`PlPlayer`): 1 standing, 2 drawing (it glides in any of the
  eight directions and never turns round);
- the victory animation: the pencil drawing a star that lights up;
- the level selection screen as one clip `selectionScreen`.
The pencil is the sequence line-drawing game's (tools/art/zerivezedo_vere.py).

Run: tools/art/ruzevuveza_dozi1.py [--out DATA_DIR]
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import datadir  # noqa: E402
import pop_the_balloons1 as balloon_art  # noqa: E402
from artlib import pts, star  # noqa: E402
from xmlwriter import Document  # noqa: E402
from zerivezedo_vere import pencil  # noqa: E402

ROWS, COLS, STEP = 4, 7, 96
X0, Y0 = -288, 110  # the top-left cell, where the template's board puts it


class Writer:
    """The package's lines; `w(line)` as the sequence games' drawing functions write."""

    def __init__(self):
        self.doc = Document(declaration=False)

    def w(self, line=""):
        self.doc.line(line)


def cell(p):
    p.w("  <!-- A pad under a dot, where the pencil stands. -->")
    p.w('  <class name="PlCell" frames="1" stops="all">')
    p.w('    <circle name="pad" r="30" fill="#FFFFFF" fillAlpha="0.07"/>')
    p.w("  </class>")
    p.w()
    p.w("  <!-- A dot of the board, where the figure's segments end. -->")
    p.w('  <class name="DotsDot" frames="1" stops="all">')
    p.w('    <circle name="ring" r="11" fill="#1B4332" stroke="#B7E4C7" strokeWidth="3"/>')
    p.w('    <circle name="core" r="4.5" fill="#FFFFFF"/>')
    p.w("  </class>")
    p.w()


def player(p):
    p.w("  <!-- The pencil, its tip on the dot: 1 standing, 2 drawing. -->")
    p.w('  <class name="PlPlayer" frames="2" stops="all">')
    for frame, pose in [(1, "stand"), (2, "side")]:
        p.w(f'    <group name="{pose}" frames="{frame}" scale="1.15">')
        pencil(p, "      ", pose)
        p.w("    </group>")
    p.w("  </class>")
    p.w()


def grid(p):
    left, top = X0 - 62, Y0 - 62
    width, height = (COLS - 1) * STEP + 124, (ROWS - 1) * STEP + 124
    p.w("  <!-- The chalkboard: pads g_row_col, dots i_row_col at the same places, the pencil, the caption. -->")
    p.w('  <class name="PlGrid">')
    p.w('    <rect name="room" x="-380" y="0" w="760" h="640" fill="#000000" fillAlpha="0"/>')
    p.w(f'    <roundrect name="frame" px="{left - 16}" py="{top - 16}" w="{width + 32}" h="{height + 32}" radius="26" '
        'fill="#A0522D" stroke="#6F3A1F" strokeWidth="6"/>')
    p.w(f'    <roundrect name="board" px="{left}" py="{top}" w="{width}" h="{height}" radius="14" fill="#2D6A4F" '
        'stroke="#1B4332" strokeWidth="4"/>')
    p.w(f'    <rect name="ledge" px="{left + 40}" py="{top + height + 2}" w="{width - 80}" h="12" fill="#6F3A1F"/>')
    p.w(f'    <roundrect name="chalk" px="{left + 70}" py="{top + height - 2}" w="34" h="9" radius="4" fill="#FFFFFF"/>')
    p.w(f'    <repeat name="g_{{row}}_{{col}}" rows="{ROWS}" cols="{COLS}" x="{X0}" y="{Y0}" dx="{STEP}" dy="{STEP}">'
        '<clip class="PlCell"/></repeat>')
    p.w(f'    <repeat name="i_{{row}}_{{col}}" rows="{ROWS}" cols="{COLS}" x="{X0}" y="{Y0}" dx="{STEP}" dy="{STEP}">'
        '<clip class="DotsDot"/></repeat>')
    p.w(f'    <clip name="player" class="PlPlayer" x="{X0}" y="{Y0}"/>')
    p.w('    <roundrect name="label" px="-90" py="6" w="180" h="34" radius="17" fill="#264653"/>')
    p.w('    <text name="levelTxt" x="-90" y="8" w="180" h="30" size="20" color="#FFFFFF" align="center">Level 1</text>')
    p.w("  </class>")
    p.w()


def victory(p):
    """The pencil draws a star, which then lights up (36 frames, played once)."""
    p.w("  <!-- The victory: the pencil circles round a star that grows and shines. -->")
    p.w('  <class name="PlVictoryAnimation" frames="40">')
    p.w('    <rect name="glow" x="-1400" y="-360" w="2800" h="720" fill="#FFF3B0">')
    p.w('      <key frame="1" alpha="0" tween="true"/>')
    p.w('      <key frame="10" alpha="0.7"/>')
    p.w("    </rect>")
    p.w(f'    <polygon name="star" points="{pts(star(150, 64))}" fill="#FFD60A" stroke="#FFFFFF" strokeWidth="10">')
    p.w('      <key frame="1" scale="0.1" rotation="-40" tween="true"/>')
    p.w('      <key frame="24" scale="1.1" rotation="0" tween="true"/>')
    p.w('      <key frame="30" scale="1"/>')
    p.w("    </polygon>")
    for i in range(8):
        a = math.radians(i * 45)
        p.w(f'    <circle name="spark{i}" r="12" fill="{["#EF476F", "#06D6A0", "#3A86FF", "#FFFFFF"][i % 4]}">')
        p.w('      <key frame="1" x="0" y="0" alpha="0" tween="true"/>')
        p.w('      <key frame="20" x="0" y="0" alpha="1" tween="true"/>')
        p.w(f'      <key frame="38" x="{260 * math.cos(a):.0f}" y="{200 * math.sin(a):.0f}" alpha="0"/>')
        p.w("    </circle>")
    p.w('    <group name="pencil" scale="2.4">')
    p.w('      <key frame="1" x="-150" y="60" tween="true"/>')
    p.w('      <key frame="12" x="0" y="-160" tween="true"/>')
    p.w('      <key frame="24" x="150" y="60" tween="true"/>')
    p.w('      <key frame="40" x="180" y="140"/>')
    pencil(p, "      ", "side")
    p.w("    </group>")
    p.w("  </class>")
    p.w()


def board_parts(p):
    """What both dot games draw alike."""
    cell(p)
    player(p)
    grid(p)
    victory(p)


def main(data_dir):
    p = Writer()
    p.w('<?xml version="1.0" encoding="utf-8"?>')
    p.w("<!-- Made by tools/art/ruzevuveza_dozi1.py; change the script, not this file.")
    p.w("     The connect-the-dots game on the program-list frame: the template with a")
    p.w("     chalkboard of dots, the pencil that draws and a star for the victory. -->")
    p.w("<package>")
    p.w('  <include href="GameSwf/ProgramListTemplate.art"/>')
    p.w()
    board_parts(p)
    balloon_art.selection_screen(lambda line="": p.w(line.replace('"Ptb1SelectionScreen"', '"DotsSelectionScreen"')))
    balloon_art.root_class(p.w, "RuzevuvezaDozi1", "DotsSelectionScreen")
    p.w()
    p.w("</package>")
    p.doc.save(os.path.join(data_dir, "GameSwf", "RuzevuvezaDozi1.art"))


if __name__ == "__main__":
    main(datadir.parse(__doc__).out)
