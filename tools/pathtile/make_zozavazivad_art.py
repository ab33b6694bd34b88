#!/usr/bin/env python3
"""Writes data/GameSwf/ZozavAzivad.art: the alien (idle, walking), its saucer
at the goal with the escape in four directions and the lift-off, and an alien
planet, and the path pieces as glowing alien path tiles on violet rock (set
A with arrows). Needs PathTileTemplate.art."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pathtile_art import along, chevron, cls, end, keys3, pts, road, sky, write_game  # noqa: E402

# Where the alien comes from, per direction of its last move: it enters the saucer from the other side.
ENTRY = {"left": (40, 0), "right": (-40, 0), "forward": (0, 40), "back": (0, -40)}


def alien(w, indent="      "):
    w(f'{indent}<ellipse px="-22" py="28" w="44" h="10" fill="#000000" fillAlpha="0.15"/>')
    w(f'{indent}<ellipse px="-18" py="-6" w="36" h="38" fill="#9CCC65" stroke="#558B2F" strokeWidth="2"/>')
    w(f'{indent}<circle px="0" py="-20" r="18" fill="#AED581" stroke="#558B2F" strokeWidth="2"/>')
    w(f'{indent}<circle px="0" py="-22" r="8" fill="#FFFFFF"/>')
    w(f'{indent}<circle px="1" py="-22" r="4" fill="#311B92"/>')
    for x in (-10, 10):
        w(f'{indent}<line points="{x},-36 {x * 1.4},-50" stroke="#558B2F" strokeWidth="2"/>')
        w(f'{indent}<circle px="{x * 1.4}" py="-52" r="4" fill="#FF4081"/>')


def saucer(w, indent="      "):
    w(f'{indent}<ellipse px="-18" py="-26" w="36" h="30" fill="#B3E5FC" fillAlpha="0.8" stroke="#0277BD" strokeWidth="2"/>')
    w(f'{indent}<ellipse px="-42" py="-10" w="84" h="26" fill="#90A4AE" stroke="#455A64" strokeWidth="3"/>')
    for x in (-24, 0, 24):
        w(f'{indent}<circle px="{x}" py="3" r="4" fill="#FFEB3B"/>')


def chars(w):
    cls(w, "ZAIdle", frames=16)
    w('    <shape name="body">')
    alien(w)
    keys3(w, "scaleY", (1, 1), (8, 1.04), (16, 1))
    w("    </shape>")
    end(w)
    cls(w, "ZAWalk", frames=8)
    w('    <shape name="body">')
    alien(w)
    keys3(w, "rotation", (1, -6), (4, 6), (8, -6))
    w("    </shape>")
    end(w)
    cls(w, "ZozavAzivadChar", frames=2, stops="all")
    w('    <clip name="inner" class="ZAIdle" frames="1"/>')
    w('    <clip name="inner" class="ZAWalk" frames="2"/>')
    end(w)


def goal(w):
    for d, (x, y) in ENTRY.items():
        # The alien steps from the side it came from into the saucer.
        cls(w, f"ZAEnter_{d}", frames=16, stops="16")
        w('    <shape name="saucer">')
        saucer(w)
        w("    </shape>")
        w(f'    <shape name="alien" x="{x}" y="{y}" scale="0.6">')
        alien(w)
        w(f'      <key frame="1" x="{x}" y="{y}" alpha="1" tween="true"/>')
        w('      <key frame="14" x="0" y="-14" alpha="0.2"/>')
        w('      <key frame="15" alpha="0"/>')
        w("    </shape>")
        end(w)
    cls(w, "ZALiftOff", frames=24, stops="24")
    w('    <polygon name="beam" points="-14,0 14,0 30,40 -30,40" fill="#FFF59D" fillAlpha="0.6" frames="1-10"/>')
    w('    <shape name="saucer">')
    saucer(w)
    w('      <key frame="1" y="0" scale="1" tween="true"/>')
    w('      <key frame="24" y="-220" scale="0.4"/>')
    w("    </shape>")
    end(w)
    cls(w, "ZozavAzivadGoal", frames=6, stops="all")
    w('    <shape name="saucer" frames="1">')
    saucer(w)
    w("    </shape>")
    for k, d in enumerate(ENTRY, start=2):
        w(f'    <label frame="{k}" name="{d}"/>')
        w(f'    <clip name="vicAnim" class="ZAEnter_{d}" frames="{k}"/>')
    w('    <clip name="vicAnim" class="ZALiftOff" frames="6"/>')
    end(w)


def piece(w, kit, shape, indent):
    """A slab of violet rock with craters in its corners and a glowing path
    of lights; the path of set A is gold and carries arrows the way it runs."""
    rock, edge = ("#512DA8", "#311B92") if kit == "T" else ("#4527A0", "#FFD54F")
    w(f'{indent}<roundrect px="-48" py="-48" w="96" h="96" radius="14" fill="{rock}" stroke="{edge}" strokeWidth="4"/>')
    for x, y, r in ((-36, -36, 6), (37, -35, 4), (-35, 37, 4), (36, 36, 6)):
        w(f'{indent}<circle px="{x}" py="{y}" r="{r}" fill="#673AB7" stroke="#7E57C2" strokeWidth="1.5"/>')
    glow, band, light = ("#1DE9B6", "#64FFDA", "#E0F7FA") if kit == "T" else ("#FFD54F", "#FFE082", "#FFF8E1")
    w(f'{indent}<polygon points="{pts(road(shape, 21))}" fill="{glow}" fillAlpha="0.35"/>')
    w(f'{indent}<polygon points="{pts(road(shape, 14))}" fill="{band}"/>')
    if kit == "T":
        for t in (0.1, 0.3, 0.5, 0.7, 0.9):
            x, y, _ = along(shape, t)
            w(f'{indent}<circle px="{x:.1f}" py="{y:.1f}" r="3.5" fill="{light}"/>')
    else:
        for t in (0.3, 0.72):
            chevron(w, shape, t, "#6A1B9A", indent=indent)


def backdrop(w):
    sky(w, "#311B92", "#8E24AA", [(-700, 520, "#6A1B9A"), (0, 600, "#7B1FA2"), (720, 500, "#6A1B9A")])
    for k, (x, y, r) in enumerate(((-520, -250, 3), (-300, -300, 2), (380, -270, 3), (560, -200, 2), (-600, -120, 2))):
        w(f'    <circle name="star{k}" px="{x}" py="{y}" r="{r}" fill="#FFFFFF"/>')
    w('    <circle name="moon" px="-520" py="-200" r="40" fill="#FFCC80"/>')
    w('    <circle name="crater" px="-530" py="-210" r="9" fill="#FFB74D"/>')


write_game("ZozavAzivad", ground="#5E35B1", tile="#B39DDB", tile_edge="#7E57C2", background=backdrop,
           draw_goal=goal, draw_char=chars, goal_frames="5-6", char_classes=[], piece=piece)
