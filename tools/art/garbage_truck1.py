#!/usr/bin/env python3
"""Writes data/GameSwf/GarbageTruck1.art, the art of the garbage truck game on
the program-list frame.

The package includes the program-list template and redraws the street:
- `PlCell`: 1 road, 2 a trash can, 3 a flower bed, 4 an emptied spot, 5 the
  dump with its lid `dumpp` (`PlExit`: 1 closed, 2 open), 6 a house;
- `PlPlayer`: the truck, 1 standing, 2 driving, 3 collecting with
  `fillBucket` (`PlFillBucket`, 16 frames: the bucket lifts the can, tips it
  into the truck and comes down).
The truck, the can and the house are the sequence truck game's drawings
(tools/art/garbage_truck.py).

Run: tools/art/garbage_truck1.py [--out DATA_DIR]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import datadir  # noqa: E402
from garbage_truck import bucket, can, house, truck  # noqa: E402
from xmlwriter import Document  # noqa: E402


class Writer:
    """What the sequence game's drawing functions write to: `w(line)`."""

    def __init__(self):
        self.doc = Document(declaration=False)

    def w(self, line=""):
        self.doc.line(line)

    def cls(self, name, frames=1, stops="all", comment=None):
        if comment:
            self.w(f"  <!-- {comment} -->")
        attrs = f' frames="{frames}"' + (f' stops="{stops}"' if stops else "")
        self.w(f'  <class name="{name}"{attrs}>')

    def end(self):
        self.w("  </class>")
        self.w()


def lid(p):
    p.cls("PlExit", frames=2, comment="The dump's lid (`dumpp`): 1 closed, 2 open.")
    p.w('    <roundrect name="closed" px="-34" py="-16" w="68" h="14" radius="5" fill="#6A994E" stroke="#386641" strokeWidth="3" frames="1"/>')
    p.w('    <shape name="open" frames="2">')
    p.w('      <polygon points="-34,-16 -30,-50 -23,-50 -27,-16" fill="#6A994E" stroke="#386641" strokeWidth="3"/>')
    p.w('      <polygon points="-8,-32 0,-46 8,-32 2,-32 2,-20 -2,-20 -2,-32" fill="#FFD60A" stroke="#B08900" strokeWidth="1.5"/>')
    p.w('      <circle px="22" py="-38" r="5" fill="#FFD60A"/>')
    p.w("    </shape>")
    p.end()


def cell(p):
    p.cls("PlCell", frames=6,
          comment="A street cell: 1 road, 2 trash can, 3 flower bed, 4 emptied spot, 5 dump (with `dumpp`), 6 house (blocks).")
    p.w('    <roundrect name="tile" px="-45" py="-45" w="90" h="90" radius="10" fill="#ADB5BD" stroke="#6C757D" strokeWidth="3"/>')
    p.w('    <line name="mark" points="-16,0 16,0" stroke="#F8F9FA" strokeWidth="4" strokeAlpha="0.7"/>')
    p.w('    <group name="trash" frames="2">')
    can(p, "      ", 1.1, 0, 2)
    p.w("    </group>")
    p.w('    <shape name="flowers" frames="3">')
    p.w('      <roundrect px="-34" py="-22" w="68" h="44" radius="10" fill="#95D5B2" stroke="#2D6A4F" strokeWidth="3"/>')
    for (x, y, c) in [(-16, -6, "#FF70A6"), (4, 6, "#FFD60A"), (18, -8, "#9B5DE5")]:
        p.w(f'      <circle px="{x}" py="{y}" r="7" fill="{c}" stroke="#FFFFFF" strokeWidth="1.5"/>')
    p.w("    </shape>")
    p.w('    <shape name="emptied" frames="4">')
    p.w('      <ellipse px="-22" py="10" w="44" h="14" fill="#6C757D" fillAlpha="0.5"/>')
    p.w('      <circle px="16" py="-16" r="4" fill="#FFFFFF" fillAlpha="0.8"/>')
    p.w('      <circle px="-18" py="-10" r="3" fill="#FFFFFF" fillAlpha="0.8"/>')
    p.w("    </shape>")
    p.w('    <shape name="dump" frames="5">')
    p.w('      <roundrect px="-38" py="-16" w="76" h="50" radius="6" fill="#A7C957" stroke="#386641" strokeWidth="3"/>')
    for x in (-24, 0, 24):
        p.w(f'      <line points="{x},-6 {x},26" stroke="#386641" strokeWidth="3"/>')
    p.w("    </shape>")
    p.w('    <clip name="dumpp" class="PlExit" frames="5"/>')
    p.w('    <group name="house" frames="6" scale="1.1">')
    house(p, "      ")
    p.w("    </group>")
    p.end()


def player(p):
    p.cls("PlPlayer", frames=3,
          comment="The truck (facing right; mirrored it faces left): 1 standing, 2 driving, 3 collecting with `fillBucket`.")
    p.w('    <group name="stand" frames="1" scale="1.1">')
    truck(p, "      ")
    p.w("    </group>")
    p.w('    <group name="drive" frames="2" scale="1.1">')
    truck(p, "      ")
    p.w('      <line name="speed1" points="-60,-10 -46,-10" stroke="#FFFFFF" strokeWidth="3"/>')
    p.w('      <line name="speed2" points="-62,4 -46,4" stroke="#FFFFFF" strokeWidth="3"/>')
    p.w("    </group>")
    p.w('    <group name="collect" frames="3" scale="1.1">')
    truck(p, "      ")
    p.w("    </group>")
    p.w('    <clip name="fillBucket" class="PlFillBucket" frames="3" scale="1.1"/>')
    p.end()


def collect_sign(p, ind, s):
    """The collecting sign, white on the action block: a trash can lifted
    by the bucket (an arrow up beside it)."""
    p.w(f'{ind}<group name="collectSign" scale="{s}">')
    p.w(f'{ind}  <polygon points="-15,-6 7,-6 4,20 -12,20" fill="#FFFFFF"/>')
    p.w(f'{ind}  <roundrect px="-18" py="-13" w="28" h="6" radius="3" fill="#FFFFFF"/>')
    p.w(f'{ind}  <line points="-7,-2 -7,16" stroke="#EF476F" strokeWidth="2"/>')
    p.w(f'{ind}  <line points="0,-2 -1,16" stroke="#EF476F" strokeWidth="2"/>')
    p.w(f'{ind}  <polygon points="10,-6 17,-18 24,-6 19,-6 19,10 15,10 15,-6" fill="#FFFFFF"/>')
    p.w(f"{ind}</group>")


def collect_key(p):
    """The action key and the action block's face show the collecting, not the template's star."""
    p.w("  <!-- The action key (`waterBtn`): collecting the garbage. -->")
    p.w('  <class name="PlKey_waterBtn" extends="PlKey_waterBtn">')
    p.w('    <group name="sign" scale="1.7">')
    collect_sign(p, "      ", 0.95)
    p.w("    </group>")
    p.end()
    p.w("  <!-- The action block's face: collecting the garbage. -->")
    p.w('  <class name="PlFace" extends="PlFace">')
    p.w('    <group name="iw" frames="8">')
    collect_sign(p, "      ", 0.95)
    p.w("    </group>")
    p.end()


def main(data_dir):
    p = Writer()
    p.w('<?xml version="1.0" encoding="utf-8"?>')
    p.w("<!-- Made by tools/art/garbage_truck1.py; change the script, not this file.")
    p.w("     The garbage truck game on the program-list frame: the template with the")
    p.w("     street's cells, the dump and the truck with its collecting. -->")
    p.w("<package>")
    p.w('  <include href="GameSwf/ProgramListTemplate.art"/>')
    p.w()
    lid(p)
    cell(p)
    bucket(p, "PlFillBucket")
    player(p)
    collect_key(p)
    p.w('  <class name="GarbageTruck1" extends="ProgramListTemplate"/>')
    p.w()
    p.w("</package>")
    p.doc.save(os.path.join(data_dir, "GameSwf", "GarbageTruck1.art"))


if __name__ == "__main__":
    main(datadir.parse(__doc__).out)
