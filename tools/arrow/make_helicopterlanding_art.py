#!/usr/bin/env python3
"""Writes data/GameSwf/HelicopterLanding.art: a helicopter seen from above
with its turning rotor, trees to avoid (each with a crash for the four
sides it can be hit from) and the landing pad of the end cell, on a meadow."""
import arrow_art
from arrow_art import ANGLE, DIRS, cls, end, pts, rotated

BODY = [(-40, -14), (10, -18), (30, -10), (36, 0), (30, 10), (10, 18), (-40, 14)]
TAIL = [(-40, -5), (-78, -3), (-78, 3), (-40, 5)]


def helicopter_body(w, indent="    "):
    w(f'{indent}<polygon name="tail" points="{pts(TAIL)}" fill="#C1121F"/>')
    w(f'{indent}<rect name="fin" x="-84" y="-14" w="8" h="28" fill="#780000"/>')
    w(f'{indent}<polygon name="body" points="{pts(BODY)}" fill="#E63946" stroke="#780000" strokeWidth="3"/>')
    w(f'{indent}<ellipse name="glass" px="4" py="-11" w="26" h="22" fill="#A8DADC" stroke="#1D3557" strokeWidth="2"/>')


def classes(w):
    # The rotor: frame 1 still, then it turns a quarter in eight frames, looping.
    cls(w, "HeliBlades", frames=9)
    w('    <shape name="rotor">')
    w('      <rect px="-58" py="-4" w="116" h="8" fill="#1D3557"/>')
    w('      <rect px="-4" py="-58" w="8" h="116" fill="#1D3557"/>')
    w('      <circle r="8" fill="#457B9D"/>')
    w('      <key frame="2" rotation="0" tween="true"/>')
    w('      <key frame="9" rotation="78.75"/>')
    w("    </shape>")
    w('    <circle name="blur" r="56" fill="#1D3557" fillAlpha="0.12" frames="2-9"/>')
    end(w)
    cls(w, "HeliBody", frames=1)
    helicopter_body(w)
    w('    <clip name="blades" class="HeliBlades" x="0" y="0"/>')
    end(w)
    # The mover: one frame per direction of travel, the helicopter turned that way.
    cls(w, "HeliChar", frames=4, stops="all")
    for i, d in enumerate(DIRS, start=1):
        w(f'    <label frame="{i}" name="{d}"/>')
    for i, d in enumerate(DIRS, start=1):
        w(f'    <ellipse name="shade{i}" px="-44" py="-18" w="88" h="50" fill="#000000" fillAlpha="0.15" frames="{i}"/>')
        w(f'    <clip name="inner" class="HeliBody" rotation="{ANGLE[d]}" frames="{i}"/>')
    end(w)
    # A crash: the helicopter comes in from one side, hits the tree and
    # tumbles in a puff of leaves; frame 1 shows only the tree.
    for d in DIRS:
        cls(w, f"HeliCrashAnim_{d}", frames=24, stops="24")
        dx, dy = {"left": (55, 0), "right": (-55, 0), "forward": (0, 55), "back": (0, -55)}[d]
        w('    <group name="craft" frames="2-24">')
        helicopter_body(w, "      ")
        w(f'      <key frame="2" x="{dx}" y="{dy}" rotation="{ANGLE[d]}" scale="0.6" tween="true"/>')
        w(f'      <key frame="8" x="{dx * 0.3}" y="{dy * 0.3}" rotation="{ANGLE[d] + 40}" scale="0.6" tween="true"/>')
        w(f'      <key frame="24" x="{dx * 0.2}" y="{dy * 0.2 + 10}" rotation="{ANGLE[d] + 160}" scale="0.5"/>')
        w("    </group>")
        for k, (lx, ly) in enumerate([(-20, -22), (18, -18), (0, 20), (-24, 10), (22, 14)]):
            w(f'    <polygon name="leaf{k}" points="0,-8 6,0 0,8 -6,0" fill="#6A994E" frames="8-24">')
            w(f'      <key frame="8" x="0" y="0" alpha="1" tween="true"/>')
            w(f'      <key frame="24" x="{lx * 1.6}" y="{ly * 1.6}" alpha="0.2"/>')
            w("    </polygon>")
        end(w)
    cls(w, "HeliCrashTree", frames=1)
    w('    <circle name="crown" y="-4" r="38" fill="#386641" stroke="#1B4332" strokeWidth="4"/>')
    w('    <circle name="crown2" x="-12" y="-14" r="18" fill="#6A994E"/>')
    w('    <circle name="crown3" x="14" y="6" r="14" fill="#6A994E"/>')
    end(w)
    # The landing pad: 1 waiting, 2 landed (lit).
    cls(w, "HeliPad", frames=2, stops="all")
    w('    <circle name="pad" r="42" fill="#ADB5BD" stroke="#FFFFFF" strokeWidth="6"/>')
    w('    <shape name="h">')
    w('      <rect px="-20" py="-22" w="9" h="44" fill="#FFFFFF"/>')
    w('      <rect px="11" py="-22" w="9" h="44" fill="#FFFFFF"/>')
    w('      <rect px="-11" py="-4" w="22" h="8" fill="#FFFFFF"/>')
    w("    </shape>")
    w('    <circle name="lights" r="46" stroke="#FFD60A" strokeWidth="8" frames="2"/>')
    end(w)


def crash_classes(w):
    cls(w, "HelicopterLandingCrash", frames=4, stops="all")
    for i, d in enumerate(DIRS, start=1):
        w(f'    <label frame="{i}" name="{d}"/>')
    w('    <clip name="tree" class="HeliCrashTree"/>')
    for i, d in enumerate(DIRS, start=1):
        w(f'    <clip name="heli" class="HeliCrashAnim_{d}" frames="{i}"/>')
    end(w)


def obstacle(w):
    w('    <ellipse name="shadow" px="-40" py="-24" w="80" h="60" fill="#000000" fillAlpha="0.12" frames="3"/>')


def hazard(w):
    w('    <ellipse name="pond" px="-40" py="-30" w="80" h="60" fill="#5FA8D3" stroke="#1B4965" strokeWidth="3" frames="4"/>')


def background(w):
    w('    <rect name="sky" x="-1600" y="-360" w="3200" h="720" fill="#A7D8F0"/>')
    w('    <rect name="meadow" x="-1600" y="-120" w="3200" h="480" fill="#95D5B2"/>')
    for k, (x, y, r) in enumerate([(-520, -250, 60), (430, -280, 46), (-150, -300, 36), (610, -200, 30)]):
        w(f'    <shape name="cloud{k}">')
        w(f'      <circle px="{x}" py="{y}" r="{r}" fill="#FFFFFF"/>')
        w(f'      <circle px="{x + r}" py="{y + 10}" r="{r * 0.8}" fill="#FFFFFF"/>')
        w(f'      <circle px="{x - r}" py="{y + 12}" r="{r * 0.7}" fill="#FFFFFF"/>')
        w("    </shape>")


if __name__ == "__main__":
    arrow_art.write_game("HelicopterLanding", 5, "#D8F3DC", "#74C69D", background, obstacle, crash_classes, hazard,
                         "HeliPad", 2, "HeliChar", [classes])
