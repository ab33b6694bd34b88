#!/usr/bin/env python3
"""Writes data/GameSwf/RabbitRun.art: the rabbit (idle, running, eating), the
carrot waiting at the goal and a garden. Needs PathTileTemplate.art."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pathtile_art import cls, end, keys3, sky, write_game  # noqa: E402


def rabbit(w, indent="      "):
    w(f'{indent}<ellipse px="-24" py="30" w="48" h="10" fill="#000000" fillAlpha="0.15"/>')
    w(f'{indent}<ellipse px="-22" py="-4" w="40" h="36" fill="#F5F5F5" stroke="#BDBDBD" strokeWidth="2"/>')
    w(f'{indent}<circle px="-24" py="10" r="8" fill="#FFFFFF" stroke="#BDBDBD" strokeWidth="2"/>')
    w(f'{indent}<circle px="16" py="-10" r="15" fill="#F5F5F5" stroke="#BDBDBD" strokeWidth="2"/>')
    w(f'{indent}<ellipse px="4" py="-52" w="10" h="34" fill="#F5F5F5" stroke="#BDBDBD" strokeWidth="2"/>')
    w(f'{indent}<ellipse px="16" py="-52" w="10" h="34" fill="#F5F5F5" stroke="#BDBDBD" strokeWidth="2"/>')
    w(f'{indent}<ellipse px="6" py="-48" w="6" h="24" fill="#F8BBD0"/>')
    w(f'{indent}<circle px="22" py="-13" r="2.6" fill="#222222"/>')
    w(f'{indent}<circle px="30" py="-6" r="2.4" fill="#F06292"/>')


def carrot(w, indent="      "):
    w(f'{indent}<polygon points="-8,-14 8,-14 0,26" fill="#FF8F00" stroke="#E65100" strokeWidth="2"/>')
    w(f'{indent}<polygon points="-4,-14 -10,-30 0,-18 4,-32 6,-14" fill="#43A047"/>')


def chars(w):
    cls(w, "RABIdle", frames=16)
    w('    <shape name="body">')
    rabbit(w)
    keys3(w, "scaleY", (1, 1), (8, 1.04), (16, 1))
    w("    </shape>")
    end(w)
    cls(w, "RABRun", frames=8)
    w('    <shape name="body">')
    rabbit(w)
    keys3(w, "y", (1, 0), (4, -10), (8, 0))
    w("    </shape>")
    end(w)
    # Eating: the carrot before its mouth shrinks bite by bite, then a star.
    cls(w, "RABEat", frames=36, stops="36")
    w('    <shape name="body">')
    rabbit(w)
    w("    </shape>")
    w('    <shape name="carrot" x="40" y="6" rotation="-60">')
    carrot(w)
    w('      <key frame="1" scale="1" tween="true"/>')
    w('      <key frame="26" scale="0.2" tween="true"/>')
    w('      <key frame="28" scale="0" alpha="0"/>')
    w("    </shape>")
    w('    <polygon name="star" points="0,-16 4,-6 14,-6 6,0 9,10 0,4 -9,10 -6,0 -14,-6 -4,-6" fill="#FFD23F" x="20" y="-50" frames="28-36">')
    w('      <key frame="28" scale="0.4" tween="true"/>')
    w('      <key frame="36" scale="1.2"/>')
    w("    </polygon>")
    end(w)
    cls(w, "RabbitRunChar", frames=3, stops="all")
    w('    <clip name="inner" class="RABIdle" frames="1"/>')
    w('    <clip name="inner" class="RABRun" frames="2"/>')
    w('    <clip name="inner" class="RABEat" frames="3"/>')
    end(w)


def goal(w):
    cls(w, "RabbitRunGoal", frames=12)
    w('    <ellipse name="soil" px="-26" py="18" w="52" h="18" fill="#8D6E63"/>')
    w('    <shape name="carrot" y="-4">')
    carrot(w)
    keys3(w, "rotation", (1, -6), (6, 6), (12, -6))
    w("    </shape>")
    end(w)


def backdrop(w):
    sky(w, "#C8F0FF", "#A5D66F", [(-700, 520, "#9CCC65"), (0, 600, "#8BC34A"), (720, 500, "#9CCC65")])
    for k, x in enumerate((-560, -430, 410, 540)):
        # A flower: a stem with a leaf, five petals round a yellow heart.
        w(f'    <line name="stem{k}" points="{x},230 {x},196" stroke="#558B2F" strokeWidth="5"/>')
        w(f'    <ellipse name="leaf{k}" px="{x}" py="210" w="18" h="9" fill="#689F38"/>')
        for j in range(5):
            a = math.radians(72 * j - 90)
            w(f'    <circle name="petal{k}_{j}" px="{x + 10 * math.cos(a):.1f}" py="{190 + 10 * math.sin(a):.1f}" r="8" fill="#FF80AB"/>')
        w(f'    <circle name="heart{k}" px="{x}" py="190" r="6" fill="#FFEB3B"/>')


write_game("RabbitRun", ground="#7CB342", tile="#C5E1A5", tile_edge="#AED581", background=backdrop,
           draw_goal=goal, draw_char=chars, goal_frames="5-6", char_classes=[])
