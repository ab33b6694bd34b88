#!/usr/bin/env python3
"""Writes data/GameSwf/FunwithCars.art, the three-cars game's art package:
the road cells (road, flag, three drawn kinds, a road block), three cars
of their own colours (standing, driving), the strip panel with one slot row
per car (t00..t09, t10..t19, t20..t29) on one drop area, the palette on the
root beside the board (at the board's point `refpt`), the tutorial
pictures, the victory animation and the header's mascot.

Run: tools/art/funwith_cars.py [--out DATA_DIR]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sequence_game import (  # noqa: E402
    GARDEN_ICONS, Package, begin, finish, header, level_label, root, run, sky, strip_parts, tutorial_overlay,
    victory
)

CAR_COLOURS = [("#E63946", "#9D0208"), ("#3A86FF", "#1F5FC4"), ("#FFB703", "#B57F00")]
COLUMNS = 10
ROW_Y = [-88, 0, 88]
# The palette's point in the board: right of the road, level with its middle.
PALETTE_AT = (466, -134)


def car(p, ind, body, edge, driving):
    """A small car from the side, facing right, on y = 20."""
    bob = -3 if driving else 0
    p.w(f'{ind}<ellipse name="shadow" px="-30" py="16" w="60" h="10" fill="#000000" fillAlpha="0.25"/>')
    p.w(f'{ind}<shape name="body" y="{bob}">')
    p.w(f'{ind}  <roundrect px="-30" py="-10" w="60" h="22" radius="8" fill="{body}" stroke="{edge}" strokeWidth="3"/>')
    p.w(f'{ind}  <polygon points="-16,-10 -8,-26 12,-26 22,-10" fill="{body}" stroke="{edge}" strokeWidth="3"/>')
    p.w(f'{ind}  <polygon points="-10,-11 -5,-22 3,-22 3,-11" fill="#CAF0F8"/>')
    p.w(f'{ind}  <polygon points="7,-11 7,-22 11,-22 17,-11" fill="#CAF0F8"/>')
    p.w(f'{ind}  <circle px="27" py="-2" r="3" fill="#FFF3B0"/>')
    p.w(f"{ind}</shape>")
    for n, x in enumerate((-17, 17)):
        p.w(f'{ind}<circle name="wheel{n + 1}" px="{x}" py="{12 + bob}" r="8" fill="#212529" stroke="#6C757D" strokeWidth="3"/>')
    if driving:
        p.w(f'{ind}<line name="speed" points="-44,-4 -34,-4" stroke="#FFFFFF" strokeWidth="3" strokeAlpha="0.8"/>')
        p.w(f'{ind}<line name="speed2" points="-46,6 -36,6" stroke="#FFFFFF" strokeWidth="3" strokeAlpha="0.8"/>')


def flag(p, ind, name="flag"):
    p.w(f'{ind}<shape name="{name}">')
    p.w(f'{ind}  <line points="-10,30 -10,-30" stroke="#495057" strokeWidth="5"/>')
    p.w(f'{ind}  <polygon points="-8,-30 26,-19 -8,-8" fill="#2DC653" stroke="#1B7F36" strokeWidth="3"/>')
    p.w(f'{ind}  <ellipse px="-20" py="26" w="20" h="8" fill="#000000" fillAlpha="0.2"/>')
    p.w(f"{ind}</shape>")


def funwith_cars(data_dir):
    p = Package("FunwithCars")
    begin(p, "tools/art/funwith_cars.py",
          "The three-cars game: three cars drive side by side, each by its own row of the strip, to the flags.")
    g = p.game

    p.cls(f"{g}Cell", frames=6, stops="all",
          comment="A road cell: 1 road, 2 flag, 3 grass, 4 sand, 5 puddle (drawn only), 6 road block.")
    p.w('    <roundrect name="tile" px="-40" py="-40" w="80" h="80" radius="8" fill="#6C757D" stroke="#495057" strokeWidth="3"/>')
    p.w('    <line name="mark" points="-14,0 14,0" stroke="#F8F9FA" strokeWidth="4" strokeAlpha="0.7"/>')
    p.w('    <group name="flagCell" frames="2">')
    flag(p, "      ")
    p.w("    </group>")
    p.w('    <roundrect name="grass" px="-36" py="-36" w="72" h="72" radius="8" fill="#74C69D" frames="3"/>')
    p.w('    <roundrect name="sand" px="-36" py="-36" w="72" h="72" radius="8" fill="#E9C46A" frames="4"/>')
    p.w('    <ellipse name="puddle" px="-26" py="-16" w="52" h="32" fill="#8ECAE6" frames="5"/>')
    p.w('    <shape name="block" frames="6">')
    p.w('      <roundrect px="-34" py="-14" w="68" h="26" radius="4" fill="#FFFFFF" stroke="#D00000" strokeWidth="3"/>')
    for x in (-24, -4, 16):
        p.w(f'      <polygon points="{x},-14 {x + 10},-14 {x},12 {x - 10},12" fill="#D00000"/>')
    p.w('      <rect px="-30" py="12" w="8" h="22" fill="#495057"/>')
    p.w('      <rect px="22" py="12" w="8" h="22" fill="#495057"/>')
    p.w("    </shape>")
    p.end()

    for k, (body, edge) in enumerate(CAR_COLOURS):
        p.cls(f"{g}Car{k}", frames=2, stops="all", comment=f"Car {k}: 1 standing, 2 driving.")
        p.w('    <group name="stand" frames="1">')
        car(p, "      ", body, edge, False)
        p.w("    </group>")
        p.w('    <group name="drive" frames="2">')
        car(p, "      ", body, edge, True)
        p.w("    </group>")
        p.w(f'    <text name="number" x="-8" y="-30" w="16" h="18" size="14" color="#FFFFFF" align="center">{k}</text>')
        p.end()

    p.cls(f"{g}Point", frames=1, comment="The palette's place in the board: an invisible point.")
    p.w('    <rect name="dot" x="-1" y="-1" w="2" h="2" fill="#FFFFFF" fillAlpha="0"/>')
    p.end()

    p.cls(f"{g}Grid", frames=1,
          comment="The board (registration at its centre, 720 high): road cells g_row_col, the cars player0, "
                  "player1 and player2, `levelTxt`.")
    sky(p, "#CDEFFF", sun=(-470, -280))
    p.w('    <rect name="lawn" x="-1400" y="20" w="2800" h="340" fill="#95D5B2"/>')
    p.w('    <roundrect name="kerb" px="-312" py="-320" w="624" h="372" radius="20" fill="#ADB5BD" stroke="#495057" strokeWidth="8"/>')
    p.w('    <repeat name="g_{row}_{col}" rows="4" cols="7" x="-252" y="-264" dx="84" dy="84">')
    p.w(f'      <clip class="{g}Cell"/>')
    p.w("    </repeat>")
    for k in range(3):
        p.w(f'    <clip name="player{k}" class="{g}Car{k}" x="-252" y="{-264 + 84 * k}"/>')
    # The frame's one character, unused here: the cars stand for it.
    p.w(f'    <clip name="player" class="{g}Car0" x="-252" y="-264" visible="false"/>')
    p.w(f'    <clip name="refpt" class="{g}Point" x="{PALETTE_AT[0]}" y="{PALETTE_AT[1]}"/>')
    level_label(p)
    p.end()

    strip_parts(p, GARDEN_ICONS, ["left", "up", "down", "right"])
    # The frame's one-row strip panel and its palette give way to the three
    # rows below and a palette of the game's own beside the board.
    lines = p.doc.lines
    for name in (f"{g}InputPanel", f"{g}Slate"):
        first = next(i for i, ln in enumerate(lines) if ln.strip().startswith(f'<class name="{name}"'))
        last = next(i for i in range(first, len(lines)) if lines[i].strip() == "</class>")
        del lines[first - 1:last + 2]

    p.cls(f"{g}InputPanel", frames=1,
          comment="The palette (registration at its centre): the arrow keys as on a keyboard, up over "
                  "left, down and right, and the play button PlayBtn.")
    # Keys 96 apart in a row and 94 in a column, the play button beside them,
    # the whole centred on the registration point.
    shift = -73
    p.w(f'    <roundrect name="plate" px="{-153 + shift}" py="-107" w="452" h="214" radius="34" fill="#FFF3E0" fillAlpha="0.92" stroke="#F4A261" strokeWidth="6"/>')
    for name, cls_, col, row in (("up1", "KeyUp", 1, 0), ("left1", "KeyLeft", 0, 1),
                                 ("down1", "KeyDown", 1, 1), ("right1", "KeyRight", 2, 1)):
        p.w(f'    <clip name="{name}" class="{g}{cls_}" x="{-96 + 96 * col + shift}" y="{-47 + 94 * row}"/>')
    p.w(f'    <clip name="PlayBtn" class="SeqPlayButton" x="{226 + shift}" y="0"/>')
    p.end()

    p.cls(f"{g}DropArea", frames=1, comment="The drop area under the three slot rows.")
    p.w('    <roundrect name="trough" px="-508" py="-134" w="1016" h="268" radius="30" fill="#FFE0B8" stroke="#E9C46A" strokeWidth="4"/>')
    p.end()
    p.cls(f"{g}Slate", frames=1,
          comment="The strip panel (registration at its centre): a slot row per car, t<car><column>, on the drop "
                  "area, the car's badge before its row, the delete effect.")
    p.w('    <roundrect name="shadow" px="-566" py="-142" w="1140" h="292" radius="42" fill="#000000" fillAlpha="0.15"/>')
    p.w('    <roundrect name="panel" px="-570" py="-148" w="1140" h="292" radius="42" fill="#FFF3E0" stroke="#F4A261" strokeWidth="8"/>')
    p.w(f'    <clip name="refMainPallete" class="{g}DropArea" x="0" y="0"/>')
    for k, y in enumerate(ROW_Y):
        p.w(f'    <clip name="badge{k}" class="{g}Car{k}" x="-536" y="{y + 4}" scale="0.6" mouseEnabled="false"/>')
        p.w(f'    <repeat name="t{k}{{n}}" count="{COLUMNS}" start="0" x="-450" y="{y}" dx="100">')
        p.w(f'      <clip class="{g}Slot" scale="0.92"/>')
        p.w("    </repeat>")
    p.w('    <clip name="deleteEffect" class="SeqDeleteEffect" x="0" y="0" visible="false"/>')
    p.end()

    p.cls(f"{g}TutPictures", frames=5, stops="all",
          comment="The tutorial pictures: 2 a car and its row, 3 a key dragged into a row, 4 any car to any flag, "
                  "5 the three cars at the flag.")
    p.w('    <roundrect name="card" px="-190" py="-105" w="380" h="210" radius="26" fill="#FFFFFF" stroke="#CDEFFF" strokeWidth="5"/>')
    p.w(f'    <clip name="p2car" class="{g}Car0" x="-120" y="0" scale="1.4" frames="2"/>')
    for i in range(4):
        p.w(f'    <clip name="p2slot{i}" class="{g}Slot" x="{-30 + 62 * i}" y="0" scale="0.6" frames="2"/>')
    p.w(f'    <clip name="p3key" class="{g}KeyRight" x="-90" y="30" scale="0.7" frames="3"/>')
    p.w('    <polygon name="p3arrow" points="-50,20 10,-10 6,-22 40,-20 22,8 18,-2 -44,30" fill="#FF9F1C" frames="3"/>')
    p.w(f'    <clip name="p3slot" class="{g}Slot" x="90" y="-30" scale="0.7" frames="3"/>')
    for k in range(3):
        p.w(f'    <clip name="p4car{k}" class="{g}Car{k}" x="-120" y="{-50 + 50 * k}" frames="4"/>')
    p.w('    <group name="p4flagA" x="110" y="-30" frames="4">')
    flag(p, "      ")
    p.w("    </group>")
    p.w('    <group name="p4flagB" x="110" y="50" frames="4">')
    flag(p, "      ")
    p.w("    </group>")
    p.w('    <polygon name="p4arrow" points="-60,0 40,0 40,-12 70,6 40,24 40,12 -60,12" fill="#FF9F1C" frames="4"/>')
    p.w('    <group name="p5flag" x="0" y="-10" scale="1.3" frames="5">')
    flag(p, "      ")
    p.w("    </group>")
    for k, x in enumerate((-110, 0, 110)):
        p.w(f'    <clip name="p5car{k}" class="{g}Car{k}" x="{x}" y="60" frames="5"/>')
    p.end()
    tutorial_overlay(p)

    p.cls(f"{g}Hero", frames=1, comment="The victory hero: the three cars under a flag.")
    p.w('    <circle name="glow" r="90" fill="#FFFFFF" fillAlpha="0.5"/>')
    p.w('    <group name="flag" x="0" y="-40" scale="1.2">')
    flag(p, "      ")
    p.w("    </group>")
    for k, x in enumerate((-60, 0, 60)):
        p.w(f'    <clip name="car{k}" class="{g}Car{k}" x="{x}" y="{40 - 8 * (k % 2)}"/>')
    p.end()
    victory(p, f"{g}Hero", 2.0)
    # The header's car has no number: above the roof it would stand on the
    # white band, where the reset button of a 4:3 screen comes over it.
    p.cls(f"{g}Mascot", frames=1, comment="The header's mascot: car 0 standing, without its number.")
    car(p, "    ", *CAR_COLOURS[0], False)
    p.end()
    header(p, f"{g}Mascot", 1.6)
    root(p, pages=2)
    # The palette on the root, over the board and the strip panel, under the cards.
    at = next(i for i, ln in enumerate(lines) if ln.strip().startswith(f'<clip name="slate" class="{g}Slate"'))
    lines.insert(at + 1, f'    <clip name="inputPanel" class="{g}InputPanel" x="1106" y="226" frames="2"/>')
    finish(p, data_dir)


if __name__ == "__main__":
    run(funwith_cars, __doc__)
