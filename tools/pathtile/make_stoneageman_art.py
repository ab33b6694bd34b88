#!/usr/bin/env python3
"""Writes data/GameSwf/StoneAgeMan.art: the stone-age man (idle, walking and
whistling towards each side), his cave with its fire at the goal and a
rocky valley. Needs PathTileTemplate.art (make_template_art.py)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pathtile_art import cls, end, keys3, sky, write_game  # noqa: E402


def man(w, indent="      ", view="side"):
    w(f'{indent}<ellipse px="-22" py="34" w="44" h="10" fill="#000000" fillAlpha="0.15"/>')
    w(f'{indent}<rect px="-13" py="14" w="9" h="22" fill="#C68642"/>')
    w(f'{indent}<rect px="4" py="14" w="9" h="22" fill="#C68642"/>')
    w(f'{indent}<polygon points="-18,-8 18,-8 22,20 -22,20" fill="#A0522D" stroke="#6B3A1F" strokeWidth="2"/>')
    w(f'{indent}<polygon points="-22,20 -14,14 -6,20 2,14 10,20 18,14 22,20" fill="#6B3A1F"/>')
    w(f'{indent}<circle px="0" py="-22" r="16" fill="#E0A96D"/>')
    w(f'{indent}<ellipse px="-17" py="-42" w="34" h="18" fill="#4E342E"/>')
    if view == "back":
        w(f'{indent}<ellipse px="-16" py="-36" w="32" h="26" fill="#4E342E"/>')
        return
    if view == "front":
        w(f'{indent}<circle px="-6" py="-24" r="2.5" fill="#222222"/>')
        w(f'{indent}<circle px="6" py="-24" r="2.5" fill="#222222"/>')
    else:
        w(f'{indent}<circle px="7" py="-24" r="2.5" fill="#222222"/>')
    w(f'{indent}<ellipse px="-12" py="-18" w="24" h="14" fill="#5D4037"/>')


def chars(w):
    cls(w, "SAMIdle", frames=16)
    w('    <shape name="body">')
    man(w)
    keys3(w, "scaleY", (1, 1), (8, 1.03), (16, 1))
    w("    </shape>")
    end(w)
    cls(w, "SAMWalk", frames=8)
    w('    <shape name="body">')
    man(w)
    w('      <key frame="1" y="0" rotation="-3" tween="true"/>')
    w('      <key frame="4" y="-5" rotation="3" tween="true"/>')
    w('      <key frame="8" y="0" rotation="-3"/>')
    w("    </shape>")
    w('    <polygon name="club" points="16,-6 30,-30 36,-26 22,-2" fill="#8D6E63" stroke="#5D4037" strokeWidth="2"/>')
    end(w)
    for view, label in (("side", "Side"), ("front", "Front"), ("back", "Back")):
        # Whistling: little notes float up from him, once.
        cls(w, f"SAMWhistle{label}", frames=24, stops="24")
        w('    <shape name="body">')
        man(w, view=view)
        w("    </shape>")
        for k, dx in enumerate((14, 26, 4)):
            f0 = 2 + 6 * k
            w(f'    <shape name="note{k}" x="{dx}" y="-40" frames="{f0}-24">')
            w('      <circle px="0" py="0" r="4" fill="#3949AB"/>')
            w('      <line points="4,0 4,-14 10,-10" stroke="#3949AB" strokeWidth="2"/>')
            w(f'      <key frame="{f0}" y="-40" alpha="1" tween="true"/>')
            w('      <key frame="24" y="-78" alpha="0"/>')
            w("    </shape>")
        end(w)
    cls(w, "StoneAgeManChar", frames=6, stops="all")
    for frame, label in ((3, "left"), (4, "right"), (5, "forward"), (6, "back")):
        w(f'    <label frame="{frame}" name="{label}"/>')
    w('    <clip name="inner" class="SAMIdle" frames="1"/>')
    w('    <clip name="inner" class="SAMWalk" frames="2"/>')
    w('    <clip name="inner" class="SAMWhistleSide" scaleX="-1" frames="3"/>')
    w('    <clip name="inner" class="SAMWhistleSide" frames="4"/>')
    w('    <clip name="inner" class="SAMWhistleBack" frames="5"/>')
    w('    <clip name="inner" class="SAMWhistleFront" frames="6"/>')
    end(w)


def goal(w):
    cls(w, "SAMCave", frames=1)
    w('    <ellipse name="rock" px="-46" py="-40" w="92" h="84" fill="#8D8D8D" stroke="#616161" strokeWidth="3"/>')
    w('    <ellipse name="mouth" px="-24" py="-6" w="48" h="46" fill="#3E2723"/>')
    end(w)
    cls(w, "SAMEmbers", frames=12)
    w('    <polygon name="glow" points="-8,34 0,16 8,34" fill="#FF7043">')
    keys3(w, "scaleY", (1, 0.8), (6, 1.2), (12, 0.8))
    w("    </polygon>")
    end(w)
    cls(w, "SAMFire", frames=24, stops="24")
    w('    <polygon name="flame" points="-16,36 -6,4 0,18 6,-2 16,36" fill="#FFA726" stroke="#F4511E" strokeWidth="2">')
    keys3(w, "scale", (1, 0.3), (12, 1.3), (24, 1))
    w("    </polygon>")
    w('    <polygon name="spark" points="0,-30 4,-20 14,-20 6,-14 9,-4 0,-10 -9,-4 -6,-14 -14,-20 -4,-20" fill="#FFEB3B" frames="10-24">')
    w('      <key frame="10" alpha="0" tween="true"/>')
    w('      <key frame="18" alpha="1"/>')
    w("    </polygon>")
    end(w)
    cls(w, "StoneAgeManGoal", frames=2, stops="all")
    w('    <clip name="cave" class="SAMCave"/>')
    w('    <clip name="victoryAnim" class="SAMEmbers" frames="1"/>')
    w('    <clip name="victoryAnim" class="SAMFire" frames="2"/>')
    end(w)


def backdrop(w):
    sky(w, "#FFD8A8", "#D7B58A", [(-650, 560, "#C49A6C"), (100, 640, "#B98D5E"), (800, 520, "#C49A6C")])
    w('    <polygon name="volcano" points="-900,60 -760,-160 -700,-160 -560,60" fill="#8D6E63"/>')
    w('    <circle name="sun" px="520" py="-240" r="56" fill="#FFB74D"/>')


write_game("StoneAgeMan", ground="#B08858", tile="#D7BC8F", tile_edge="#C2A06A", background=backdrop,
           draw_goal=goal, draw_char=chars, goal_frames="5-6", char_classes=[])
