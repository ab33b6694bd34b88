#!/usr/bin/env python3
"""Writes data/GameSwf/AmbulanceRide.art: the ambulance (standing, driving with
its light flashing), the hospital at the goal with its arrival hearts and a
town. Needs PathTileTemplate.art (make_template_art.py)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pathtile_art import cls, end, keys3, sky, write_game  # noqa: E402


def van(w, indent="      "):
    w(f'{indent}<roundrect px="-44" py="-30" w="88" h="46" radius="10" fill="#FFFFFF" stroke="#D32F2F" strokeWidth="4"/>')
    w(f'{indent}<roundrect px="16" py="-22" w="24" h="18" radius="5" fill="#90CAF9" stroke="#D32F2F" strokeWidth="3"/>')
    w(f'{indent}<rect px="-26" py="-16" w="20" h="6" fill="#E53935"/>')
    w(f'{indent}<rect px="-19" py="-23" w="6" h="20" fill="#E53935"/>')
    w(f'{indent}<rect px="-44" py="4" w="88" h="6" fill="#E53935"/>')
    w(f'{indent}<circle px="-24" py="18" r="10" fill="#37474F"/>')
    w(f'{indent}<circle px="24" py="18" r="10" fill="#37474F"/>')


def chars(w):
    for name, frames, flash in (("AMBStand", 12, 6), ("AMBDrive", 8, 4)):
        cls(w, name, frames=frames)
        w('    <shape name="body">')
        van(w)
        if name == "AMBDrive":
            keys3(w, "y", (1, 0), (4, -3), (8, 0))
        w("    </shape>")
        w(f'    <roundrect name="lightRed" px="-10" py="-40" w="10" h="10" radius="3" fill="#F44336" frames="1-{flash}"/>')
        w(f'    <roundrect name="lightBlue" px="0" py="-40" w="10" h="10" radius="3" fill="#2196F3" frames="{flash + 1}-{frames}"/>')
        end(w)
    cls(w, "AmbulanceRideChar", frames=2, stops="all")
    w('    <clip name="inner" class="AMBStand" frames="1"/>')
    w('    <clip name="inner" class="AMBDrive" frames="2"/>')
    end(w)


def goal(w):
    cls(w, "AMBHospital", frames=1)
    w('    <rect name="house" x="-42" y="-30" w="84" h="70" fill="#ECEFF1"/>')
    w('    <polygon name="roof" points="-48,-28 0,-52 48,-28" fill="#90A4AE"/>')
    w('    <circle name="sign" px="0" py="-8" r="15" fill="#E53935"/>')
    w('    <rect name="plusA" x="-10" y="-11" w="20" h="6" fill="#FFFFFF"/>')
    w('    <rect name="plusB" x="-3" y="-18" w="6" h="20" fill="#FFFFFF"/>')
    w('    <rect name="door" x="-12" y="14" w="24" h="26" fill="#546E7A"/>')
    end(w)
    cls(w, "AMBArrive", frames=24, stops="24")
    for k, dx in enumerate((-24, 0, 24)):
        f0 = 1 + 5 * k
        w(f'    <polygon name="heart{k}" points="0,8 -12,-4 -8,-12 0,-6 8,-12 12,-4" fill="#FF4D6D" x="{dx}" y="-30" frames="{f0}-24">')
        w(f'      <key frame="{f0}" y="-30" alpha="1" scale="0.4" tween="true"/>')
        w('      <key frame="24" y="-80" alpha="0" scale="1.1"/>')
        w("    </polygon>")
    end(w)
    cls(w, "AmbulanceRideGoal", frames=2, stops="all")
    w('    <clip name="hospital" class="AMBHospital"/>')
    w('    <clip name="vicAnim" class="AMBArrive" frames="2"/>')
    end(w)


def backdrop(w):
    sky(w, "#B3E5FC", "#C5E1A5", [(-600, 500, "#AED581"), (700, 520, "#AED581")])
    for k, (x, h, colour) in enumerate([(-600, 220, "#FFCC80"), (-470, 300, "#FFAB91"), (360, 260, "#CE93D8"), (490, 200, "#80CBC4")]):
        w(f'    <rect name="house{k}" x="{x}" y="{40 - h}" w="110" h="{h}" fill="{colour}"/>')
        for j in range(h // 70):
            w(f'    <rect name="win{k}_{j}" x="{x + 35}" y="{60 - h + 70 * j}" w="40" h="34" fill="#FFFFFF" fillAlpha="0.7"/>')


write_game("AmbulanceRide", ground="#90A4AE", tile="#CFD8DC", tile_edge="#B0BEC5", background=backdrop,
           draw_goal=goal, draw_char=chars, goal_frames="5-6", char_classes=[])
