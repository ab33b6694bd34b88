#!/usr/bin/env python3
"""Writes data/GameSwf/SequenceTemplate.art, the art that every sequence game
includes and overrides class by class (docs/art-format.md).

The root class `SequenceTemplate` has two frames: 1 the level selection
screen, 2 the play screen. Each named part is an instance of its own class
(`SeqGrid`, `SeqCell`, `SeqPlayer`, `SeqSlot`, ...), so a game's package
redefines only the classes it draws differently, e.g.

    <include href="GameSwf/SequenceTemplate.art"/>
    <class name="SeqPlayer" extends="SeqTurningPlayer"/>
    <class name="ZodureRorav" extends="SequenceTemplate"/>

Full-screen parts are drawn 720 units high around their centre, far wider
than 16:9 so that wide screens are covered too.
Run: tools/sequence/make_template_art.py [--out DATA_DIR]
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import datadir  # noqa: E402
from artlib import pts, star as star_points  # noqa: E402
from xmlwriter import Document  # noqa: E402

# Category codes with the colour of their title and a pale tint for the background.
CATEGORIES = [
    ("SEQ", "#D746FF", "#F6E3FF"),
    ("LOOP", "#37DB04", "#E2F8D8"),
    ("FNC", "#FF465A", "#FFE3E6"),
    ("ADV", "#6D00D4", "#ECDDFB"),
    ("DEB", "#0087FF", "#DCEEFF"),
    ("ARR", "#FE7633", "#FFE9DD"),
    ("CRD", "#FFAF00", "#FFF2CF"),
    ("SIMPLE", "#C30A47", "#F9DCE6"),
    ("BASIC", "#0087FF", "#DCEEFF"),
]

# Command faces: colour, darker edge, and how the white icon is turned.
FACES = {
    "right": ("#2EC4B6", "#1A8F84", 90),
    "up": ("#3A86FF", "#1F5FC4", 0),
    "left": ("#FF9F1C", "#C77700", -90),
    "down": ("#9B5DE5", "#6B35AD", 180),
    "w": ("#EF476F", "#B32A4C", None),
}
ARROW = "0,-28 26,0 10,0 10,26 -10,26 -10,0 -26,0"

doc = Document(declaration=False)
w = doc.line


def star(r_out, r_in, n=5, cx=0.0, cy=0.0, turn=-90.0):
    return pts(star_points(r_out, r_in, n, cx, cy, turn))





def arc(cx, cy, r, a0, a1, steps=14):
    return pts([(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
                 cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)])


def redo_arrow(cx, cy, r, colour, width, indent="    "):
    """A circular 'again' arrow: an open ring turning clockwise, its head at the end."""
    a0, a1 = 40, 320
    w(f'{indent}<line points="{arc(cx, cy, r, a0, a1)}" stroke="{colour}" strokeWidth="{width}"/>')
    a = math.radians(a1)
    px, py = cx + r * math.cos(a), cy + r * math.sin(a)
    tx, ty = -math.sin(a), math.cos(a)   # the way the ring turns at its end
    nx, ny = math.cos(a), math.sin(a)    # outwards
    s = width * 1.25
    head = [(px + tx * s * 1.5, py + ty * s * 1.5), (px + nx * s, py + ny * s), (px - nx * s, py - ny * s)]
    w(f'{indent}<polygon points="{pts(head)}" fill="{colour}"/>')


def face_icon(word, indent, scale=1.0):
    colour, edge, turn = FACES[word]
    h = 40 * scale
    w(f'{indent}<roundrect px="{-h}" py="{-h}" w="{2 * h}" h="{2 * h}" radius="{18 * scale}" fill="{colour}" stroke="{edge}" strokeWidth="{5 * scale}"/>')
    w(f'{indent}<roundrect px="{-h + 6 * scale}" py="{-h + 5 * scale}" w="{2 * h - 12 * scale}" h="{22 * scale}" radius="{10 * scale}" fill="#FFFFFF" fillAlpha="0.25"/>')
    if turn is None:
        w(f'{indent}<polygon points="{star(26 * scale, 11 * scale)}" fill="#FFFFFF"/>')
    else:
        t = math.radians(turn)
        sc = []
        for a, b in (p.split(",") for p in ARROW.split()):
            x, y = float(a) * scale, float(b) * scale
            sc.append((x * math.cos(t) - y * math.sin(t), x * math.sin(t) + y * math.cos(t)))
        w(f'{indent}<polygon points="{pts(sc)}" fill="#FFFFFF"/>')


def cls(name, frames=None, stops=None, extends=None):
    a = f'<class name="{name}"'
    if extends:
        a += f' extends="{extends}"'
    if frames:
        a += f' frames="{frames}"'
    if stops:
        a += f' stops="{stops}"'
    w(f"  {a}>")


def end():
    w("  </class>")
    w()


def header():
    w('<?xml version="1.0" encoding="utf-8"?>')
    w("<!-- Made by tools/sequence/make_template_art.py; change the script, not this file.")
    w("     The sequence games' template art: frame 1 of SequenceTemplate is the level")
    w("     selection screen, frame 2 the play screen. Every part is its own class, which")
    w("     a game's package redefines where its game looks different. -->")
    w("<package>")
    w()


# ---- Frame 1: the level selection screen ------------------------------------------

def background():
    w("  <!-- The selection screen's backdrop, one frame per category code. -->")
    cls("SeqBackground", frames=len(CATEGORIES), stops="all")
    for i, (code, _, _) in enumerate(CATEGORIES, 1):
        w(f'    <label frame="{i}" name="{code}"/>')
    for i, (code, accent, tint) in enumerate(CATEGORIES, 1):
        f = f'frames="{i}"'
        w(f'    <rect name="sky{code}" x="-1400" y="-360" w="2800" h="720" fill="{tint}" {f}/>')
        w(f'    <shape name="bubbles{code}" {f}>')
        for (cx, cy, r) in [(-560, -170, 190), (600, 140, 210), (-260, 230, 120), (360, -250, 95),
                            (980, -120, 170), (-1000, 140, 210), (120, 40, 60), (-760, -280, 70)]:
            w(f'      <circle px="{cx}" py="{cy}" r="{r}" fill="{accent}" fillAlpha="0.13"/>')
        w("    </shape>")
        w(f'    <ellipse name="hill{code}" px="-1400" py="200" w="2800" h="160" fill="{accent}" fillAlpha="0.22" {f}/>')
        w(f'    <shape name="sparkles{code}" {f}>')
        for (cx, cy) in [(-430, -60), (470, -20), (-120, -280), (820, 120), (-850, -150)]:
            w(f'      <polygon points="{star(16, 6, 4, cx, cy, -90)}" fill="#FFFFFF" fillAlpha="0.9"/>')
        w("    </shape>")
    end()


def header_band():
    w("  <!-- The header band across the top (registration at its top centre). -->")
    cls("SeqHeader", frames=1)
    w('    <rect name="band" x="-1400" y="0" w="2800" h="136" fill="#FFFFFF" fillAlpha="0.94"/>')
    w('    <repeat name="scallop{n}" count="79" x="-1404" y="136" dx="36">')
    w('      <circle r="20" fill="#FFFFFF" fillAlpha="0.94"/>')
    w("    </repeat>")
    end()


def title():
    w("  <!-- The category badge: a pill per category code with the title text `txt`. -->")
    cls("SeqCategoryBadge", frames=len(CATEGORIES), stops="all")
    for i, (code, _, _) in enumerate(CATEGORIES, 1):
        w(f'    <label frame="{i}" name="{code}"/>')
    for i, (code, accent, tint) in enumerate(CATEGORIES, 1):
        w(f'    <roundrect name="pill{code}" w="300" h="48" radius="24" fill="{tint}" stroke="{accent}" strokeWidth="4" frames="{i}"/>')
    w('    <text name="txt" x="0" y="6" w="300" h="40" size="30" color="#5A4FCF" align="center">Sequences</text>')
    end()
    w("  <!-- The title block (registration at its top left): badge over the game's name. -->")
    cls("SeqGameTitle", frames=1)
    w('    <clip name="GameType" class="SeqCategoryBadge" x="0" y="0"/>')
    w('    <text name="Nametxt" x="0" y="54" w="760" h="58" size="45" color="#545454">Game</text>')
    end()


def reset_game():
    w("  <!-- The Reset button at the top right (registration at its top right corner). -->")
    cls("SeqResetGameButton", frames=1)
    w('    <roundrect name="face" px="-184" py="0" w="184" h="40" radius="20" fill="#FFE5EC" stroke="#FF6B8B" strokeWidth="3"/>')
    redo_arrow(-162, 20, 9, "#FF6B8B", 4)
    w('    <text name="txt" x="-146" y="6" w="128" h="30" size="22" color="#545454" align="center">Reset</text>')
    end()


def padlock(cx, cy, s, indent="    ", colour="#8D99AE"):
    w(f'{indent}<line points="{arc(cx, cy - 4 * s, 11 * s, 180, 360, 10)}" stroke="{colour}" strokeWidth="{6 * s}"/>')
    w(f'{indent}<roundrect px="{cx - 17 * s}" py="{cy - 4 * s}" w="{34 * s}" h="{28 * s}" radius="{6 * s}" fill="{colour}"/>')
    w(f'{indent}<circle px="{cx}" py="{cy + 9 * s}" r="{4 * s}" fill="#FFFFFF"/>')


def level_buttons():
    w("  <!-- A level button: frame 1 open, frame 2 locked; its number in `txt`. -->")
    cls("SeqLevelButton", frames=2, stops="all")
    w('    <roundrect name="shadow" px="-68" py="-60" w="144" h="144" radius="30" fill="#000000" fillAlpha="0.14"/>')
    w('    <shape name="open" frames="1">')
    w('      <roundrect px="-72" py="-72" w="144" h="144" radius="30" fill="#FFFFFF" stroke="#FFB703" strokeWidth="8"/>')
    w('      <roundrect px="-58" py="-62" w="116" h="40" radius="18" fill="#FFF3C4"/>')
    w('      <polygon points="' + star(12, 5, 5, 44, 44) + '" fill="#FFB703"/>')
    w("    </shape>")
    w('    <shape name="locked" frames="2">')
    w('      <roundrect px="-72" py="-72" w="144" h="144" radius="30" fill="#E4E6EB" stroke="#B4BAC6" strokeWidth="8"/>')
    padlock(44, 40, 0.9, "      ")
    w("    </shape>")
    w('    <text name="txt" x="-72" y="-40" w="144" h="80" size="60" color="#545454" align="center">1</text>')
    end()
    w("  <!-- A level page: fifteen buttons lvl1..lvl15 on a soft card (registration at its centre). -->")
    cls("SeqLevelPage", frames=1)
    w('    <rect name="area" x="-500" y="-300" w="1000" h="600" fill="#FFFFFF" fillAlpha="0"/>')
    w('    <roundrect name="card" px="-480" py="-262" w="960" h="524" radius="48" fill="#FFFFFF" fillAlpha="0.45" stroke="#FFFFFF" strokeAlpha="0.85" strokeWidth="6"/>')
    w('    <repeat name="lvl{n}" count="15" perRow="5" x="-380" y="-172" dx="190" dy="172">')
    w('      <clip class="SeqLevelButton"/>')
    w("    </repeat>")
    end()


def dialogs():
    dim = '<rect name="dim" x="-1400" y="-360" w="2800" h="720" fill="#0B1E3A" fillAlpha="0.55"/>'
    w("  <!-- The locked-level dialog's card. -->")
    cls("SeqLockedPanel", frames=1)
    w('    <roundrect name="shadow" px="-370" py="-172" w="760" h="380" radius="40" fill="#000000" fillAlpha="0.2"/>')
    w('    <roundrect name="panel" px="-380" py="-190" w="760" h="380" radius="40" fill="#FFF8E7" stroke="#FFB703" strokeWidth="10"/>')
    w('    <circle name="badge" y="-112" r="52" fill="#FFE8A3"/>')
    w('    <shape name="lock">')
    padlock(0, -108, 1.9, "      ", "#E09F3E")
    w("    </shape>")
    w('    <text name="txt" x="-340" y="-30" w="680" h="170" size="50" color="#545454" align="center" multiline="true" wrap="true">Clear previous levels to unlock this level</text>')
    end()
    w("  <!-- The locked-level dialog (hidden until opened; one tap closes it). -->")
    cls("SeqLockedDialog", frames=1)
    w("    " + dim)
    w('    <clip name="popUP" class="SeqLockedPanel"/>')
    end()

    for name, field, text in [("SeqResetAsk", "txt1", "Do you want to reset all the levels ?"),
                              ("SeqResetDone", "txt2", "All levels of this game have been reset.")]:
        cls(name, frames=1)
        w('    <roundrect name="shadow" px="-410" py="-212" w="840" h="460" radius="44" fill="#000000" fillAlpha="0.2"/>')
        w('    <roundrect name="panel" px="-420" py="-230" w="840" h="460" radius="44" fill="#FFF8E7" stroke="#FF6B8B" strokeWidth="10"/>')
        w(f'    <text name="{field}" x="-380" y="-170" w="760" h="200" size="55" color="#545454" align="center" multiline="true" wrap="true">{text}</text>')
        end()
    cls("SeqYesButton", frames=1)
    w('    <circle name="disc" r="58" fill="#06D6A0" stroke="#FFFFFF" strokeWidth="6"/>')
    w('    <line name="tick" points="-24,2 -6,20 26,-16" stroke="#FFFFFF" strokeWidth="12"/>')
    end()
    cls("SeqNoButton", frames=1)
    w('    <circle name="disc" r="58" fill="#EF476F" stroke="#FFFFFF" strokeWidth="6"/>')
    w('    <line name="bar1" points="-20,-20 20,20" stroke="#FFFFFF" strokeWidth="12"/>')
    w('    <line name="bar2" points="-20,20 20,-20" stroke="#FFFFFF" strokeWidth="12"/>')
    end()
    cls("SeqOkButton", frames=1)
    w('    <roundrect name="face" px="-100" py="-45" w="200" h="90" radius="45" fill="#06D6A0" stroke="#FFFFFF" strokeWidth="6"/>')
    w('    <text name="label" x="-100" y="-27" w="200" h="56" size="44" color="#FFFFFF" align="center">OK</text>')
    end()
    w("  <!-- The reset-progress dialog: frame 1 asks (Okbtn, cancelbtn), frame 2 confirms (OK). -->")
    cls("SeqResetPopup", frames=2, stops="all")
    w("    " + dim)
    w('    <clip name="popUP" class="SeqResetAsk" frames="1"/>')
    w('    <clip name="Okbtn" class="SeqYesButton" x="-130" y="140" frames="1"/>')
    w('    <clip name="cancelbtn" class="SeqNoButton" x="130" y="140" frames="1"/>')
    w('    <clip name="popUP" class="SeqResetDone" frames="2"/>')
    w('    <clip name="OK" class="SeqOkButton" x="0" y="140" frames="2"/>')
    end()
    w("  <!-- The spacer under the last level page. -->")
    cls("SeqFakeClip", frames=1)
    w('    <rect name="space" x="-5" y="0" w="10" h="260" fill="#000000" fillAlpha="0"/>')
    end()


# ---- Frame 2: the play screen -------------------------------------------------------

def cells():
    w("  <!-- A grid cell: 1 open, 2 goal item, 3 obstacle, 4 done (with `plant`), 5 end cell, 6 spikes. -->")
    cls("SeqPlant", frames=12, stops="11")
    w('    <rect name="stem" y="26" px="-3" py="-36" w="6" h="36" fill="#2D6A4F">')
    w('      <key frame="1" scaleY="0.1" tween="true"/>')
    w('      <key frame="6" scaleY="1"/>')
    w("    </rect>")
    w('    <ellipse name="leaf" x="-9" y="8" px="-9" py="-5" w="18" h="10" fill="#40916C" rotation="-25" frames="3-"/>')
    w('    <shape name="bloom" y="-14" frames="5-">')
    for i in range(6):
        a = math.radians(i * 60)
        w(f'      <circle px="{13 * math.cos(a):.1f}" py="{13 * math.sin(a):.1f}" r="10" fill="#FFD60A" stroke="#F08C00" strokeWidth="2"/>')
    w('      <circle r="9" fill="#F77F00"/>')
    w('      <key frame="5" scale="0.2" tween="true"/>')
    w('      <key frame="10" scale="1.1" tween="true"/>')
    w('      <key frame="11" scale="1"/>')
    w("    </shape>")
    w('    <polygon name="glint" x="18" y="-30" points="' + star(9, 3, 4) + '" fill="#FFFFFF" frames="10-"/>')
    end()

    cls("SeqCell", frames=6, stops="all")
    w('    <roundrect name="tile" px="-38" py="-38" w="76" h="76" radius="12" fill="#8AC926" stroke="#5E8C17" strokeWidth="3"/>')
    w('    <roundrect name="shine" px="-31" py="-32" w="62" h="24" radius="10" fill="#B5E655" fillAlpha="0.55"/>')
    w('    <shape name="goal" frames="2">')
    w('      <ellipse px="-22" py="16" w="44" h="12" fill="#000000" fillAlpha="0.15"/>')
    w(f'      <polygon points="{star(27, 12, 5, 0, -2)}" fill="#FFD60A" stroke="#F08C00" strokeWidth="4"/>')
    w('      <circle px="-7" py="-10" r="4" fill="#FFFFFF" fillAlpha="0.8"/>')
    w("    </shape>")
    w('    <shape name="rock" frames="3">')
    w('      <ellipse px="-28" py="14" w="56" h="14" fill="#000000" fillAlpha="0.18"/>')
    w('      <polygon points="-30,18 -26,-8 -10,-24 12,-22 28,-6 30,18" fill="#9AA5B1" stroke="#5C677D" strokeWidth="4"/>')
    w('      <polygon points="-16,-12 -6,-18 4,-14 -6,-6" fill="#D5DBE1"/>')
    w("    </shape>")
    w('    <shape name="done" frames="4">')
    w('      <circle r="32" fill="#FFF3B0" fillAlpha="0.7"/>')
    w('      <ellipse px="-18" py="20" w="36" h="12" fill="#7F5539"/>')
    w("    </shape>")
    w('    <clip name="plant" class="SeqPlant" frames="4"/>')
    w('    <shape name="flag" frames="5">')
    w('      <ellipse px="-24" py="14" w="48" h="16" fill="#6A994E"/>')
    w('      <line points="-6,22 -6,-30" stroke="#6D4C41" strokeWidth="5"/>')
    w('      <polygon points="-4,-30 26,-20 -4,-8" fill="#EF476F" stroke="#B32A4C" strokeWidth="2"/>')
    w("    </shape>")
    w('    <shape name="spikes" frames="6">')
    w('      <roundrect px="-34" py="8" w="68" h="18" radius="6" fill="#4A4E69"/>')
    w('      <polygon points="-32,10 -21,-26 -10,10" fill="#C9CED6" stroke="#4A4E69" strokeWidth="3"/>')
    w('      <polygon points="-11,10 0,-32 11,10" fill="#C9CED6" stroke="#4A4E69" strokeWidth="3"/>')
    w('      <polygon points="10,10 21,-26 32,10" fill="#C9CED6" stroke="#4A4E69" strokeWidth="3"/>')
    w("    </shape>")
    end()


def robot_side(indent):
    """Bip the robot seen from the side, facing right, wheels on y = 26."""
    w(f'{indent}<roundrect px="-20" py="-6" w="40" h="30" radius="8" fill="#FF7B00" stroke="#B85A00" strokeWidth="3"/>')
    w(f'{indent}<roundrect px="-12" py="2" w="16" h="10" radius="3" fill="#FFD6A5"/>')
    w(f'{indent}<line points="0,-38 0,-48" stroke="#3D405B" strokeWidth="3"/>')
    w(f'{indent}<circle px="0" py="-52" r="6" fill="#EF476F"/>')
    w(f'{indent}<roundrect px="-22" py="-40" w="46" h="36" radius="13" fill="#4CC9F0" stroke="#1D7EA8" strokeWidth="3"/>')
    w(f'{indent}<roundrect px="-12" py="-33" w="32" h="23" radius="9" fill="#E0FBFC"/>')
    w(f'{indent}<circle px="3" py="-22" r="4" fill="#1D3557"/>')
    w(f'{indent}<circle px="14" py="-22" r="4" fill="#1D3557"/>')
    w(f'{indent}<line points="4,-15 9,-13 14,-15" stroke="#1D3557" strokeWidth="2"/>')


def players():
    w("  <!-- The action effect: sparks gather on the cell, frame 26 flashes where it lands. -->")
    cls("SeqBlast", frames=32)
    spots = [(-26, 6), (26, 4), (-14, 28), (16, 30), (0, -6)]
    for i, (tx, ty) in enumerate(spots, 1):
        w(f'    <polygon name="spark{i}" points="{star(8, 3, 4)}" fill="#FFD60A" stroke="#FFFFFF" strokeWidth="1" frames="1-25">')
        w(f'      <key frame="1" x="34" y="-10" scale="0.3" alpha="0" tween="true"/>')
        w(f'      <key frame="{4 + i}" x="{34 + (tx - 34) * 0.4:.1f}" y="{-10 - 16:.1f}" scale="1" alpha="1" tween="true"/>')
        w(f'      <key frame="25" x="{tx}" y="{ty}" scale="0.8" rotation="180"/>')
        w("    </polygon>")
    w('    <circle name="flash" y="14" r="30" fill="#FFF3B0" frames="26-">')
    w('      <key frame="26" scale="0.3" alpha="1" tween="true"/>')
    w('      <key frame="32" scale="1.6" alpha="0"/>')
    w("    </circle>")
    w('    <circle name="ring" y="14" r="24" stroke="#FFD60A" strokeWidth="6" frames="26-">')
    w('      <key frame="26" scale="0.5" alpha="1" tween="true"/>')
    w('      <key frame="32" scale="2.1" alpha="0"/>')
    w("    </circle>")
    w(f'    <polygon name="burst" y="14" points="{star(34, 14, 8)}" fill="#FFD60A" frames="26-30">')
    w('      <key frame="26" scale="0.4" rotation="0" tween="true"/>')
    w('      <key frame="30" scale="1.2" rotation="45" alpha="0.4"/>')
    w("    </polygon>")
    end()

    w("  <!-- Bip, the template's character from the side (absolute model): 1 standing,")
    w("       2 walking, 6 doing the action with `pinblast`. Mirrored when it walks left. -->")
    cls("SeqPlayer", frames=6, stops="all")
    w('    <ellipse name="shadow" px="-24" py="27" w="48" h="10" fill="#000000" fillAlpha="0.22"/>')
    w('    <circle name="wheelBack" x="-11" y="26" r="7" fill="#3D405B"/>')
    w('    <circle name="wheelFront" x="11" y="26" r="7" fill="#3D405B"/>')
    w('    <shape name="body">')
    robot_side("      ")
    w('      <key frame="1" rotation="0"/>')
    w('      <key frame="2" rotation="7"/>')
    w('      <key frame="3" rotation="0"/>')
    w("    </shape>")
    w('    <line name="arm" points="-2,6 -10,18" stroke="#3D405B" strokeWidth="5" frames="1-5"/>')
    w('    <shape name="speed" frames="2">')
    for y in (-4, 6, 16):
        w(f'      <line points="-44,{y} -30,{y}" stroke="#FFFFFF" strokeWidth="4" strokeAlpha="0.9"/>')
    w("    </shape>")
    w('    <shape name="wand" frames="6">')
    w('      <line points="10,6 30,-6" stroke="#3D405B" strokeWidth="5"/>')
    w(f'      <polygon points="{star(8, 3, 5, 34, -10)}" fill="#FFD60A" stroke="#F08C00" strokeWidth="2"/>')
    w("    </shape>")
    w('    <clip name="pinblast" class="SeqBlast" frames="6"/>')
    end()

    w("  <!-- Bip from above (turning model): frames 1-4 face up, right, down and left,")
    w("       clockwise; `anim` shows 1 standing, 2 stepping. -->")
    cls("SeqTopWheels", frames=2, stops="all")
    w('    <roundrect name="wheelL" px="-36" py="-16" w="12" h="32" radius="5" fill="#3D405B"/>')
    w('    <roundrect name="wheelR" px="24" py="-16" w="12" h="32" radius="5" fill="#3D405B"/>')
    w('    <shape name="dust" frames="2">')
    w('      <circle px="-14" py="40" r="8" fill="#FFFFFF" fillAlpha="0.85"/>')
    w('      <circle px="6" py="46" r="6" fill="#FFFFFF" fillAlpha="0.7"/>')
    w('      <circle px="18" py="38" r="5" fill="#FFFFFF" fillAlpha="0.6"/>')
    w("    </shape>")
    end()
    cls("SeqTopBody", frames=1)
    w('    <circle name="hull" r="28" fill="#4CC9F0" stroke="#1D7EA8" strokeWidth="4"/>')
    w('    <roundrect name="back" px="-16" py="6" w="32" h="16" radius="6" fill="#FF7B00" stroke="#B85A00" strokeWidth="2"/>')
    w('    <circle name="antenna" x="0" y="14" r="4" fill="#EF476F"/>')
    w('    <polygon name="nose" points="0,-46 -10,-31 10,-31" fill="#FFD60A" stroke="#F08C00" strokeWidth="3"/>')
    w('    <roundrect name="visor" px="-19" py="-26" w="38" h="20" radius="9" fill="#E0FBFC"/>')
    w('    <circle name="eyeL" x="-8" y="-16" r="4.5" fill="#1D3557"/>')
    w('    <circle name="eyeR" x="8" y="-16" r="4.5" fill="#1D3557"/>')
    w('    <circle name="glintL" x="-6.5" y="-17.5" r="1.5" fill="#FFFFFF"/>')
    w('    <circle name="glintR" x="9.5" y="-17.5" r="1.5" fill="#FFFFFF"/>')
    end()
    cls("SeqTurningPlayer", frames=4, stops="all")
    for i, lab in enumerate(["up", "right", "down", "left"], 1):
        w(f'    <label frame="{i}" name="{lab}"/>')
    w('    <circle name="shadow" x="3" y="5" r="31" fill="#000000" fillAlpha="0.18"/>')
    for name, klass in [("anim", "SeqTopWheels"), ("body", "SeqTopBody")]:
        w(f'    <clip name="{name}" class="{klass}">')
        for i, rot in enumerate([0, 90, 180, -90], 1):
            w(f'      <key frame="{i}" rotation="{rot}"/>')
        w("    </clip>")
    end()


def grid():
    w("  <!-- The board (registration at its centre, 720 high): a garden under a sky with")
    w("       cells g_row_col, the character `player` and the level label `levelTxt`. -->")
    cls("SeqGrid", frames=1)
    w('    <rect name="sky" x="-1400" y="-360" w="2800" h="720" fill="#BDE0FE"/>')
    w('    <shape name="clouds">')
    for (cx, cy, s) in [(-620, -250, 1.0), (560, -285, 0.8), (-980, -70, 0.9), (930, -140, 1.1), (40, -330, 0.6)]:
        for (dx, dy, r) in [(-40, 8, 34), (0, -10, 44), (44, 6, 32)]:
            w(f'      <circle px="{cx + dx * s:.0f}" py="{cy + dy * s:.0f}" r="{r * s:.0f}" fill="#FFFFFF" fillAlpha="0.9"/>')
    w("    </shape>")
    w('    <ellipse name="hillBack" px="-1400" py="-60" w="1400" h="420" fill="#A7C957" fillAlpha="0.6"/>')
    w('    <ellipse name="hillFront" px="100" py="-30" w="1300" h="390" fill="#95BF5A" fillAlpha="0.6"/>')
    w('    <rect name="ground" x="-1400" y="40" w="2800" h="320" fill="#6A994E"/>')
    w('    <roundrect name="frame" px="-292" py="-304" w="584" h="340" radius="30" fill="#A1887F" stroke="#5D4037" strokeWidth="8"/>')
    w('    <roundrect name="soil" px="-281" py="-296" w="562" h="324" radius="22" fill="#6D4C41"/>')
    w('    <repeat name="g_{row}_{col}" rows="4" cols="7" x="-240" y="-254" dx="80" dy="80">')
    w('      <clip class="SeqCell"/>')
    w("    </repeat>")
    w('    <clip name="player" class="SeqPlayer" x="-240" y="-254"/>')
    w('    <!-- Over the character, so that one in the top row leaves "Level N" readable. -->')
    w('    <roundrect name="labelPill" px="-120" py="-358" w="240" h="48" radius="24" fill="#264653" fillAlpha="0.85"/>')
    w('    <text name="levelTxt" x="-120" y="-357" w="240" h="48" size="40" color="#FFFFFF" align="center">Level 1</text>')
    end()


def slate():
    w("  <!-- A slot of the program strip: 1 empty, 2 right, 3 up, 4 left, 5 down, 6 w, then the hint ghosts. -->")
    order = ["right", "up", "left", "down", "w"]
    cls("SeqSlot", frames=11, stops="all")
    for i, word in enumerate(order, 2):
        w(f'    <label frame="{i}" name="{word}"/>')
    for i, word in enumerate(order, 7):
        w(f'    <label frame="{i}" name="h_{word}"/>')
    w('    <roundrect name="socket" px="-44" py="-44" w="88" h="88" radius="20" fill="#FFFFFF" fillAlpha="0.75" stroke="#E0B98A" strokeWidth="4"/>')
    w('    <circle name="dot" r="6" fill="#E0B98A"/>')
    for i, word in enumerate(order, 2):
        w(f'    <group name="face" frames="{i}">')
        w("      <shape>")
        face_icon(word, "        ")
        w("      </shape>")
        w("    </group>")
    for i, word in enumerate(order, 7):
        w(f'    <group name="ghost" frames="{i}" alpha="0.4">')
        w("      <shape>")
        face_icon(word, "        ")
        w("      </shape>")
        w("    </group>")
    end()

    w("  <!-- The command keys and the play button. -->")
    for cname, word in [("SeqKeyRight", "right"), ("SeqKeyUp", "up"), ("SeqKeyLeft", "left"),
                        ("SeqKeyDown", "down"), ("SeqKeyAction", "w")]:
        cls(cname, frames=1)
        w('    <roundrect name="shadow" px="-40" py="-34" w="84" h="84" radius="20" fill="#000000" fillAlpha="0.18"/>')
        w('    <shape name="face">')
        face_icon(word, "      ", 1.05)
        w("    </shape>")
        end()
    cls("SeqPlayButton", frames=1)
    w('    <circle name="shadow" x="3" y="6" r="60" fill="#000000" fillAlpha="0.18"/>')
    w('    <circle name="disc" r="60" fill="#06D6A0" stroke="#048A66" strokeWidth="6"/>')
    w('    <polygon name="play" points="-18,-30 32,0 -18,30" fill="#FFFFFF"/>')
    end()
    w("  <!-- The palette: keys left1, up1, down1, right1, waterBtn and PlayBtn. -->")
    cls("SeqInputPanel", frames=1)
    for i, (name, klass) in enumerate([("left1", "SeqKeyLeft"), ("up1", "SeqKeyUp"), ("down1", "SeqKeyDown"),
                                       ("right1", "SeqKeyRight"), ("waterBtn", "SeqKeyAction")]):
        w(f'    <clip name="{name}" class="{klass}" x="{-420 + i * 112}" y="0"/>')
    w('    <clip name="PlayBtn" class="SeqPlayButton" x="400" y="0"/>')
    end()
    cls("SeqDropArea", frames=1)
    w('    <roundrect name="trough" px="-508" py="-58" w="1016" h="116" radius="32" fill="#FFE0B8" stroke="#E9C46A" strokeWidth="4"/>')
    end()
    w("  <!-- The puff where a placed key is deleted. -->")
    cls("SeqDeleteEffect", frames=12)
    for i in range(6):
        a = math.radians(i * 60 + 30)
        w(f'    <circle name="puff{i + 1}" r="14" fill="#FFFFFF" stroke="#CFCFCF" strokeWidth="2">')
        w('      <key frame="1" x="0" y="0" scale="0.4" alpha="1" tween="true"/>')
        w(f'      <key frame="12" x="{46 * math.cos(a):.1f}" y="{46 * math.sin(a):.1f}" scale="1.2" alpha="0"/>')
        w("    </circle>")
    w(f'    <polygon name="pop" points="{star(24, 10, 6)}" fill="#FFD60A">')
    w('      <key frame="1" scale="0.3" alpha="1" tween="true"/>')
    w('      <key frame="8" scale="1.1" alpha="0"/>')
    w("    </polygon>")
    end()
    w("  <!-- The strip panel (registration at its centre): slots t1..t10 on the drop area,")
    w("       the palette below, the delete effect. -->")
    cls("SeqSlate", frames=1)
    w('    <roundrect name="shadow" px="-546" py="-140" w="1100" h="300" radius="42" fill="#000000" fillAlpha="0.15"/>')
    w('    <roundrect name="panel" px="-550" py="-150" w="1100" h="300" radius="42" fill="#FFF3E0" stroke="#F4A261" strokeWidth="8"/>')
    w('    <clip name="refMainPallete" class="SeqDropArea" x="0" y="-74"/>')
    w('    <repeat name="t{n}" count="10" x="-450" y="-74" dx="100">')
    w('      <clip class="SeqSlot"/>')
    w("    </repeat>")
    w('    <clip name="inputPanel" class="SeqInputPanel" x="-20" y="76"/>')
    w('    <clip name="deleteEffect" class="SeqDeleteEffect" x="-78.05" y="223.85" visible="false"/>')
    end()


def play_parts():
    w("  <!-- The backing band under the strip panel (registration at its centre). -->")
    cls("SeqBand", frames=1)
    w('    <rect name="band" x="-1400" y="-72" w="2800" h="144" fill="#E9C46A"/>')
    w('    <rect name="edge" x="-1400" y="-72" w="2800" h="12" fill="#F4A261"/>')
    end()
    w("  <!-- The reset button (registration at its left middle). -->")
    cls("SeqResetButton", frames=1)
    w('    <circle name="shadow" x="53" y="5" r="48" fill="#000000" fillAlpha="0.18"/>')
    w('    <circle name="disc" x="50" y="0" r="48" fill="#FFD166" stroke="#E09F3E" strokeWidth="6"/>')
    w('    <shape name="icon">')
    redo_arrow(50, 0, 22, "#7A4F01", 8, "      ")
    w("    </shape>")
    end()
    w('  <!-- The "Show Tutorial" button (registration at its centre). -->')
    cls("SeqShowTutButton", frames=1)
    w('    <roundrect name="face" px="-210" py="-38" w="420" h="76" radius="38" fill="#8338EC" stroke="#FFFFFF" strokeWidth="4"/>')
    w('    <text name="txt" x="-200" y="-31" w="400" h="62" size="50" color="#FFFFFF" align="center">Show Tutorial</text>')
    end()
    w("  <!-- The hint button: a light bulb. -->")
    cls("SeqHintButton", frames=1)
    w('    <circle name="back" r="56" fill="#FFFFFF" fillAlpha="0.92" stroke="#FFD60A" strokeWidth="5"/>')
    w('    <shape name="rays">')
    for i in range(7):
        a = math.radians(-180 + i * 30)
        w(f'      <line points="{42 * math.cos(a):.1f},{-6 + 42 * math.sin(a):.1f} {50 * math.cos(a):.1f},{-6 + 50 * math.sin(a):.1f}" stroke="#F08C00" strokeWidth="4"/>')
    w("    </shape>")
    w('    <circle name="bulb" y="-8" r="26" fill="#FFD60A" stroke="#F08C00" strokeWidth="4"/>')
    w('    <roundrect name="base" px="-12" py="16" w="24" h="18" radius="5" fill="#8D99AE"/>')
    w('    <line name="filament" points="-8,-8 -3,-2 3,-8 8,-2" stroke="#F08C00" strokeWidth="3"/>')
    end()
    w("  <!-- The tutorial hand (fingertip at its registration point), tapping. -->")
    cls("SeqTapHand", frames=24)
    w('    <shape name="hand">')
    w('      <roundrect px="-10" py="0" w="20" h="46" radius="10" fill="#FFD7BA" stroke="#8D5B4C" strokeWidth="3"/>')
    w('      <roundrect px="-28" py="30" w="56" h="50" radius="18" fill="#FFD7BA" stroke="#8D5B4C" strokeWidth="3"/>')
    w('      <roundrect px="-22" py="74" w="44" h="18" radius="6" fill="#4CC9F0" stroke="#1D7EA8" strokeWidth="3"/>')
    w('      <key frame="1" y="0" tween="true"/>')
    w('      <key frame="12" y="16" tween="true"/>')
    w('      <key frame="24" y="0"/>')
    w("    </shape>")
    w('    <circle name="tap" r="14" stroke="#FFFFFF" strokeWidth="4" frames="10-16">')
    w('      <key frame="10" scale="0.4" alpha="1" tween="true"/>')
    w('      <key frame="16" scale="1.6" alpha="0"/>')
    w("    </circle>")
    end()


def tutorial():
    w("  <!-- The tutorial pictures, one frame per card picture. -->")
    cls("SeqTutPictures", frames=9, stops="all")
    w('    <roundrect name="card" px="-190" py="-105" w="380" h="210" radius="26" fill="#FFFFFF" stroke="#E3D5FF" strokeWidth="5"/>')
    # 1: tap a key
    w('    <clip name="p1key" class="SeqKeyUp" x="-40" y="-10" frames="1"/>')
    w('    <clip name="p1hand" class="SeqTapHand" x="0" y="10" scale="0.8" frames="1"/>')
    # 2: the up key moves Bip ahead
    w('    <clip name="p2key" class="SeqKeyUp" x="-110" y="0" frames="2"/>')
    w('    <clip name="p2bip" class="SeqTurningPlayer" x="90" y="30" frames="2"/>')
    w('    <polygon name="p2arrow" points="70,-30 90,-62 110,-30" fill="#3A86FF" frames="2"/>')
    # 3: turning keys
    w('    <clip name="p3left" class="SeqKeyLeft" x="-120" y="0" scale="0.9" frames="3"/>')
    w('    <clip name="p3right" class="SeqKeyRight" x="-20" y="0" scale="0.9" frames="3"/>')
    w('    <clip name="p3bip" class="SeqTurningPlayer" x="110" y="0" frames="3"/>')
    w(f'    <line name="p3turn" points="{arc(110, 0, 56, -150, -30)}" stroke="#FF9F1C" strokeWidth="6" frames="3"/>')
    # 4: reach the goal item
    w('    <clip name="p4bip" class="SeqTurningPlayer" x="-90" y="10" frames="4"/>')
    w('    <polygon name="p4dots" points="-40,6 40,6 40,14 -40,14" fill="#C9CED6" frames="4"/>')
    w(f'    <polygon name="p4star" points="{star(40, 17, 5, 100, 6)}" fill="#FFD60A" stroke="#F08C00" strokeWidth="5" frames="4"/>')
    # 5: end on the flag
    w('    <clip name="p5cell" class="SeqCell" x="40" y="10" frames="5"/>')
    w('    <clip name="p5bip" class="SeqPlayer" x="-80" y="10" frames="5"/>')
    # 6: drag a placed key off the strip to delete it
    w('    <clip name="p6slot" class="SeqSlot" x="-100" y="-30" frames="6"/>')
    w('    <polygon name="p6arrow" points="-60,-20 40,40 30,52 -70,-8" fill="#EF476F" frames="6"/>')
    w('    <clip name="p6puff" class="SeqDeleteEffect" x="90" y="60" frames="6"/>')
    # 7: press play
    w('    <clip name="p7play" class="SeqPlayButton" x="0" y="0" frames="7"/>')
    # 8: the hint
    w('    <clip name="p8hint" class="SeqHintButton" x="0" y="0" frames="8"/>')
    # 9: the action key on a goal item
    w('    <clip name="p9key" class="SeqKeyAction" x="-100" y="0" frames="9"/>')
    w(f'    <polygon name="p9star" points="{star(40, 17, 5, 90, 0)}" fill="#FFD60A" stroke="#F08C00" strokeWidth="5" frames="9"/>')
    end()
    cls("SeqSkipLabel", frames=1)
    w('    <roundrect name="face" px="-80" py="-26" w="160" h="52" radius="26" fill="#FFFFFF" stroke="#6D6D6D" strokeWidth="3"/>')
    w('    <text name="txt" x="-76" y="-19" w="152" h="38" size="28" color="#6D6D6D" align="center">Skip</text>')
    end()
    w("  <!-- The tutorial overlay: a card with a picture `animTUT`, the text `txt` and `skip`. -->")
    cls("SeqTutorialOverlay", frames=1)
    w('    <rect name="dim" x="-1400" y="-360" w="2800" h="720" fill="#0B1E3A" fillAlpha="0.6"/>')
    w('    <roundrect name="shadow" px="-410" py="-232" w="840" h="500" radius="40" fill="#000000" fillAlpha="0.2"/>')
    w('    <roundrect name="panel" px="-420" py="-250" w="840" h="500" radius="40" fill="#FFF8E7" stroke="#8338EC" strokeWidth="10"/>')
    w('    <clip name="animTUT" class="SeqTutPictures" x="0" y="-100"/>')
    w('    <text name="txt" x="-380" y="30" w="760" h="130" size="28" color="#6B6B6B" align="center" multiline="true" wrap="true">Card</text>')
    w('    <clip name="skip" class="SeqSkipLabel" x="300" y="196"/>')
    end()


def result():
    w("  <!-- The victory animation: frame 1 is empty, 2..48 a star bursts in with confetti. -->")
    cls("SeqVictory", frames=48, stops="1")
    w('    <rect name="area" x="-1400" y="-360" w="2800" h="720" fill="#000000" fillAlpha="0"/>')
    w(f'    <polygon name="rays" points="{star(420, 120, 12)}" fill="#FFE066" fillAlpha="0.55" frames="2-">')
    w('      <key frame="2" scale="0.2" rotation="0" tween="true"/>')
    w('      <key frame="12" scale="1" rotation="30" tween="true"/>')
    w('      <key frame="44" scale="1" rotation="110" alpha="1" tween="true"/>')
    w('      <key frame="48" scale="1.1" rotation="120" alpha="0"/>')
    w("    </polygon>")
    w('    <shape name="hero" frames="2-">')
    w(f'      <polygon points="{star(160, 70, 5, 0, 10)}" fill="#FFD60A" stroke="#F08C00" strokeWidth="12"/>')
    w('      <circle px="-36" py="0" r="13" fill="#1D3557"/>')
    w('      <circle px="36" py="0" r="13" fill="#1D3557"/>')
    w('      <circle px="-31" py="-5" r="4" fill="#FFFFFF"/>')
    w('      <circle px="41" py="-5" r="4" fill="#FFFFFF"/>')
    w(f'      <line points="{arc(0, 18, 30, 20, 160, 12)}" stroke="#1D3557" strokeWidth="8"/>')
    w('      <circle px="-62" py="30" r="12" fill="#FF8FA3" fillAlpha="0.8"/>')
    w('      <circle px="62" py="30" r="12" fill="#FF8FA3" fillAlpha="0.8"/>')
    w('      <key frame="2" scale="0.1" rotation="-40" tween="true"/>')
    w('      <key frame="10" scale="1.15" rotation="6" tween="true"/>')
    w('      <key frame="14" scale="1" rotation="0" tween="true"/>')
    w('      <key frame="40" scale="1" tween="true"/>')
    w('      <key frame="48" scale="1.12" alpha="0"/>')
    w("    </shape>")
    for i, (x, y, r, f0) in enumerate([(-300, -150, 50, 8), (300, -150, 50, 11), (0, -250, 40, 14)], 1):
        w(f'    <polygon name="pop{i}" x="{x}" y="{y}" points="{star(r, r * 0.45)}" fill="#FFFFFF" stroke="#FFD60A" strokeWidth="5" frames="{f0}-">')
        w(f'      <key frame="{f0}" scale="0.1" tween="true"/>')
        w(f'      <key frame="{f0 + 6}" scale="1.1" tween="true"/>')
        w(f'      <key frame="42" scale="1" rotation="60" tween="true"/>')
        w('      <key frame="48" scale="0.6" alpha="0"/>')
        w("    </polygon>")
    colours = ["#EF476F", "#FFD166", "#06D6A0", "#118AB2", "#8338EC", "#FF9F1C"]
    for i in range(18):
        x = -620 + i * 73
        c = colours[i % len(colours)]
        start = -400 - (i % 4) * 60
        w(f'    <rect name="confetti{i + 1}" x="{x}" px="-7" py="-11" w="14" h="22" fill="{c}" frames="2-">')
        w(f'      <key frame="2" y="{start}" rotation="0" tween="true"/>')
        w(f'      <key frame="48" y="{380 + (i % 3) * 20}" rotation="{300 + i * 37}"/>')
        w("    </rect>")
    end()
    w("  <!-- The cover under the result dialog (registration at its top left). -->")
    cls("SeqCover", frames=1)
    w('    <rect name="shade" x="0" y="0" w="100" h="100" fill="#0B1E3A" fillAlpha="0.55"/>')
    end()
    cls("SeqRetryButton", frames=1)
    w('    <circle name="shadow" x="4" y="6" r="66" fill="#000000" fillAlpha="0.18"/>')
    w('    <circle name="disc" r="66" fill="#FF9F1C" stroke="#FFFFFF" strokeWidth="7"/>')
    w('    <shape name="icon">')
    redo_arrow(0, 0, 30, "#FFFFFF", 11, "      ")
    w("    </shape>")
    end()
    cls("SeqReplayButton", frames=1)
    w('    <circle name="shadow" x="4" y="6" r="58" fill="#000000" fillAlpha="0.18"/>')
    w('    <circle name="disc" r="58" fill="#118AB2" stroke="#FFFFFF" strokeWidth="7"/>')
    w('    <shape name="icon">')
    redo_arrow(0, 0, 26, "#FFFFFF", 10, "      ")
    w("    </shape>")
    end()
    cls("SeqNextButton", frames=1)
    w('    <circle name="shadow" x="4" y="6" r="66" fill="#000000" fillAlpha="0.18"/>')
    w('    <circle name="disc" r="66" fill="#06D6A0" stroke="#FFFFFF" strokeWidth="7"/>')
    w('    <polygon name="play" points="-20,-34 36,0 -20,34" fill="#FFFFFF"/>')
    end()
    w("  <!-- The result dialog: frame 1 after a loss (btnnxt retries), frame 2 after a win")
    w("       (btnnxt next level, replaybtn the same again); the heading in `txt`. A game")
    w("       that offers its last level again after a win shows frame 1 with `wonStars`. -->")
    cls("SeqResultDialog", frames=2, stops="all")
    w('    <rect name="area" x="-640" y="-360" w="1280" h="720" fill="#000000" fillAlpha="0"/>')
    w('    <roundrect name="shadow" px="-370" py="-212" w="760" h="460" radius="44" fill="#000000" fillAlpha="0.2"/>')
    w('    <roundrect name="panel" px="-380" py="-230" w="760" h="460" radius="44" fill="#FFF8E7" stroke="#FFB703" strokeWidth="10"/>')
    w('    <text name="txt" x="-350" y="-170" w="700" h="96" size="75" color="#545454" align="center">Level Cleared</text>')
    w('    <shape name="tryStars" frames="1">')
    for x in (-110, 0, 110):
        w(f'      <polygon points="{star(34, 15, 5, x, -30)}" fill="#FFF1C9" stroke="#F4C96B" strokeWidth="4"/>')
    w("    </shape>")
    w('    <shape name="wonStars" frames="1" visible="false">')
    for x in (-110, 0, 110):
        w(f'      <polygon points="{star(34, 15, 5, x, -30)}" fill="#FFD60A" stroke="#F08C00" strokeWidth="5"/>')
    w("    </shape>")
    w('    <clip name="btnnxt" class="SeqRetryButton" x="0" y="118" frames="1"/>')
    w('    <shape name="winStars" frames="2">')
    for x, y, r in ((-120, -22, 38), (0, -40, 48), (120, -22, 38)):
        w(f'      <polygon points="{star(r, r * 0.45, 5, x, y)}" fill="#FFD60A" stroke="#F08C00" strokeWidth="5"/>')
    w("    </shape>")
    w('    <clip name="replaybtn" class="SeqReplayButton" x="-130" y="122" frames="2"/>')
    w('    <clip name="btnnxt" class="SeqNextButton" x="130" y="122" frames="2"/>')
    end()


def root():
    w("  <!-- The root: frame 1 the level selection screen, frame 2 the play screen. -->")
    cls("SequenceTemplate", frames=2, stops="all")
    w('    <label frame="1" name="select"/>')
    w('    <label frame="2" name="play"/>')
    w('    <clip name="bg" class="SeqBackground" x="640" y="360" frames="1"/>')
    w('    <repeat name="selectionScreen{n}" count="3" x="640" y="360">')
    w('      <clip class="SeqLevelPage" frames="1"/>')
    w("    </repeat>")
    w('    <clip name="fakeClip" class="SeqFakeClip" x="640" y="700" frames="1"/>')
    w('    <clip name="gmeHeader" class="SeqHeader" x="640" y="0" frames="1"/>')
    w('    <clip name="GameTitle" class="SeqGameTitle" x="120" y="10" frames="1"/>')
    w('    <clip name="resetGame" class="SeqResetGameButton" x="1267" y="22" frames="1"/>')
    w('    <clip name="dialog" class="SeqLockedDialog" x="640" y="360" visible="false" frames="1"/>')
    w('    <clip name="resetPopup" class="SeqResetPopup" x="640" y="360" visible="false" frames="1"/>')
    w('    <clip name="grid" class="SeqGrid" x="640" y="360" frames="2"/>')
    w('    <clip name="xpatti" class="SeqBand" x="640" y="720" frames="2"/>')
    w('    <clip name="slate" class="SeqSlate" x="640" y="572" frames="2"/>')
    w('    <clip name="btnReset" class="SeqResetButton" x="9" y="600" frames="2"/>')
    w('    <clip name="shwTut" class="SeqShowTutButton" x="1180" y="36" visible="false" frames="2"/>')
    w('    <clip name="hint" class="SeqHintButton" x="1190" y="108" visible="false" frames="2"/>')
    w('    <clip name="tapHand" class="SeqTapHand" x="232" y="650" mouseEnabled="false" frames="2"/>')
    w('    <clip name="covertut" class="SeqTutorialOverlay" x="640" y="360" visible="false" frames="2"/>')
    w('    <clip name="victoryAnimation" class="SeqVictory" x="640" y="360" mouseEnabled="false" frames="2"/>')
    w('    <clip name="cover" class="SeqCover" x="0" y="0" visible="false" frames="2"/>')
    w('    <clip name="godialog" class="SeqResultDialog" x="640" y="360" visible="false" frames="2"/>')
    end()


def main(data_dir):
    header()
    background()
    header_band()
    title()
    reset_game()
    level_buttons()
    dialogs()
    cells()
    players()
    grid()
    slate()
    play_parts()
    tutorial()
    result()
    root()
    w("</package>")
    doc.save(os.path.join(data_dir, "GameSwf", "SequenceTemplate.art"))


if __name__ == "__main__":
    main(datadir.parse(__doc__).out)
