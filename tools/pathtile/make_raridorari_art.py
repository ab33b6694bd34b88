#!/usr/bin/env python3
"""Writes data/GameSwf/RariDorari.art: the sailing boat (facing left and
right), the island with its treasure chest that opens, the coins that spring
out of it, the water path pieces' tray and the sea. Needs PathTileTemplate.art."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pathtile_art import cls, end, sky, write_game  # noqa: E402
from ride_art import tray  # noqa: E402


def boat(w, s, indent="      "):
    """The boat, bow towards s (1 right, -1 left)."""
    def x(v):
        return v * s
    w(f'{indent}<polygon points="{x(-40)},4 {x(44)},4 {x(30)},26 {x(-30)},26" fill="#A1887F" stroke="#5D4037" strokeWidth="3"/>')
    w(f'{indent}<rect px="{min(x(-2), x(2))}" py="-44" w="4" h="48" fill="#5D4037"/>')
    w(f'{indent}<polygon points="{x(4)},-42 {x(34)},0 {x(4)},0" fill="#FFFFFF" stroke="#90A4AE" strokeWidth="2"/>')
    w(f'{indent}<polygon points="{x(-4)},-36 {x(-28)},0 {x(-4)},0" fill="#FFE082" stroke="#90A4AE" strokeWidth="2"/>')
    w(f'{indent}<polygon points="{x(2)},-44 {x(18)},-39 {x(2)},-34" fill="#E53935"/>')
    w(f'{indent}<circle px="{x(-16)}" py="14" r="4" fill="#FFF8E1"/>')
    w(f'{indent}<circle px="{x(10)}" py="14" r="4" fill="#FFF8E1"/>')


def chars(w):
    cls(w, "RariDorariChar", frames=3, stops="all")
    w('    <label frame="2" name="left"/>')
    w('    <label frame="3" name="right"/>')
    for frame, s in ((1, 1), (2, -1), (3, 1)):
        w(f'    <shape name="boat" frames="{frame}">')
        boat(w, s)
        w("    </shape>")
    w('    <ellipse name="wake" px="-44" py="22" w="88" h="10" fill="#FFFFFF" fillAlpha="0.5"/>')
    end(w)


def chest(w, indent="      "):
    w(f'{indent}<rect px="-30" py="-6" w="60" h="34" fill="#8D6E63" stroke="#4E342E" strokeWidth="3"/>')
    w(f'{indent}<rect px="-30" py="4" w="60" h="6" fill="#FFCA28"/>')
    w(f'{indent}<rect px="-5" py="0" w="10" h="12" fill="#FFCA28" stroke="#4E342E" strokeWidth="1.5"/>')


def goal(w):
    # The chest opening: the lid swings up and gold shines out (frames 1-12).
    cls(w, "RDChestOpen", frames=12, stops="12")
    w('    <shape name="box">')
    chest(w)
    w("    </shape>")
    w('    <ellipse name="gold" px="-26" py="-14" w="52" h="18" fill="#FFD54F" frames="4-12"/>')
    w('    <polygon name="shine" points="0,-60 6,-30 30,-40 10,-20 0,-14 -10,-20 -30,-40 -6,-30" fill="#FFF59D" frames="6-12">')
    w('      <key frame="6" scale="0.3" alpha="0.2" tween="true"/>')
    w('      <key frame="12" scale="1" alpha="0.9"/>')
    w("    </polygon>")
    w('    <rect name="lid" x="-30" y="-22" w="60" h="16" fill="#A1887F" stroke="#4E342E" strokeWidth="3">')
    w('      <key frame="1" y="-22" scaleY="1" tween="true"/>')
    w('      <key frame="6" y="-40" scaleY="0.3"/>')
    w("    </rect>")
    end(w)
    cls(w, "RariDorariGoal", frames=2, stops="all")
    w('    <ellipse name="sand" px="-46" py="-10" w="92" h="52" fill="#FFE0B2" stroke="#FFCC80" strokeWidth="3"/>')
    w('    <polygon name="palm" points="30,-2 34,-40 38,-2" fill="#8D6E63"/>')
    w('    <ellipse name="leaves" px="18" py="-52" w="36" h="16" fill="#66BB6A"/>')
    w('    <shape name="closed" frames="1">')
    chest(w)
    w('      <rect px="-30" py="-22" w="60" h="16" fill="#A1887F" stroke="#4E342E" strokeWidth="3"/>')
    w("    </shape>")
    w('    <clip name="inner" class="RDChestOpen" frames="2"/>')
    end(w)


def coins(w):
    # Resting (1) it shows nothing; frame 2 is one coin, whose size the game
    # fits; then five coins spring out and fall back sparkling.
    cls(w, "RDCoins", frames=16, stops="16")
    w('    <rect name="spot" x="-1" y="-1" w="2" h="2" fill="#FFFFFF" fillAlpha="0" frames="1"/>')
    for k, (dx, top) in enumerate([(0, -70), (-30, -55), (30, -55), (-16, -80), (16, -80)]):
        w(f'    <shape name="coin{k}" frames="2-16">')
        w('      <circle px="0" py="0" r="10" fill="#FFD54F" stroke="#F9A825" strokeWidth="3"/>')
        w('      <rect px="-2" py="-5" w="4" h="10" fill="#F9A825"/>')
        w('      <key frame="2" x="0" y="0" tween="true"/>')
        w(f'      <key frame="9" x="{dx}" y="{top}" tween="true"/>')
        w(f'      <key frame="16" x="{dx * 1.4}" y="{top / 3:.0f}" alpha="0.2"/>')
        w("    </shape>")
    end(w)


def parts(w):
    tray(w, "RDTray", 8, "#FFF3E0", "#FFB74D")
    coins(w)


def backdrop(w):
    sky(w, "#81D4FA", "#29B6F6", [(-620, 420, "#A5D6A7"), (680, 460, "#C5E1A5")])
    w('    <rect name="sea" x="-1600" y="-40" w="3200" h="400" fill="#0288D1"/>')
    for k in range(10):
        w(f'    <ellipse name="wave{k}" px="{-1100 + 240 * k}" py="{40 + 90 * (k % 3)}" w="90" h="14" fill="#FFFFFF" fillAlpha="0.35"/>')
    w('    <circle name="sun" px="520" py="-260" r="50" fill="#FFEE58"/>')


def level_parts(w):
    w('    <clip name="coinAnime" class="RDCoins" x="-500" y="-500" mouseEnabled="false" frames="2"/>')


write_game("RariDorari", ground="#0277BD", tile="#4FC3F7", tile_edge="#B3E5FC", background=backdrop,
           draw_goal=goal, draw_char=chars, goal_frames="5-6", char_classes=[parts], rows=4, cols=6,
           tray="RDTray", level_parts=level_parts)
