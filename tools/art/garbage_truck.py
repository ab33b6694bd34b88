#!/usr/bin/env python3
"""Writes data/GameSwf/GarbageTruck.art, the garbage truck game's art package:
the truck (standing, driving, collecting with its bucket animation
`fillBucket`), the street cells with trash cans, flower beds, emptied
spots, houses and the dump with its lid `dumpp`, the strip's keys, the
tutorial pictures, the victory animation and the header's mascot.

Run: tools/art/garbage_truck.py [--out DATA_DIR]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sequence_game import (  # noqa: E402
    GARDEN_ICONS, Package, begin, cells_and_player, drag_out_picture, finish, header, level_label, root, run, sky,
    strip_parts, tutorial_overlay, victory
)


def truck(p, ind, lifted=0):
    """The truck from the side, facing right, wheels on y = 24; its bucket raised by `lifted` degrees."""
    p.w(f'{ind}<ellipse name="shadow" px="-38" py="22" w="76" h="10" fill="#000000" fillAlpha="0.2"/>')
    p.w(f'{ind}<roundrect name="box" px="-38" py="-26" w="48" h="40" radius="5" fill="#2A9D8F" stroke="#1D6F65" strokeWidth="3"/>')
    p.w(f'{ind}<line name="stripe" points="-34,-4 6,-4" stroke="#E9C46A" strokeWidth="4"/>')
    p.w(f'{ind}<roundrect name="cab" px="10" py="-16" w="28" h="30" radius="6" fill="#F4A261" stroke="#B5651D" strokeWidth="3"/>')
    p.w(f'{ind}<roundrect name="window" px="18" py="-11" w="14" h="11" radius="3" fill="#CAF0F8" stroke="#B5651D" strokeWidth="2"/>')
    p.w(f'{ind}<shape name="bucket" x="-38" y="-22" rotation="{-lifted}">')
    p.w(f'{ind}  <polygon points="0,0 -14,-4 -16,14 0,16" fill="#264653" stroke="#14252D" strokeWidth="2"/>')
    p.w(f"{ind}</shape>")
    for x in (-24, 22):
        p.w(f'{ind}<circle name="wheel" px="{x}" py="18" r="9" fill="#343A40" stroke="#111111" strokeWidth="2"/>')
        p.w(f'{ind}<circle px="{x}" py="18" r="3.5" fill="#ADB5BD"/>')
    p.w(f'{ind}<circle name="light" px="38" py="6" r="3" fill="#FFD60A"/>')


def can(p, ind, s=1.0, dx=0, dy=0, name="can"):
    p.w(f'{ind}<shape name="{name}" x="{dx}" y="{dy}" scale="{s}">')
    p.w(f'{ind}  <polygon points="-16,-16 16,-16 12,24 -12,24" fill="#6C757D" stroke="#343A40" strokeWidth="3"/>')
    p.w(f'{ind}  <roundrect px="-19" py="-24" w="38" h="9" radius="4" fill="#495057" stroke="#343A40" strokeWidth="2"/>')
    p.w(f'{ind}  <line points="-6,-10 -5,18" stroke="#ADB5BD" strokeWidth="2"/>')
    p.w(f'{ind}  <line points="6,-10 5,18" stroke="#ADB5BD" strokeWidth="2"/>')
    p.w(f'{ind}  <polygon points="-8,-26 -2,-36 6,-30" fill="#90BE6D"/>')
    p.w(f"{ind}</shape>")


def house(p, ind, roof="#E63946", wall="#FFE8D6"):
    p.w(f'{ind}<rect px="-30" py="-10" w="60" h="42" fill="{wall}" stroke="#9C6644" strokeWidth="3"/>')
    p.w(f'{ind}<polygon points="-38,-8 0,-38 38,-8" fill="{roof}" stroke="#9D0208" strokeWidth="3"/>')
    p.w(f'{ind}<rect px="-8" py="10" w="16" h="22" fill="#9C6644"/>')
    p.w(f'{ind}<rect px="-24" py="0" w="12" h="10" fill="#CAF0F8" stroke="#9C6644" strokeWidth="2"/>')
    p.w(f'{ind}<rect px="12" py="0" w="12" h="10" fill="#CAF0F8" stroke="#9C6644" strokeWidth="2"/>')


def icon_collect(p, ind, s):
    """The action key's face: a trash can with its lid lifted."""
    p.w(f'{ind}<polygon points="{-14 * s:.1f},{-8 * s:.1f} {14 * s:.1f},{-8 * s:.1f} {10 * s:.1f},{24 * s:.1f} {-10 * s:.1f},{24 * s:.1f}" fill="#FFFFFF"/>')
    p.w(f'{ind}<polygon points="{-18 * s:.1f},{-14 * s:.1f} {12 * s:.1f},{-26 * s:.1f} {14 * s:.1f},{-20 * s:.1f} {-16 * s:.1f},{-8 * s:.1f}" fill="#FFFFFF"/>')


def bucket(p, name):
    """The collecting class (the truck's `fillBucket`), 16 frames."""
    p.cls(name, frames=16, stops="16",
          comment="The collecting (`fillBucket`): the bucket lifts the can, tips it into the truck and comes down.")
    p.w('    <group name="lift" x="-38" y="-22">')
    can(p, "      ", 0.5, -10, 6, name="liftedCan")
    p.w('      <key frame="1" rotation="0" tween="true"/>')
    p.w('      <key frame="8" rotation="-120" tween="true"/>')
    p.w('      <key frame="16" rotation="0"/>')
    p.w("    </group>")
    for i, (x, f0) in enumerate([(-30, 8), (-20, 9), (-10, 10)], 1):
        p.w(f'    <rect name="bit{i}" px="-3" py="-3" w="6" h="6" fill="#90BE6D" frames="{f0}-{f0 + 5}">')
        p.w(f'      <key frame="{f0}" x="{x}" y="-40" tween="true"/>')
        p.w(f'      <key frame="{f0 + 5}" x="{x + 4}" y="-20" alpha="0"/>')
        p.w("    </rect>")
    p.end()


TRUCK_ICONS = dict(GARDEN_ICONS, w=icon_collect)


def garbage_truck(data_dir):
    p = Package("GarbageTruck")
    begin(p, "tools/art/garbage_truck.py",
          "The garbage truck game: a truck collects every trash can of the street and, where there is one, ends on the dump.")
    g = p.game

    p.cls(f"{g}DumpLid", frames=2, stops="all", comment="The dump's lid (`dumpp`): 1 closed, 2 open.")
    p.w('    <roundrect name="closed" px="-30" py="-14" w="60" h="12" radius="5" fill="#6A994E" stroke="#386641" strokeWidth="3" frames="1"/>')
    p.w('    <shape name="open" frames="2">')
    p.w('      <polygon points="-30,-14 -26,-44 -20,-44 -24,-14" fill="#6A994E" stroke="#386641" strokeWidth="3"/>')
    p.w('      <polygon points="-8,-30 0,-42 8,-30 2,-30 2,-20 -2,-20 -2,-30" fill="#FFD60A" stroke="#B08900" strokeWidth="1.5"/>')
    p.w("    </shape>")
    p.end()

    p.cls(f"{g}Cell", frames=6, stops="all",
          comment="A street cell: 1 road, 2 trash can, 3 flower bed, 4 emptied spot, 5 dump (with `dumpp`), 6 house (blocks).")
    p.w('    <roundrect name="tile" px="-40" py="-40" w="80" h="80" radius="8" fill="#ADB5BD" stroke="#6C757D" strokeWidth="3"/>')
    p.w('    <line name="mark" points="-14,0 14,0" stroke="#F8F9FA" strokeWidth="4" strokeAlpha="0.7"/>')
    p.w('    <group name="trash" frames="2">')
    can(p, "      ", 1.0, 0, 2)
    p.w("    </group>")
    p.w('    <shape name="flowers" frames="3">')
    p.w('      <roundrect px="-30" py="-20" w="60" h="40" radius="10" fill="#95D5B2" stroke="#2D6A4F" strokeWidth="3"/>')
    for (x, y, c) in [(-14, -6, "#FF70A6"), (4, 4, "#FFD60A"), (16, -8, "#9B5DE5")]:
        p.w(f'      <circle px="{x}" py="{y}" r="6" fill="{c}" stroke="#FFFFFF" strokeWidth="1.5"/>')
    p.w("    </shape>")
    p.w('    <shape name="emptied" frames="4">')
    p.w('      <ellipse px="-20" py="8" w="40" h="14" fill="#6C757D" fillAlpha="0.5"/>')
    p.w('      <circle px="14" py="-14" r="4" fill="#FFFFFF" fillAlpha="0.8"/>')
    p.w('      <circle px="-16" py="-10" r="3" fill="#FFFFFF" fillAlpha="0.8"/>')
    p.w("    </shape>")
    p.w('    <shape name="dump" frames="5">')
    p.w('      <roundrect px="-34" py="-14" w="68" h="44" radius="6" fill="#A7C957" stroke="#386641" strokeWidth="3"/>')
    p.w('      <line points="-22,-4 -22,22" stroke="#386641" strokeWidth="3"/>')
    p.w('      <line points="0,-4 0,22" stroke="#386641" strokeWidth="3"/>')
    p.w('      <line points="22,-4 22,22" stroke="#386641" strokeWidth="3"/>')
    p.w("    </shape>")
    p.w(f'    <clip name="dumpp" class="{g}DumpLid" frames="5"/>')
    p.w('    <group name="house" frames="6">')
    house(p, "      ")
    p.w("    </group>")
    p.end()

    bucket(p, f"{g}Bucket")

    p.cls(f"{g}Player", frames=3, stops="all",
          comment="The truck (facing right; mirrored it faces left): 1 standing, 2 driving, 3 collecting with `fillBucket`.")
    p.w('    <group name="stand" frames="1">')
    truck(p, "      ")
    p.w("    </group>")
    p.w('    <group name="drive" frames="2">')
    truck(p, "      ")
    p.w('      <line name="speed1" points="-60,-10 -46,-10" stroke="#FFFFFF" strokeWidth="3"/>')
    p.w('      <line name="speed2" points="-62,4 -46,4" stroke="#FFFFFF" strokeWidth="3"/>')
    p.w("    </group>")
    p.w('    <group name="collect" frames="3">')
    truck(p, "      ", lifted=0)
    p.w("    </group>")
    p.w(f'    <clip name="fillBucket" class="{g}Bucket" frames="3"/>')
    p.end()

    p.cls(f"{g}Grid", frames=1,
          comment="The board (registration at its centre, 720 high): cells g_row_col, the truck `player`, `levelTxt`.")
    sky(p, "#CDEFFF", sun=(-470, -280))
    p.w('    <rect name="lawn" x="-1400" y="20" w="2800" h="340" fill="#95D5B2"/>')
    p.w('    <group name="townLeft" x="-520" y="-40">')
    house(p, "      ", roof="#457B9D")
    p.w("    </group>")
    p.w('    <group name="townRight" x="500" y="-30">')
    house(p, "      ", roof="#F4A261")
    p.w("    </group>")
    p.w('    <roundrect name="street" px="-312" py="-320" w="624" h="372" radius="20" fill="#495057" stroke="#212529" strokeWidth="8"/>')
    cells_and_player(p, 4, 7, -252, -264)
    level_label(p)
    p.end()

    strip_parts(p, TRUCK_ICONS, ["left", "up", "down", "right", "w"])

    p.cls(f"{g}TutPictures", frames=6, stops="all",
          comment="The tutorial pictures: 1 a can beyond a house, 2 the truck and a can, 3 the truck on the can, "
                  "4 a can one square down, 5 the can to the dump, 6 a key dragged out of the strip.")
    p.w('    <roundrect name="card" px="-190" py="-105" w="380" h="210" radius="26" fill="#FFFFFF" stroke="#CDEFFF" strokeWidth="5"/>')
    p.w(f'    <clip name="p1truck" class="{g}Player" x="-110" y="20" frames="1"/>')
    p.w('    <group name="p1house" x="0" y="20" scale="0.8" frames="1">')
    house(p, "      ")
    p.w('    </group>')
    p.w('    <group name="p1can" x="110" y="20" scale="0.8" frames="1">')
    can(p, "      ")
    p.w('    </group>')
    p.w(f'    <clip name="p2truck" class="{g}Player" x="-70" y="20" frames="2"/>')
    p.w('    <polygon name="p2arrow" points="-10,12 30,12 30,2 50,20 30,38 30,28 -10,28" fill="#FF9F1C" frames="2"/>')
    p.w('    <group name="p2can" x="100" y="20" scale="0.8" frames="2">')
    can(p, "      ")
    p.w('    </group>')
    p.w('    <group name="p3can" x="0" y="20" scale="1.2" frames="3">')
    can(p, "      ")
    p.w('    </group>')
    p.w(f'    <clip name="p3truck" class="{g}Player" x="0" y="10" scale="1.1" frames="3"/>')
    p.w(f'    <clip name="p4truck" class="{g}Player" x="0" y="-50" frames="4"/>')
    p.w('    <polygon name="p4arrow" points="-8,-20 8,-20 8,0 18,0 0,20 -18,0 -8,0" fill="#FF9F1C" frames="4"/>')
    p.w('    <group name="p4can" x="0" y="60" scale="0.7" frames="4">')
    can(p, "      ")
    p.w('    </group>')
    p.w('    <group name="p5can" x="-110" y="20" scale="0.8" frames="5">')
    can(p, "      ")
    p.w('    </group>')
    p.w('    <polygon name="p5arrow" points="-50,12 30,12 30,2 50,20 30,38 30,28 -50,28" fill="#FF9F1C" frames="5"/>')
    p.w('    <group name="p5dump" x="110" y="20" scale="0.8" frames="5">')
    p.w('      <roundrect px="-34" py="-14" w="68" h="44" radius="6" fill="#A7C957" stroke="#386641" strokeWidth="3"/>')
    p.w(f'      <clip name="lid" class="{g}DumpLid"/>')
    p.w('    </group>')
    drag_out_picture(p, 6)
    p.end()
    tutorial_overlay(p)

    p.cls(f"{g}Hero", frames=1, comment="The victory hero: the truck beside a tidy dump.")
    p.w('    <circle name="glow" r="90" fill="#FFFFFF" fillAlpha="0.5"/>')
    p.w(f'    <clip name="truck" class="{g}Player" x="-20" y="0" scale="1.6"/>')
    can(p, "    ", 0.8, 70, 10, name="tidyCan")
    p.end()
    victory(p, f"{g}Hero", 2.0)
    header(p, f"{g}Player", 1.3)
    root(p, pages=3)
    finish(p, data_dir)


if __name__ == "__main__":
    run(garbage_truck, __doc__)
