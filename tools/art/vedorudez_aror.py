#!/usr/bin/env python3
"""Writes data/GameSwf/VedorudezAror.art, the gardening game's art package:
the gardener (standing, walking, watering with `pinblast`), the garden cells
with dry and watered plants, stones, baskets and rocks, the strip's arrow and
watering keys, the victory animation and the header's mascot (the game shows
no tutorial cards).

Run: tools/art/vedorudez_aror.py [--out DATA_DIR]
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sequence_game import (  # noqa: E402
    GARDEN_ICONS, Package, arc, begin, cells_and_player, finish, header, level_label, root, run, sky,
    star, strip_parts, victory
)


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


def vedorudez_aror(data_dir):
    p = Package("VedorudezAror")
    begin(p, "tools/art/vedorudez_aror.py", "The gardening game: a gardener walks a garden of 4 x 7 cells and waters every dry plant.")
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
    sky(p, "#CDEFFF", sun=(-430, -280))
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
    cells_and_player(p, 4, 7, -252, -264)
    level_label(p)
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
    finish(p, data_dir)


if __name__ == "__main__":
    run(vedorudez_aror, __doc__)
