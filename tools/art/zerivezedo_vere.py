#!/usr/bin/env python3
"""Writes data/GameSwf/ZerivezedoVere.art, the line-drawing game's art
package: a chalkboard with a 4 x 4 board of dots (`i_row_col`) over
round pads (the cells `g_row_col`), the pencil that walks between them
(standing, moving sideways, moving up or down), the strip's keys, the
victory animation and the header's mascot. The figure and the child's lines
are drawn by the game on top of the board.

Run: tools/art/zerivezedo_vere.py [--out DATA_DIR]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sequence_game import (  # noqa: E402
    GARDEN_ICONS, Package, begin, finish, header, root, run, strip_parts, victory
)

ROWS, COLS, STEP = 4, 4, 82
X0, Y0 = -(COLS - 1) * STEP / 2, -220  # the top left dot


def pencil(p, ind, pose):
    """A yellow pencil with a face, its tip at (0, 0). Poses: stand (upright), side (tilted), updown (upright, bobbing)."""
    tilt = {"stand": 0, "side": 28, "updown": -8}[pose]
    p.w(f'{ind}<ellipse name="shadow" px="-16" py="-4" w="32" h="9" fill="#000000" fillAlpha="0.25"/>')
    p.w(f'{ind}<shape name="body" rotation="{tilt}" scale="0.75">')
    p.w(f'{ind}  <polygon points="0,0 -11,-20 11,-20" fill="#F1D3A6" stroke="#7F5539" strokeWidth="2"/>')
    p.w(f'{ind}  <polygon points="0,0 -4,-7 4,-7" fill="#343A40"/>')
    p.w(f'{ind}  <rect px="-11" py="-74" w="22" h="54" fill="#FFD166" stroke="#C9951C" strokeWidth="2.5"/>')
    p.w(f'{ind}  <line points="-4,-72 -4,-22" stroke="#F4A261" strokeWidth="3"/>')
    p.w(f'{ind}  <rect px="-11" py="-84" w="22" h="10" fill="#ADB5BD" stroke="#6C757D" strokeWidth="2"/>')
    p.w(f'{ind}  <roundrect px="-11" py="-96" w="22" h="13" radius="5" fill="#FF8FAB" stroke="#C9184A" strokeWidth="2"/>')
    p.w(f'{ind}  <circle px="-4" py="-52" r="2.6" fill="#3E2723"/>')
    p.w(f'{ind}  <circle px="5" py="-52" r="2.6" fill="#3E2723"/>')
    mouth = "-5,-43 0,-39 5,-43" if pose != "stand" else "-5,-42 0,-40 5,-42"
    p.w(f'{ind}  <line points="{mouth}" stroke="#3E2723" strokeWidth="2"/>')
    p.w(f"{ind}</shape>")


def zerivezedo_vere(data_dir):
    p = Package("ZerivezedoVere")
    begin(p, "tools/art/zerivezedo_vere.py",
          "The line-drawing game: a pencil walks from dot to dot on a chalkboard and draws the figure again.")
    g = p.game

    p.cls(f"{g}Cell", frames=1, comment="A pad under a dot, where the pencil stands.")
    p.w('    <circle name="pad" r="26" fill="#FFFFFF" fillAlpha="0.06"/>')
    p.end()

    p.cls(f"{g}Dot", frames=1, comment="A dot of the board, where the figure's segments end.")
    p.w('    <circle name="ring" r="10" fill="#1B4332" stroke="#B7E4C7" strokeWidth="3"/>')
    p.w('    <circle name="core" r="4" fill="#FFFFFF"/>')
    p.end()

    p.cls(f"{g}Player", frames=5, stops="all",
          comment="The pencil: 1 standing, 2 moving sideways (mirrored for left), 3 and 4 standing, 5 moving up or down.")
    for frame, pose in [(1, "stand"), (2, "side"), (3, "stand"), (4, "stand"), (5, "updown")]:
        p.w(f'    <group name="{pose}" frames="{frame}">')
        pencil(p, "      ", pose)
        p.w("    </group>")
    p.end()

    p.cls(f"{g}Grid", frames=1,
          comment="The board (registration at its centre, 720 high): the chalkboard, the pads g_row_col, the dots "
                  "i_row_col at the same places, the pencil `player`, `levelTxt`.")
    p.w('    <rect name="wall" x="-1400" y="-360" w="2800" h="720" fill="#FFE8D6"/>')
    p.w('    <shape name="stripes">')
    for i in range(-14, 15):
        p.w(f'      <rect px="{i * 100 - 20}" py="-360" w="40" h="720" fill="#FFD8BE" fillAlpha="0.6"/>')
    p.w("    </shape>")
    left, top = X0 - 70, Y0 - 58
    width, height = (COLS - 1) * STEP + 140, (ROWS - 1) * STEP + 112
    p.w(f'    <roundrect name="frame" px="{left - 16}" py="{top - 16}" w="{width + 32}" h="{height + 32}" radius="22" '
        f'fill="#A0522D" stroke="#6F3A1F" strokeWidth="6"/>')
    p.w(f'    <roundrect name="board" px="{left}" py="{top}" w="{width}" h="{height}" radius="12" fill="#2D6A4F" '
        f'stroke="#1B4332" strokeWidth="4"/>')
    p.w(f'    <rect name="ledge" px="{left + 30}" py="{top + height + 2}" w="{width - 60}" h="12" fill="#6F3A1F"/>')
    p.w(f'    <roundrect name="chalk" px="{left + 60}" py="{top + height - 2}" w="34" h="9" radius="4" fill="#FFFFFF"/>')
    p.w(f'    <repeat name="g_{{row}}_{{col}}" rows="{ROWS}" cols="{COLS}" x="{X0:g}" y="{Y0}" dx="{STEP}" dy="{STEP}">')
    p.w(f'      <clip class="{g}Cell"/>')
    p.w("    </repeat>")
    p.w(f'    <repeat name="i_{{row}}_{{col}}" rows="{ROWS}" cols="{COLS}" x="{X0:g}" y="{Y0}" dx="{STEP}" dy="{STEP}">')
    p.w(f'      <clip class="{g}Dot"/>')
    p.w("    </repeat>")
    p.w(f'    <clip name="player" class="{g}Player" x="{X0:g}" y="{Y0}"/>')
    # The board stands high on the screen: the label sits just above its frame.
    p.w('    <roundrect name="labelPill" px="-90" py="-318" w="180" h="36" radius="18" fill="#264653" fillAlpha="0.85"/>')
    p.w('    <text name="levelTxt" x="-90" y="-315" w="180" h="30" size="20" color="#FFFFFF" align="center">Level 1</text>')
    p.end()

    strip_parts(p, GARDEN_ICONS, ["left", "up", "down", "right", "w"])

    p.cls(f"{g}Hero", frames=1, comment="The victory hero: the pencil before a drawn house.")
    p.w('    <circle name="glow" r="90" fill="#FFFFFF" fillAlpha="0.5"/>')
    p.w('    <line name="house" points="-60,40 -60,-10 -20,-50 20,-10 20,40 -60,40" stroke="#2D6A4F" strokeWidth="6"/>')
    p.w(f'    <clip name="pencil" class="{g}Player" x="40" y="40" scale="1.2" frames="1"/>')
    p.end()
    victory(p, f"{g}Hero", 2.0)
    header(p, f"{g}Player", 1.2)
    root(p, own_tutorial=False, pages=1)
    finish(p, data_dir)


if __name__ == "__main__":
    run(zerivezedo_vere, __doc__)
