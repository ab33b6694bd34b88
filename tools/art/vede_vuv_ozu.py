#!/usr/bin/env python3
"""Writes data/GameSwf/VedeVuvOzu.art, the car game's art package: the car
seen from above, the roads and off-road cells with their fuel cans and trees,
the crash, the strip's turning keys, the tutorial pictures, the victory
animation and the header's mascot.

Run: tools/art/vede_vuv_ozu.py [--out DATA_DIR]
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sequence_game import (  # noqa: E402
    Package, TURNING_ICONS, arc, begin, cells_and_player, finish, header, level_label, root, run, sky,
    star, strip_parts, tutorial_overlay, victory
)


# ==== VedeVuvOzu: the car and the fuel cans ===============================================

CAR, CAR_EDGE = "#1E88E5", "#0D47A1"


def car_top(p, ind, name="car"):
    """The car from above, pointing up (registration at its centre)."""
    p.w(f'{ind}<shape name="{name}">')
    p.w(f'{ind}  <roundrect px="-21" py="-33" w="46" h="72" radius="15" fill="#000000" fillAlpha="0.2"/>')
    for (x, y) in [(-27, -26), (19, -26), (-27, 10), (19, 10)]:
        p.w(f'{ind}  <roundrect px="{x}" py="{y}" w="9" h="17" radius="3" fill="#263238"/>')
    p.w(f'{ind}  <roundrect px="-21" py="-36" w="42" h="72" radius="15" fill="{CAR}" stroke="{CAR_EDGE}" strokeWidth="4"/>')
    p.w(f'{ind}  <roundrect px="-4" py="-34" w="8" h="68" radius="3" fill="#FFFFFF" fillAlpha="0.85"/>')
    p.w(f'{ind}  <roundrect px="-15" py="-20" w="30" h="13" radius="5" fill="#B3E5FC" stroke="{CAR_EDGE}" strokeWidth="2"/>')
    p.w(f'{ind}  <roundrect px="-14" py="-6" w="28" h="24" radius="6" fill="#42A5F5" stroke="{CAR_EDGE}" strokeWidth="2"/>')
    p.w(f'{ind}  <roundrect px="-13" py="20" w="26" h="8" radius="3" fill="#B3E5FC" stroke="{CAR_EDGE}" strokeWidth="2"/>')
    p.w(f'{ind}  <circle px="-12" py="-31" r="4.5" fill="#FFF59D" stroke="#F9A825" strokeWidth="1.5"/>')
    p.w(f'{ind}  <circle px="12" py="-31" r="4.5" fill="#FFF59D" stroke="#F9A825" strokeWidth="1.5"/>')
    p.w(f'{ind}  <roundrect px="-17" py="31" w="8" h="4" radius="1.5" fill="#E53935"/>')
    p.w(f'{ind}  <roundrect px="9" py="31" w="8" h="4" radius="1.5" fill="#E53935"/>')
    p.w(f"{ind}</shape>")


def fuel_can(p, ind, s=1.0, dx=0.0, dy=0.0, name="can", frames=""):
    span = f' frames="{frames}"' if frames else ""
    p.w(f'{ind}<shape name="{name}" x="{dx}" y="{dy}" scale="{s}"{span}>')
    p.w(f'{ind}  <ellipse px="-20" py="20" w="40" h="10" fill="#000000" fillAlpha="0.25"/>')
    p.w(f'{ind}  <roundrect px="-6" py="-32" w="12" h="10" radius="3" fill="#FFD60A" stroke="#B71C1C" strokeWidth="2.5"/>')
    p.w(f'{ind}  <roundrect px="-18" py="-24" w="36" h="46" radius="7" fill="#E53935" stroke="#B71C1C" strokeWidth="3"/>')
    p.w(f'{ind}  <roundrect px="-12" py="-22" w="14" h="8" radius="3" fill="#B71C1C"/>')
    p.w(f'{ind}  <line points="-12,-6 12,18" stroke="#FF8A80" strokeWidth="3"/>')
    p.w(f'{ind}  <line points="12,-6 -12,18" stroke="#FF8A80" strokeWidth="3"/>')
    p.w(f'{ind}  <polygon points="0,-2 7,10 5,15 0,17 -5,15 -7,10" fill="#FFD60A" stroke="#B71C1C" strokeWidth="1.5"/>')
    p.w(f"{ind}</shape>")


def tree(p, ind, x, y, s=1.0, name="tree", frames=""):
    span = f' frames="{frames}"' if frames else ""
    p.w(f'{ind}<shape name="{name}" x="{x}" y="{y}" scale="{s}"{span}>')
    p.w(f'{ind}  <ellipse px="-20" py="16" w="40" h="12" fill="#000000" fillAlpha="0.18"/>')
    p.w(f'{ind}  <roundrect px="-5" py="-2" w="10" h="22" radius="3" fill="#8D6E63" stroke="#5D4037" strokeWidth="2"/>')
    p.w(f'{ind}  <circle px="-10" py="-10" r="14" fill="#43A047" stroke="#1B5E20" strokeWidth="3"/>')
    p.w(f'{ind}  <circle px="10" py="-12" r="14" fill="#43A047" stroke="#1B5E20" strokeWidth="3"/>')
    p.w(f'{ind}  <circle px="0" py="-24" r="15" fill="#66BB6A" stroke="#1B5E20" strokeWidth="3"/>')
    p.w(f"{ind}</shape>")


def vede_vuv_ozu(data_dir):
    p = Package("VedeVuvOzu")
    begin(p, "tools/art/vede_vuv_ozu.py", "The car game: a car drives and turns on the roads of 4 x 4 cells to take every fuel can.")
    g = p.game

    p.cls(f"{g}Cell", frames=11, stops="all",
          comment="A board cell: 1 off-road grass (stops the car), 10 road, 11 road with a fuel can; "
                  "3 cone, 5 finish, 6 barrier (not in this game's levels).")
    p.w('    <rect name="grass" x="-42" y="-42" w="84" h="84" fill="#7CB342" frames="1-9"/>')
    p.w('    <shape name="grassTufts" frames="1">')
    p.w('      <rect px="-42" py="-42" w="84" h="84" fill="#7CB342" stroke="#689F38" strokeWidth="2"/>')
    for (x, y) in [(-28, 30), (26, 32), (30, -30), (-30, -28)]:
        p.w(f'      <line points="{x - 4},{y} {x - 2},{y - 7} {x},{y} {x + 2},{y - 8} {x + 4},{y}" stroke="#558B2F" strokeWidth="2"/>')
    for (x, y, c) in [(-26, 10, "#FFEB3B"), (28, -6, "#FFFFFF"), (-4, 32, "#F48FB1")]:
        p.w(f'      <circle px="{x}" py="{y}" r="4" fill="{c}"/>')
    p.w("    </shape>")
    tree(p, "    ", 0, 2, 1.05, name="bushTree", frames="1")
    p.w('    <shape name="road" frames="3-">')
    p.w('      <rect px="-42" py="-42" w="84" h="84" fill="#546E7A"/>')
    p.w('      <rect px="-42" py="-42" w="84" h="84" stroke="#607D8B" strokeWidth="2"/>')
    for (x, y) in [(-24, -18), (18, 22), (26, -26), (-14, 28), (6, -4)]:
        p.w(f'      <circle px="{x}" py="{y}" r="2" fill="#78909C"/>')
    p.w('      <roundrect px="-5" py="-5" w="10" h="10" radius="3" fill="#ECEFF1" fillAlpha="0.55"/>')
    p.w("    </shape>")
    p.w('    <shape name="cone" frames="3">')
    p.w('      <roundrect px="-22" py="16" w="44" h="10" radius="3" fill="#E65100"/>')
    p.w('      <polygon points="-14,16 -4,-26 4,-26 14,16" fill="#FF9800" stroke="#E65100" strokeWidth="3"/>')
    p.w('      <polygon points="-9,-2 9,-2 11,6 -11,6" fill="#FFFFFF"/>')
    p.w("    </shape>")
    p.w('    <shape name="finish" frames="5">')
    for r in range(4):
        for c in range(4):
            if (r + c) % 2 == 0:
                p.w(f'      <rect px="{-32 + c * 16}" py="{-32 + r * 16}" w="16" h="16" fill="#FFFFFF"/>')
    p.w("    </shape>")
    p.w('    <shape name="barrier" frames="6">')
    p.w('      <roundrect px="-34" py="-12" w="68" h="24" radius="5" fill="#FFFFFF" stroke="#B71C1C" strokeWidth="3"/>')
    for x in (-26, -6, 14):
        p.w(f'      <polygon points="{x},-10 {x + 10},-10 {x + 2},10 {x - 8},10" fill="#E53935"/>')
    p.w("    </shape>")
    fuel_can(p, "    ", 1.0, 0, 0, name="can", frames="11")
    p.end()

    # The car: carCopy 1 standing, 2 driving (exhaust puffs), 3 crashed with `inner`.
    p.cls(f"{g}Exhaust", frames=12, comment="Exhaust puffs behind a driving car (loops).")
    for i, (x, f0) in enumerate([(-8, 1), (8, 5), (0, 9)], 1):
        p.w(f'    <circle name="puff{i}" r="6" fill="#ECEFF1" stroke="#B0BEC5" strokeWidth="1.5">')
        p.w(f'      <key frame="1" x="{x}" y="{44 + ((13 - f0) % 12) * 2}" scale="{0.5 + ((13 - f0) % 12) * 0.08:.2f}" alpha="{1 - ((13 - f0) % 12) / 12:.2f}" tween="true"/>')
        p.w(f'      <key frame="{f0}" x="{x}" y="44" scale="0.5" alpha="1" tween="true"/>')
        p.w(f'      <key frame="12" x="{x}" y="{44 + ((12 - f0) % 12) * 2}" scale="{0.5 + ((12 - f0) % 12) * 0.08:.2f}" alpha="{1 - ((12 - f0) % 12) / 12:.2f}"/>')
        p.w("    </circle>")
    p.end()
    p.cls(f"{g}Crash", frames=36, stops="36",
          comment="The crash (`inner`): the car shakes, smoke puffs up and dizzy stars circle; it stops on its last frame.")
    p.w('    <group name="shaken">')
    car_top(p, "      ", name="carBody")
    p.w('      <key frame="1" x="0" rotation="0" tween="true"/>')
    p.w('      <key frame="3" x="-5" rotation="-10" tween="true"/>')
    p.w('      <key frame="6" x="5" rotation="8" tween="true"/>')
    p.w('      <key frame="9" x="-4" rotation="-6" tween="true"/>')
    p.w('      <key frame="12" x="3" rotation="4" tween="true"/>')
    p.w('      <key frame="15" x="0" rotation="-3"/>')
    p.w("    </group>")
    p.w(f'    <polygon name="bang" y="-44" points="{star(38, 17, 9)}" fill="#FFEB3B" stroke="#F57C00" strokeWidth="4" frames="1-16">')
    p.w('      <key frame="1" scale="0.3" tween="true"/>')
    p.w('      <key frame="5" scale="1.25" rotation="15" tween="true"/>')
    p.w('      <key frame="16" scale="0.9" rotation="30" alpha="0"/>')
    p.w("    </polygon>")
    for i, (x, y, f0) in enumerate([(-14, -34, 3), (12, -38, 6), (0, -48, 9), (-8, -24, 12)], 1):
        p.w(f'    <circle name="smoke{i}" r="14" fill="#F5F5F5" fillAlpha="0.9" stroke="#9E9E9E" strokeWidth="3" frames="{f0}-">')
        p.w(f'      <key frame="{f0}" x="{x}" y="{y}" scale="0.4" alpha="1" tween="true"/>')
        p.w(f'      <key frame="36" x="{x * 1.6:.0f}" y="{y - 30}" scale="1.7" alpha="0.55"/>')
        p.w("    </circle>")
    p.w('    <group name="dizzy" y="-6" frames="10-">')
    for i in range(3):
        a = i * 120
        p.w(f'      <polygon name="dizzy{i + 1}" points="{star(11, 5)}" fill="#FFEB3B" stroke="#F57C00" strokeWidth="2">')
        for k, f in enumerate(range(10, 37, 2)):
            ang = math.radians(a + k * 40)
            p.w(f'        <key frame="{f}" x="{30 * math.cos(ang):.1f}" y="{12 * math.sin(ang):.1f}" tween="true"/>')
        p.w("      </polygon>")
    p.w("    </group>")
    p.end()
    p.cls(f"{g}Car", frames=3, stops="all",
          comment="The car's state (`carCopy`): 1 standing, 2 driving, 3 crashed with the crash animation `inner`.")
    p.w('    <group name="standing" frames="1-2">')
    car_top(p, "      ")
    p.w("    </group>")
    p.w(f'    <clip name="exhaust" class="{g}Exhaust" frames="2"/>')
    p.w('    <shape name="speed" frames="2">')
    for x in (-30, 30):
        p.w(f'      <line points="{x},16 {x},36" stroke="#FFFFFF" strokeWidth="3" strokeAlpha="0.8"/>')
    p.w("    </shape>")
    p.w(f'    <clip name="inner" class="{g}Crash" frames="3"/>')
    p.end()
    p.cls(f"{g}Player", frames=4, stops="all",
          comment="The car on the board: frames 1-4 face up, right, down and left (clockwise), `carCopy` turned to match.")
    for i, lab in enumerate(["up", "right", "down", "left"], 1):
        p.w(f'    <label frame="{i}" name="{lab}"/>')
    p.w(f'    <clip name="carCopy" class="{g}Car">')
    for i, rot in enumerate([0, 90, 180, -90], 1):
        p.w(f'      <key frame="{i}" rotation="{rot}"/>')
    p.w("    </clip>")
    p.end()

    # The board: a little town with roads.
    p.cls(f"{g}Grid", frames=1,
          comment="The board (registration at its centre, 720 high): cells g_row_col, the car `player`, `levelTxt`.")
    sky(p, "#B3E5FC", sun=(-330, -280))
    p.w('    <ellipse name="hillBack" px="-1400" py="-110" w="1500" h="450" fill="#AED581"/>')
    p.w('    <ellipse name="hillFront" px="-100" py="-80" w="1500" h="430" fill="#9CCC65"/>')
    p.w('    <rect name="ground" x="-1400" y="20" w="2800" h="340" fill="#7CB342"/>')
    # houses on the left, a fuel station on the right
    for (x, y, wall, roof) in [(-520, -60, "#FFCC80", "#E53935"), (-380, -20, "#FFF59D", "#5C6BC0")]:
        p.w(f'    <shape name="house{x}" x="{x}" y="{y}">')
        p.w(f'      <rect px="-50" py="-40" w="100" h="80" fill="{wall}" stroke="#6D4C41" strokeWidth="4"/>')
        p.w(f'      <polygon points="-62,-40 0,-90 62,-40" fill="{roof}" stroke="#6D4C41" strokeWidth="4"/>')
        p.w('      <rect px="-14" py="4" w="28" h="36" fill="#8D6E63" stroke="#6D4C41" strokeWidth="3"/>')
        p.w('      <rect px="-40" py="-26" w="22" h="20" fill="#B3E5FC" stroke="#6D4C41" strokeWidth="3"/>')
        p.w('      <rect px="18" py="-26" w="22" h="20" fill="#B3E5FC" stroke="#6D4C41" strokeWidth="3"/>')
        p.w("    </shape>")
    p.w('    <shape name="fuelStation" x="460" y="-40">')
    p.w('      <rect px="-110" py="-70" w="220" h="22" fill="#E53935" stroke="#B71C1C" strokeWidth="4"/>')
    p.w('      <rect px="-96" py="-48" w="12" h="100" fill="#ECEFF1" stroke="#90A4AE" strokeWidth="3"/>')
    p.w('      <rect px="84" py="-48" w="12" h="100" fill="#ECEFF1" stroke="#90A4AE" strokeWidth="3"/>')
    p.w('      <roundrect px="-30" py="-10" w="40" h="62" radius="6" fill="#FFD60A" stroke="#F57F17" strokeWidth="4"/>')
    p.w('      <rect px="-22" py="-2" w="24" h="16" fill="#FFFFFF" stroke="#F57F17" strokeWidth="2"/>')
    p.w('      <line points="10,6 26,14 26,40" stroke="#37474F" strokeWidth="4"/>')
    p.w("    </shape>")
    fuel_can(p, "    ", 1.3, 540, 20, name="stationCan")
    tree(p, "    ", -620, 60, 1.6, name="treeL")
    tree(p, "    ", 620, 110, 1.8, name="treeR")
    tree(p, "    ", -300, 120, 1.3, name="treeL2")
    p.w('    <roundrect name="kerb" px="-188" py="-326" w="376" h="376" radius="22" fill="#CFD8DC" stroke="#78909C" strokeWidth="8"/>')
    p.w('    <rect name="base" x="-168" y="-306" w="336" h="336" fill="#546E7A"/>')
    cells_and_player(p, 4, 4, -126, -264)
    level_label(p)
    p.end()

    strip_parts(p, TURNING_ICONS, ["left", "up", "right"])

    p.cls(f"{g}TutPictures", frames=4, stops="all",
          comment="The tutorial pictures: 2 the up key drives one block, 3 the turn keys, 4 onto the fuel can.")
    p.w('    <roundrect name="card" px="-190" py="-105" w="380" h="210" radius="26" fill="#FFFFFF" stroke="#E3D5FF" strokeWidth="5"/>')
    p.w('    <roundrect name="lane" px="-170" py="0" w="340" h="70" radius="12" fill="#546E7A" frames="2-"/>')
    p.w(f'    <clip name="p2key" class="{g}KeyUp" x="-120" y="-50" scale="0.8" frames="2"/>')
    p.w(f'    <clip name="p2car" class="{g}Car" x="-10" y="35" rotation="90" frames="2"/>')
    p.w('    <polygon name="p2arrow" points="50,28 100,28 100,14 128,35 100,56 100,42 50,42" fill="#FFFFFF" frames="2"/>')
    p.w(f'    <clip name="p3left" class="{g}KeyLeft" x="-130" y="-50" scale="0.75" frames="3"/>')
    p.w(f'    <clip name="p3right" class="{g}KeyRight" x="-50" y="-50" scale="0.75" frames="3"/>')
    p.w(f'    <clip name="p3car" class="{g}Car" x="90" y="35" frames="3"/>')
    p.w(f'    <line name="p3turn" points="{arc(90, 35, 56, -160, -20)}" stroke="#FF9F1C" strokeWidth="7" frames="3"/>')
    p.w('    <polygon name="p3head" points="136,-4 150,24 124,20" fill="#FF9F1C" frames="3"/>')
    p.w(f'    <clip name="p4car" class="{g}Car" x="-100" y="35" rotation="90" frames="4"/>')
    p.w('    <shape name="p4dots" frames="4">')
    for x in (-40, -10, 20):
        p.w(f'      <circle px="{x}" py="35" r="5" fill="#ECEFF1"/>')
    p.w("    </shape>")
    p.w('    <group name="p4can" frames="4">')
    fuel_can(p, "      ", 1.2, 100, 26, name="can")
    p.w("    </group>")
    p.end()
    tutorial_overlay(p)

    p.cls(f"{g}Hero", frames=1, comment="The victory hero: the car with a full tank and a chequered flag.")
    p.w('    <circle name="glow" r="80" fill="#FFFFFF" fillAlpha="0.5"/>')
    p.w(f'    <clip name="car" class="{g}Car" scale="1.5"/>')
    p.w('    <line name="pole" points="46,40 46,-70" stroke="#5D4037" strokeWidth="5"/>')
    p.w('    <shape name="flag" x="48" y="-70">')
    for r in range(3):
        for c in range(4):
            fill = "#212121" if (r + c) % 2 == 0 else "#FFFFFF"
            p.w(f'      <rect px="{c * 12}" py="{r * 12}" w="12" h="12" fill="{fill}"/>')
    p.w('      <rect px="0" py="0" w="48" h="36" stroke="#212121" strokeWidth="2"/>')
    p.w("    </shape>")
    fuel_can(p, "    ", 0.9, -60, 30, name="fullCan")
    p.end()
    victory(p, f"{g}Hero", 2.2)
    p.cls(f"{g}Mascot", frames=1, comment="The header's mascot: the car turned to drive right.")
    p.w(f'    <clip name="car" class="{g}Car" rotation="90"/>')
    p.end()
    header(p, f"{g}Mascot", 1.2)
    root(p, pages=2)
    finish(p, data_dir)


if __name__ == "__main__":
    run(vede_vuv_ozu, __doc__)
