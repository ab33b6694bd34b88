#!/usr/bin/env python3
"""Writes data/GameSwf/SmoothieMaker.art, the smoothie game's art package:
the juice machine with five dispensers, the stream, the cart that carries
the glass of six layers, the monkey, the order bubble with the ordered
glass, the circle transition, the tutorial pictures and the victory with
its own glass.

Run: tools/art/smoothie_maker.py [--out DATA_DIR]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from order_games import labelled_frames, order_root  # noqa: E402
from sequence_game import (  # noqa: E402
    GARDEN_ICONS, PURPLE_ACTION, Package, arc, begin, finish, header, level_label, run, strip_parts, tutorial_overlay
)

JUICES = ["red", "green", "purple", "orange", "yellow"]
JUICE_COLOURS = [("#EF233C", "#A4161A"), ("#80ED99", "#2D6A4F"), ("#9D4EDD", "#5A189A"),
                 ("#FF9F1C", "#C77700"), ("#FFE94E", "#C9B200")]
DISPENSER_X = [-400, -200, 0, 200, 400]
DISPENSER_Y = -190
GLASS_DY = 190      # the glass below its dispenser
LAYER_H = 22


def glass(p, g, cls_name, comment):
    p.cls(cls_name, frames=1, comment=comment)
    p.w('    <polygon name="back" points="-52,-78 52,-78 44,66 -44,66" fill="#FFFFFF" fillAlpha="0.35"/>')
    for i in range(1, 7):
        y = 56 - (i - 1) * LAYER_H
        p.w(f'    <clip name="l{i}" class="{g}Layer" x="0" y="{y}"/>')
    p.w('    <polygon name="rim" points="-52,-78 52,-78 44,66 -44,66" stroke="#457B9D" strokeWidth="5"/>')
    p.w('    <line name="shine" points="-36,-64 -30,50" stroke="#FFFFFF" strokeWidth="5" strokeAlpha="0.6"/>')
    p.end()


def monkey(p, ind):
    p.w(f'{ind}<circle px="-46" py="-56" r="20" fill="#9C6644" stroke="#5E3A1E" strokeWidth="3"/>')
    p.w(f'{ind}<circle px="46" py="-56" r="20" fill="#9C6644" stroke="#5E3A1E" strokeWidth="3"/>')
    p.w(f'{ind}<circle px="0" py="-40" r="50" fill="#9C6644" stroke="#5E3A1E" strokeWidth="4"/>')
    p.w(f'{ind}<ellipse px="-32" py="-40" w="64" h="52" fill="#E6B98A"/>')
    p.w(f'{ind}<circle px="-14" py="-34" r="5" fill="#2B2D42"/>')
    p.w(f'{ind}<circle px="14" py="-34" r="5" fill="#2B2D42"/>')
    p.w(f'{ind}<line points="{arc(0, -20, 12, 30, 150, 8)}" stroke="#2B2D42" strokeWidth="3"/>')
    p.w(f'{ind}<roundrect px="-40" py="6" w="80" h="90" radius="30" fill="#9C6644" stroke="#5E3A1E" strokeWidth="4"/>')


def smoothie_maker(data_dir):
    p = Package("SmoothieMaker")
    begin(p, "tools/art/smoothie_maker.py",
          "The smoothie game: a cart moves a glass along five juice dispensers and fills its layers.")
    g = p.game

    p.cls(f"{g}Layer", frames=6, stops="all",
          comment="A layer of juice in a glass: 1-5 red, green, purple, orange, yellow; 6 empty.")
    labelled_frames(p, JUICES)
    p.w('    <label frame="6" name="empty"/>')
    for i, (fill, edge) in enumerate(JUICE_COLOURS, 1):
        p.w(f'    <shape name="juice" frames="{i}"><rect px="-44" py="-{LAYER_H // 2}" w="88" h="{LAYER_H}" fill="{fill}"/>'
            f'<line points="-44,-{LAYER_H // 2} 44,-{LAYER_H // 2}" stroke="{edge}" strokeWidth="2"/></shape>')
    p.end()
    glass(p, g, f"{g}Glass", "A glass: its layers l1 (bottom) to l6.")

    p.cls(f"{g}Cell", frames=5, stops="all", comment="A dispenser: 1-5 the juices red, green, purple, orange, yellow.")
    labelled_frames(p, JUICES)
    p.w('    <roundrect name="box" px="-70" py="-90" w="140" h="120" radius="20" fill="#EDF2F4" stroke="#8D99AE" strokeWidth="5"/>')
    for i, (fill, edge) in enumerate(JUICE_COLOURS, 1):
        p.w(f'    <shape name="tank" frames="{i}"><roundrect px="-50" py="-76" w="100" h="70" radius="16" fill="{fill}" stroke="{edge}" strokeWidth="4"/>'
            f'<circle px="-22" py="-56" r="8" fill="#FFFFFF" fillAlpha="0.6"/></shape>')
    p.w('    <rect name="nozzle" px="-14" py="30" w="28" h="30" fill="#8D99AE"/>')
    p.end()

    p.cls(f"{g}Flow", frames=14, comment="The pour: drops fall from the nozzle into the glass (the glass fills at frame 10).")
    for k in range(3):
        p.w(f'    <ellipse name="drop{k}" px="-8" py="-8" w="16" h="20" fill="#FFFFFF" fillAlpha="0.7">')
        p.w(f'      <key frame="1" y="{k * 30}" tween="true"/><key frame="14" y="{90 + k * 30}"/>')
        p.w("    </ellipse>")
    p.end()
    p.cls(f"{g}Liquid", frames=6, stops="all",
          comment="The stream under a dispenser: 1-5 the juices (with the pour `flow`), 6 no stream.")
    labelled_frames(p, JUICES)
    for i, (fill, edge) in enumerate(JUICE_COLOURS, 1):
        p.w(f'    <rect name="stream" px="-9" py="60" w="18" h="{GLASS_DY - 80}" fill="{fill}" stroke="{edge}" strokeWidth="2" frames="{i}"/>')
    p.w(f'    <clip name="flow" class="{g}Flow" x="0" y="60" frames="1-5"/>')
    p.end()

    p.cls(f"{g}Press", frames=12, comment="The cart's press on the pour button (plays once per pour).")
    p.w('    <circle name="button" px="0" py="0" r="16" fill="#9D4EDD" stroke="#5A189A" strokeWidth="3">')
    p.w('      <key frame="1" scale="1" tween="true"/><key frame="6" scale="0.7" tween="true"/><key frame="12" scale="1"/>')
    p.w("    </circle>")
    p.end()

    p.cls(f"{g}Player", frames=3, stops="all",
          comment="The cart under a dispenser that carries the glass: 1 standing, 2 moving, 3 pouring (fillBucket).")
    y = GLASS_DY
    p.w(f'    <roundrect name="cart" px="-80" py="{y + 70}" w="160" h="34" radius="12" fill="#4361EE" stroke="#3A0CA3" strokeWidth="4"/>')
    p.w(f'    <circle name="wheel1" px="-50" py="{y + 108}" r="14" fill="#2B2D42"/>')
    p.w(f'    <circle name="wheel2" px="50" py="{y + 108}" r="14" fill="#2B2D42"/>')
    p.w(f'    <shape name="speed" frames="2"><line points="-120,{y + 80} -94,{y + 80}" stroke="#FFFFFF" strokeWidth="5"/>'
        f'<line points="-124,{y + 96} -98,{y + 96}" stroke="#FFFFFF" strokeWidth="5"/></shape>')
    p.w(f'    <clip name="glass" class="{g}Glass" x="0" y="{y}"/>')
    p.w(f'    <clip name="fillBucket" class="{g}Press" x="60" y="{y + 56}" frames="3"/>')
    p.end()

    p.cls(f"{g}Machine", frames=1,
          comment="The juice machine: dispensers g_0 to g_4, the stream `liquid` and the cart `player` with its glass.")
    p.w('    <roundrect name="body" px="-520" py="-300" w="1040" h="230" radius="40" fill="#F8F9FA" stroke="#ADB5BD" strokeWidth="8"/>')
    p.w('    <rect name="rail" x="-560" y="120" w="1120" h="16" fill="#6C757D"/>')
    for j, x in enumerate(DISPENSER_X):
        p.w(f'    <clip name="g_{j}" class="{g}Cell" x="{x}" y="{DISPENSER_Y}"/>')
    p.w(f'    <clip name="liquid" class="{g}Liquid" x="{DISPENSER_X[0]}" y="{DISPENSER_Y}"/>')
    p.w(f'    <clip name="player" class="{g}Player" x="{DISPENSER_X[0]}" y="{DISPENSER_Y}"/>')
    p.end()

    p.cls(f"{g}Monkey", frames=24, comment="The monkey who ordered: it claps.")
    p.w('    <group name="bob">')
    p.w('      <key frame="1" y="0" tween="true"/><key frame="12" y="-8" tween="true"/><key frame="24" y="0"/>')
    monkey(p, "      ")
    p.w("    </group>")
    p.end()

    p.cls(f"{g}Bubble", frames=1, comment="The order bubble behind the ordered glass `solution`.")
    p.w('    <roundrect name="cloud" px="-90" py="-110" w="180" h="220" radius="60" fill="#FFFFFF" stroke="#BDE0FE" strokeWidth="5"/>')
    p.w('    <polygon name="tail" points="-60,80 -30,90 -100,130" fill="#FFFFFF" stroke="#BDE0FE" strokeWidth="4"/>')
    p.end()

    p.cls(f"{g}Grid", frames=1,
          comment="The board (registration at its centre, 720 high): the machine, the monkey, the bubble, "
                  "the ordered glass `solution` and `levelTxt`.")
    p.w('    <rect name="wall" x="-1400" y="-360" w="2800" h="720" fill="#D8F3DC"/>')
    p.w('    <rect name="tiles" x="-1400" y="150" w="2800" h="210" fill="#B7E4C7"/>')
    p.w('    <clip name="machine" class="' + g + 'Machine" x="-100" y="10" scale="0.74"/>')
    p.w(f'    <clip name="monkey" class="{g}Monkey" x="440" y="40"/>')
    p.w(f'    <clip name="bubble" class="{g}Bubble" x="460" y="-200"/>')
    p.w(f'    <clip name="solution" class="{g}Glass" x="460" y="-200" scale="0.8"/>')
    level_label(p)
    p.end()

    strip_parts(p, GARDEN_ICONS, ["left", "right", "w"], colours=PURPLE_ACTION)  # the card's "purple Juice Button"

    p.cls(f"{g}Circle", frames=48, comment="The circle transition: a ring closes to frame 30 and opens again by frame 46.")
    p.w('    <circle name="iris" r="360" fill="#52B788" fillAlpha="0.95">')
    p.w('      <key frame="1" scale="0.05" tween="true"/><key frame="30" scale="3" tween="true"/><key frame="46" scale="0.05"/>')
    p.w("    </circle>")
    p.end()

    p.cls(f"{g}VictoryGlass", frames=20, stops="1,20", comment="The victory's glass: layers l1 to l6; it wobbles from frame 1 to 20.")
    p.w('    <group name="wobble">')
    p.w('      <key frame="1" rotation="0" tween="true"/><key frame="6" rotation="-8" tween="true"/>')
    p.w('      <key frame="12" rotation="8" tween="true"/><key frame="20" rotation="0"/>')
    p.w('      <polygon name="back" points="-52,-78 52,-78 44,66 -44,66" fill="#FFFFFF" fillAlpha="0.35"/>')
    for i in range(1, 7):
        p.w(f'      <clip name="l{i}" class="{g}Layer" x="0" y="{56 - (i - 1) * LAYER_H}"/>')
    p.w('      <polygon name="rim" points="-52,-78 52,-78 44,66 -44,66" stroke="#457B9D" strokeWidth="5"/>')
    p.w('      <line name="straw" points="20,-130 10,40" stroke="#F72585" strokeWidth="8"/>')
    p.w("    </group>")
    p.end()
    p.cls(f"{g}Victory", frames=64, stops="1", extends="SeqVictory",
          comment="The victory: the ordered glass grows in (its own animation from frame 36, the slurp at 56).")
    p.w(f'    <clip name="solution" class="{g}VictoryGlass" frames="2-">')
    p.w('      <key frame="2" scale="0.2" tween="true"/><key frame="14" scale="2.2" tween="true"/><key frame="56" scale="2.2" tween="true"/><key frame="64" scale="2.4" alpha="0"/>')
    p.w("    </clip>")
    p.end()

    p.cls(f"{g}TutPictures", frames=3, stops="all",
          comment="The tutorial pictures: 2 the arrows move the glass, 3 the juice button fills it.")
    p.w('    <roundrect name="card" px="-200" py="-110" w="400" h="220" radius="26" fill="#FFFFFF" stroke="#D8F3DC" strokeWidth="5"/>')
    p.w(f'    <clip name="p2left" class="{g}KeyLeft" x="-140" y="-30" scale="0.7" frames="2"/>')
    p.w(f'    <clip name="p2right" class="{g}KeyRight" x="-50" y="-30" scale="0.7" frames="2"/>')
    p.w(f'    <clip name="p2glass" class="{g}Glass" x="110" y="0" scale="0.8" frames="2"/>')
    p.w(f'    <clip name="p3key" class="{g}KeyAction" x="-120" y="0" scale="0.8" frames="3"/>')
    p.w('    <polygon name="p3arrow" points="-50,-8 0,-8 0,-22 30,0 0,22 0,8 -50,8" fill="#9D4EDD" frames="3"/>')
    p.w(f'    <clip name="p3glass" class="{g}Glass" x="110" y="0" scale="0.8" frames="3"/>')
    p.end()
    tutorial_overlay(p)
    header(p, f"{g}Monkey", 0.7)

    order_root(p, [("circle", "Circle", 'mouseEnabled="false" ')], pages=3)
    finish(p, data_dir)


if __name__ == "__main__":
    run(smoothie_maker, __doc__)
