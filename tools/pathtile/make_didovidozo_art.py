#!/usr/bin/env python3
"""Writes data/GameSwf/DidoviDozo.art: the frog (idle, hop, croak, fall), the
goal lily pad with its flower, a pond, and the path pieces as lily pads on
water (set A with arrows on the pads). Needs PathTileTemplate.art."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pathtile_art import along, chevron, cls, end, keys3, oval, pts, sky, write_game  # noqa: E402


def frog(w, indent="      "):
    w(f'{indent}<ellipse px="-26" py="22" w="52" h="12" fill="#000000" fillAlpha="0.15"/>')
    w(f'{indent}<ellipse px="-30" py="10" w="22" h="16" fill="#558B2F"/>')
    w(f'{indent}<ellipse px="8" py="10" w="22" h="16" fill="#558B2F"/>')
    w(f'{indent}<ellipse px="-26" py="-18" w="52" h="40" fill="#7CB342" stroke="#33691E" strokeWidth="2"/>')
    w(f'{indent}<ellipse px="-16" py="0" w="32" h="18" fill="#DCEDC8"/>')
    for x in (-12, 12):
        w(f'{indent}<circle px="{x}" py="-20" r="9" fill="#7CB342" stroke="#33691E" strokeWidth="2"/>')
        w(f'{indent}<circle px="{x}" py="-20" r="5" fill="#FFFFFF"/>')
        w(f'{indent}<circle px="{x + 1.5}" py="-20" r="2.6" fill="#222222"/>')
    w(f'{indent}<line points="-9,-4 0,-1 9,-4" stroke="#33691E" strokeWidth="2"/>')


def chars(w):
    cls(w, "DDIdle", frames=16)
    w('    <shape name="body">')
    frog(w)
    keys3(w, "scaleY", (1, 1), (8, 1.05), (16, 1))
    w("    </shape>")
    end(w)
    cls(w, "DDHop", frames=8)
    w('    <shape name="body">')
    frog(w)
    keys3(w, "y", (1, 0), (4, -26), (8, 0))
    w("    </shape>")
    end(w)
    # The croak: the throat swells twice, then a little note floats up.
    cls(w, "DDCroak", frames=24, stops="24")
    w('    <shape name="body">')
    frog(w)
    w("    </shape>")
    w('    <ellipse name="throat" px="-12" py="-4" w="24" h="18" fill="#F0F4C3" stroke="#9E9D24" strokeWidth="1.5">')
    w('      <key frame="1" scale="0.4" tween="true"/>')
    w('      <key frame="6" scale="1.2" tween="true"/>')
    w('      <key frame="10" scale="0.5" tween="true"/>')
    w('      <key frame="15" scale="1.2" tween="true"/>')
    w('      <key frame="20" scale="0.4"/>')
    w("    </ellipse>")
    w('    <shape name="note" x="26" y="-40" frames="12-24">')
    w('      <circle px="0" py="0" r="5" fill="#1565C0"/>')
    w('      <line points="5,0 5,-16 12,-12" stroke="#1565C0" strokeWidth="2.5"/>')
    w('      <key frame="12" y="-30" alpha="1" tween="true"/>')
    w('      <key frame="24" y="-60" alpha="0"/>')
    w("    </shape>")
    end(w)
    # The fall: the frog sinks and shrinks, rings spread on the water.
    cls(w, "DDFall", frames=20, stops="20")
    w('    <shape name="body">')
    frog(w)
    w('      <key frame="1" y="0" scale="1" alpha="1" tween="true"/>')
    w('      <key frame="14" y="14" scale="0.5" alpha="0.2" tween="true"/>')
    w('      <key frame="16" y="16" scale="0.3" alpha="0"/>')
    w("    </shape>")
    for k, (a, b) in enumerate(((8, 20), (12, 20))):
        w(f'    <ellipse name="ring{k}" px="-20" py="4" w="40" h="14" fill="#FFFFFF" fillAlpha="0" stroke="#E1F5FE" strokeWidth="3" frames="{a}-{b}">')
        w(f'      <key frame="{a}" scale="0.4" alpha="1" tween="true"/>')
        w(f'      <key frame="{b}" scale="1.6" alpha="0"/>')
        w("    </ellipse>")
    end(w)
    cls(w, "DidoviDozoChar", frames=4, stops="all")
    w('    <clip name="inner" class="DDIdle" frames="1"/>')
    w('    <clip name="inner" class="DDHop" frames="2"/>')
    w('    <clip name="inner" class="DDCroak" frames="3"/>')
    w('    <clip name="inner" class="DDFall" frames="4"/>')
    end(w)


def pad(w, indent="      "):
    w(f'{indent}<ellipse px="-40" py="-30" w="80" h="60" fill="#66BB6A" stroke="#2E7D32" strokeWidth="3"/>')
    w(f'{indent}<polygon points="0,0 40,-8 40,8" fill="#4FC3F7"/>')


def goal(w):
    # Frame 1 the waiting pad with a bud, frame 2 the celebration: the lotus opens under stars.
    cls(w, "DDVicAnim", frames=24, stops="24")
    w('    <shape name="flower">')
    for k in range(6):
        w(f'      <ellipse px="-7" py="-28" w="14" h="28" fill="#F48FB1" rotation="{60 * k}"/>')
    w('      <circle px="0" py="0" r="7" fill="#FFEB3B"/>')
    w('      <key frame="1" scale="0.4" tween="true"/>')
    w('      <key frame="12" scale="1.2" tween="true"/>')
    w('      <key frame="24" scale="1"/>')
    w("    </shape>")
    w('    <polygon name="star" points="0,-16 4,-6 14,-6 6,0 9,10 0,4 -9,10 -6,0 -14,-6 -4,-6" fill="#FFD23F" y="-30" frames="8-24">')
    w('      <key frame="8" scale="0.3" y="-20" tween="true"/>')
    w('      <key frame="24" scale="1.3" y="-50"/>')
    w("    </polygon>")
    end(w)
    cls(w, "DidoviDozoGoal", frames=2, stops="all")
    w('    <shape name="pad">')
    pad(w)
    w("    </shape>")
    w('    <shape name="bud" frames="1">')
    w('      <ellipse px="-8" py="-22" w="16" h="24" fill="#F48FB1" stroke="#AD1457" strokeWidth="1.5"/>')
    w("    </shape>")
    w('    <clip name="vicAnim" class="DDVicAnim" frames="2"/>')
    end(w)


def piece(w, kit, shape, indent):
    """A square of pond with three lily pads along the way the frog hops;
    the pads of set A carry arrows the way it runs."""
    water, edge = ("#4FC3F7", "#0288D1") if kit == "T" else ("#4DD0E1", "#00838F")
    w(f'{indent}<roundrect px="-48" py="-48" w="96" h="96" radius="14" fill="{water}" stroke="{edge}" strokeWidth="4"/>')
    for x, y in ((-30, -34), (28, 32)):
        w(f'{indent}<line points="{x - 7},{y} {x + 7},{y}" stroke="#E1F5FE" strokeWidth="2" strokeAlpha="0.8"/>')
    pad, rim = ("#66BB6A", "#2E7D32") if kit == "T" else ("#9CCC65", "#558B2F")
    # A small pad where the frog lands from the last piece, a big one in the
    # middle, a small one where it leaves.
    for t, r in ((0.1, 11), (0.5, 24), (0.9, 11)):
        x, y, ang = along(shape, t)
        w(f'{indent}<polygon points="{pts(oval(x, y, r, r * 0.86, ang))}" fill="{pad}" stroke="{rim}" strokeWidth="2.5"/>')
        # The pad's notch, a wedge from its middle to its rim on the left of the way.
        nx, ny = x + r * 1.05 * math.sin(ang), y - r * 1.05 * math.cos(ang)
        sx, sy = r * 0.3 * math.cos(ang), r * 0.3 * math.sin(ang)
        w(f'{indent}<polygon points="{pts([(x, y), (nx - sx, ny - sy), (nx + sx, ny + sy)])}" fill="{water}"/>')
        if r > 20:
            w(f'{indent}<line points="{pts([(x - r * 0.5 * math.cos(ang + 0.6), y - r * 0.5 * math.sin(ang + 0.6)), (x, y)])}" stroke="{rim}" strokeWidth="1.5" strokeAlpha="0.6"/>')
    if kit == "A":
        chevron(w, shape, 0.5, "#FFFFFF", 1.3, indent)


def backdrop(w):
    sky(w, "#B3E5FC", "#4FC3F7", [(-700, 520, "#81C784"), (0, 600, "#66BB6A"), (720, 500, "#81C784")])
    for k, x in enumerate((-560, -470, 450, 560)):
        # Reeds at the pond's edge.
        w(f'    <line name="reed{k}" points="{x},300 {x + 6},180" stroke="#558B2F" strokeWidth="6"/>')
        w(f'    <ellipse name="cat{k}" px="{x}" py="170" w="14" h="34" fill="#6D4C41"/>')


write_game("DidoviDozo", ground="#29B6F6", tile="#81C784", tile_edge="#388E3C", background=backdrop,
           draw_goal=goal, draw_char=chars, goal_frames="5-6", char_classes=[], screens=2, piece=piece)
