#!/usr/bin/env python3
"""Writes data/GameSwf/PopTheBalloons.art, the balloon game's art package.

It includes the sequence games' template (data/GameSwf/SequenceTemplate.art)
and draws what this game shows differently, under class names of its own
(Pop...), so that loading it changes nothing of another game's art:

- the board `grid`: a sky with drifting balloons, 28 cells `g_r_c` and the
  character `player` (a kid with a pin);
- a cell's frames: 1 empty, 2 a balloon (child `balloon`, 7 looks), 3 a flower
  patch, 4 a popped balloon, 5 the finish mat, 6 a brick wall;
- the character's frames: 1 standing, 2 walking, 6 pinning with `pinblast`
  (the jab, and the burst from frame 26);
- the pin key and the pin face of the strip's slots (with its hint ghost);
- the tutorial pictures (frames 1, 3 and 6 of `animTUT`), the victory
  animation, and balloons on the level selection screen.

The root class `PopTheBalloons` extends `SequenceTemplate`.
The backdrop takes its sky and hill colours from the template, so the
template is made first (tools/make_data does).

Run: tools/art/pop_the_balloons.py [--out DATA_DIR]
"""
import math
import os
import random
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import datadir  # noqa: E402
from artlib import pts, star  # noqa: E402
from xmlwriter import Document  # noqa: E402

# Balloon looks: fill and edge, one per frame of a balloon.
LOOKS = [("#FF4D5E", "#D62839"), ("#FF9F1C", "#E07A00"), ("#FFD60A", "#D9A400"), ("#62CC2A", "#3A9A12"),
         ("#3A86FF", "#1F5FCC"), ("#9B5DE5", "#7237C2"), ("#FF70A6", "#E0457F")]
SKIN, SKIN_EDGE = "#FFD7B0", "#D9A47A"
CELL_SCALE = 0.76  # cells are drawn 100 wide and stand 80 apart on the board
PIN_RED, PIN_EDGE = "#EF476F", "#B32A4C"

doc = Document(declaration=False)
w = doc.line





def balloon_shapes(fill, edge, scale=1.0, indent="    ", name=None):
    """A balloon body, knot, shine and string as primitives of one shape."""
    s = scale
    head = f'{indent}<shape{f" name={chr(34)}{name}{chr(34)}" if name else ""}>'
    w(head)
    w(f'{indent}  <line points="{pts([(0, 38 * s), (-5 * s, 48 * s), (2 * s, 58 * s), (-3 * s, 70 * s)])}" '
      f'stroke="#6B6B6B" strokeWidth="{2 * s:.1f}"/>')
    w(f'{indent}  <polygon points="{pts([(-5 * s, 41 * s), (5 * s, 41 * s), (0, 33 * s)])}" fill="{edge}"/>')
    w(f'{indent}  <ellipse px="{-28 * s:.1f}" py="{-36 * s:.1f}" w="{56 * s:.1f}" h="{72 * s:.1f}" fill="{fill}" '
      f'stroke="{edge}" strokeWidth="{3 * s:.1f}"/>')
    w(f'{indent}  <ellipse px="{-17 * s:.1f}" py="{-26 * s:.1f}" w="{13 * s:.1f}" h="{22 * s:.1f}" fill="#FFFFFF" '
      f'fillAlpha="0.7"/>')
    w(f"{indent}</shape>")


def header():
    w('<?xml version="1.0" encoding="utf-8"?>')
    w("<!-- Made by tools/art/pop_the_balloons.py; change the script, not this file.")
    w("     The balloon game's art: the sequence template with this game's board, kid,")
    w("     balloons, pin key, tutorial pictures and victory. -->")
    w("<package>")
    w('  <include href="GameSwf/SequenceTemplate.art"/>')
    w()


def balloon():
    w("  <!-- A balloon (the child `balloon` of a balloon cell): seven looks, one per frame.")
    w("       The registration point is the middle of its body. -->")
    w('  <class name="PopBalloon" frames="7" stops="all">')
    w('    <line name="string" points="0,38 -5,48 2,58 -3,70" stroke="#6B6B6B" strokeWidth="2"/>')
    for i, (fill, edge) in enumerate(LOOKS, 1):
        w(f'    <polygon name="knot{i}" points="-5,41 5,41 0,33" fill="{edge}" frames="{i}"/>')
        w(f'    <ellipse name="body{i}" px="-28" py="-36" w="56" h="72" fill="{fill}" stroke="{edge}" '
          f'strokeWidth="3" frames="{i}"/>')
    w('    <ellipse name="shine" px="-17" py="-26" w="13" h="22" fill="#FFFFFF" fillAlpha="0.7"/>')
    w("  </class>")
    w()


def wall_shape(indent):
    """A brick wall filling a cell."""
    w(f'{indent}<roundrect px="-50" py="-50" w="100" h="100" radius="18" fill="#C8553D" stroke="#8C3522" strokeWidth="4"/>')
    mortar = [((-48, -17), (48, -17)), ((-48, 16), (48, 16)), ((-16, -48), (-16, -17)), ((20, -48), (20, -17)),
              ((0, -17), (0, 16)), ((-32, -17), (-32, 16)), ((32, -17), (32, 16)), ((-16, 16), (-16, 48)),
              ((20, 16), (20, 48))]
    for a, b in mortar:
        w(f'{indent}<line points="{pts([a, b])}" stroke="#F1D3C4" strokeWidth="4"/>')
    w(f'{indent}<roundrect px="-42" py="-44" w="84" h="10" radius="5" fill="#FFFFFF" fillAlpha="0.18"/>')


def cell():
    w("  <!-- A board cell, centred on its registration point: 1 empty, 2 a balloon,")
    w("       3 a flower patch (walked over), 4 a popped balloon, 5 the finish mat,")
    w("       6 a brick wall (blocks the way). -->")
    w('  <class name="PopCell" frames="6" stops="all">')
    w('    <roundrect name="tile" px="-50" py="-50" w="100" h="100" radius="18" fill="#F3FBFF" stroke="#9CCBEA" '
      'strokeWidth="4"/>')
    w('    <roundrect name="shine" px="-42" py="-43" w="84" h="26" radius="12" fill="#FFFFFF" fillAlpha="0.8"/>')
    w('    <clip name="balloon" class="PopBalloon" x="22" y="-16" frames="2"/>')
    w('    <shape name="flowers" frames="3">')
    w('      <ellipse px="-40" py="20" w="80" h="24" fill="#8FD16A"/>')
    for x, top, (fill, heart), r in [(-22, 4, ("#FF70A6", "#FFD60A"), 10), (0, -6, ("#FFFFFF", "#FFB703"), 11),
                                     (22, 8, ("#9B5DE5", "#FFD60A"), 9)]:
        w(f'      <line points="{x},30 {x},{top}" stroke="#4F9A2E" strokeWidth="3"/>')
        w(f'      <circle px="{x}" py="{top - 2}" r="{r}" fill="{fill}" stroke="#E6E6E6" strokeWidth="1"/>')
        w(f'      <circle px="{x}" py="{top - 2}" r="{r * 0.4:.1f}" fill="{heart}"/>')
    w("    </shape>")
    w('    <shape name="popped" frames="4">')
    w('      <polygon points="-14,18 -4,8 4,16 14,6 18,20 8,28 -2,24 -12,30" fill="#FF8FA3" stroke="#D65C75" '
      'strokeWidth="2"/>')
    w('      <line points="2,27 -2,38 4,46" stroke="#6B6B6B" strokeWidth="2"/>')
    w('      <line points="-24,-8 -16,-2" stroke="#FFB703" strokeWidth="3"/>')
    w('      <line points="22,-12 14,-4" stroke="#FFB703" strokeWidth="3"/>')
    w('      <line points="0,-24 0,-14" stroke="#FFB703" strokeWidth="3"/>')
    w("    </shape>")
    w('    <shape name="mat" frames="5">')
    w('      <ellipse px="-42" py="12" w="84" h="34" fill="#FFD166" stroke="#E09F00" strokeWidth="3"/>')
    w('      <ellipse px="-28" py="18" w="56" h="20" fill="#FFF1C1"/>')
    w('      <line points="-14,28 -14,-42" stroke="#6B4F2A" strokeWidth="4"/>')
    for row in range(2):
        for col in range(3):
            fill = "#222222" if (row + col) % 2 == 0 else "#FFFFFF"
            w(f'      <rect px="{-12 + col * 12}" py="{-42 + row * 10}" w="12" h="10" fill="{fill}"/>')
    w('      <rect px="-12" py="-42" w="36" h="20" stroke="#444444" strokeWidth="2"/>')
    w("    </shape>")
    w('    <shape name="wall" frames="6">')
    wall_shape("      ")
    w("    </shape>")
    w("  </class>")
    w()


def kid():
    w("  <!-- The kid with the pin, facing right, feet on y 50. -->")
    w('  <class name="PopKidBody" frames="1">')
    w('    <ellipse name="shadow" px="-26" py="44" w="52" h="12" fill="#000000" fillAlpha="0.15"/>')
    w('    <roundrect name="legL" px="-15" py="26" w="12" h="24" radius="5" fill="#3D405B"/>')
    w('    <roundrect name="legR" px="3" py="26" w="12" h="24" radius="5" fill="#3D405B"/>')
    w('    <roundrect name="torso" px="-22" py="-6" w="44" h="38" radius="14" fill="#FF7B00" stroke="#C25700" '
      'strokeWidth="3"/>')
    w('    <rect name="stripe" px="-20" py="10" w="40" h="6" fill="#FFD166"/>')
    w(f'    <ellipse name="head" px="-22" py="-50" w="44" h="44" fill="{SKIN}" stroke="{SKIN_EDGE}" strokeWidth="3"/>')
    w('    <shape name="cap">')
    w('      <polygon points="-23,-32 -20,-44 -12,-52 0,-55 12,-52 20,-44 23,-32" fill="#3A86FF" stroke="#1F5FCC" '
      'strokeWidth="3"/>')
    w('      <roundrect px="8" py="-36" w="26" h="7" radius="3" fill="#1F5FCC"/>')
    w('      <circle px="0" py="-55" r="4" fill="#FFD60A"/>')
    w("    </shape>")
    w('    <circle name="eye1" px="3" py="-24" r="3.5" fill="#222222"/>')
    w('    <circle name="eye2" px="14" py="-24" r="3.5" fill="#222222"/>')
    w('    <circle name="cheek" px="17" py="-15" r="4" fill="#FF8FA3" fillAlpha="0.7"/>')
    w('    <line name="smile" points="2,-14 8,-10 14,-13" stroke="#8C3522" strokeWidth="2.5"/>')
    w("  </class>")
    w()
    w("  <!-- The hand holding the pin upright; its registration point is the hand. -->")
    w('  <class name="PopPin" frames="1">')
    w('    <line name="needle" points="0,0 0,-34" stroke="#8A8F98" strokeWidth="3"/>')
    w(f'    <circle name="head" px="0" py="-36" r="6" fill="{PIN_RED}" stroke="{PIN_EDGE}" strokeWidth="2"/>')
    w(f'    <circle name="hand" px="0" py="0" r="6" fill="{SKIN}" stroke="{SKIN_EDGE}" strokeWidth="2"/>')
    w("  </class>")
    w()
    w('  <class name="PopKidStand" frames="1">')
    w('    <clip name="body" class="PopKidBody"/>')
    w('    <clip name="pin" class="PopPin" x="22" y="10"/>')
    w("  </class>")
    w()
    w("  <!-- Walking on the spot: the body bobs, the pin swings. -->")
    w('  <class name="PopKidWalk" frames="8">')
    for name, cls, x, y0, y1 in [("body", "PopKidBody", 0, 0, -4), ("pin", "PopPin", 22, 10, 6)]:
        w(f'    <clip name="{name}" class="{cls}" x="{x}" y="{y0}">')
        w(f'      <key frame="1" y="{y0}" tween="true"/>')
        w(f'      <key frame="3" y="{y1}" tween="true"/>')
        w(f'      <key frame="5" y="{y0}" tween="true"/>')
        w(f'      <key frame="7" y="{y1}" tween="true"/>')
        w(f'      <key frame="8" y="{(y0 * 3 + y1) / 4:.1f}"/>')
        w("    </clip>")
    w("  </class>")
    w()


def pinblast():
    # The balloon stands at (22, -16) of its cell; the kid is drawn at 0.8 and
    # 14 to the left inside the character, so in the kid's units it is here:
    bx, by = (22 + 14) / 0.8, -16 / 0.8
    w("  <!-- The pin at work (`pinblast`): the hand draws back, jabs up at the balloon,")
    w("       and from frame 26 the balloon bursts into a star and scraps. -->")
    w('  <class name="PopPinBlast" frames="38" stops="38">')
    w('    <clip name="pin" class="PopPin" x="22" y="10">')
    for f, x, y, r in [(1, 22, 10, 0), (10, 16, 14, -15), (22, 26, 6, 24), (26, 30, 0, 34), (32, 26, 4, 16),
                       (38, 22, 10, 0)]:
        w(f'      <key frame="{f}" x="{x}" y="{y}" rotation="{r}"{" tween=" + chr(34) + "true" + chr(34) if f < 38 else ""}/>')
    w("    </clip>")
    w(f'    <polygon name="burst" points="{pts(star(36, 14, 7))}" fill="#FFF3B0" stroke="#FFB703" strokeWidth="3" '
      f'x="{bx:.1f}" y="{by:.1f}" frames="26-36">')
    w('      <key frame="26" scale="0.4" alpha="1" tween="true"/>')
    w('      <key frame="30" scale="1.3" alpha="1" tween="true"/>')
    w('      <key frame="36" scale="1.6" alpha="0"/>')
    w("    </polygon>")
    rng = random.Random(26)
    for i in range(8):
        fill = LOOKS[i % len(LOOKS)][0]
        a = math.radians(i * 45 + rng.randint(-15, 15))
        d = rng.randint(46, 66)
        w(f'    <rect name="scrap{i + 1}" px="-4" py="-3" w="8" h="6" fill="{fill}" x="{bx:.1f}" y="{by:.1f}" '
          f'frames="26-37">')
        w(f'      <key frame="26" x="{bx:.1f}" y="{by:.1f}" rotation="0" alpha="1" tween="true"/>')
        w(f'      <key frame="37" x="{bx + d * math.cos(a):.1f}" y="{by + d * math.sin(a):.1f}" '
          f'rotation="{rng.choice([-1, 1]) * rng.randint(150, 260)}" alpha="0"/>')
        w("    </rect>")
    w("  </class>")
    w()
    w("  <!-- The character: 1 standing, 2 walking (held after a move), 6 pinning with")
    w("       `pinblast`. Mirrored when it walks left. -->")
    w('  <class name="PopPlayer" frames="6" stops="all">')
    w('    <clip name="stand" class="PopKidStand" x="-14" scale="0.8" frames="1"/>')
    w('    <clip name="walk" class="PopKidWalk" x="-14" scale="0.8" frames="2"/>')
    w('    <clip name="idle" class="PopKidStand" x="-14" scale="0.8" frames="3-5"/>')
    w('    <clip name="body" class="PopKidBody" x="-14" scale="0.8" frames="6"/>')
    w('    <clip name="pinblast" class="PopPinBlast" x="-14" scale="0.8" frames="6"/>')
    w("  </class>")
    w()


def sky_balloons():
    w("  <!-- Balloons drifting up the sky beside the board, looping. They stay inside")
    w("     the board's 720 units, so the board's size never changes. -->")
    w('  <class name="PopSkyBalloons" frames="240">')
    for i, (x, start, look, sway) in enumerate([(-560, 0, 0, 24), (520, 60, 4, -20), (-440, 120, 2, -18),
                                                 (640, 170, 6, 22), (-700, 200, 3, 16)]):
        fill, edge = LOOKS[look]
        name = f"drift{i + 1}"
        # Each balloon rises from 240 to -260 over 240 frames, starting part-way round the loop.
        phase = start / 240
        y_at = lambda t: 240 - 500 * ((t + phase) % 1.0)
        keys = []
        cut = 240 - start  # frame at which it wraps
        keys.append((1, y_at(0)))
        if 1 < cut < 240:
            keys.append((cut, -260))
            keys.append((cut + 1, 240))
        keys.append((240, y_at(239 / 240)))
        w(f'    <group name="{name}" x="{x}" y="{keys[0][1]:.0f}" alpha="0.85">')
        balloon_shapes(fill, edge, 0.9, "      ")
        for k, (f, y) in enumerate(keys):
            nxt = keys[k + 1][0] if k + 1 < len(keys) else None
            tween = nxt is not None and nxt != f + 1
            xx = x + (sway if k % 2 else 0)
            w(f'      <key frame="{f}" x="{xx}" y="{y:.0f}"{" tween=" + chr(34) + "true" + chr(34) if tween else ""}/>')
        w("    </group>")
    w("  </class>")
    w()


def grid():
    w("  <!-- The board: sky, drifting balloons, the board panel with 28 cells and the kid.")
    w("       720 units high around its centre, far wider than 16:9. -->")
    w('  <class name="PopGrid" frames="1">')
    w('    <rect name="sky" x="-1400" y="-360" w="2800" h="720" fill="#CDEBFF"/>')
    w('    <rect name="skyHigh" x="-1400" y="-360" w="2800" h="160" fill="#B8E1FF"/>')
    w('    <shape name="clouds">')
    for cx, cy, r in [(-620, -250, 40), (560, -285, 32), (-980, -70, 38), (930, -140, 44), (40, -330, 22),
                      (-380, -120, 26), (380, -40, 24)]:
        for dx, dy, f in [(-0.9, 0.3, 0.75), (0, 0, 1.0), (0.95, 0.3, 0.7)]:
            w(f'      <circle px="{cx + dx * r:.0f}" py="{cy + dy * r:.0f}" r="{r * f:.0f}" fill="#FFFFFF" '
              f'fillAlpha="0.9"/>')
    w("    </shape>")
    # Everything stays within y -360..360, so that fitting the board to the
    # screen height fits the sky to it exactly.
    w('    <ellipse name="hillBack" px="-1700" py="-40" w="1700" h="400" fill="#9ED67A"/>')
    w('    <ellipse name="hillFront" px="100" py="-20" w="1800" h="380" fill="#8CCB64"/>')
    w('    <rect name="ground" x="-1400" y="60" w="2800" h="300" fill="#77B255"/>')
    w('    <clip name="drifting" class="PopSkyBalloons" mouseEnabled="false"/>')
    # The board stays clear of the strip panel, which covers the screen from
    # 0.55 of its height down on a notched screen (0.59 elsewhere).
    w('    <roundrect name="frameShadow" px="-296" py="-306" w="600" h="340" radius="32" fill="#000000" '
      'fillAlpha="0.15"/>')
    w('    <roundrect name="frame" px="-300" py="-314" w="600" h="340" radius="32" fill="#5DADE2" stroke="#2E86C1" '
      'strokeWidth="8"/>')
    w('    <roundrect name="inner" px="-288" py="-304" w="576" h="320" radius="24" fill="#D6EEFB"/>')
    w('    <repeat name="g_{row}_{col}" rows="4" cols="7" x="-240" y="-264" dx="80" dy="80">')
    w(f'      <clip class="PopCell" scale="{CELL_SCALE}"/>')
    w("    </repeat>")
    w(f'    <clip name="player" class="PopPlayer" x="-240" y="-264" scale="{CELL_SCALE}"/>')
    w('    <!-- Over the character, so that one in the top row leaves "Level N" readable. -->')
    w('    <roundrect name="labelPill" px="-120" py="-360" w="240" h="46" radius="23" fill="#1F5FCC" '
      'fillAlpha="0.9"/>')
    w('    <text name="levelTxt" x="-120" y="-360" w="240" h="48" size="40" color="#FFFFFF" align="center">'
      'Level 1</text>')
    w("  </class>")
    w()


def pin_icon(indent, s=1.0, fill="#FFFFFF"):
    """A push pin on a key face: head, collar and needle, leaning with its point down to the left."""
    a = math.radians(45)

    def turn(points):
        return [(s * (x * math.cos(a) - y * math.sin(a)), s * (x * math.sin(a) + y * math.cos(a))) for x, y in points]

    w(f'{indent}<line points="{pts(turn([(0, 6), (0, 32)]))}" stroke="{fill}" strokeWidth="{4 * s:.1f}"/>')
    w(f'{indent}<polygon points="{pts(turn([(-15, 2), (15, 2), (15, 9), (-15, 9)]))}" fill="{fill}"/>')
    w(f'{indent}<polygon points="{pts(turn([(-7, -12), (7, -12), (10, 3), (-10, 3)]))}" fill="{fill}"/>')
    hx, hy = turn([(0, -18)])[0]
    w(f'{indent}<circle px="{hx:.1f}" py="{hy:.1f}" r="{12 * s:.1f}" fill="{fill}"/>')
    w(f'{indent}<circle px="{hx + 4 * s:.1f}" py="{hy - 4 * s:.1f}" r="{4 * s:.1f}" fill="{PIN_RED}" fillAlpha="0.35"/>')


def arrow_points(turn, s):
    base = [(0.0, -28.0), (26.0, 0.0), (10.0, 0.0), (10.0, 26.0), (-10.0, 26.0), (-10.0, 0.0), (-26.0, 0.0)]
    a = math.radians(turn)
    return [(s * (x * math.cos(a) - y * math.sin(a)), s * (x * math.sin(a) + y * math.cos(a))) for x, y in base]


FACES = {"right": ("#2EC4B6", "#1A8F84", 90), "up": ("#3A86FF", "#1F5FC4", 0), "left": ("#FF9F1C", "#C77700", -90),
         "down": ("#9B5DE5", "#6B35AD", 180), "w": (PIN_RED, PIN_EDGE, None)}


def face(word, indent, half=40.0):
    fill, edge, turn = FACES[word]
    s = half / 40.0
    w(f'{indent}<roundrect px="{-half}" py="{-half}" w="{2 * half}" h="{2 * half}" radius="{18 * s:.1f}" '
      f'fill="{fill}" stroke="{edge}" strokeWidth="{5 * s:.2f}"/>')
    w(f'{indent}<roundrect px="{-34 * s:.1f}" py="{-35 * s:.1f}" w="{68 * s:.1f}" h="{22 * s:.1f}" '
      f'radius="{10 * s:.1f}" fill="#FFFFFF" fillAlpha="0.25"/>')
    if turn is None:
        pin_icon(indent, s)
    else:
        w(f'{indent}<polygon points="{pts(arrow_points(turn, s))}" fill="#FFFFFF"/>')


def strip():
    order = ["right", "up", "left", "down", "w"]
    w("  <!-- A slot of the program strip: 1 empty, 2 right, 3 up, 4 left, 5 down, 6 the pin,")
    w("       7 to 11 the hint ghosts of the same faces. -->")
    w('  <class name="PopSlot" frames="11" stops="all">')
    for i, word in enumerate(order):
        w(f'    <label frame="{i + 2}" name="{word}"/>')
    for i, word in enumerate(order):
        w(f'    <label frame="{i + 7}" name="h_{word}"/>')
    w('    <roundrect name="socket" px="-44" py="-44" w="88" h="88" radius="20" fill="#FFFFFF" fillAlpha="0.75" '
      'stroke="#E0B98A" strokeWidth="4"/>')
    w('    <circle name="dot" r="6" fill="#E0B98A"/>')
    for i, word in enumerate(order):
        w(f'    <shape name="face" frames="{i + 2}">')
        face(word, "      ")
        w("    </shape>")
    for i, word in enumerate(order):
        w(f'    <shape name="ghost" frames="{i + 7}" alpha="0.4">')
        face(word, "      ")
        w("    </shape>")
    w("  </class>")
    w()
    w("  <!-- The pin key `waterBtn`. -->")
    w('  <class name="PopKeyPin" frames="1">')
    w('    <roundrect name="shadow" px="-40" py="-34" w="84" h="84" radius="20" fill="#000000" fillAlpha="0.18"/>')
    w('    <shape name="face">')
    face("w", "      ", 42.0)
    w("    </shape>")
    w("  </class>")
    w()
    w('  <class name="PopInputPanel" extends="SeqInputPanel">')
    w('    <clip name="waterBtn" class="PopKeyPin" x="28" y="0"/>')
    w("  </class>")
    w()
    w("  <!-- The strip panel: the template's, with this game's slots and palette. -->")
    w('  <class name="PopSlate" extends="SeqSlate">')
    w('    <remove name="inputPanel"/>')
    w('    <remove name="deleteEffect"/>')
    for n in range(1, 11):
        w(f'    <remove name="t{n}"/>')
    w('    <repeat name="t{n}" count="10" x="-450" y="-74" dx="100">')
    w('      <clip class="PopSlot"/>')
    w("    </repeat>")
    w('    <clip name="inputPanel" class="PopInputPanel" x="-20" y="76"/>')
    w('    <clip name="deleteEffect" class="SeqDeleteEffect" x="-78.05" y="223.85" visible="false"/>')
    w("  </class>")
    w()


def tutorial():
    w("  <!-- Pieces of the tutorial pictures. -->")
    w('  <class name="PopWallPic" frames="1">')
    wall_shape("    ")
    w("  </class>")
    w()
    for word, name in [("right", "PopFaceRight"), ("w", "PopFacePin")]:
        w(f'  <class name="{name}" frames="1">')
        w('    <shape name="face">')
        face(word, "      ")
        w("    </shape>")
        w("  </class>")
        w()
    w("  <!-- The tutorial pictures, by card: 3 the pin pops the balloon, 6 a key dragged")
    w("       out of the strip, 1 a wall in the way and the way round it. -->")
    w('  <class name="PopTutPictures" frames="9" stops="all">')
    w('    <roundrect name="card" px="-190" py="-105" w="380" h="210" radius="26" fill="#FFFFFF" stroke="#CDEBFF" '
      'strokeWidth="5"/>')
    # 1: the kid, a brick wall, the balloon beyond, the way round the wall.
    w('    <clip name="p1cellA" class="PopCell" x="-100" y="30" scale="0.75" frames="1"/>')
    w('    <clip name="p1wall" class="PopWallPic" x="-20" y="30" scale="0.75" frames="1"/>')
    w('    <clip name="p1cellB" class="PopCell" x="60" y="30" scale="0.75" frames="1"/>')
    w('    <clip name="p1kid" class="PopPlayer" x="-100" y="30" scale="0.75" frames="1"/>')
    w('    <clip name="p1balloon" class="PopBalloon" x="70" y="16" scale="0.75" frames="1"/>')
    way = [(-100, -14), (-100, -62), (60, -62), (60, -26)]
    w(f'    <line name="p1way" points="{pts(way)}" stroke="#2EC4B6" strokeWidth="6" frames="1"/>')
    w(f'    <polygon name="p1tip" points="{pts([(48, -36), (72, -36), (60, -16)])}" fill="#2EC4B6" frames="1"/>')
    w(f'    <line name="p1no1" points="{pts([(-56, 10), (-36, 30)])}" stroke="#EF476F" strokeWidth="6" frames="1"/>')
    w(f'    <line name="p1no2" points="{pts([(-56, 30), (-36, 10)])}" stroke="#EF476F" strokeWidth="6" frames="1"/>')
    # 3: the pin key, an arrow, the kid popping a balloon.
    w('    <clip name="p3key" class="PopKeyPin" x="-110" y="0" frames="3"/>')
    arrow = [(-50, -10), (-6, -10), (-6, -24), (20, 0), (-6, 24), (-6, 10), (-50, 10)]
    w(f'    <polygon name="p3arrow" points="{pts(arrow)}" fill="#FFB703" frames="3"/>')
    w('    <clip name="p3cell" class="PopCell" x="90" y="0" frames="3"/>')
    w('    <clip name="p3kid" class="PopPlayer" x="90" y="0" frames="3"/>')
    w(f'    <polygon name="p3burst" points="{pts(star(34, 14, 7, 112, -16))}" fill="#FFF3B0" stroke="#FFB703" '
      'strokeWidth="3" frames="3"/>')
    # 6: a placed key dragged out of the strip, where it goes up in a puff.
    w('    <roundrect name="p6trough" px="-175" py="-75" w="200" h="90" radius="26" fill="#FFE0B8" stroke="#E9C46A" '
      'strokeWidth="4" frames="6"/>')
    w('    <clip name="p6slot" class="PopSlot" x="-125" y="-30" scale="0.8" frames="6"/>')
    w('    <clip name="p6face" class="PopFaceRight" x="-125" y="-30" scale="0.8" frames="6"/>')
    w('    <clip name="p6slot2" class="PopSlot" x="-27" y="-30" scale="0.8" frames="6"/>')
    w(f'    <line name="p6way" points="{pts([(-27, -30), (20, 20), (70, 42)])}" stroke="#EF476F" strokeWidth="6" '
      'frames="6"/>')
    w('    <clip name="p6puff" class="SeqDeleteEffect" x="100" y="45" scale="1.4" frames="6"/>')
    w('    <clip name="p6drag" class="PopFacePin" x="100" y="45" scale="0.7" rotation="15" alpha="0.8" frames="6"/>')
    w('    <clip name="p6hand" class="SeqTapHand" x="110" y="55" scale="0.7" frames="6"/>')
    # the other frames: a balloon to pop.
    w('    <clip name="pBalloon" class="PopBalloon" x="0" y="-10" frames="2"/>')
    w('    <clip name="pBalloon2" class="PopBalloon" x="0" y="-10" frames="4-5"/>')
    w('    <clip name="pBalloon3" class="PopBalloon" x="0" y="-10" frames="7-9"/>')
    w("  </class>")
    w()
    w('  <class name="PopTutorialOverlay" extends="SeqTutorialOverlay">')
    w('    <clip name="animTUT" class="PopTutPictures" x="0" y="-100"/>')
    w("  </class>")
    w()


def victory():
    rng = random.Random(5)
    for i, (fill, edge) in enumerate(LOOKS, 1):
        w(f'  <class name="PopVictoryBalloon{i}" frames="1">')
        w('    <line name="string" points="0,56 -8,72 4,90 -4,110" stroke="#6B6B6B" strokeWidth="3"/>')
        w(f'    <polygon name="knot" points="-7,58 7,58 0,48" fill="{edge}"/>')
        w(f'    <ellipse name="body" px="-40" py="-52" w="80" h="104" fill="{fill}" stroke="{edge}" strokeWidth="4"/>')
        w('    <ellipse name="shine" px="-26" py="-38" w="18" h="32" fill="#FFFFFF" fillAlpha="0.7"/>')
        w("  </class>")
        w()
    w('  <class name="PopVictoryStar" frames="1">')
    w(f'    <polygon name="star" points="{pts(star(150, 62))}" fill="#FFD60A" stroke="#E09F00" strokeWidth="8"/>')
    w('    <circle name="eye1" px="-28" py="-8" r="10" fill="#6B4F2A"/>')
    w('    <circle name="eye2" px="28" py="-8" r="10" fill="#6B4F2A"/>')
    w('    <line name="smile" points="-30,22 -14,36 14,36 30,22" stroke="#6B4F2A" strokeWidth="7"/>')
    w('    <circle name="cheek1" px="-58" py="24" r="11" fill="#FF8FA3" fillAlpha="0.8"/>')
    w('    <circle name="cheek2" px="58" py="24" r="11" fill="#FF8FA3" fillAlpha="0.8"/>')
    w("  </class>")
    w()
    w("  <!-- The victory: frame 1 is empty; from frame 2 balloons float up past a smiling")
    w("       star and confetti falls. -->")
    w('  <class name="PopVictory" frames="48" stops="1">')
    w('    <rect name="area" x="-1400" y="-360" w="2800" h="720" fill="#000000" fillAlpha="0"/>')
    xs = [-620, -420, -230, -60, 120, 300, 480, 640, -520, 40, 560]
    for i, x in enumerate(xs):
        start = 2 + (i * 3) % 14
        sway = rng.choice([-60, 60])
        mid = (start + 48) // 2
        w(f'    <clip name="b{i + 1}" class="PopVictoryBalloon{i % 7 + 1}" x="{x}" y="480" frames="{start}-48">')
        w(f'      <key frame="{start}" x="{x}" y="480" tween="true"/>')
        w(f'      <key frame="{mid}" x="{x + sway}" y="20" tween="true"/>')
        w(f'      <key frame="48" x="{x}" y="-480"/>')
        w("    </clip>")
    for i in range(26):
        x = rng.randint(-640, 640)
        fill = rng.choice(LOOKS)[0]
        r = rng.randint(0, 180)
        s = rng.randint(2, 12)
        w(f'    <rect name="c{i + 1}" px="-7" py="-4" w="14" h="8" fill="{fill}" x="{x}" y="-340" rotation="{r}" '
          f'frames="{s}-48">')
        w(f'      <key frame="{s}" y="-340" rotation="{r}" tween="true"/>')
        w(f'      <key frame="48" x="{x + rng.randint(-120, 120)}" y="{rng.randint(120, 340)}" '
          f'rotation="{r + rng.choice([-360, 360])}"/>')
        w("    </rect>")
    w('    <clip name="star" class="PopVictoryStar" frames="2-48">')
    w('      <key frame="2" scale="0.05" rotation="-40" tween="true"/>')
    w('      <key frame="10" scale="1.25" rotation="8" tween="true"/>')
    w('      <key frame="15" scale="0.95" rotation="0" tween="true"/>')
    w('      <key frame="19" scale="1" rotation="0"/>')
    w("    </clip>")
    w("  </class>")
    w()


def background(data_dir):
    w("  <!-- The selection screen's backdrop: the template's, with a taller sky so that")
    w("       its bounds (the template's bubbles reach 440 below its centre) are even")
    w("       about the centre, and so it covers the whole screen when fitted to the")
    w("       screen height; hills inside them, and balloons at the sides. -->")
    w('  <class name="PopBackground" extends="SeqBackground">')
    template = open(os.path.join(data_dir, "GameSwf", "SequenceTemplate.art"), encoding="utf-8").read()
    for m in re.finditer(r'<rect name="(sky[A-Z]+)"[^>]*fill="(#[0-9A-Fa-f]{6})" frames="(\d+)"/>', template):
        name, fill, frame = m.groups()
        w(f'    <rect name="{name}" x="-1400" y="-440" w="2800" h="880" fill="{fill}" frames="{frame}"/>')
    for m in re.finditer(r'<ellipse name="(hill[A-Z]+)"[^>]*fill="(#[0-9A-Fa-f]{6})" fillAlpha="([0-9.]+)" '
                         r'frames="(\d+)"/>', template):
        name, fill, alpha, frame = m.groups()
        w(f'    <ellipse name="{name}" px="-1600" py="250" w="3200" h="190" fill="{fill}" fillAlpha="{alpha}" '
          f'frames="{frame}"/>')
    for i, (x, y, look, s) in enumerate([(-705, -110, 0, 1.3), (-640, 140, 4, 1.0), (-680, 290, 2, 0.85),
                                          (705, -70, 6, 1.2), (720, 130, 3, 0.9), (650, 290, 5, 0.85),
                                          (-960, 20, 1, 1.0), (960, 60, 2, 1.0)]):
        fill, edge = LOOKS[look]
        w(f'    <group name="deco{i + 1}" x="{x}" y="{y}" scale="{s}">')
        balloon_shapes(fill, edge, 1.0, "      ")
        w("    </group>")
    w("  </class>")
    w()


def root():
    w("  <!-- The root: frame 1 the level selection screen, frame 2 the play screen. -->")
    w('  <class name="PopTheBalloons" extends="SequenceTemplate">')
    w('    <clip name="bg" class="PopBackground" x="640" y="360" frames="1"/>')
    w('    <clip name="grid" class="PopGrid" x="640" y="360" frames="2"/>')
    w('    <clip name="slate" class="PopSlate" x="640" y="572" frames="2"/>')
    w('    <clip name="covertut" class="PopTutorialOverlay" x="640" y="360" visible="false" frames="2"/>')
    w('    <clip name="victoryAnimation" class="PopVictory" x="640" y="360" mouseEnabled="false" frames="2"/>')
    w("  </class>")


def main(data_dir):
    header()
    balloon()
    cell()
    kid()
    pinblast()
    sky_balloons()
    grid()
    strip()
    tutorial()
    victory()
    background(data_dir)
    root()
    w()
    w("</package>")
    doc.save(os.path.join(data_dir, "GameSwf", "PopTheBalloons.art"))


if __name__ == "__main__":
    main(datadir.parse(__doc__).out)
