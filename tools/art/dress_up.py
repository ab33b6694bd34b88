#!/usr/bin/env python3
"""Writes data/GameSwf/DressUp.art, the dress-up game's art package: the
board of twelve clothing cells, the five parts (hats, shirts, trousers,
shoes and ties) in fourteen numbered looks each, the walker who carries
them, the figure `bibo` with its animated stand-in `biboAnim`, the order
cloud `bubble`, the wake-up intro `firstAnim` (an alarm clock and a yawn),
the circle transition, the tutorial picture and the victory.

Run: tools/art/dress_up.py [--out DATA_DIR]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from order_games import order_root  # noqa: E402
from sequence_game import (  # noqa: E402
    GARDEN_ICONS, Package, arc, begin, finish, header, run, strip_parts, tutorial_overlay, victory
)

PARTS = ["hat", "shirt", "pant", "shoes", "tie"]
LOOKS = 14
# One colour and a darker edge per look: the looks of one number make one outfit.
LOOK_COLOURS = [
    ("#E63946", "#9D0208"), ("#FFFFFF", "#8D99AE"), ("#1D3557", "#0B1A2E"), ("#F4A261", "#B5651D"),
    ("#2A9D8F", "#155E56"), ("#FFD60A", "#C9A200"), ("#8338EC", "#4A1A8C"), ("#FF70A6", "#C2185B"),
    ("#3A86FF", "#1F4FA8"), ("#6A994E", "#386641"), ("#FB8500", "#B35C00"), ("#495057", "#212529"),
    ("#00B4D8", "#0077B6"), ("#BC6C25", "#7F4F24"),
]
SKIN, SKIN_EDGE = "#F6C9A0", "#B07850"
CELL = 108
CELL_X = [-490, -372, -254, -136]
CELL_Y = [-238, -120, -2]
FIGURE = (150, -120)
BUBBLE = (420, -220)


def hat(p, ind, n, fill, edge):
    kind = n % 4
    if kind == 0:    # a cap
        p.w(f'{ind}<shape><ellipse px="-28" py="-22" w="56" h="40" fill="{fill}" stroke="{edge}" strokeWidth="3"/>'
            f'<rect px="-28" py="-4" w="56" h="10" fill="{fill}" stroke="{edge}" strokeWidth="3"/>'
            f'<ellipse px="4" py="0" w="40" h="10" fill="{edge}"/></shape>')
    elif kind == 1:  # a tall chef's hat
        p.w(f'{ind}<shape><circle px="-14" py="-26" r="14" fill="{fill}" stroke="{edge}" strokeWidth="3"/>'
            f'<circle px="14" py="-26" r="14" fill="{fill}" stroke="{edge}" strokeWidth="3"/>'
            f'<circle px="0" py="-34" r="16" fill="{fill}" stroke="{edge}" strokeWidth="3"/>'
            f'<rect px="-22" py="-22" w="44" h="28" fill="{fill}" stroke="{edge}" strokeWidth="3"/></shape>')
    elif kind == 2:  # a helmet with a badge
        p.w(f'{ind}<shape><ellipse px="-32" py="-30" w="64" h="48" fill="{fill}" stroke="{edge}" strokeWidth="3"/>'
            f'<rect px="-36" py="-2" w="72" h="10" fill="{edge}"/>'
            f'<polygon points="0,-26 7,-12 -7,-12" fill="#FFFFFF"/></shape>')
    else:            # a top hat
        p.w(f'{ind}<shape><rect px="-20" py="-40" w="40" h="40" fill="{fill}" stroke="{edge}" strokeWidth="3"/>'
            f'<rect px="-20" py="-12" w="40" h="7" fill="{edge}"/>'
            f'<roundrect px="-32" py="-2" w="64" h="9" radius="4" fill="{fill}" stroke="{edge}" strokeWidth="3"/></shape>')


def shirt(p, ind, n, fill, edge):
    body = "-34,-30 -14,-36 -6,-28 6,-28 14,-36 34,-30 46,-6 32,2 26,-10 26,36 -26,36 -26,-10 -32,2 -46,-6"
    p.w(f'{ind}<shape><polygon points="{body}" fill="{fill}" stroke="{edge}" strokeWidth="3"/>')
    if n % 3 == 0:
        p.w(f'{ind}  <line points="-26,4 26,4" stroke="{edge}" strokeWidth="4"/><line points="-26,18 26,18" stroke="{edge}" strokeWidth="4"/>')
    elif n % 3 == 1:
        for y in (-14, 2, 18):
            p.w(f'{ind}  <circle px="0" py="{y}" r="3" fill="{edge}"/>')
    else:
        p.w(f'{ind}  <rect px="10" py="-12" w="12" h="10" fill="{edge}" fillAlpha="0.6"/>')
    p.w(f"{ind}</shape>")


def pant(p, ind, n, fill, edge):
    legs = "-26,-30 26,-30 28,36 8,36 0,-4 -8,36 -28,36"
    p.w(f'{ind}<shape><polygon points="{legs}" fill="{fill}" stroke="{edge}" strokeWidth="3"/>'
        f'<rect px="-26" py="-30" w="52" h="8" fill="{edge}"/>')
    if n % 2 == 0:
        p.w(f'{ind}  <line points="-16,-20 -18,30" stroke="{edge}" strokeWidth="2"/><line points="16,-20 18,30" stroke="{edge}" strokeWidth="2"/>')
    p.w(f"{ind}</shape>")


def shoes(p, ind, n, fill, edge):
    p.w(f'{ind}<shape>')
    for dx in (-20, 20):
        p.w(f'{ind}  <roundrect px="{dx - 14}" py="-14" w="22" h="22" radius="8" fill="{fill}" stroke="{edge}" strokeWidth="3"/>')
        p.w(f'{ind}  <ellipse px="{dx - 16 + (6 if dx > 0 else -2)}" py="0" w="30" h="16" fill="{fill}" stroke="{edge}" strokeWidth="3"/>')
        if n % 2:
            p.w(f'{ind}  <line points="{dx - 8},-6 {dx + 4},-6" stroke="#FFFFFF" strokeWidth="2"/>')
    p.w(f"{ind}</shape>")


def tie(p, ind, n, fill, edge):
    if n % 2:
        p.w(f'{ind}<shape><polygon points="-8,-30 8,-30 4,-20 12,24 0,36 -12,24 -4,-20" fill="{fill}" stroke="{edge}" strokeWidth="3"/></shape>')
    else:  # a bow tie
        p.w(f'{ind}<shape><polygon points="-30,-14 -4,-4 -30,8" fill="{fill}" stroke="{edge}" strokeWidth="3"/>'
            f'<polygon points="30,-14 4,-4 30,8" fill="{fill}" stroke="{edge}" strokeWidth="3"/>'
            f'<circle px="0" py="-3" r="7" fill="{edge}"/></shape>')


def icon_hanger(p, ind, s):
    """The action key's picture: a clothes hanger."""
    p.w(f'{ind}<line points="{arc(0, -20 * s, 7 * s, 180, 450, 10)}" stroke="#FFFFFF" strokeWidth="{5 * s:.1f}"/>')
    p.w(f'{ind}<polygon points="0,{-12 * s:.1f} {28 * s:.1f},{14 * s:.1f} {-28 * s:.1f},{14 * s:.1f}" stroke="#FFFFFF" strokeWidth="{6 * s:.1f}"/>')
    p.w(f'{ind}<line points="{-28 * s:.1f},{14 * s:.1f} {28 * s:.1f},{14 * s:.1f}" stroke="#FFFFFF" strokeWidth="{6 * s:.1f}"/>')


DRESS_ICONS = dict(GARDEN_ICONS, w=icon_hanger)

DRAW = {"hat": hat, "shirt": shirt, "pant": pant, "shoes": shoes, "tie": tie}


def part_classes(p):
    g = p.game
    for part in PARTS:
        p.cls(f"{g}{part.capitalize()}", frames=LOOKS + 1, stops="all",
              comment=f"The {part} looks: 1 none (the part bare), n + 1 the look labelled {part}n.")
        for n in range(1, LOOKS + 1):
            p.w(f'    <label frame="{n + 1}" name="{part}{n}"/>')
        for n in range(1, LOOKS + 1):
            fill, edge = LOOK_COLOURS[n - 1]
            p.w(f'    <group name="look{n}" frames="{n + 1}">')
            DRAW[part](p, "      ", n, fill, edge)
            p.w(f'      <circle name="tag" px="30" py="26" r="11" fill="#FFFFFF" stroke="{edge}" strokeWidth="2"/>')
            p.w(f'      <text name="num" x="16" y="15" w="28" h="22" size="15" color="#264653" align="center">{n}</text>')
            p.w("    </group>")
        p.end()


def walker(p, ind):
    """The walker who carries the pieces: a small round helper, feet on y = 40."""
    p.w(f'{ind}<ellipse name="shadow" px="-24" py="34" w="48" h="12" fill="#000000" fillAlpha="0.2"/>')
    p.w(f'{ind}<shape name="body">')
    p.w(f'{ind}  <ellipse px="-24" py="-10" w="48" h="50" fill="#FFB5A7" stroke="#C9184A" strokeWidth="3"/>')
    p.w(f'{ind}  <circle px="0" py="-30" r="22" fill="{SKIN}" stroke="{SKIN_EDGE}" strokeWidth="3"/>')
    p.w(f'{ind}  <circle px="-8" py="-33" r="3" fill="#3E2723"/>')
    p.w(f'{ind}  <circle px="8" py="-33" r="3" fill="#3E2723"/>')
    p.w(f'{ind}  <line points="{arc(0, -26, 8, 30, 150, 6)}" stroke="#3E2723" strokeWidth="2.5"/>')
    p.w(f'{ind}  <polygon points="-20,-44 0,-62 20,-44" fill="#F72585" stroke="#B5179E" strokeWidth="2"/>')
    p.w(f'{ind}  <line points="-22,4 -32,22" stroke="{SKIN_EDGE}" strokeWidth="6"/>')
    p.w(f'{ind}  <line points="22,4 32,-10" stroke="{SKIN_EDGE}" strokeWidth="6"/>')
    p.w(f'{ind}</shape>')


def figure_body(p, ind):
    p.w(f'{ind}<shape name="body">')
    p.w(f'{ind}  <ellipse px="-60" py="148" w="120" h="20" fill="#000000" fillAlpha="0.18"/>')
    p.w(f'{ind}  <rect px="-22" py="40" w="16" h="100" fill="{SKIN}" stroke="{SKIN_EDGE}" strokeWidth="2"/>')
    p.w(f'{ind}  <rect px="6" py="40" w="16" h="100" fill="{SKIN}" stroke="{SKIN_EDGE}" strokeWidth="2"/>')
    p.w(f'{ind}  <roundrect px="-32" py="-48" w="64" h="96" radius="20" fill="#FFF1E6" stroke="{SKIN_EDGE}" strokeWidth="2"/>')
    p.w(f'{ind}  <line points="-30,-36 -52,30" stroke="{SKIN}" strokeWidth="14"/>')
    p.w(f'{ind}  <line points="30,-36 52,30" stroke="{SKIN}" strokeWidth="14"/>')
    p.w(f'{ind}  <circle px="0" py="-86" r="40" fill="{SKIN}" stroke="{SKIN_EDGE}" strokeWidth="3"/>')
    p.w(f'{ind}  <circle px="-14" py="-90" r="5" fill="#3E2723"/>')
    p.w(f'{ind}  <circle px="14" py="-90" r="5" fill="#3E2723"/>')
    p.w(f'{ind}  <circle px="-24" py="-74" r="7" fill="#FF8FA3" fillAlpha="0.6"/>')
    p.w(f'{ind}  <circle px="24" py="-74" r="7" fill="#FF8FA3" fillAlpha="0.6"/>')
    p.w(f'{ind}  <line points="{arc(0, -78, 14, 30, 150, 8)}" stroke="#3E2723" strokeWidth="3"/>')
    p.w(f'{ind}</shape>')


# Where each part sits on the figure, and its scale.
ON_FIGURE = {"pant": (0, 66, 1.45), "shoes": (0, 144, 1.2), "shirt": (0, -6, 1.55), "tie": (0, -26, 0.9),
             "hat": (0, -132, 1.25)}


def dress_up(data_dir):
    p = Package("DressUp")
    begin(p, "tools/art/dress_up.py",
          "The dress-up game: a helper carries pieces of clothing from the board onto the figure.")
    g = p.game
    part_classes(p)

    p.cls(f"{g}Cell", frames=6, stops="all",
          comment="A board cell: 1 empty, 2 a hat, 3 a shirt, 4 trousers, 5 shoes, 6 a tie (the child named after the part).")
    half = CELL // 2
    p.w(f'    <roundrect name="tile" px="-{half}" py="-{half}" w="{CELL}" h="{CELL}" radius="18" fill="#FFF8E7" stroke="#E9C46A" strokeWidth="4"/>')
    for i, part in enumerate(PARTS, 2):
        p.w(f'    <clip name="{part}" class="{g}{part.capitalize()}" x="0" y="-4" frames="{i}"/>')
    p.end()

    p.cls(f"{g}Player", frames=6, stops="all",
          comment="The helper: 1 empty-handed; 2-6 carrying a hat, shirt, trousers, shoes or a tie (its part child).")
    walker(p, "    ")
    for i, part in enumerate(PARTS, 2):
        p.w(f'    <clip name="{part}" class="{g}{part.capitalize()}" x="34" y="-20" scale="0.7" frames="{i}"/>')
    p.end()

    p.cls(f"{g}Figure", frames=1, comment="The figure bibo: the body and its five parts (frame 1 of each: bare).")
    figure_body(p, "    ")
    for part in ["pant", "shoes", "shirt", "tie", "hat"]:
        x, y, s = ON_FIGURE[part]
        p.w(f'    <clip name="{part}" class="{g}{part.capitalize()}" x="{x}" y="{y}" scale="{s}"/>')
    p.end()

    p.cls(f"{g}FigureAnim", frames=24,
          comment="The figure waiting to be dressed: it sways and blinks.")
    p.w('    <group name="sway">')
    p.w('      <key frame="1" rotation="-3" tween="true"/>')
    p.w('      <key frame="12" rotation="3" tween="true"/>')
    p.w('      <key frame="24" rotation="-3"/>')
    figure_body(p, "      ")
    p.w('      <rect name="blink" px="-22" py="-96" w="44" h="12" fill="' + SKIN + '" frames="20-22"/>')
    p.w("    </group>")
    p.end()

    p.cls(f"{g}Bubble", frames=1, comment="The order cloud: the parts the figure must wear (frame 1 of each: none).")
    for n, (dx, dy, r) in enumerate([(-92, 6, 52), (-36, -40, 60), (36, -42, 60), (92, 4, 52), (-50, 44, 54), (50, 44, 54)]):
        p.w(f'    <circle name="puff{n + 1}" px="{dx}" py="{dy}" r="{r}" fill="#FFFFFF" stroke="#BDE0FE" strokeWidth="4"/>')
    p.w('    <circle name="tail1" px="-136" py="84" r="14" fill="#FFFFFF" stroke="#BDE0FE" strokeWidth="3"/>')
    p.w('    <circle name="tail2" px="-166" py="108" r="8" fill="#FFFFFF" stroke="#BDE0FE" strokeWidth="3"/>')
    p.w('    <ellipse name="inner" px="-120" py="-50" w="240" h="130" fill="#E7F5FF"/>')
    for part, (x, y) in zip(PARTS, [(-80, -22), (-4, -26), (72, -22), (-44, 42), (34, 42)]):
        p.w(f'    <clip name="{part}" class="{g}{part.capitalize()}" x="{x}" y="{y}" scale="0.62"/>')
    p.end()

    p.cls(f"{g}Grid", frames=1,
          comment="The board (registration at its centre, 720 high): cells g_row_col, the helper `player`, "
                  "the figure `bibo`, `biboAnim` and the order cloud `bubble`.")
    p.w('    <rect name="wall" x="-1400" y="-360" w="2800" h="720" fill="#FDE2E4"/>')
    p.w('    <shape name="stripes">')
    for x in range(-1400, 1400, 80):
        p.w(f'      <rect px="{x}" py="-360" w="36" h="720" fill="#FAD2E1" fillAlpha="0.7"/>')
    p.w("    </shape>")
    p.w('    <rect name="floor" x="-1400" y="70" w="2800" h="290" fill="#D4A373"/>')
    p.w('    <roundrect name="wardrobe" px="-560" py="-308" w="492" h="380" radius="24" fill="#B08968" stroke="#7F5539" strokeWidth="8"/>')
    p.w('    <roundrect name="mirror" px="40" py="-320" w="220" h="380" radius="110" fill="#CAF0F8" stroke="#E9C46A" strokeWidth="10" alpha="0.9"/>')
    p.w('    <ellipse name="rug" px="30" py="40" w="240" h="44" fill="#E76F51" fillAlpha="0.8"/>')
    p.w(f'    <repeat name="g_{{row}}_{{col}}" rows="3" cols="4" x="{CELL_X[0]}" y="{CELL_Y[0]}" dx="{CELL_X[1] - CELL_X[0]}" dy="{CELL_Y[1] - CELL_Y[0]}">')
    p.w(f'      <clip class="{g}Cell"/>')
    p.w("    </repeat>")
    p.w(f'    <clip name="biboAnim" class="{g}FigureAnim" x="{FIGURE[0]}" y="{FIGURE[1]}"/>')
    p.w(f'    <clip name="bibo" class="{g}Figure" x="{FIGURE[0]}" y="{FIGURE[1]}" visible="false"/>')
    p.w(f'    <clip name="bubble" class="{g}Bubble" x="{BUBBLE[0]}" y="{BUBBLE[1]}"/>')
    p.w(f'    <clip name="player" class="{g}Player" x="{CELL_X[0]}" y="{CELL_Y[0]}"/>')
    p.end()

    strip_parts(p, DRESS_ICONS, ["left", "up", "down", "right", "w"])

    # The wake-up intro: a bedroom; the alarm clock rings, the figure wakes and yawns (frame 71).
    p.cls(f"{g}Intro", frames=96, comment="The wake-up intro: the alarm rings, the figure sits up and yawns (frame 71).")
    p.w('    <rect name="night" x="-1400" y="-360" w="2800" h="720" fill="#22223B"/>')
    p.w('    <rect name="dawn" x="-1400" y="-360" w="2800" h="720" fill="#FFD6A5" alpha="0">')
    p.w('      <key frame="1" alpha="0" tween="true"/><key frame="60" alpha="1"/>')
    p.w("    </rect>")
    p.w('    <roundrect name="window" px="260" py="-260" w="220" h="200" radius="12" fill="#4A4E69" stroke="#F2E9E4" strokeWidth="10"/>')
    p.w('    <circle name="sun" x="370" y="-100" r="46" fill="#FFD60A">')
    p.w('      <key frame="1" y="-60" tween="true"/><key frame="70" y="-200"/>')
    p.w("    </circle>")
    p.w('    <roundrect name="bed" px="-420" py="40" w="560" h="120" radius="30" fill="#9A8C98" stroke="#4A4E69" strokeWidth="6"/>')
    p.w('    <roundrect name="pillow" px="-400" py="0" w="140" h="60" radius="26" fill="#F2E9E4"/>')
    p.w('    <group name="sleeper" x="-320" y="20">')
    p.w('      <key frame="1" rotation="-80" tween="true"/><key frame="40" rotation="-80" tween="true"/><key frame="60" rotation="0"/>')
    p.w(f'      <circle px="0" py="-60" r="40" fill="{SKIN}" stroke="{SKIN_EDGE}" strokeWidth="3"/>')
    p.w('      <line points="-22,-64 -8,-64" stroke="#3E2723" strokeWidth="4" frames="1-64"/>')
    p.w('      <line points="8,-64 22,-64" stroke="#3E2723" strokeWidth="4" frames="1-64"/>')
    p.w('      <circle px="-14" py="-64" r="5" fill="#3E2723" frames="65-"/>')
    p.w('      <circle px="14" py="-64" r="5" fill="#3E2723" frames="65-"/>')
    p.w('      <ellipse px="-10" py="-46" w="20" h="26" fill="#6D2E46" frames="71-86"/>')
    p.w('      <roundrect px="-34" py="-20" w="68" h="80" radius="20" fill="#FFF1E6" stroke="' + SKIN_EDGE + '" strokeWidth="2"/>')
    p.w("    </group>")
    p.w('    <group name="clock" x="240" y="60">')
    p.w('      <key frame="1" rotation="-8"/><key frame="3" rotation="8"/><key frame="5" rotation="-8"/><key frame="7" rotation="8"/>')
    p.w('      <key frame="9" rotation="-8"/><key frame="11" rotation="8"/><key frame="13" rotation="-8"/><key frame="15" rotation="8"/>')
    p.w('      <key frame="17" rotation="-8"/><key frame="19" rotation="8"/><key frame="21" rotation="-8"/><key frame="23" rotation="8"/>')
    p.w('      <key frame="25" rotation="0"/>')
    p.w('      <circle px="-36" py="-56" r="16" fill="#FFD60A" stroke="#B08900" strokeWidth="3"/>')
    p.w('      <circle px="36" py="-56" r="16" fill="#FFD60A" stroke="#B08900" strokeWidth="3"/>')
    p.w('      <circle px="0" py="-10" r="52" fill="#E63946" stroke="#9D0208" strokeWidth="5"/>')
    p.w('      <circle px="0" py="-10" r="40" fill="#FFFFFF"/>')
    p.w('      <line points="0,-10 0,-40" stroke="#264653" strokeWidth="5"/>')
    p.w('      <line points="0,-10 20,0" stroke="#264653" strokeWidth="5"/>')
    p.w("    </group>")
    p.w('    <text name="ring" x="150" y="-90" w="180" h="50" size="40" color="#FFFFFF" align="center" frames="1-24">Ring!</text>')
    p.w('    <text name="yawn" x="-420" y="-190" w="220" h="50" size="40" color="#6D2E46" align="center" frames="71-90">Yaaawn!</text>')
    p.end()

    p.cls(f"{g}Circle", frames=48, comment="The circle transition: a ring closes to frame 30 and opens again by frame 46.")
    p.w('    <circle name="iris" r="360" fill="#F72585" fillAlpha="0.95">')
    p.w('      <key frame="1" scale="0.05" tween="true"/><key frame="30" scale="3" tween="true"/><key frame="46" scale="0.05"/>')
    p.w("    </circle>")
    p.w('    <polygon name="spark" points="0,-90 20,-20 90,0 20,20 0,90 -20,20 -90,0 -20,-20" fill="#FFFFFF" frames="24-40">')
    p.w('      <key frame="24" scale="0.2" rotation="0" tween="true"/><key frame="40" scale="1.6" rotation="180"/>')
    p.w("    </polygon>")
    p.end()

    p.cls(f"{g}TutPictures", frames=2, stops="all",
          comment="The tutorial picture: 2 follow the cloud: carry each piece it shows onto the figure.")
    p.w('    <roundrect name="card" px="-200" py="-110" w="400" h="220" radius="26" fill="#FFFFFF" stroke="#FDE2E4" strokeWidth="5"/>')
    p.w(f'    <clip name="p2cloud" class="{g}Bubble" x="-100" y="-10" scale="0.6" frames="2"/>')
    p.w('    <polygon name="p2arrow" points="10,-8 60,-8 60,-22 90,0 60,22 60,8 10,8" fill="#F72585" frames="2"/>')
    for part, (x, y) in zip(["hat", "shirt", "pant"], [(-150, -30), (-100, -36), (-50, -30)]):
        fill, edge = LOOK_COLOURS[2]
        p.w(f'    <group name="p2{part}" x="{x}" y="{y}" scale="0.55" frames="2">')
        DRAW[part](p, "      ", 3, fill, edge)
        p.w("    </group>")
    p.w(f'    <clip name="p2figure" class="{g}Figure" x="140" y="-10" scale="0.45" frames="2"/>')
    p.end()
    tutorial_overlay(p)

    p.cls(f"{g}Hero", frames=1, comment="The victory hero: the figure dressed in look 1.")
    p.w('    <circle name="glow" r="120" fill="#FFFFFF" fillAlpha="0.5"/>')
    p.w(f'    <clip name="figure" class="{g}Figure" x="0" y="0" scale="0.7"/>')
    p.end()
    victory(p, f"{g}Hero", 1.4)
    header(p, f"{g}FigureAnim", 0.5)

    order_root(p, [("firstAnim", "Intro", 'mouseEnabled="false" '), ("circle", "Circle", 'mouseEnabled="false" ')], pages=1)
    finish(p, data_dir)


if __name__ == "__main__":
    run(dress_up, __doc__)
