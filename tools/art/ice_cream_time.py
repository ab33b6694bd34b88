#!/usr/bin/env python3
"""Writes data/GameSwf/IceCreamTime.art, the ice-cream game's art package:
the counter with eight tubs of flavours, the scoop tool with its scooping
animation, the cone with four places, the customer and the order bubble,
the walk-in, the eating scene, the tutorial pictures and the victory.

Run: tools/art/ice_cream_time.py [--out DATA_DIR]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from order_games import labelled_frames, order_root  # noqa: E402
from sequence_game import (  # noqa: E402
    FACE_COLOURS, GARDEN_ICONS, PURPLE_ACTION, Package, arc, begin, finish, header, level_label, run, strip_parts,
    tutorial_overlay, victory
)

FLAVOURS = ["one", "two", "three", "four", "five", "six", "seven", "eight"]
# Strawberry, mint, vanilla, chocolate, blueberry, cherry, mango, grape.
FLAVOUR_COLOURS = [("#FF8FAB", "#C9184A"), ("#95D5B2", "#2D6A4F"), ("#FFF3B0", "#CCA43B"), ("#8D5524", "#4A2C11"),
                   ("#74C0FC", "#1C7ED6"), ("#E5383B", "#A4161A"), ("#FFB703", "#C77D00"), ("#B185DB", "#6A3EA1")]
TUB_X = [-480, -356, -232, -108]
TUB_Y = [-226, -102]
CONE = (130, 40)
PLACE_DY = 52
CUSTOMER = (330, -40)
SKIN, SKIN_EDGE = "#F1C27D", "#A0522D"


def scoop_ball(p, ind, fill, edge, s=1.0):
    p.w(f'{ind}<shape><ellipse px="{-34 * s:.1f}" py="{-28 * s:.1f}" w="{68 * s:.1f}" h="{54 * s:.1f}" fill="{fill}" stroke="{edge}" strokeWidth="{3 * s:.1f}"/>'
        f'<ellipse px="{-18 * s:.1f}" py="{-20 * s:.1f}" w="{16 * s:.1f}" h="{10 * s:.1f}" fill="#FFFFFF" fillAlpha="0.5"/></shape>')


def icon_cone(p, ind, s):
    """The scoop key's picture: an ice cream cone."""
    p.w(f'{ind}<polygon points="{-14 * s:.1f},{-2 * s:.1f} {14 * s:.1f},{-2 * s:.1f} 0,{28 * s:.1f}" fill="#FFFFFF"/>')
    p.w(f'{ind}<circle px="0" py="{-12 * s:.1f}" r="{15 * s:.1f}" fill="#FFFFFF"/>')


def customer(p, ind, mouth_open=False):
    p.w(f'{ind}<roundrect px="-46" py="10" w="92" h="120" radius="30" fill="#FF006E" stroke="#8F0040" strokeWidth="4"/>')
    p.w(f'{ind}<circle px="0" py="-40" r="50" fill="{SKIN}" stroke="{SKIN_EDGE}" strokeWidth="4"/>')
    p.w(f'{ind}<ellipse px="-54" py="-100" w="108" h="50" fill="#6F1D1B"/>')
    p.w(f'{ind}<circle px="-18" py="-44" r="6" fill="#3E2723"/>')
    p.w(f'{ind}<circle px="18" py="-44" r="6" fill="#3E2723"/>')
    if mouth_open:
        p.w(f'{ind}<ellipse px="-14" py="-26" w="28" h="22" fill="#6D2E46"/>')
    else:
        p.w(f'{ind}<line points="{arc(0, -28, 14, 30, 150, 8)}" stroke="#3E2723" strokeWidth="3"/>')


def cone_shape(p, ind, s=1.0):
    p.w(f'{ind}<polygon name="wafer" points="{-34 * s:.1f},0 {34 * s:.1f},0 0,{110 * s:.1f}" fill="#E9A75A" stroke="#9C6644" strokeWidth="{4 * s:.1f}"/>')
    p.w(f'{ind}<line name="grid1" points="{-20 * s:.1f},{10 * s:.1f} {10 * s:.1f},{80 * s:.1f}" stroke="#9C6644" strokeWidth="2"/>')
    p.w(f'{ind}<line name="grid2" points="{20 * s:.1f},{10 * s:.1f} {-10 * s:.1f},{80 * s:.1f}" stroke="#9C6644" strokeWidth="2"/>')


def places(p, ind, g, prefix, s=1.0, x=0, y=0):
    for i in range(1, 5):
        p.w(f'{ind}<clip name="{prefix}{i}" class="{g}Scoop" x="{x}" y="{y - 14 * s - (i - 1) * PLACE_DY * s:.1f}" scale="{s}"/>')


def ice_cream_time(data_dir):
    p = Package("IceCreamTime")
    begin(p, "tools/art/ice_cream_time.py",
          "The ice-cream game: a scoop tool takes flavours from eight tubs onto a cone for the customer.")
    g = p.game

    p.cls(f"{g}Scoop", frames=10, stops="all",
          comment="A scoop of ice cream: 1-8 the flavours (labelled one to eight), 9 the place the next scoop fills, 10 empty.")
    labelled_frames(p, FLAVOURS)
    p.w('    <label frame="9" name="next"/>')
    p.w('    <label frame="10" name="empty"/>')
    for i, (fill, edge) in enumerate(FLAVOUR_COLOURS, 1):
        p.w(f'    <group name="ball{i}" frames="{i}">')
        scoop_ball(p, "      ", fill, edge)
        p.w("    </group>")
    p.w('    <ellipse name="mark" px="-34" py="-28" w="68" h="54" fill="#FFFFFF" fillAlpha="0.5" stroke="#F72585" strokeWidth="4" frames="9"/>')
    p.end()

    p.cls(f"{g}Cell", frames=8, stops="all", comment="A tub of one flavour: frames 1-8 (labelled one to eight).")
    labelled_frames(p, FLAVOURS)
    p.w('    <roundrect name="tub" px="-52" py="-30" w="104" h="74" radius="12" fill="#FFFFFF" stroke="#ADB5BD" strokeWidth="4"/>')
    p.w('    <rect name="band" px="-52" py="14" w="104" h="14" fill="#4CC9F0"/>')
    for i, (fill, edge) in enumerate(FLAVOUR_COLOURS, 1):
        p.w(f'    <shape name="cream" frames="{i}"><ellipse px="-46" py="-48" w="92" h="44" fill="{fill}" stroke="{edge}" strokeWidth="3"/>'
            f'<ellipse px="-24" py="-40" w="22" h="10" fill="#FFFFFF" fillAlpha="0.5"/></shape>')
    p.end()

    p.cls(f"{g}Bucket", frames=12, comment="The scoop's dip and tip (plays once per scoop): its child scoop shows the flavour.")
    p.w(f'    <clip name="scoop" class="{g}Scoop" x="0" y="-30" scale="0.8">')
    p.w('      <key frame="1" y="-30" tween="true"/><key frame="6" y="-10" tween="true"/><key frame="12" y="-30"/>')
    p.w("    </clip>")
    p.w('    <roundrect name="bowl" px="-30" py="-16" w="60" h="26" radius="13" fill="#CED4DA" stroke="#6C757D" strokeWidth="3">')
    p.w('      <key frame="1" rotation="0" tween="true"/><key frame="6" rotation="-25" tween="true"/><key frame="12" rotation="0"/>')
    p.w("    </roundrect>")
    p.end()

    p.cls(f"{g}Player", frames=3, stops="all",
          comment="The scoop tool: 1 idle, 2 moving, 3 scooping (with fillBucket).")
    p.w('    <line name="handle" points="0,0 46,-70" stroke="#6C757D" strokeWidth="10"/>')
    p.w('    <circle name="knob" px="46" py="-70" r="9" fill="#F72585"/>')
    p.w('    <roundrect name="bowl" px="-30" py="-16" w="60" h="26" radius="13" fill="#CED4DA" stroke="#6C757D" strokeWidth="3" frames="1-2"/>')
    p.w('    <shape name="whoosh" frames="2"><line points="-60,-10 -36,-10" stroke="#FFFFFF" strokeWidth="4"/><line points="-64,4 -40,4" stroke="#FFFFFF" strokeWidth="4"/></shape>')
    p.w(f'    <clip name="fillBucket" class="{g}Bucket" x="0" y="0" frames="3"/>')
    p.end()

    p.cls(f"{g}Customer", frames=24, comment="The customer waiting at the counter: she bobs and blinks.")
    p.w('    <group name="bob">')
    p.w('      <key frame="1" y="0" tween="true"/><key frame="12" y="-6" tween="true"/><key frame="24" y="0"/>')
    customer(p, "      ")
    p.w("    </group>")
    p.end()
    p.cls(f"{g}Monster", frames=1, comment="The customer's place: m_in1 plays at each board set-up.")
    p.w(f'    <clip name="m_in1" class="{g}Customer" x="0" y="0"/>')
    p.end()

    p.cls(f"{g}Bubble", frames=1, comment="The order bubble: l1 (bottom) to l4, the ordered scoops on a cone.")
    p.w('    <roundrect name="cloud" px="-90" py="-150" w="180" h="210" radius="60" fill="#FFFFFF" stroke="#BDE0FE" strokeWidth="5"/>')
    p.w('    <polygon name="tail" points="-40,56 -10,56 -60,90" fill="#FFFFFF" stroke="#BDE0FE" strokeWidth="4"/>')
    p.w('    <group name="miniCone" x="0" y="0">')
    cone_shape(p, "      ", 0.5)
    p.w("    </group>")
    places(p, "    ", g, "l", 0.6, 0, 4)
    p.end()

    p.cls(f"{g}Grid", frames=1,
          comment="The board (registration at its centre, 720 high): tubs g_row_col, the tool `player`, "
                  "the cone places r1-r4, the customer `monster`, the order `bubble`, `levelTxt`.")
    p.w('    <rect name="wall" x="-1400" y="-360" w="2800" h="720" fill="#CDEFFF"/>')
    p.w('    <shape name="awning">')
    for i, x in enumerate(range(-1400, 1400, 100)):
        p.w(f'      <rect px="{x}" py="-360" w="100" h="60" fill="{"#FF5D8F" if i % 2 else "#FFFFFF"}"/>')
    p.w("    </shape>")
    p.w('    <rect name="counter" x="-1400" y="-50" w="2800" h="410" fill="#F7B267"/>')
    p.w('    <rect name="counterTop" x="-1400" y="-62" w="2800" h="24" fill="#F4845F"/>')
    p.w('    <roundrect name="case" px="-550" py="-300" w="512" h="290" radius="20" fill="#E0FBFC" stroke="#98C1D9" strokeWidth="6"/>')
    p.w(f'    <repeat name="g_{{row}}_{{col}}" rows="2" cols="4" x="{TUB_X[0]}" y="{TUB_Y[0]}" dx="{TUB_X[1] - TUB_X[0]}" dy="{TUB_Y[1] - TUB_Y[0]}">')
    p.w(f'      <clip class="{g}Cell"/>')
    p.w("    </repeat>")
    p.w(f'    <clip name="monster" class="{g}Monster" x="{CUSTOMER[0]}" y="{CUSTOMER[1]}"/>')
    p.w(f'    <clip name="bubble" class="{g}Bubble" x="{CUSTOMER[0] + 170}" y="{CUSTOMER[1] - 140}"/>')
    p.w(f'    <roundrect name="stand" px="{CONE[0] - 60}" py="{CONE[1] + 60}" w="120" h="30" radius="10" fill="#6D597A"/>')
    p.w(f'    <group name="cone" x="{CONE[0]}" y="{CONE[1] - 40}">')
    cone_shape(p, "      ")
    p.w("    </group>")
    places(p, "    ", g, "r", 1.0, CONE[0], CONE[1] - 40)
    p.w(f'    <clip name="player" class="{g}Player" x="{TUB_X[0]}" y="{TUB_Y[0]}"/>')
    level_label(p)
    p.end()

    # The card calls the scoop key "the purple button": it is the one purple
    # key, and Down takes the action's former pink.
    strip_parts(p, dict(GARDEN_ICONS, w=icon_cone), ["left", "up", "down", "right", "w"],
                colours=dict(PURPLE_ACTION, down=FACE_COLOURS["w"]))

    p.cls(f"{g}Walk", frames=120, comment="The walk-in: the customer walks up to the counter (the board takes over at frame 111).")
    p.w('    <rect name="street" x="-1400" y="-360" w="2800" h="720" fill="#CDEFFF"/>')
    p.w('    <rect name="pavement" x="-1400" y="120" w="2800" h="240" fill="#ADB5BD"/>')
    p.w('    <roundrect name="shop" px="-200" py="-300" w="700" h="420" radius="20" fill="#F7B267" stroke="#F4845F" strokeWidth="8"/>')
    p.w('    <text name="sign" x="-120" y="-290" w="540" h="70" size="54" color="#FFFFFF" align="center">ICE CREAM</text>')
    p.w('    <group name="walker" x="-700" y="40">')
    p.w('      <key frame="1" x="-700" tween="true"/><key frame="100" x="200"/>')
    customer(p, "        ")
    p.w("    </group>")
    p.w('    <group name="feet" x="-700" y="170">')
    p.w('      <key frame="1" x="-700" tween="true"/><key frame="100" x="200"/>')
    p.w('      <ellipse px="-30" py="0" w="26" h="14" fill="#3E2723"/><ellipse px="6" py="0" w="26" h="14" fill="#3E2723"/>')
    p.w("    </group>")
    p.end()

    p.cls(f"{g}EatCone", frames=1, comment="A cone with the order's scoops l1 (bottom) to l4.")
    cone_shape(p, "    ")
    places(p, "    ", g, "l", 1.0, 0, 0)
    p.end()
    p.cls(f"{g}EatingAnim", frames=1, comment="The cone being eaten (from the scene's frame 78): mcone.")
    p.w(f'    <clip name="mcone" class="{g}EatCone" x="0" y="0" scale="0.8"/>')
    p.end()
    p.cls(f"{g}Eating", frames=160,
          comment="The eating scene: the customer takes the cone (1-77), eats it (78-: eatingAnim), slurps (99) and chews (145).")
    p.w('    <rect name="room" x="-1400" y="-360" w="2800" h="720" fill="#FFE5EC"/>')
    p.w('    <group name="eater" x="0" y="40">')
    customer(p, "      ", mouth_open=False)
    p.w("    </group>")
    p.w('    <group name="eaterOpen" x="0" y="40" frames="90-150">')
    customer(p, "      ", mouth_open=True)
    p.w("    </group>")
    p.w(f'    <clip name="cone" class="{g}EatCone" x="180" y="40" frames="1-77">')
    p.w('      <key frame="1" x="360" tween="true"/><key frame="60" x="120"/>')
    p.w("    </clip>")
    p.w(f'    <clip name="eatingAnim" class="{g}EatingAnim" x="90" y="30" frames="78-">')
    p.w('      <key frame="78" rotation="0" tween="true"/><key frame="140" rotation="-20" alpha="0.6" tween="true"/><key frame="160" alpha="0"/>')
    p.w("    </clip>")
    p.w('    <text name="yum" x="-160" y="-260" w="320" h="70" size="56" color="#F72585" align="center" frames="100-">Yum!</text>')
    p.end()

    p.cls(f"{g}TutPictures", frames=3, stops="all",
          comment="The tutorial pictures: 2 the arrow keys move the scoop, 3 the scoop key puts the ice cream on the cone.")
    p.w('    <roundrect name="card" px="-200" py="-110" w="400" h="220" radius="26" fill="#FFFFFF" stroke="#CDEFFF" strokeWidth="5"/>')
    for i, (cls, x) in enumerate([("KeyLeft", -150), ("KeyUp", -80), ("KeyDown", -10), ("KeyRight", 60)], 1):
        p.w(f'    <clip name="p2key{i}" class="{g}{cls}" x="{x}" y="-40" scale="0.6" frames="2"/>')
    p.w(f'    <clip name="p2tool" class="{g}Player" x="140" y="40" frames="2"/>')
    p.w(f'    <clip name="p3key" class="{g}KeyAction" x="-120" y="0" scale="0.8" frames="3"/>')
    p.w('    <polygon name="p3arrow" points="-50,-8 0,-8 0,-22 30,0 0,22 0,8 -50,8" fill="#F72585" frames="3"/>')
    p.w(f'    <clip name="p3cone" class="{g}EatCone" x="110" y="-20" scale="0.7" frames="3"/>')
    p.end()
    tutorial_overlay(p)

    p.cls(f"{g}Hero", frames=1, comment="The victory hero: a cone of three scoops.")
    p.w('    <circle name="glow" r="120" fill="#FFFFFF" fillAlpha="0.5"/>')
    p.w(f'    <clip name="cone" class="{g}EatCone" x="0" y="20"/>')
    p.end()
    victory(p, f"{g}Hero", 1.4)
    header(p, f"{g}Customer", 0.6)

    order_root(p, [("walkAnim", "Walk", ""), ("eatingScene", "Eating", 'mouseEnabled="false" ')], pages=3)
    finish(p, data_dir)


if __name__ == "__main__":
    run(ice_cream_time, __doc__)
