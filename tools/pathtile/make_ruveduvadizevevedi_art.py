#!/usr/bin/env python3
"""Writes data/GameSwf/RuvedUvadizeVevedi.art: the toy train (standing, and
travelling left, right, up and down, each with its crash), the station at the
goal, the track pieces' tray and a meadow with hills. Needs PathTileTemplate.art."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pathtile_art import cls, end, sky, write_game  # noqa: E402
from ride_art import tray  # noqa: E402


def side(w, s, indent="      "):
    """The engine from the side, its front towards s (1 right, -1 left)."""
    def x(v):
        return v * s
    w(f'{indent}<rect px="{min(x(-38), x(6))}" py="-14" w="44" h="30" fill="#E53935" stroke="#B71C1C" strokeWidth="3"/>')
    w(f'{indent}<rect px="{min(x(6), x(38))}" py="-2" w="32" h="18" fill="#1E88E5" stroke="#0D47A1" strokeWidth="3"/>')
    w(f'{indent}<rect px="{min(x(-34), x(-12))}" py="-30" w="22" h="18" fill="#FFCA28" stroke="#B71C1C" strokeWidth="3"/>')
    w(f'{indent}<rect px="{min(x(22), x(30))}" py="-20" w="8" h="18" fill="#424242"/>')
    for cx in (-26, 0, 24):
        w(f'{indent}<circle px="{x(cx)}" py="20" r="8" fill="#37474F" stroke="#212121" strokeWidth="2"/>')


def front(w, up, indent="      "):
    """The engine seen from its front (up the screen) or its back (down)."""
    w(f'{indent}<roundrect px="-22" py="-34" w="44" h="66" radius="8" fill="#E53935" stroke="#B71C1C" strokeWidth="3"/>')
    y = -30 if up else 14
    w(f'{indent}<rect px="-16" py="{y}" w="32" h="16" fill="#1E88E5" stroke="#0D47A1" strokeWidth="2"/>')
    w(f'{indent}<circle px="0" py="{-6 if up else 0}" r="8" fill="#FFCA28"/>')


def chars(w):
    cls(w, "RUCrash", frames=16, stops="16")
    for k, (dx, dy) in enumerate([(-24, -28), (22, -30), (0, -44)]):
        w(f'    <polygon name="star{k}" points="0,-12 4,-4 12,-4 6,2 8,10 0,5 -8,10 -6,2 -12,-4 -4,-4" fill="#FFEB3B" stroke="#F57F17" strokeWidth="2" x="{dx}" y="{dy}">')
        w(f'      <key frame="1" rotation="0" scale="0.4" tween="true"/>')
        w(f'      <key frame="16" rotation="{180 if k % 2 else -180}" scale="1.2"/>')
        w("    </polygon>")
    w('    <ellipse name="smoke" px="-30" py="-20" w="60" h="40" fill="#9E9E9E" fillAlpha="0.6">')
    w('      <key frame="1" scale="0.3" alpha="0.9" tween="true"/>')
    w('      <key frame="16" scale="1.5" alpha="0"/>')
    w("    </ellipse>")
    end(w)
    cls(w, "RUBunny", frames=2, stops="all")
    w('    <rect name="spot" x="-1" y="-1" w="2" h="2" fill="#FFFFFF" fillAlpha="0" frames="1"/>')
    w('    <clip name="inner" class="RUCrash" frames="2"/>')
    end(w)
    cls(w, "RuvedUvadizeVevediChar", frames=5, stops="all")
    for frame, name in ((2, "left"), (3, "right"), (4, "forward"), (5, "back")):
        w(f'    <label frame="{frame}" name="{name}"/>')
    for frame, s in ((1, 1), (2, -1), (3, 1)):
        w(f'    <shape name="engine" frames="{frame}">')
        side(w, s)
        w("    </shape>")
    for frame, up in ((4, True), (5, False)):
        w(f'    <shape name="engine" frames="{frame}">')
        front(w, up)
        w("    </shape>")
    w('    <clip name="bunny" class="RUBunny" frames="2-5"/>')
    end(w)


def goal(w):
    cls(w, "RuvedUvadizeVevediGoal", frames=1)
    w('    <rect name="house" x="-40" y="-24" w="80" h="56" fill="#FFE0B2" stroke="#8D6E63" strokeWidth="3"/>')
    w('    <polygon name="roof" points="-48,-22 0,-50 48,-22" fill="#8D6E63"/>')
    w('    <rect name="door" x="-10" y="6" w="20" h="26" fill="#6D4C41"/>')
    w('    <rect name="window" x="18" y="-12" w="14" h="12" fill="#81D4FA"/>')
    w('    <rect name="window2" x="-32" y="-12" w="14" h="12" fill="#81D4FA"/>')
    w('    <circle name="clock" px="0" py="-30" r="7" fill="#FFFFFF" stroke="#6D4C41" strokeWidth="2"/>')
    end(w)


def parts(w):
    tray(w, "RUTray", 10, "#EFEBE9", "#A1887F")
    # After the last level: "Play Again" with its replay button.
    cls(w, "RUPlayAgain", frames=1)
    w('    <rect name="shade" x="-1600" y="-360" w="3200" h="720" fill="#000000" fillAlpha="0.35"/>')
    w('    <roundrect name="card" px="-300" py="-170" w="600" h="340" radius="40" fill="#FFFFFF" stroke="#A1887F" strokeWidth="8"/>')
    w('    <text name="txt" x="-280" y="-130" w="560" h="90" size="60" color="#545454" align="center">Play Again</text>')
    w('    <clip name="replaybtn" class="SeqReplayButton" x="0" y="70"/>')
    end(w)
    cls(w, "RUCaption", frames=1, extends="PtCaption")
    end(w)


def backdrop(w):
    sky(w, "#B3E5FC", "#AED581", [(-560, 480, "#9CCC65"), (640, 500, "#8BC34A")])
    for k in range(8):
        w(f'    <rect name="sleeper{k}" x="{-1000 + 260 * k}" y="300" w="14" h="40" fill="#8D6E63"/>')
    w('    <rect name="rail" x="-1600" y="310" w="3200" h="6" fill="#616161"/>')
    w('    <rect name="rail2" x="-1600" y="328" w="3200" h="6" fill="#616161"/>')


def level_parts(w):
    w('    <clip name="leveltxt" class="RUCaption" x="640" y="30" frames="2"/>')
    w('    <clip name="playAgain" class="RUPlayAgain" x="-2000" y="-2000" visible="false" frames="2"/>')


write_game("RuvedUvadizeVevedi", ground="#795548", tile="#D7CCC8", tile_edge="#A1887F", background=backdrop,
           draw_goal=goal, draw_char=chars, goal_frames="5-6", char_classes=[parts], screens=2, rows=4, cols=6,
           tray="RUTray", level_parts=level_parts)
