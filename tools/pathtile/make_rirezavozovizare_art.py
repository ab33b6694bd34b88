#!/usr/bin/env python3
"""Writes data/GameSwf/RirezavozOviZare.art: the fire engine (standing, and
driving with its water spray), the fire that burns and goes out, the road
pieces' tray, the program strip of ten slots with its marker, the slot
tray, the drag and fly-back images, the tutorial hand and a town.
Needs PathTileTemplate.art."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pathtile_art import cls, end, labels, piece_frame, sky, write_game  # noqa: E402
from ride_art import tray  # noqa: E402


def engine(w, indent="      "):
    w(f'{indent}<rect px="-44" py="-20" w="62" h="36" fill="#E53935" stroke="#B71C1C" strokeWidth="3"/>')
    w(f'{indent}<roundrect px="18" py="-28" w="28" h="44" radius="6" fill="#E53935" stroke="#B71C1C" strokeWidth="3"/>')
    w(f'{indent}<rect px="24" py="-22" w="18" h="14" fill="#B3E5FC"/>')
    w(f'{indent}<rect px="-40" py="-30" w="50" h="6" fill="#B0BEC5"/>')
    for k in range(5):
        w(f'{indent}<rect px="{-38 + 10 * k}" py="-34" w="3" h="10" fill="#B0BEC5"/>')
    w(f'{indent}<rect px="-44" py="2" w="90" h="5" fill="#FFCA28"/>')
    for cx in (-28, 28):
        w(f'{indent}<circle px="{cx}" py="18" r="9" fill="#37474F" stroke="#212121" strokeWidth="2"/>')


def chars(w):
    # The spray: water arcs to the right from frame 2, reaching the fire by 31.
    cls(w, "RZSpray", frames=40)
    w('    <rect name="none" x="-1" y="-1" w="2" h="2" fill="#FFFFFF" fillAlpha="0" frames="1"/>')
    for k in range(6):
        f0 = 2 + 5 * k
        w(f'    <circle name="drop{k}" px="0" py="0" r="9" fill="#4FC3F7" stroke="#0288D1" strokeWidth="2" frames="{f0}-40">')
        w(f'      <key frame="{f0}" x="40" y="-30" scale="0.5" tween="true"/>')
        w(f'      <key frame="{min(f0 + 14, 40)}" x="70" y="-40" scale="1" tween="true"/>')
        w('      <key frame="40" x="92" y="-4" scale="1.3" alpha="0.6"/>')
        w("    </circle>")
    end(w)
    cls(w, "RZDrive", frames=6)
    w('    <shape name="body">')
    engine(w)
    w('      <key frame="1" y="0" tween="true"/>')
    w('      <key frame="3" y="-2" tween="true"/>')
    w('      <key frame="6" y="0"/>')
    w("    </shape>")
    w('    <circle name="light" px="-6" py="-38" r="5" fill="#2196F3" frames="1-3"/>')
    w('    <circle name="light2" px="-6" py="-38" r="5" fill="#F44336" frames="4-6"/>')
    end(w)
    cls(w, "RirezavozOviZareChar", frames=2, stops="all")
    w('    <shape name="standing" frames="1">')
    engine(w)
    w("    </shape>")
    w('    <clip name="body" class="RZDrive" frames="2"/>')
    w('    <clip name="inner" class="RZSpray" frames="2"/>')
    end(w)


def flames(w, name, frames, stops=None, out=False):
    cls(w, name, frames=frames, stops=stops)
    for k, (dx, h, colour) in enumerate([(-18, 44, "#FF7043"), (16, 40, "#FF7043"), (0, 58, "#FFA726"), (0, 30, "#FFEE58")]):
        w(f'    <polygon name="flame{k}" points="{dx - 16},30 {dx},{30 - h} {dx + 16},30" fill="{colour}">')
        if out:
            w('      <key frame="1" scaleY="1" alpha="1" tween="true"/>')
            w('      <key frame="70" scaleY="0.1" alpha="0"/>')
        else:
            w(f'      <key frame="1" scaleY="1" tween="true"/>')
            w(f'      <key frame="{frames // 2}" scaleY="{0.75 if k % 2 else 1.15}" tween="true"/>')
            w(f'      <key frame="{frames}" scaleY="1"/>')
        w("    </polygon>")
    if out:
        w('    <ellipse name="steam" px="-30" py="-40" w="60" h="40" fill="#ECEFF1" fillAlpha="0.8" frames="20-90">')
        w('      <key frame="20" y="-20" scale="0.4" alpha="0.9" tween="true"/>')
        w('      <key frame="90" y="-90" scale="1.4" alpha="0"/>')
        w("    </ellipse>")
    end(w)


def goal(w):
    flames(w, "RZFire", 12)
    flames(w, "RZFireOut", 90, stops="90", out=True)
    cls(w, "RirezavozOviZareGoal", frames=1)
    w('    <rect name="house" x="-34" y="-16" w="68" h="46" fill="#BCAAA4" stroke="#6D4C41" strokeWidth="3"/>')
    end(w)


def slot(w):
    """A program slot: 1 empty, then the 24 pieces by label (the same frames for the drag images)."""
    all_labels = labels()
    cls(w, "RZSlot", frames=len(all_labels) + 1, stops="all")
    for i, lab in enumerate(all_labels, start=2):
        w(f'    <label frame="{i}" name="{lab}"/>')
    w('    <roundrect name="box" px="-50" py="-50" w="100" h="100" radius="16" fill="#FFFFFF" fillAlpha="0.75" stroke="#90A4AE" strokeWidth="4" frames="1"/>')
    for i, lab in enumerate(all_labels, start=2):
        kit, shape = lab.split("_", 1)
        w(f'    <shape name="art" frames="{i}">')
        piece_frame(w, kit, shape)
        w("    </shape>")
    end(w)


def parts(w):
    tray(w, "RZTray", 10, "#ECEFF1", "#90A4AE")
    slot(w)
    cls(w, "RZTracker", frames=16)
    w('    <roundrect name="ring" px="-56" py="-56" w="112" h="112" radius="18" stroke="#FF6F00" strokeWidth="8">')
    w('      <key frame="1" alpha="1" tween="true"/>')
    w('      <key frame="8" alpha="0.3" tween="true"/>')
    w('      <key frame="16" alpha="1"/>')
    w("    </roundrect>")
    end(w)
    cls(w, "RZSlate", frames=1)
    w('    <roundrect name="band" px="-1600" py="-130" w="3200" h="130" radius="0" fill="#37474F" fillAlpha="0.92"/>')
    w('    <repeat name="z{n}" count="10" x="-540" y="-65" dx="120"><clip class="RZSlot"/></repeat>')
    w('    <clip name="tracker" class="RZTracker" x="-540" y="-65"/>')
    end(w)
    cls(w, "RZInputPanel", frames=1)
    w('    <roundrect name="band" px="-1600" py="-130" w="3200" h="130" radius="0" fill="#ECEFF1" fillAlpha="0.9"/>')
    w('    <repeat name="t{n}" count="10" x="0" y="-65" dx="0"><clip class="PtPiece"/></repeat>')
    end(w)
    cls(w, "RZHand", frames=12, stops="12")
    w('    <shape name="hand">')
    w('      <roundrect px="-14" py="-6" w="30" h="40" radius="10" fill="#FFCCBC" stroke="#8D6E63" strokeWidth="2"/>')
    w('      <roundrect px="-6" py="-36" w="12" h="34" radius="6" fill="#FFCCBC" stroke="#8D6E63" strokeWidth="2"/>')
    w('      <key frame="1" scale="1" tween="true"/>')
    w('      <key frame="6" scale="0.85" tween="true"/>')
    w('      <key frame="12" scale="1"/>')
    w("    </shape>")
    end(w)


def backdrop(w):
    sky(w, "#FFCCBC", "#CFD8DC", [(-600, 500, "#B0BEC5"), (700, 520, "#B0BEC5")])
    for k, (x, h, colour) in enumerate([(-620, 240, "#FFAB91"), (-480, 300, "#BCAAA4"), (370, 280, "#90CAF9"), (500, 210, "#FFE082")]):
        w(f'    <rect name="house{k}" x="{x}" y="{40 - h}" w="110" h="{h}" fill="{colour}"/>')
        for j in range(h // 70):
            w(f'    <rect name="win{k}_{j}" x="{x + 35}" y="{60 - h + 70 * j}" w="40" h="34" fill="#FFFFFF" fillAlpha="0.7"/>')


def level_parts(w):
    w('    <clip name="inputPanel" class="RZInputPanel" x="640" y="99999" frames="2"/>')
    w('    <clip name="slate" class="RZSlate" x="640" y="99999" frames="2"/>')
    w('    <clip name="deleteEffect" class="PtDeleteEffect" x="-500" y="-500" visible="false" frames="2"/>')
    w('    <clip name="fakeClip" class="RZSlot" x="-500" y="-500" visible="false" mouseEnabled="false" frames="2"/>')
    for k in range(1, 11):
        w(f'    <clip name="fakeClip{k}" class="RZSlot" x="-500" y="-500" visible="false" mouseEnabled="false" frames="2"/>')
    w('    <clip name="tut_hand" class="RZHand" x="-500" y="-500" visible="false" mouseEnabled="false" frames="2"/>')


write_game("RirezavozOviZare", ground="#78909C", tile="#B0BEC5", tile_edge="#90A4AE", background=backdrop,
           draw_goal=goal, draw_char=chars, goal_frames="5-6", char_classes=[parts], screens=2, rows=4, cols=6,
           tray="RZTray", level_parts=level_parts, goals=[("RZFire", "5"), ("RZFireOut", "6")])
