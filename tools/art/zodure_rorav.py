#!/usr/bin/env python3
"""Writes data/GameSwf/ZodureRorav.art, the carrot game's art package: the
rabbit (side, front and back views, standing and hopping), the meadow board
with its carrots and obstacles, the strip's turning keys, the tutorial
pictures, the victory animation and the header's mascot.

Run: tools/art/zodure_rorav.py [--out DATA_DIR]
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sequence_game import (  # noqa: E402
    Package, TURNING_ICONS, arc, begin, cells_and_player, finish, header, level_label, pts, root,
    rotate, run, sky, strip_parts, tutorial_overlay, victory
)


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


def zodure_rorav(data_dir):
    p = Package("ZodureRorav")
    begin(p, "tools/art/zodure_rorav.py", "The carrot game: a rabbit hops and turns over a meadow of 4 x 4 cells to eat every carrot.")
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
    sky(p, sun=(-330, -280))
    p.w('    <ellipse name="hillBack" px="-1400" py="-120" w="1500" h="460" fill="#A7C957"/>')
    p.w('    <ellipse name="hillFront" px="-100" py="-90" w="1500" h="440" fill="#95BF5A"/>')
    p.w('    <rect name="meadow" x="-1400" y="20" w="2800" h="340" fill="#6A994E"/>')
    # an apple tree on the left, a bush and flowers on the right: scenery beside the patch
    p.w('    <shape name="appleTree" x="-430" y="-40">')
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
    p.w('    <shape name="meadowFlowers">')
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
    cells_and_player(p, 4, 4, -126, -264)
    level_label(p)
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
    finish(p, data_dir)


if __name__ == "__main__":
    run(zodure_rorav, __doc__)
