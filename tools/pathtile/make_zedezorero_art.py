#!/usr/bin/env python3
"""Writes data/GameSwf/ZedeZorero.art: the slime (idle, moving, eating), the
food waiting at the goal, a mossy cave floor, and the path pieces as a slime
trail on cave stone (set A with arrows in the slime). Needs
PathTileTemplate.art."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pathtile_art import along, chevron, cls, end, keys3, pts, road, sky, write_game  # noqa: E402


def slime(w, indent="      "):
    w(f'{indent}<ellipse px="-30" py="24" w="60" h="12" fill="#000000" fillAlpha="0.15"/>')
    w(f'{indent}<polygon points="-30,28 -26,-2 -14,-22 4,-26 20,-16 30,4 32,28" fill="#26C6DA" stroke="#00838F" strokeWidth="2"/>')
    w(f'{indent}<ellipse px="-16" py="-14" w="10" h="6" fill="#FFFFFF" fillAlpha="0.6"/>')
    for x in (2, 16):
        w(f'{indent}<circle px="{x}" py="-6" r="5" fill="#FFFFFF"/>')
        w(f'{indent}<circle px="{x + 1.5}" py="-6" r="2.5" fill="#212121"/>')


def food(w, indent="      "):
    w(f'{indent}<circle px="0" py="0" r="20" fill="#E53935" stroke="#B71C1C" strokeWidth="2"/>')
    w(f'{indent}<ellipse px="-10" py="-12" w="8" h="5" fill="#FFFFFF" fillAlpha="0.5"/>')
    w(f'{indent}<line points="0,-20 4,-30" stroke="#5D4037" strokeWidth="3"/>')
    w(f'{indent}<ellipse px="4" py="-34" w="14" h="7" fill="#66BB6A"/>')


def chars(w):
    cls(w, "ZZIdle", frames=16)
    w('    <shape name="body">')
    slime(w)
    keys3(w, "scaleY", (1, 1), (8, 0.92), (16, 1))
    w("    </shape>")
    end(w)
    cls(w, "ZZMove", frames=8)
    w('    <shape name="body">')
    slime(w)
    keys3(w, "scaleX", (1, 1), (4, 1.15), (8, 1))
    w("    </shape>")
    end(w)
    # Eating: the mouth opens wide at frame 11 (the chomp), stars at 14, the burp bubble at 23.
    cls(w, "ZZEat", frames=30, stops="30")
    w('    <shape name="body">')
    slime(w)
    w('      <key frame="1" scaleY="1" tween="true"/>')
    w('      <key frame="11" scaleY="1.15" tween="true"/>')
    w('      <key frame="14" scaleY="0.95" tween="true"/>')
    w('      <key frame="30" scaleY="1"/>')
    w("    </shape>")
    w('    <ellipse name="mouth" px="10" py="4" w="20" h="14" fill="#004D40" frames="6-13"/>')
    w('    <shape name="food" x="46" y="0" frames="1-11">')
    food(w)
    w('      <key frame="1" x="46" scale="0.8" tween="true"/>')
    w('      <key frame="11" x="16" scale="0.2"/>')
    w("    </shape>")
    w('    <polygon name="star" points="0,-16 4,-6 14,-6 6,0 9,10 0,4 -9,10 -6,0 -14,-6 -4,-6" fill="#FFD23F" x="0" y="-40" frames="14-30">')
    w('      <key frame="14" scale="0.3" tween="true"/>')
    w('      <key frame="30" scale="1.2" y="-60"/>')
    w("    </polygon>")
    w('    <circle name="burp" px="30" py="-24" r="8" fill="#B2EBF2" fillAlpha="0.7" stroke="#00ACC1" strokeWidth="2" frames="23-30"/>')
    end(w)
    cls(w, "ZedeZoreroChar", frames=3, stops="all")
    w('    <clip name="inner" class="ZZIdle" frames="1"/>')
    w('    <clip name="inner" class="ZZMove" frames="2"/>')
    w('    <clip name="inner" class="ZZEat" frames="3"/>')
    end(w)


def goal(w):
    cls(w, "ZedeZoreroGoal", frames=12)
    w('    <ellipse name="plate" px="-34" py="8" w="68" h="22" fill="#FFFFFF" stroke="#BDBDBD" strokeWidth="2"/>')
    w('    <shape name="food" y="-4">')
    food(w)
    keys3(w, "y", (1, -4), (6, -10), (12, -4))
    w("    </shape>")
    end(w)


def piece(w, kit, shape, indent):
    """A flag of cave stone with pebbles in its corners and a trail of slime
    with lumpy edges and bubbles; the slime of set A is lighter and carries
    arrows the way it runs."""
    stone, edge = ("#8D6E63", "#5D4037") if kit == "T" else ("#A1887F", "#4E342E")
    w(f'{indent}<roundrect px="-48" py="-48" w="96" h="96" radius="14" fill="{stone}" stroke="{edge}" strokeWidth="4"/>')
    for x, y, r in ((-37, -36, 5), (36, -37, 4), (-36, 37, 4), (37, 36, 5)):
        w(f'{indent}<circle px="{x}" py="{y}" r="{r}" fill="#6D4C41"/>')
    slime, shine = ("#7CB342", "#C5E1A5") if kit == "T" else ("#AED581", "#F1F8E9")
    w(f'{indent}<polygon points="{pts(road(shape, 15))}" fill="{slime}"/>')
    # Lumps of slime along the trail, all inside the stone.
    for t, r in ((0.27, 18), (0.5, 20), (0.73, 18)):
        x, y, _ = along(shape, t)
        w(f'{indent}<circle px="{x:.1f}" py="{y:.1f}" r="{r}" fill="{slime}"/>')
    if kit == "T":
        for t, side in ((0.25, 8), (0.55, -9), (0.8, 6)):
            x, y, ang = along(shape, t)
            bx, by = x + side * math.sin(ang), y - side * math.cos(ang)
            w(f'{indent}<circle px="{bx:.1f}" py="{by:.1f}" r="4" fill="{shine}" fillAlpha="0.9"/>')
    else:
        for t in (0.3, 0.72):
            chevron(w, shape, t, "#33691E", indent=indent)


def backdrop(w):
    sky(w, "#4E342E", "#6D4C41", [(-700, 520, "#5D4037"), (0, 600, "#795548"), (720, 500, "#5D4037")])
    for k, (x, y) in enumerate(((-540, 200), (-420, 250), (430, 230), (560, 190))):
        # Glowing mushrooms on the cave floor.
        w(f'    <rect name="stalk{k}" x="{x - 5}" y="{y}" w="10" h="30" fill="#FFF8E1"/>')
        w(f'    <ellipse name="cap{k}" px="{x - 22}" py="{y - 12}" w="44" h="24" fill="#AED581" stroke="#7CB342" strokeWidth="2"/>')


write_game("ZedeZorero", ground="#33691E", tile="#9CCC65", tile_edge="#689F38", background=backdrop,
           draw_goal=goal, draw_char=chars, goal_frames="5-6", char_classes=[], piece=piece)
