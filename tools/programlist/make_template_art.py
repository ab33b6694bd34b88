#!/usr/bin/env python3
"""Writes data/GameSwf/ProgramListTemplate.art, the art that every program-list
game includes and overrides class by class (docs/art-format.md).

The root class `ProgramListTemplate` shows the level selection screen on frame
2 and the play screen on frame 3. Each named part is an instance of its own
class (`PlCell`, `PlPlayer`, `PlSlot`, `PlFace`, `PlSlate`, ...), so a game's
package redefines only what it draws differently:

    <include href="GameSwf/ProgramListTemplate.art"/>
    <class name="PlPlayer" frames="3" stops="all"> ... </class>
    <class name="GarbageTruck1" extends="ProgramListTemplate"/>

Run: tools/programlist/make_template_art.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from artlib import pts, star  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "GameSwf",
                   "ProgramListTemplate.art")

CATEGORIES = [("SEQ", "#D746FF", "#F6E3FF"), ("LOOP", "#37DB04", "#E2F8D8"), ("FNC", "#FF465A", "#FFE3E6"),
              ("ADV", "#6D00D4", "#ECDDFB"), ("DEB", "#0087FF", "#DCEEFF"), ("ARR", "#FE7633", "#FFE9DD"),
              ("CRD", "#FFAF00", "#FFF2CF"), ("SIMPLE", "#C30A47", "#F9DCE6")]

# Block faces by code: label, colour, edge.
FACES = [(2, "up", "#3A86FF", "#1F5FC4"), (3, "right", "#2EC4B6", "#1A8F84"), (4, "down", "#9B5DE5", "#6B35AD"),
         (5, "left", "#FF9F1C", "#C77700"), (6, "lpStart", "#06D6A0", "#049F76"), (7, "lpEnd", "#06D6A0", "#049F76"),
         (8, "w", "#EF476F", "#B32A4C"), (9, "fn", "#FFB703", "#C98F00")]
ARROW = [(0, -16), (15, 0), (6, 0), (6, 15), (-6, 15), (-6, 0), (-15, 0)]
TURN = {"up": 0, "right": 90, "down": 180, "left": -90}
COUNTER_FRAMES = 5  # frame n: n + 1 runs

SLOT_H = 54
PROGRAM_SLOTS = 8
FUNCTION_SLOTS = 4
FN_TOP = 462
FACE_X = -90
BRACKET_W = 14

out = []


def w(line=""):
    out.append(line)


def cls(name, frames=1, stops="all", extends=None):
    a = f'<class name="{name}"'
    if extends:
        a += f' extends="{extends}"'
    a += f' frames="{frames}"'
    if stops:
        a += f' stops="{stops}"'
    w(f"  {a}>")


def end():
    w("  </class>")
    w()


def turned(points, deg, scale=1.0, dx=0.0, dy=0.0):
    t = math.radians(deg)
    return pts([(dx + scale * (x * math.cos(t) - y * math.sin(t)), dy + scale * (x * math.sin(t) + y * math.cos(t)))
                for x, y in points])


def icon(label, ind, s=1.0):
    """The white sign of a block kind, drawn around (0, 0)."""
    if label in TURN:
        w(f'{ind}<polygon points="{turned(ARROW, TURN[label], s)}" fill="#FFFFFF"/>')
    elif label == "w":
        w(f'{ind}<polygon points="{pts(star(15 * s, 6 * s))}" fill="#FFFFFF"/>')
    elif label == "lpStart":
        a = [(12 * s * math.cos(math.radians(d)), 12 * s * math.sin(math.radians(d))) for d in range(30, 331, 20)]
        w(f'{ind}<line points="{pts(a)}" stroke="#FFFFFF" strokeWidth="{4 * s}"/>')
        w(f'{ind}<polygon points="{pts([(10 * s, 2 * s), (18 * s, -8 * s), (4 * s, -10 * s)])}" fill="#FFFFFF"/>')
    elif label == "lpEnd":
        w(f'{ind}<line points="{pts([(-12 * s, -12 * s), (-12 * s, 12 * s), (12 * s, 12 * s)])}" stroke="#FFFFFF" strokeWidth="{5 * s}"/>')
    elif label == "fn":
        w(f'{ind}<text x="{-22 * s}" y="{-14 * s}" w="{44 * s}" h="{28 * s}" size="{22 * s:.0f}" color="#FFFFFF" align="center">fn</text>')


def block(colour, edge, ind, half=24):
    w(f'{ind}<roundrect px="{-half}" py="{-half}" w="{2 * half}" h="{2 * half}" radius="{half // 2}" fill="{colour}" stroke="{edge}" strokeWidth="3"/>')
    w(f'{ind}<roundrect px="{-half + 4}" py="{-half + 3}" w="{2 * half - 8}" h="{half // 2}" radius="6" fill="#FFFFFF" fillAlpha="0.25"/>')


# ---- The level selection screen (frame 2) -----------------------------------------

def selection_parts():
    cls("PlBackground", frames=len(CATEGORIES))
    for i, (code, _, _) in enumerate(CATEGORIES, 1):
        w(f'    <label frame="{i}" name="{code}"/>')
    # The sky reaches down under the hill's bottom edge, so the background
    # is opaque over its whole box: fitted over the screen it leaves no band.
    for i, (code, accent, tint) in enumerate(CATEGORIES, 1):
        w(f'    <rect name="sky" x="-1400" y="-360" w="2800" h="740" fill="{tint}" frames="{i}"/>')
        w(f'    <shape name="dots" frames="{i}">')
        for cx, cy, r in [(-560, -170, 190), (600, 140, 210), (-260, 230, 120), (360, -250, 95), (980, -120, 170),
                          (-1000, 140, 210)]:
            w(f'      <circle px="{cx}" py="{cy}" r="{r}" fill="{accent}" fillAlpha="0.12"/>')
        w("    </shape>")
        w(f'    <ellipse name="hill" px="-1400" py="220" w="2800" h="160" fill="{accent}" fillAlpha="0.2" frames="{i}"/>')
    end()

    cls("PlGameIcon", frames=len(CATEGORIES))
    for i, (code, _, _) in enumerate(CATEGORIES, 1):
        w(f'    <label frame="{i}" name="{code}"/>')
    for i, (code, accent, _) in enumerate(CATEGORIES, 1):
        w(f'    <circle name="disc" r="46" fill="{accent}" stroke="#FFFFFF" strokeWidth="6" frames="{i}"/>')
    w('    <polygon name="mark" points="' + turned(ARROW, 90, 1.8) + '" fill="#FFFFFF"/>')
    end()
    cls("PlHeader")
    w('    <rect name="band" x="-1400" y="0" w="2800" h="130" fill="#FFFFFF" fillAlpha="0.94"/>')
    w('    <clip name="GameIcon" class="PlGameIcon" x="0" y="66"/>')
    end()

    cls("PlCategoryBadge", frames=len(CATEGORIES))
    for i, (code, _, _) in enumerate(CATEGORIES, 1):
        w(f'    <label frame="{i}" name="{code}"/>')
    for i, (code, accent, tint) in enumerate(CATEGORIES, 1):
        w(f'    <roundrect name="pill" w="300" h="48" radius="24" fill="{tint}" stroke="{accent}" strokeWidth="4" frames="{i}"/>')
    w('    <text name="txt" x="0" y="6" w="300" h="40" size="30" color="#5A4FCF" align="center">Functions</text>')
    end()
    cls("PlGameTitle")
    w('    <clip name="GameType" class="PlCategoryBadge"/>')
    w('    <text name="Nametxt" x="0" y="54" w="760" h="58" size="45" color="#545454">Game</text>')
    end()
    cls("PlResetGame")
    w('    <roundrect name="face" px="-156" py="0" w="156" h="40" radius="20" fill="#FFE5EC" stroke="#FF6B8B" strokeWidth="3"/>')
    w('    <text name="txt" x="-150" y="6" w="144" h="30" size="22" color="#545454" align="center">Reset</text>')
    end()

    cls("PlLevelButton", frames=2)
    w('    <roundrect name="shadow" px="-68" py="-60" w="144" h="144" radius="30" fill="#000000" fillAlpha="0.14"/>')
    w('    <roundrect name="open" px="-72" py="-72" w="144" h="144" radius="30" fill="#FFFFFF" stroke="#3A86FF" strokeWidth="8" frames="1"/>')
    w('    <polygon name="star" points="' + pts(star(12, 5, 5, 44, 44)) + '" fill="#FFB703" frames="1"/>')
    w('    <roundrect name="locked" px="-72" py="-72" w="144" h="144" radius="30" fill="#E4E6EB" stroke="#B4BAC6" strokeWidth="8" frames="2"/>')
    w('    <shape name="lock" frames="2">')
    w('      <roundrect px="28" py="38" w="32" h="26" radius="6" fill="#8D99AE"/>')
    w('      <line points="' + pts([(44 + 10 * math.cos(math.radians(a)), 38 + 10 * math.sin(math.radians(a))) for a in range(180, 361, 20)]) + '" stroke="#8D99AE" strokeWidth="5"/>')
    w("    </shape>")
    w('    <text name="txt" x="-72" y="-40" w="144" h="80" size="60" color="#545454" align="center">1</text>')
    end()
    cls("PlLevelPage")
    # The list lays its pages a tenth of a page's height over each other, the
    # later page above: the card leaves more than that below its last row,
    # so the next page's card (and its first row) never lies over that row.
    w('    <roundrect name="card" px="-480" py="-252" w="960" h="570" radius="48" fill="#FFFFFF" fillAlpha="0.45" stroke="#FFFFFF" strokeAlpha="0.85" strokeWidth="6"/>')
    w('    <repeat name="lvl{n}" count="15" perRow="5" x="-380" y="-172" dx="190" dy="172">')
    w('      <clip class="PlLevelButton"/>')
    w("    </repeat>")
    end()

    dim = '<rect name="dim" x="-1400" y="-360" w="2800" h="720" fill="#0B1E3A" fillAlpha="0.55"/>'
    panel = ('<roundrect name="panel" px="-400" py="-200" w="800" h="400" radius="40" fill="#FFF8E7" '
             'stroke="#FFB703" strokeWidth="10"/>')
    cls("PlLockedPanel")
    w("    " + panel)
    w('    <text name="txt" x="-360" y="-120" w="720" h="240" size="50" color="#545454" align="center" multiline="true" wrap="true">Clear previous levels to unlock this level</text>')
    end()
    cls("PlLockedDialog")
    w("    " + dim)
    w('    <clip name="popUP" class="PlLockedPanel"/>')
    end()
    for name, field, text in [("PlResetAsk", "txt1", "Do you want to reset all the levels ?"),
                              ("PlResetDone", "txt2", "All levels of this game have been reset.")]:
        cls(name)
        w("    " + panel)
        w(f'    <text name="{field}" x="-360" y="-160" w="720" h="200" size="55" color="#545454" align="center" multiline="true" wrap="true">{text}</text>')
        end()
    cls("PlYesButton")
    w('    <circle name="disc" r="56" fill="#06D6A0" stroke="#FFFFFF" strokeWidth="6"/>')
    w('    <line name="tick" points="-24,2 -6,20 26,-16" stroke="#FFFFFF" strokeWidth="12"/>')
    end()
    cls("PlNoButton")
    w('    <circle name="disc" r="56" fill="#EF476F" stroke="#FFFFFF" strokeWidth="6"/>')
    w('    <line name="a" points="-20,-20 20,20" stroke="#FFFFFF" strokeWidth="12"/>')
    w('    <line name="b" points="-20,20 20,-20" stroke="#FFFFFF" strokeWidth="12"/>')
    end()
    cls("PlOkButton")
    w('    <roundrect name="face" px="-100" py="-45" w="200" h="90" radius="45" fill="#06D6A0" stroke="#FFFFFF" strokeWidth="6"/>')
    w('    <text name="label" x="-100" y="-27" w="200" h="56" size="44" color="#FFFFFF" align="center">OK</text>')
    end()
    cls("PlResetPopup", frames=2)
    w("    " + dim)
    w('    <clip name="popUP" class="PlResetAsk" frames="1"/>')
    w('    <clip name="Okbtn" class="PlYesButton" x="-130" y="120" frames="1"/>')
    w('    <clip name="cancelbtn" class="PlNoButton" x="130" y="120" frames="1"/>')
    w('    <clip name="popUP" class="PlResetDone" frames="2"/>')
    w('    <clip name="OK" class="PlOkButton" x="0" y="120" frames="2"/>')
    end()
    cls("PlFakeClip")
    w('    <rect name="space" x="-5" y="0" w="10" h="260" fill="#000000" fillAlpha="0"/>')
    end()


# ---- The play screen (frame 3) ----------------------------------------------------

def board_parts():
    cls("PlExit", frames=2)
    w('    <roundrect name="bin" px="-26" py="-18" w="52" h="40" radius="6" fill="#2A9D8F" stroke="#1D6F65" strokeWidth="3"/>')
    w('    <roundrect name="lid" px="-30" py="-28" w="60" h="12" radius="5" fill="#264653" frames="1"/>')
    w('    <roundrect name="lidOpen" px="-36" py="-44" w="12" h="30" radius="5" fill="#264653" frames="2"/>')
    w('    <polygon name="shine" points="' + pts(star(10, 4, 4, 16, -34)) + '" fill="#FFD60A" frames="2"/>')
    end()
    cls("PlCell", frames=6)
    w('    <roundrect name="tile" px="-45" py="-45" w="90" h="90" radius="12" fill="#CED4DA" stroke="#8D99AE" strokeWidth="3"/>')
    w('    <line name="lane" points="-20,0 20,0" stroke="#FFFFFF" strokeWidth="5" strokeAlpha="0.7"/>')
    w('    <shape name="goal" frames="2">')
    w('      <ellipse px="-22" py="18" w="44" h="12" fill="#000000" fillAlpha="0.15"/>')
    w('      <polygon points="-18,22 -22,-6 -8,-18 8,-18 22,-6 18,22" fill="#6C757D" stroke="#343A40" strokeWidth="3"/>')
    w('      <line points="-8,-18 0,-28 8,-18" stroke="#343A40" strokeWidth="4"/>')
    w('      <circle px="-6" py="0" r="4" fill="#ADB5BD"/>')
    w("    </shape>")
    w('    <shape name="grass" frames="3">')
    w('      <roundrect px="-45" py="-45" w="90" h="90" radius="12" fill="#8AC926" stroke="#5E8C17" strokeWidth="3"/>')
    for x, y in [(-20, -12), (12, 10), (-4, 20), (22, -20)]:
        w(f'      <polygon points="{pts([(x - 5, y + 6), (x, y - 8), (x + 5, y + 6)])}" fill="#5E8C17"/>')
    w("    </shape>")
    w('    <shape name="clean" frames="4">')
    w('      <roundrect px="-45" py="-45" w="90" h="90" radius="12" fill="#E9ECEF" stroke="#8D99AE" strokeWidth="3"/>')
    w('      <polygon points="' + pts(star(12, 5, 4, 18, -18)) + '" fill="#FFD60A"/>')
    w("    </shape>")
    w('    <clip name="dumpp" class="PlExit" frames="5"/>')
    w('    <shape name="house" frames="6">')
    w('      <polygon points="-32,-2 0,-34 32,-2" fill="#E63946" stroke="#9D0208" strokeWidth="3"/>')
    w('      <rect px="-24" py="-2" w="48" h="36" fill="#F1FAEE" stroke="#9D0208" strokeWidth="3"/>')
    w('      <rect px="-7" py="12" w="14" h="22" fill="#A8662B"/>')
    w("    </shape>")
    end()

    cls("PlFillBucket", frames=12, stops=None)
    w('    <circle name="puff" r="8" fill="#FFFFFF" fillAlpha="0.9" y="-30">')
    w('      <key frame="1" scale="0.4" alpha="1" tween="true"/>')
    w('      <key frame="12" scale="2" alpha="0" y="-60"/>')
    w("    </circle>")
    w('    <polygon name="spark" points="' + pts(star(9, 4, 4)) + '" fill="#FFD60A" x="14" y="-24">')
    w('      <key frame="1" rotation="0" tween="true"/>')
    w('      <key frame="12" rotation="180"/>')
    w("    </polygon>")
    end()
    cls("PlPlayer", frames=3)
    w('    <ellipse name="shadow" px="-32" py="20" w="64" h="12" fill="#000000" fillAlpha="0.18"/>')
    w('    <roundrect name="body" px="-30" py="-16" w="46" h="32" radius="6" fill="#2A9D8F" stroke="#1D6F65" strokeWidth="3"/>')
    w('    <roundrect name="cab" px="12" py="-22" w="22" h="38" radius="6" fill="#F4A261" stroke="#BC6C25" strokeWidth="3"/>')
    w('    <rect name="window" px="18" py="-16" w="12" h="12" fill="#E0FBFC"/>')
    w('    <circle name="wheel1" px="-16" py="20" r="8" fill="#264653"/>')
    w('    <circle name="wheel2" px="20" py="20" r="8" fill="#264653"/>')
    w('    <shape name="speed" frames="2">')
    w('      <line points="-44,-8 -34,-8" stroke="#8D99AE" strokeWidth="4"/>')
    w('      <line points="-48,4 -36,4" stroke="#8D99AE" strokeWidth="4"/>')
    w("    </shape>")
    w('    <clip name="fillBucket" class="PlFillBucket" frames="3"/>')
    end()

    cls("PlGrid")
    w('    <rect name="room" x="-380" y="0" w="760" h="640" fill="#000000" fillAlpha="0"/>')
    w('    <roundrect name="board" px="-350" py="52" w="700" h="410" radius="26" fill="#6C757D" stroke="#495057" strokeWidth="6"/>')
    w('    <repeat name="g_{row}_{col}" rows="4" cols="7" x="-288" y="110" dx="96" dy="96"><clip class="PlCell"/></repeat>')
    w('    <clip name="player" class="PlPlayer" x="-288" y="110"/>')
    w('    <roundrect name="label" px="-110" py="0" w="220" h="52" radius="26" fill="#3A86FF"/>')
    w('    <text name="levelTxt" x="-110" y="1" w="220" h="50" size="40" color="#FFFFFF" align="center">Level 1</text>')
    end()


def editor_parts():
    cls("PlFace", frames=9)
    for code, label, _, _ in FACES:
        w(f'    <label frame="{code}" name="{label}"/>')
    for code, label, colour, edge in FACES:
        w(f'    <shape name="f{label}" frames="{code}">')
        block(colour, edge, "      ")
        w("    </shape>")
        w(f'    <group name="i{label}" frames="{code}">')
        icon(label, "      ")
        w("    </group>")
    end()
    cls("PlCounter", frames=COUNTER_FRAMES)
    w('    <circle name="disc" r="18" fill="#FFFFFF" stroke="#049F76" strokeWidth="3"/>')
    for n in range(1, COUNTER_FRAMES + 1):
        w(f'    <text name="n{n}" x="-18" y="-12" w="36" h="26" size="20" color="#049F76" align="center" frames="{n}">x{n + 1}</text>')
    end()
    cls("PlSlot")
    w('    <roundrect name="well" px="-125" py="-25" w="250" h="50" radius="14" fill="#FFFFFF" fillAlpha="0.35"/>')
    w(f'    <clip name="ab" class="PlFace" x="{FACE_X}" y="0"/>')
    w('    <clip name="xy" class="PlCounter" x="10" y="0" visible="false"/>')
    end()
    cls("PlBracket")
    w(f'    <roundrect name="bar" w="{BRACKET_W}" h="{SLOT_H}" radius="6" fill="#06D6A0" stroke="#049F76" strokeWidth="2"/>')
    end()
    cls("PlIndicator")
    w('    <polygon name="arrow" points="-14,-14 10,0 -14,14" fill="#FFB703" stroke="#C98F00" strokeWidth="3"/>')
    end()
    cls("PlDeleteEffect", frames=10, stops=None)
    for i in range(6):
        a = math.radians(i * 60)
        w(f'    <circle name="p{i}" r="7" fill="#FF6B6B">')
        w('      <key frame="1" x="0" y="0" alpha="1" tween="true"/>')
        w(f'      <key frame="10" x="{34 * math.cos(a):.1f}" y="{34 * math.sin(a):.1f}" alpha="0"/>')
        w("    </circle>")
    end()
    cls("PlMainArea")
    w(f'    <roundrect name="area" px="0" py="0" w="300" h="{PROGRAM_SLOTS * SLOT_H + 8}" radius="18" fill="#DCEEFF" stroke="#3A86FF" strokeWidth="3"/>')
    end()
    cls("PlFunctionArea")
    w(f'    <roundrect name="area" px="0" py="0" w="300" h="{FUNCTION_SLOTS * SLOT_H + 8}" radius="18" fill="#FFF3C4" stroke="#FFB703" strokeWidth="3"/>')
    w('    <roundrect name="tab" px="230" py="-22" w="62" h="30" radius="12" fill="#FFB703"/>')
    w('    <text name="label" x="230" y="-20" w="62" h="26" size="20" color="#FFFFFF" align="center">fn</text>')
    end()
    cls("PlSlate")
    w('    <roundrect name="board" px="-318" py="0" w="316" h="716" radius="24" fill="#FFFFFF" stroke="#BFD7FF" strokeWidth="4"/>')
    w('    <clip name="refMainPallete" class="PlMainArea" x="-310" y="-4"/>')
    w(f'    <clip name="refFnPallete" class="PlFunctionArea" x="-310" y="{FN_TOP}"/>')
    w(f'    <repeat name="stick{{n}}" count="4" x="-295" y="27" dx="0"><clip class="PlBracket" visible="false"/></repeat>')
    w(f'    <repeat name="t{{n}}" count="{PROGRAM_SLOTS}" x="-160" y="{SLOT_H // 2}" dx="0" dy="{SLOT_H}"><clip class="PlSlot"/></repeat>')
    w(f'    <repeat name="f{{n}}" count="{FUNCTION_SLOTS}" x="-160" y="{FN_TOP + SLOT_H // 2}" dx="0" dy="{SLOT_H}"><clip class="PlSlot"/></repeat>')
    w('    <clip name="indicator" class="PlIndicator" x="-300" y="27" visible="false"/>')
    w('    <clip name="deleteEffect" class="PlDeleteEffect" x="-78.05" y="223.85" visible="false"/>')
    end()

    keys = [("up1", "up"), ("down1", "down"), ("left1", "left"), ("right1", "right"), ("waterBtn", "w"),
            ("loop1", "lpStart"), ("btnFn", "fn")]
    colours = {label: (c, e) for _, label, c, e in FACES}
    for name, label in keys:
        cls("PlKey_" + name)
        c, e = colours[label]
        block(c, e, "    ", 40)
        w('    <group name="sign" scale="1.7">')
        icon(label, "      ")
        w("    </group>")
        end()
    cls("PlInputPanel")
    w('    <rect name="room" x="-400" y="-170" w="800" h="170" fill="#000000" fillAlpha="0"/>')
    for i, (name, _) in enumerate(keys):
        w(f'    <clip name="{name}" class="PlKey_{name}" x="{-330 + i * 110}" y="-78"/>')
    end()
    cls("PlWoodPanel")
    w('    <roundrect name="plank" px="-420" py="-150" w="840" h="150" radius="28" fill="#C58940" stroke="#8B5E34" strokeWidth="6"/>')
    w('    <line name="grain" points="-380,-100 380,-100" stroke="#8B5E34" strokeWidth="3" strokeAlpha="0.5"/>')
    end()
    cls("PlBand")
    w('    <rect name="band" x="-1400" y="-140" w="2800" h="140" fill="#8B5E34"/>')
    end()


def buttons_and_dialogs():
    cls("PlPlayButton")
    w('    <circle name="disc" px="-60" py="-60" r="58" fill="#06D6A0" stroke="#FFFFFF" strokeWidth="6"/>')
    w('    <polygon name="play" points="-78,-88 -30,-60 -78,-32" fill="#FFFFFF"/>')
    end()
    cls("PlResetButton")
    w('    <circle name="disc" px="60" py="-60" r="58" fill="#FF9F1C" stroke="#FFFFFF" strokeWidth="6"/>')
    arc = [(60 + 30 * math.cos(math.radians(a)), -60 + 30 * math.sin(math.radians(a))) for a in range(40, 321, 20)]
    w(f'    <line name="ring" points="{pts(arc)}" stroke="#FFFFFF" strokeWidth="10"/>')
    w('    <polygon name="head" points="76,-96 96,-76 70,-70" fill="#FFFFFF"/>')
    end()
    cls("PlBin")
    w('    <rect name="area" x="-100" y="-100" w="200" h="200" fill="#EF476F" fillAlpha="0.18"/>')
    w('    <roundrect name="can" px="-22" py="-26" w="44" h="52" radius="6" fill="#EF476F" fillAlpha="0.7"/>')
    end()
    cls("PlVictorySign")
    w('    <polygon name="star" points="' + pts(star(60, 26)) + '" fill="#FFD60A" stroke="#F08C00" strokeWidth="5"/>')
    end()
    cls("PlVictoryAnimation", frames=36, stops=None)
    w('    <rect name="glow" x="-1400" y="-360" w="2800" h="720" fill="#FFF3B0">')
    w('      <key frame="1" alpha="0" tween="true"/>')
    w('      <key frame="8" alpha="0.6"/>')
    w("    </rect>")
    for i in range(10):
        a = math.radians(i * 36)
        w(f'    <polygon name="s{i}" points="{pts(star(22, 9))}" fill="{["#FFD60A", "#EF476F", "#06D6A0", "#3A86FF"][i % 4]}">')
        w('      <key frame="1" x="0" y="0" scale="0.2" tween="true"/>')
        w(f'      <key frame="30" x="{300 * math.cos(a):.0f}" y="{220 * math.sin(a):.0f}" scale="1.4" rotation="200"/>')
        w("    </polygon>")
    w('    <polygon name="trophy" points="' + pts(star(110, 48)) + '" fill="#FFD60A" stroke="#F08C00" strokeWidth="8">')
    w('      <key frame="1" scale="0.1" tween="true"/>')
    w('      <key frame="12" scale="1.1" tween="true"/>')
    w('      <key frame="16" scale="1"/>')
    w("    </polygon>")
    end()
    cls("PlTutorialPicture", frames=3)
    w('    <polygon name="one" points="' + turned(ARROW, 90, 3) + '" fill="#3A86FF" frames="1"/>')
    w('    <circle name="loop" r="40" fill="#06D6A0" frames="2-3"/>')
    w('    <text name="x" x="-40" y="-20" w="80" h="40" size="32" color="#FFFFFF" align="center" frames="3">x3</text>')
    end()
    cls("PlCover")
    w('    <rect name="dim" x="-1400" y="-360" w="2800" h="720" fill="#0B1E3A" fillAlpha="0.6"/>')
    w('    <roundrect name="card" px="-460" py="-220" w="920" h="440" radius="40" fill="#FFFFFF"/>')
    w('    <clip name="animTUT" class="PlTutorialPicture" x="0" y="-100"/>')
    w('    <text name="txt" x="-420" y="-20" w="840" h="200" size="28" color="#6B6B6B" align="center" multiline="true" wrap="true"></text>')
    end()
    cls("PlNextButton")
    w('    <circle name="disc" r="56" fill="#06D6A0" stroke="#FFFFFF" strokeWidth="6"/>')
    w('    <polygon name="go" points="' + turned(ARROW, 90, 2) + '" fill="#FFFFFF"/>')
    end()
    cls("PlReplayButton")
    w('    <circle name="disc" r="56" fill="#FF9F1C" stroke="#FFFFFF" strokeWidth="6"/>')
    arc = [(24 * math.cos(math.radians(a)), 24 * math.sin(math.radians(a))) for a in range(40, 321, 20)]
    w(f'    <line name="ring" points="{pts(arc)}" stroke="#FFFFFF" strokeWidth="9"/>')
    end()
    cls("PlResultDialog", frames=2)
    w('    <rect name="dim" x="-1400" y="-360" w="2800" h="720" fill="#0B1E3A" fillAlpha="0.55"/>')
    w('    <roundrect name="panel" px="-420" py="-230" w="840" h="460" radius="44" fill="#FFF8E7" stroke="#FFB703" strokeWidth="10"/>')
    w('    <polygon name="stars" points="' + pts(star(40, 17, 5, 0, -150)) + '" fill="#FFD60A" frames="2"/>')
    w('    <text name="txt" x="-380" y="-100" w="760" h="100" size="75" color="#545454" align="center">Play Again</text>')
    w('    <clip name="btnnxt" class="PlNextButton" x="0" y="120"/>')
    w('    <clip name="replaybtn" class="PlReplayButton" x="-160" y="120" frames="2"/>')
    end()
    cls("PlSkip")
    w('    <roundrect name="face" px="-60" py="-20" w="120" h="40" radius="20" fill="#FFFFFF"/>')
    w('    <text name="txt" x="-60" y="-14" w="120" h="30" size="22" color="#6D6D6D" align="center">Skip</text>')
    end()
    cls("PlHintArrow")
    w('    <polygon name="arrow" points="' + turned(ARROW, 180, 3) + '" fill="#FFB703"/>')
    end()


def root():
    cls("ProgramListTemplate", frames=3)
    w('    <rect name="blank" x="0" y="0" w="10" h="10" fill="#FFFFFF" fillAlpha="0" frames="1"/>')
    for name, c, extra in [("bg", "PlBackground", ""), ("selectionScreen1", "PlLevelPage", ""),
                           ("selectionScreen2", "PlLevelPage", ""), ("selectionScreen3", "PlLevelPage", ""),
                           ("fakeClip", "PlFakeClip", ""), ("gmeHeader", "PlHeader", ""),
                           ("GameTitle", "PlGameTitle", ""), ("resetGame", "PlResetGame", ""),
                           ("dialog", "PlLockedDialog", ' visible="false"'),
                           ("resetPopup", "PlResetPopup", ' visible="false"')]:
        w(f'    <clip name="{name}" class="{c}" frames="2"{extra}/>')
    w('    <rect name="playBg" x="-100" y="-100" w="3000" h="1000" fill="#E8F4FF" frames="3"/>')
    for name, c, extra in [("grid", "PlGrid", ""), ("bin", "PlBin", ' visible="false"'), ("slate", "PlSlate", ""),
                           ("xpatti", "PlBand", ' x="-2000"'), ("woodPanel", "PlWoodPanel", ""),
                           ("inputPanel", "PlInputPanel", ""), ("btnStart", "PlPlayButton", ""),
                           ("btnReset", "PlResetButton", ""), ("victory", "PlVictorySign", ' visible="false"'),
                           ("victoryAnimation", "PlVictoryAnimation", ' visible="false"'),
                           ("cover", "PlCover", ' visible="false"'),
                           ("godialog", "PlResultDialog", ' visible="false"'),
                           ("skip", "PlSkip", ' visible="false"'), ("tapArrow", "PlHintArrow", ' visible="false"'),
                           ("dragArrow", "PlHintArrow", ' visible="false"')]:
        w(f'    <clip name="{name}" class="{c}" frames="3"{extra}/>')
    end()


def main():
    w('<?xml version="1.0" encoding="utf-8"?>')
    w("<!-- Made by tools/programlist/make_template_art.py; change the script, not this file.")
    w("     The program-list games' template art: frame 2 of ProgramListTemplate is the level")
    w("     selection screen, frame 3 the play screen. Every part is its own class, which a")
    w("     game's package redefines where its game looks different. -->")
    w("<package>")
    w()
    selection_parts()
    board_parts()
    editor_parts()
    buttons_and_dialogs()
    root()
    w("</package>")
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")
    print(f"wrote {os.path.relpath(OUT)}")


if __name__ == "__main__":
    main()
