#!/usr/bin/env python3
"""Writes data/GameSwf/ChompTheFruits.art, the fruit monster game's art
package: the side-view cells (air, fruit, wall, platform, ladder, spike),
the monster (standing, walking, jumping, climbing, hurt with `wrong`,
eating with `eat`), the strip's keys with the jump key, the tutorial
pictures, the victory animation and the header's mascot. The drawings of
the monster and the cells are also the program-list monster game's
(`monster`, `cell_frames`).

Every cell is drawn on an 84 x 84 square centred on its registration point,
so a cell's width is one cell step and the half step at a spike's edge
stops the monster on the edge drawn.

Run: tools/art/chomp_the_fruits.py [--out DATA_DIR]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sequence_game import (  # noqa: E402
    GARDEN_ICONS, Package, arc, begin, cells_and_player, drag_out_picture, finish, header, level_label, root, run, sky,
    strip_parts, tutorial_overlay, victory
)

FUR, FUR_EDGE, BELLY = "#8E44AD", "#5B2C6F", "#D2B4DE"
GRASS, SOIL, SOIL_EDGE = "#7BC043", "#9C6644", "#6F4518"


def ground(p, ind):
    """The ground strip of a cell, at its bottom."""
    p.w(f'{ind}<rect name="soil" px="-42" py="26" w="84" h="16" fill="{SOIL}" stroke="{SOIL_EDGE}" strokeWidth="2"/>')
    p.w(f'{ind}<rect name="grass" px="-42" py="22" w="84" h="7" fill="{GRASS}"/>')


def fruit(p, ind, s=1.0, dx=0, dy=0, name="fruit", frames=None):
    """A red apple with a leaf (on the parent's `frames` only, when given)."""
    span = f' frames="{frames}"' if frames else ""
    p.w(f'{ind}<shape name="{name}" x="{dx}" y="{dy}" scale="{s}"{span}>')
    p.w(f'{ind}  <circle px="-7" py="0" r="15" fill="#E63946" stroke="#9D0208" strokeWidth="2.5"/>')
    p.w(f'{ind}  <circle px="7" py="0" r="15" fill="#E63946" stroke="#9D0208" strokeWidth="2.5"/>')
    p.w(f'{ind}  <ellipse px="-14" py="-8" w="8" h="10" fill="#FFFFFF" fillAlpha="0.5"/>')
    p.w(f'{ind}  <line points="0,-12 3,-24" stroke="#6F4518" strokeWidth="3"/>')
    p.w(f'{ind}  <ellipse px="3" py="-26" w="14" h="7" fill="#52B788" stroke="#1B4332" strokeWidth="1.5"/>')
    p.w(f"{ind}</shape>")


def spikes(p, ind, s=1.0, name="spikes"):
    p.w(f'{ind}<shape name="{name}" scale="{s}">')
    for x in (-30, -10, 10, 30):
        p.w(f'{ind}  <polygon points="{x - 10},24 {x},-4 {x + 10},24" fill="#CED4DA" stroke="#495057" strokeWidth="2.5"/>')
        p.w(f'{ind}  <line points="{x - 2},18 {x},2" stroke="#FFFFFF" strokeWidth="2" strokeAlpha="0.7"/>')
    p.w(f"{ind}</shape>")


def ladder(p, ind, name="ladder"):
    """A ladder from the cell's ground up to the top of the cell."""
    p.w(f'{ind}<shape name="{name}">')
    p.w(f'{ind}  <line points="-18,-42 -18,24" stroke="#B5651D" strokeWidth="6"/>')
    p.w(f'{ind}  <line points="18,-42 18,24" stroke="#B5651D" strokeWidth="6"/>')
    for y in (-30, -12, 6):
        p.w(f'{ind}  <line points="-18,{y} 18,{y}" stroke="#DDA15E" strokeWidth="5"/>')
    p.w(f"{ind}</shape>")


def wall(p, ind, name="wall"):
    p.w(f'{ind}<shape name="{name}">')
    p.w(f'{ind}  <rect px="-42" py="-42" w="84" h="84" fill="#BC6C25" stroke="#7F3F00" strokeWidth="3"/>')
    for y in (-42, -14, 14):
        p.w(f'{ind}  <line points="-42,{y + 28} 42,{y + 28}" stroke="#7F3F00" strokeWidth="2.5"/>')
    for y, xs in ((-42, (-14, 14)), (-14, (-28, 0, 28)), (14, (-14, 14))):
        for x in xs:
            p.w(f'{ind}  <line points="{x},{y} {x},{y + 28}" stroke="#7F3F00" strokeWidth="2.5"/>')
    p.w(f"{ind}</shape>")


def cell_frames(p, cls):
    """The cell class: 1 air, 2 fruit, 3 wall, 4 platform, 5 ladder, 6 spike."""
    p.cls(cls, frames=6, stops="all",
          comment="A cell seen from the side: 1 air, 2 fruit on a platform, 3 wall, 4 platform, 5 ladder, 6 spike.")
    p.w('    <rect name="square" px="-42" py="-42" w="84" h="84" fill="#FFFFFF" fillAlpha="0.08" stroke="#FFFFFF" strokeWidth="1" strokeAlpha="0.25"/>')
    p.w('    <group name="fruitCell" frames="2">')
    ground(p, "      ")
    fruit(p, "      ", 1.0, 0, 2)
    p.w("    </group>")
    p.w('    <group name="wallCell" frames="3">')
    wall(p, "      ")
    p.w("    </group>")
    p.w('    <group name="platformCell" frames="4">')
    ground(p, "      ")
    p.w("    </group>")
    p.w('    <group name="ladderCell" frames="5">')
    ground(p, "      ")
    ladder(p, "      ")
    p.w("    </group>")
    p.w('    <group name="spikeCell" frames="6">')
    ground(p, "      ")
    spikes(p, "      ")
    p.w("    </group>")
    p.end()


def monster(p, ind, pose="stand"):
    """The fruit monster from the side, facing right, feet on y = 22. Poses:
    stand, walk, jump, climb, hurt, eat (mouth wide open)."""
    lift = -14 if pose == "jump" else 0
    p.w(f'{ind}<ellipse name="shadow" px="-20" py="18" w="40" h="8" fill="#000000" fillAlpha="0.2"/>')
    p.w(f'{ind}<shape name="body" y="{lift}">')
    if pose == "walk":
        legs = [("-8,10 -14,22", (-16, 22)), ("8,10 14,22", (14, 22))]
    elif pose == "jump":
        legs = [("-8,10 -12,16", (-14, 16)), ("8,10 12,16", (12, 16))]
    else:
        legs = [("-8,10 -8,22", (-10, 22)), ("8,10 8,22", (8, 22))]
    for line, (fx, fy) in legs:
        p.w(f'{ind}  <line points="{line}" stroke="{FUR_EDGE}" strokeWidth="7"/>')
        p.w(f'{ind}  <ellipse px="{fx - 4}" py="{fy - 3}" w="14" h="7" fill="{FUR_EDGE}"/>')
    p.w(f'{ind}  <circle px="0" py="-6" r="22" fill="{FUR}" stroke="{FUR_EDGE}" strokeWidth="3"/>')
    p.w(f'{ind}  <ellipse px="-12" py="-2" w="20" h="22" fill="{BELLY}"/>')
    # horns
    p.w(f'{ind}  <polygon points="-14,-24 -10,-38 -4,-26" fill="#F4D35E" stroke="#B08D00" strokeWidth="1.5"/>')
    p.w(f'{ind}  <polygon points="4,-27 12,-40 14,-24" fill="#F4D35E" stroke="#B08D00" strokeWidth="1.5"/>')
    if pose == "climb":
        # Seen from behind: arms up on the rungs, no face.
        p.w(f'{ind}  <line points="-14,-10 -20,-34" stroke="{FUR}" strokeWidth="7"/>')
        p.w(f'{ind}  <line points="14,-10 20,-34" stroke="{FUR}" strokeWidth="7"/>')
        p.w(f'{ind}  <circle px="0" py="-6" r="8" fill="{BELLY}" fillAlpha="0.6"/>')
        p.w(f"{ind}</shape>")
        return
    # eye
    p.w(f'{ind}  <circle px="8" py="-14" r="8" fill="#FFFFFF" stroke="{FUR_EDGE}" strokeWidth="1.5"/>')
    if pose == "hurt":
        p.w(f'{ind}  <line points="4,-18 12,-10" stroke="#212529" strokeWidth="2.5"/>')
        p.w(f'{ind}  <line points="12,-18 4,-10" stroke="#212529" strokeWidth="2.5"/>')
        p.w(f'{ind}  <line points="{arc(12, 8, 7, 200, 340, 6)}" stroke="#212529" strokeWidth="3"/>')
    else:
        p.w(f'{ind}  <circle px="10" py="-14" r="3.5" fill="#212529"/>')
        p.w(f'{ind}  <circle px="11" py="-15.5" r="1.2" fill="#FFFFFF"/>')
        if pose == "eat":
            p.w(f'{ind}  <ellipse px="6" py="-2" w="18" h="16" fill="#6A040F" stroke="{FUR_EDGE}" strokeWidth="2"/>')
            p.w(f'{ind}  <polygon points="8,-2 11,3 14,-2" fill="#FFFFFF"/>')
        else:
            p.w(f'{ind}  <line points="{arc(10, 0, 9, 20, 120, 8)}" stroke="#212529" strokeWidth="3"/>')
            p.w(f'{ind}  <polygon points="12,7 15,12 17,6" fill="#FFFFFF"/>')
    # arm
    arm = "-2,2 -12,14" if pose != "jump" else "-2,0 -14,-14"
    p.w(f'{ind}  <line points="{arm}" stroke="{FUR}" strokeWidth="7"/>')
    p.w(f"{ind}</shape>")


def monster_classes(p, g):
    """The eating and hurt animations and the monster that holds them."""
    p.cls(f"{g}Eat", frames=16, stops="16",
          comment="The eating (`eat`): the mouth chomps three times, crumbs fly, a happy heart rises.")
    for i, f0 in enumerate((1, 6, 11)):
        p.w(f'    <group name="chomp{i}" frames="{f0}-{f0 + 2}">')
        fruit(p, "      ", 0.5 - 0.12 * i, 26, -2)
        p.w("    </group>")
    for i, (x, y, f0) in enumerate([(22, -10, 3), (30, 0, 8), (18, 6, 12)]):
        p.w(f'    <circle name="crumb{i}" r="3" fill="#E63946" frames="{f0}-{f0 + 4}">')
        p.w(f'      <key frame="{f0}" x="{x}" y="{y}" tween="true"/>')
        p.w(f'      <key frame="{f0 + 4}" x="{x + 14}" y="{y - 16}" alpha="0"/>')
        p.w("    </circle>")
    p.w('    <polygon name="heart" points="0,6 -8,-2 -8,-8 -4,-11 0,-8 4,-11 8,-8 8,-2" fill="#FF4D6D" frames="10-16">')
    p.w('      <key frame="10" x="0" y="-40" scale="0.5" tween="true"/>')
    p.w('      <key frame="16" x="0" y="-62" scale="1.3" alpha="0.2"/>')
    p.w("    </polygon>")
    p.end()

    p.cls(f"{g}Hurt", frames=18, stops="18",
          comment="The hurt (`wrong`): the monster shakes and three stars circle its head.")
    for i, (x0, x1) in enumerate([(-20, 20), (20, -20), (0, 0)]):
        p.w(f'    <polygon name="star{i}" points="0,-6 2,-2 6,-2 3,1 4,6 0,3 -4,6 -3,1 -6,-2 -2,-2" fill="#FFD60A" stroke="#B08D00" strokeWidth="1">')
        p.w(f'      <key frame="1" x="{x0}" y="-44" tween="true"/>')
        p.w(f'      <key frame="9" x="{x1}" y="-50" tween="true"/>')
        p.w(f'      <key frame="18" x="{x0}" y="-44"/>')
        p.w("    </polygon>")
    p.w('    <shape name="ouch">')
    p.w('      <key frame="1" alpha="0" tween="true"/>')
    p.w('      <key frame="4" alpha="1" tween="true"/>')
    p.w('      <key frame="18" alpha="0"/>')
    p.w('      <line points="-30,-20 -38,-26" stroke="#E63946" strokeWidth="3"/>')
    p.w('      <line points="-32,-8 -42,-8" stroke="#E63946" strokeWidth="3"/>')
    p.w('      <line points="30,-20 38,-26" stroke="#E63946" strokeWidth="3"/>')
    p.w("    </shape>")
    p.end()

    p.cls(f"{g}Player", frames=7, stops="all",
          comment="The monster (facing right; mirrored it faces left): 1 standing, 2 walking, 3 standing, "
                  "4 jumping, 5 climbing, 6 hurt with `wrong`, 7 eating with `eat`.")
    for frame, pose in [(1, "stand"), (2, "walk"), (3, "stand"), (4, "jump"), (5, "climb"), (6, "hurt"), (7, "eat")]:
        p.w(f'    <group name="{pose}{frame}" frames="{frame}" scale="1.3">')
        monster(p, "      ", pose)
        p.w("    </group>")
    p.w(f'    <clip name="wrong" class="{g}Hurt" frames="6" scale="1.3"/>')
    p.w(f'    <clip name="eat" class="{g}Eat" frames="7" scale="1.3"/>')
    p.end()


def icon_jump(p, ind, s):
    """The jump key's face: an arc over a bar, ending in a head."""
    path = arc(0, 10, 22 * s, 200, 330, 10)
    p.w(f'{ind}<line points="{path}" stroke="#FFFFFF" strokeWidth="{8 * s:.1f}"/>')
    p.w(f'{ind}<polygon points="{14 * s:.1f},{-10 * s:.1f} {28 * s:.1f},{4 * s:.1f} {10 * s:.1f},{10 * s:.1f}" fill="#FFFFFF"/>')
    p.w(f'{ind}<rect px="{-24 * s:.1f}" py="{20 * s:.1f}" w="{48 * s:.1f}" h="{6 * s:.1f}" fill="#FFFFFF"/>')


CHOMP_ICONS = dict(GARDEN_ICONS, w=icon_jump)


def chomp_the_fruits(data_dir):
    p = Package("ChompTheFruits")
    begin(p, "tools/art/chomp_the_fruits.py",
          "The fruit monster game: a monster walks, climbs ladders and jumps over spikes to eat the fruit.")
    g = p.game
    cell_frames(p, f"{g}Cell")
    monster_classes(p, g)

    p.cls(f"{g}Grid", frames=1,
          comment="The board (registration at its centre, 720 high): cells g_row_col, the monster `player`, `levelTxt`.")
    sky(p, "#BDE0FE", sun=(-470, -280))
    p.w('    <rect name="hills" x="-1400" y="40" w="2800" h="320" fill="#A7C957"/>')
    p.w('    <group name="treeLeft" x="-500" y="-10">')
    p.w('      <rect px="-8" py="0" w="16" h="60" fill="#6F4518"/>')
    p.w('      <circle px="0" py="-20" r="40" fill="#52B788" stroke="#2D6A4F" strokeWidth="4"/>')
    fruit(p, "      ", 0.5, -14, -26, name="treeFruit1")
    fruit(p, "      ", 0.5, 16, -6, name="treeFruit2")
    p.w("    </group>")
    p.w('    <group name="treeRight" x="500" y="0">')
    p.w('      <rect px="-8" py="0" w="16" h="60" fill="#6F4518"/>')
    p.w('      <circle px="0" py="-20" r="36" fill="#52B788" stroke="#2D6A4F" strokeWidth="4"/>')
    fruit(p, "      ", 0.5, 10, -30, name="treeFruit3")
    p.w("    </group>")
    p.w('    <roundrect name="frame" px="-312" py="-320" w="624" h="372" radius="20" fill="#8ECAE6" stroke="#219EBC" strokeWidth="8"/>')
    cells_and_player(p, 4, 7, -252, -264)
    level_label(p)
    p.end()

    strip_parts(p, CHOMP_ICONS, ["left", "up", "down", "right", "w"])

    p.cls(f"{g}TutPictures", frames=6, stops="all",
          comment="The tutorial pictures: 1 the monster walks to a fruit, 2 it jumps over a spike, "
                  "3-5 it climbs a ladder to a fruit, 6 a key dragged out of the strip.")
    p.w('    <roundrect name="card" px="-190" py="-105" w="380" h="210" radius="26" fill="#FFFFFF" stroke="#BDE0FE" strokeWidth="5"/>')
    p.w(f'    <clip name="p1monster" class="{g}Player" x="-100" y="10" scale="1.3" frames="1"/>')
    p.w('    <polygon name="p1arrow" points="-40,2 30,2 30,-10 54,10 30,30 30,18 -40,18" fill="#FF9F1C" frames="1"/>')
    fruit(p, "    ", 1.2, 110, 6, name="p1fruit", frames="1")
    p.w(f'    <clip name="p2monster" class="{g}Player" x="-110" y="20" scale="1.1" frames="2"/>')
    p.w('    <group name="p2spike" x="0" y="10" frames="2">')
    ground(p, "      ")
    spikes(p, "      ")
    p.w("    </group>")
    p.w('    <line name="p2arc" points="-100,-20 -50,-70 0,-84 50,-70 100,-20" stroke="#FF9F1C" strokeWidth="6" frames="2"/>')
    fruit(p, "    ", 1.0, 120, 10, name="p2fruit", frames="2")
    p.w('    <group name="p3ladder" x="-40" y="30" frames="3-5">')
    ground(p, "      ")
    ladder(p, "      ")
    p.w("    </group>")
    p.w(f'    <clip name="p3monster" class="{g}Player" x="-40" y="30" frames="3-5"/>')
    p.w('    <polygon name="p3arrow" points="-48,-20 -32,-20 -32,-44 -20,-44 -40,-66 -60,-44 -48,-44" fill="#FF9F1C" frames="3-5"/>')
    fruit(p, "    ", 1.0, 60, -40, name="p3fruit", frames="3-5")
    drag_out_picture(p, 6)
    p.end()
    tutorial_overlay(p)

    p.cls(f"{g}Hero", frames=1, comment="The victory hero: the happy monster with a fruit.")
    p.w('    <circle name="glow" r="90" fill="#FFFFFF" fillAlpha="0.5"/>')
    p.w(f'    <clip name="monster" class="{g}Player" x="-16" y="0" scale="1.8"/>')
    fruit(p, "    ", 1.0, 60, 10, name="heroFruit")
    p.end()
    victory(p, f"{g}Hero", 2.0)
    header(p, f"{g}Player", 1.5)
    root(p, pages=3)
    finish(p, data_dir)


if __name__ == "__main__":
    run(chomp_the_fruits, __doc__)
