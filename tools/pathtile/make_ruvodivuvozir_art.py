#!/usr/bin/env python3
"""Writes data/GameSwf/RuvodIvuVozir.art: the ice-cream truck, the child waiting
at the goal and a sunny park. Needs PathTileTemplate.art (make_template_art.py)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pathtile_art import cls, end, keys3, sky, write_game  # noqa: E402


def truck(w, indent="    "):
    w(f'{indent}<roundrect px="-42" py="-30" w="84" h="44" radius="10" fill="#FFFFFF" stroke="#E75480" strokeWidth="4"/>')
    w(f'{indent}<roundrect px="14" py="-20" w="26" h="20" radius="5" fill="#A7E1FF" stroke="#E75480" strokeWidth="3"/>')
    w(f'{indent}<rect px="-38" py="-4" w="50" h="8" fill="#FF8FB1"/>')
    w(f'{indent}<polygon points="-30,-30 -18,-48 -6,-30" fill="#F7C873" stroke="#C98B2B" strokeWidth="2"/>')
    w(f'{indent}<circle px="-18" py="-52" r="9" fill="#FF9EC7"/>')
    w(f'{indent}<circle px="-24" py="18" r="10" fill="#37474F"/>')
    w(f'{indent}<circle px="24" py="18" r="10" fill="#37474F"/>')
    w(f'{indent}<circle px="-24" py="18" r="4" fill="#CFD8DC"/>')
    w(f'{indent}<circle px="24" py="18" r="4" fill="#CFD8DC"/>')


def chars(w):
    cls(w, "RIVTruck", frames=1)
    w('    <shape name="body">')
    truck(w, "      ")
    w("    </shape>")
    end(w)
    cls(w, "RIVDrive", frames=8)
    w('    <shape name="body">')
    truck(w, "      ")
    keys3(w, "y", (1, 0), (4, -4), (8, 0))
    w("    </shape>")
    end(w)
    # Serving: a cone rises from the hatch, a scoop lands on it, hearts float up.
    cls(w, "RIVServe", frames=36, stops="36")
    w('    <shape name="body">')
    truck(w, "      ")
    w("    </shape>")
    w('    <shape name="cone" x="52" y="-10">')
    w('      <polygon points="-9,-4 9,-4 0,22" fill="#F7C873" stroke="#C98B2B" strokeWidth="2"/>')
    w('      <circle px="0" py="-10" r="11" fill="#FF9EC7"/>')
    w('      <key frame="1" y="20" scale="0.2" tween="true"/>')
    w('      <key frame="14" y="-14" scale="1.2" tween="true"/>')
    w('      <key frame="24" y="-18" scale="1"/>')
    w("    </shape>")
    for k, dx in enumerate((-20, 10, 35)):
        w(f'    <polygon name="heart{k}" points="0,6 -9,-3 -6,-9 0,-5 6,-9 9,-3" fill="#FF4D6D" x="{dx}" y="-40" frames="{18 + 4 * k}-36">')
        w(f'      <key frame="{18 + 4 * k}" y="-40" alpha="1" tween="true"/>')
        w('      <key frame="36" y="-80" alpha="0"/>')
        w("    </polygon>")
    end(w)
    cls(w, "RuvodIvuVozirChar", frames=3, stops="all")
    w('    <clip name="inner" class="RIVTruck" frames="1"/>')
    w('    <clip name="inner" class="RIVDrive" frames="2"/>')
    w('    <clip name="inner" class="RIVServe" frames="3"/>')
    end(w)


def goal(w):
    # A child waving for an ice cream.
    cls(w, "RuvodIvuVozirGoal", frames=12)
    w('    <ellipse name="shadow" px="-26" py="34" w="52" h="10" fill="#000000" fillAlpha="0.15"/>')
    w('    <roundrect name="shirt" px="-16" py="-4" w="32" h="38" radius="10" fill="#4FC3F7"/>')
    w('    <circle name="head" px="0" py="-20" r="17" fill="#FFCC99"/>')
    w('    <ellipse name="hair" px="-17" py="-40" w="34" h="16" fill="#6D4C41"/>')
    w('    <circle name="eyeL" px="-6" py="-22" r="2.5" fill="#333333"/>')
    w('    <circle name="eyeR" px="6" py="-22" r="2.5" fill="#333333"/>')
    w('    <line name="smile" points="-6,-13 0,-10 6,-13" stroke="#8D3B3B" strokeWidth="2.5"/>')
    w('    <line name="arm" points="14,4 30,-18" stroke="#FFCC99" strokeWidth="7">')
    keys3(w, "rotation", (1, 0), (6, -14), (12, 0))
    w("    </line>")
    end(w)


def backdrop(w):
    sky(w, "#9ADCFF", "#8BD48B", [(-700, 520, "#7CC77C"), (0, 620, "#74BF74"), (760, 500, "#7CC77C")])
    w('    <circle name="sun" px="-540" py="-250" r="60" fill="#FFE066"/>')


write_game("RuvodIvuVozir", ground="#6DBE6D", tile="#A5D6A7", tile_edge="#81C784", background=backdrop,
           draw_goal=goal, draw_char=chars, goal_frames="5-6", char_classes=[])
