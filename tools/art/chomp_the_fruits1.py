#!/usr/bin/env python3
"""Writes data/GameSwf/ChompTheFruits1.art, the art of the fruit monster game
on the program-list frame.

The package includes the program-list template and redraws:
- `PlCell`: the side-view cell, 1 air, 2 fruit, 3 wall, 4 platform, 5 ladder,
  6 spike;
- `PlPlayer`: the fruit monster, 1 standing, 2 walking, 4 jumping,
  5 climbing, 6 hurt with `wrong` (`PlHurt`), 7 eating with `eat` (`PlEat`);
- `PlGrid`: the board as a wall of cells under a sky, each cell one cell
  step wide, so the half step at a spike's edge stops on the edge drawn;
- the jump key (`waterBtn`) and the jump face of the strips' blocks;
- the victory animation with the happy monster.
The monster, the cells and the jump sign are the sequence monster game's
drawings (tools/art/chomp_the_fruits.py).

Run: tools/art/chomp_the_fruits1.py [--out DATA_DIR]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chomp_the_fruits import cell_frames, fruit, icon_jump, monster_classes  # noqa: E402
from sequence_game import Package, run, star  # noqa: E402

# The template's board: cells 96 apart from (-288, 110); the side-view cells
# are drawn 84 wide, so they are scaled to one step.
STEP, FIRST_X, FIRST_Y = 96, -288, 110
CELL_SCALE = STEP / 84


def grid(p):
    p.cls("PlGrid", frames=1,
          comment="The board: a sky with hills behind the cells g_row_col, the monster `player` and `levelTxt`.")
    p.w('    <rect name="room" x="-380" y="0" w="760" h="640" fill="#000000" fillAlpha="0"/>')
    p.w('    <roundrect name="board" px="-350" py="52" w="700" h="410" radius="26" fill="#BDE0FE" stroke="#219EBC" strokeWidth="6"/>')
    p.w('    <circle name="sun" x="262" y="100" r="34" fill="#FFD60A" stroke="#FFB703" strokeWidth="4"/>')
    p.w('    <shape name="clouds">')
    for cx, cy, s in [(-230, 96, 1.0), (40, 80, 0.8)]:
        for dx, dy, r in [(-22, 4, 16), (0, -6, 22), (24, 4, 16)]:
            p.w(f'      <circle px="{cx + dx * s:.0f}" py="{cy + dy * s:.0f}" r="{r * s:.0f}" fill="#FFFFFF" fillAlpha="0.9"/>')
    p.w("    </shape>")
    p.w('    <polygon name="hills" points="-344,456 -344,380 -250,330 -150,372 -40,320 80,366 190,326 344,376 344,456" '
        'fill="#A7C957" fillAlpha="0.8"/>')
    p.w(f'    <repeat name="g_{{row}}_{{col}}" rows="4" cols="7" x="{FIRST_X}" y="{FIRST_Y}" dx="{STEP}" dy="{STEP}">')
    p.w(f'      <clip class="PlCell" scale="{CELL_SCALE:.6f}"/>')
    p.w("    </repeat>")
    p.w(f'    <clip name="player" class="PlPlayer" x="{FIRST_X}" y="{FIRST_Y}" scale="{CELL_SCALE:.6f}"/>')
    p.w('    <roundrect name="label" px="-110" py="0" w="220" h="52" radius="26" fill="#7B2CBF"/>')
    p.w('    <text name="levelTxt" x="-110" y="1" w="220" h="50" size="40" color="#FFFFFF" align="center">Level 1</text>')
    p.end()


def jump_key(p):
    """The jump sign on the palette's action key and on the strips' action face."""
    p.cls("PlKey_waterBtn", extends="PlKey_waterBtn", comment="The action key: the jump.")
    p.w('    <group name="sign" scale="1.7">')
    icon_jump(p, "      ", 0.62)
    p.w("    </group>")
    p.end()
    p.cls("PlFace", extends="PlFace", comment="The action block's face: the jump.")
    p.w('    <group name="iw" frames="8">')
    icon_jump(p, "      ", 0.62)
    p.w("    </group>")
    p.end()


def victory(p):
    p.cls("PlVictoryAnimation", extends="PlVictoryAnimation",
          comment="The victory: the template's stars with the happy monster and a fruit.")
    p.w('    <group name="hero" y="40">')
    p.w('      <key frame="1" scale="0.1" tween="true"/>')
    p.w('      <key frame="14" scale="1.15" tween="true"/>')
    p.w('      <key frame="18" scale="1"/>')
    p.w('      <circle name="glow" r="120" fill="#FFFFFF" fillAlpha="0.6"/>')
    p.w('      <clip name="monster" class="PlPlayer" x="-20" y="-10" scale="2.6"/>')
    fruit(p, "      ", 1.4, 78, 14, name="heroFruit")
    p.w(f'      <polygon name="spark" points="{star(18, 7, 5, -86, -70)}" fill="#FFD60A"/>')
    p.w("    </group>")
    p.end()


def chomp_the_fruits1(data_dir):
    p = Package("ChompTheFruits1")
    p.w('<?xml version="1.0" encoding="utf-8"?>')
    p.w("<!-- Made by tools/art/chomp_the_fruits1.py; change the script, not this file.")
    p.w("     The fruit monster game on the program-list frame: the template with the side-view")
    p.w("     cells, the monster with its eating and hurt animations, the board and the jump key. -->")
    p.w("<package>")
    p.w('  <include href="GameSwf/ProgramListTemplate.art"/>')
    p.w()
    cell_frames(p, "PlCell")
    monster_classes(p, "Pl")
    grid(p)
    jump_key(p)
    victory(p)
    p.cls("ChompTheFruits1", extends="ProgramListTemplate")
    p.end()
    p.w("</package>")
    p.write(data_dir)


if __name__ == "__main__":
    run(chomp_the_fruits1, __doc__)
