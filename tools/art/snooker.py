#!/usr/bin/env python3
"""Writes data/GameSwf/Snooker.art: the coordinates game's snooker table of
5 x 5 cells (columns A to E from the left, rows 1 to 5 from the bottom) with
hurdles, balls in four colours and pockets (empty, a potted ball, the cue
ball fallen in), the cue ball and its break, the rolling ball of a push, and
the key panel: letter keys A to E, number keys 1 to 5 and the ten slots of
the five pairs (a letter slot X over a number slot Y each), and the two
level selection screens of fifteen buttons (30 levels). The selection
screen's parts, Play, "Show Tutorial", the puff, the victory and the result dialog
come from the arrow games' template, which it includes.

The keys rest well clear of the slots, so a tap on a key never lies over a
slot."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "arrow"))
from arrow_art import Out, cls, end, selection_frame  # noqa: E402

LETTERS = "ABCDE"
NUMBERS = "12345"
COLOURS = ["#E63946", "#FFD60A", "#3A86FF", "#8338EC"]  # red, yellow, blue, purple
CELL = 92
COL_X = [-500 + CELL * i for i in range(5)]   # columns A..E
ROW_Y = [184 - CELL * i for i in range(5)]    # rows 1..5, from the bottom
KEY_X = [110 + 95 * i for i in range(5)]
BREAK_FRAMES = 16


def ball(w, name, colour, r=30, indent="    ", extra=""):
    w(f'{indent}<shape name="{name}"{extra}>')
    w(f'{indent}  <circle r="{r}" fill="{colour}" stroke="#1B1B1B" strokeWidth="2"/>')
    w(f'{indent}  <circle px="{-r * 0.35:.1f}" py="{-r * 0.35:.1f}" r="{r * 0.25:.1f}" fill="#FFFFFF" fillAlpha="0.55"/>')
    w(f"{indent}</shape>")


def ball_classes(w):
    cls(w, "SnookerBall", frames=4, stops="all")
    for i, colour in enumerate(COLOURS, start=1):
        ball(w, f"ball{i}", colour, extra=f' frames="{i}"')
    end(w)
    # The cue ball's break: it cracks and its pieces fly apart, holding the last frame.
    cls(w, "SnookerCueBreak", frames=BREAK_FRAMES, stops=str(BREAK_FRAMES))
    for k, (dx, dy, rot) in enumerate([(-26, -22, -60), (24, -20, 50), (-20, 24, -30), (22, 22, 70)]):
        w(f'    <polygon name="piece{k}" points="0,0 {dx * 0.9:.1f},{dy * 0.3:.1f} {dx * 0.5:.1f},{dy * 0.9:.1f}" fill="#F8F9FA" stroke="#ADB5BD" strokeWidth="2">')
        w('      <key frame="1" x="0" y="0" rotation="0" tween="true"/>')
        w(f'      <key frame="{BREAK_FRAMES}" x="{dx}" y="{dy}" rotation="{rot}" alpha="0.7"/>')
        w("    </polygon>")
    w('    <polygon name="bang" points="0,-30 7,-10 28,-10 11,3 18,24 0,11 -18,24 -11,3 -28,-10 -7,-10" fill="#FFD60A" frames="2-8">')
    w('      <key frame="2" scale="0.4" tween="true"/>')
    w('      <key frame="8" scale="1.4"/>')
    w("    </polygon>")
    end(w)
    cls(w, "SnookerCue", frames=2, stops="all")
    ball(w, "ball", "#F8F9FA", extra=' frames="1"')
    w('    <clip name="mainCharBreak" class="SnookerCueBreak" frames="2"/>')
    end(w)


def cell_classes(w):
    # The pocket: 1 empty, 2 a potted ball (frm2 in its colour), 3 the cue ball fallen in.
    cls(w, "SnookerHole", frames=3, stops="all")
    w('    <circle name="rim" r="38" fill="#3E2723"/>')
    w('    <circle name="mouth" r="30" fill="#0B0B0B"/>')
    w('    <clip name="frm2" class="SnookerBall" scale="0.75" frames="2"/>')
    ball(w, "cue", "#F8F9FA", r=22, extra=' frames="3"')
    end(w)
    cls(w, "SnookerCell", frames=4, stops="all")
    w(f'    <rect name="felt" x="{-CELL / 2}" y="{-CELL / 2}" w="{CELL}" h="{CELL}" fill="#2D9D5C" stroke="#23804A" strokeWidth="2"/>')
    w('    <shape name="hurdle" frames="2">')
    w('      <roundrect px="-36" py="-36" w="72" h="72" radius="10" fill="#8D5524" stroke="#5C3310" strokeWidth="4"/>')
    w('      <line points="-30,-12 30,-12" stroke="#5C3310" strokeWidth="3"/>')
    w('      <line points="-30,12 30,12" stroke="#5C3310" strokeWidth="3"/>')
    w("    </shape>")
    w('    <clip name="innerBall" class="SnookerBall" frames="3"/>')
    w('    <clip name="hole" class="SnookerHole" frames="4"/>')
    end(w)


def key_face(w, label, indent="    ", extra=""):
    letter = label in LETTERS
    fill, edge = ("#FF9F1C", "#B35C00") if letter else ("#4CC9F0", "#1D6FA3")
    w(f'{indent}<group name="face_{label}"{extra}>')
    w(f'{indent}  <roundrect px="-40" py="-40" w="80" h="80" radius="16" fill="{fill}" stroke="{edge}" strokeWidth="4"/>')
    w(f'{indent}  <text name="label" x="-40" y="-30" w="80" h="60" size="44" color="#FFFFFF" align="center">{label}</text>')
    w(f"{indent}</group>")


def key_classes(w):
    for label in LETTERS + NUMBERS:
        cls(w, f"SnookerKey_{label}", frames=1)
        key_face(w, label)
        end(w)
    # A slot: 1 empty, 2-6 the letters, 7-11 the numbers, each frame labelled by its key.
    cls(w, "SnookerSlot", frames=11, stops="all")
    for i, label in enumerate(LETTERS + NUMBERS, start=2):
        w(f'    <label frame="{i}" name="butt_{label}"/>')
    w('    <roundrect name="empty" px="-40" py="-40" w="80" h="80" radius="16" fill="#FFFFFF" fillAlpha="0.25" stroke="#FFFFFF" strokeWidth="4" frames="1"/>')
    for i, label in enumerate(LETTERS + NUMBERS, start=2):
        key_face(w, label, extra=f' frames="{i}"')
    end(w)
    cls(w, "SnookerPanel", frames=1)
    w('    <roundrect name="back" px="0" py="-300" w="600" h="600" radius="36" fill="#1B4332" fillAlpha="0.85" stroke="#D4A373" strokeWidth="8"/>')
    end(w)


def table_class(w):
    cls(w, "SnookerTable", frames=1)
    w('    <rect name="room" x="-900" y="-400" w="1800" h="800" fill="#6D4C41"/>')
    w('    <rect name="floor" x="-900" y="200" w="1800" h="200" fill="#5D4037"/>')
    left, top = COL_X[0] - CELL / 2, ROW_Y[4] - CELL / 2
    size = 5 * CELL
    w(f'    <roundrect name="rail" px="{left - 34}" py="{top - 34}" w="{size + 68}" h="{size + 68}" radius="34" fill="#7F4F24" stroke="#3E2723" strokeWidth="6"/>')
    w(f'    <rect name="cloth" x="{left}" y="{top}" w="{size}" h="{size}" fill="#2D9D5C"/>')
    for r in range(1, 6):
        for c in range(1, 6):
            w(f'    <clip name="grid_{r}_{c}" class="SnookerCell" x="{COL_X[c - 1]}" y="{ROW_Y[r - 1]}"/>')
    for c, letter in enumerate(LETTERS):
        w(f'    <text name="col{letter}" x="{COL_X[c] - 30}" y="{top + size + 36}" w="60" h="44" size="34" color="#FFE8D6" align="center">{letter}</text>')
    for r, number in enumerate(NUMBERS):
        w(f'    <text name="row{number}" x="{left - 84}" y="{ROW_Y[r] - 22}" w="44" h="44" size="34" color="#FFE8D6" align="center">{number}</text>')
    w(f'    <clip name="levelText" class="ArrowCaption" x="{(COL_X[0] + COL_X[4]) / 2}" y="-318"/>')
    w('    <clip name="buttContainer" class="SnookerPanel" x="10" y="0"/>')
    for i, label in enumerate(LETTERS):
        w(f'    <clip name="butt_{label}" class="SnookerKey_{label}" x="{KEY_X[i]}" y="-225"/>')
    for i, label in enumerate(NUMBERS):
        w(f'    <clip name="butt_{label}" class="SnookerKey_{label}" x="{KEY_X[i]}" y="-125"/>')
    w('    <text name="xLabel" x="22" y="-6" w="60" h="52" size="40" color="#FFE8D6" align="center">X</text>')
    w('    <text name="yLabel" x="22" y="94" w="60" h="52" size="40" color="#FFE8D6" align="center">Y</text>')
    for k in range(5):
        w(f'    <roundrect name="pairBand{k + 1}" px="{KEY_X[k] - 46}" py="-30" w="92" h="190" radius="18" fill="#FFFFFF" fillAlpha="0.12"/>')
        w(f'    <clip name="hole{2 * k + 1}" class="SnookerSlot" x="{KEY_X[k]}" y="20"/>')
        w(f'    <clip name="hole{2 * k + 2}" class="SnookerSlot" x="{KEY_X[k]}" y="110"/>')
    w('    <clip name="btnPlay" class="SeqPlayButton" x="310" y="228" scale="0.8"/>')
    w('    <clip name="fakeClip" class="SnookerBall" visible="false"/>')
    w(f'    <clip name="mainChar" class="SnookerCue" x="{COL_X[0]}" y="{ROW_Y[0]}"/>')
    w('    <clip name="deleteEffect" class="SeqDeleteEffect" visible="false"/>')
    end(w)


def tutorial_classes(w):
    # The card pictures: 2 the cue ball and the pointer on B,2, 3 a key
    # dragged into a slot, 4 a red ball beside a pocket.
    cls(w, "SnookerTutPictures", frames=4, stops="all")
    w('    <roundrect name="card" px="-220" py="-200" w="440" h="220" radius="26" fill="#2D9D5C" stroke="#D4A373" strokeWidth="6" frames="2-4"/>')
    ball(w, "p2cue", "#F8F9FA", r=26, extra=' x="-90" y="-90" frames="2"')
    w('    <polygon name="p2pointer" points="60,-140 80,-110 70,-110 70,-70 50,-70 50,-110 40,-110" fill="#FFD60A" rotation="180" x="120" y="-180" frames="2"/>')
    w('    <text name="p2where" x="40" y="-160" w="120" h="44" size="32" color="#FFFFFF" align="center" frames="2">B,2</text>')
    key_face(w, "B", extra=' x="-120" y="-90" frames="3"')
    w('    <line name="p3drag" points="-70,-90 40,-90" stroke="#FFFFFF" strokeWidth="6" frames="3"/>')
    w('    <roundrect name="p3slot" px="60" py="-130" w="80" h="80" radius="16" fill="#FFFFFF" fillAlpha="0.3" stroke="#FFFFFF" strokeWidth="4" frames="3"/>')
    w('    <text name="p3x" x="60" y="-182" w="80" h="44" size="32" color="#FFFFFF" align="center" frames="3">X</text>')
    ball(w, "p4ball", COLOURS[0], r=28, extra=' x="-40" y="-90" frames="4"')
    w('    <circle name="p4hole" x="60" y="-90" r="34" fill="#0B0B0B" stroke="#3E2723" strokeWidth="6" frames="4"/>')
    w('    <polygon name="p4way" points="-5,-100 20,-100 20,-110 36,-90 20,-70 20,-80 -5,-80" fill="#FFFFFF" frames="4"/>')
    end(w)
    cls(w, "SnookerSkip", frames=1)
    w('    <roundrect name="face" px="-80" py="-26" w="160" h="52" radius="26" fill="#FFFFFF" stroke="#6D6D6D" strokeWidth="3"/>')
    w('    <text name="txt" x="-76" y="-19" w="152" h="38" size="28" color="#6D6D6D" align="center">Skip</text>')
    end(w)
    cls(w, "SnookerTutorial", frames=1)
    w('    <rect name="dim" x="-1400" y="-360" w="2800" h="720" fill="#0B1E3A" fillAlpha="0.6"/>')
    w('    <roundrect name="panel" px="-440" py="-260" w="880" h="520" radius="40" fill="#FFF8E7" stroke="#FFB703" strokeWidth="10"/>')
    w('    <clip name="animTUT" class="SnookerTutPictures" x="0" y="0"/>')
    w('    <text name="txt" x="-400" y="40" w="800" h="150" size="28" color="#6B6B6B" align="center" multiline="true" wrap="true">Card</text>')
    w('    <clip name="skip" class="SnookerSkip" x="300" y="215"/>')
    end(w)


def main():
    w = Out()
    w('<?xml version="1.0" encoding="utf-8"?>')
    w("<!-- Made by tools/art/snooker.py; change the script, not this file. -->")
    w("<package>")
    w('  <include href="GameSwf/ArrowTemplate.art"/>')
    w()
    ball_classes(w)
    cell_classes(w)
    key_classes(w)
    table_class(w)
    tutorial_classes(w)
    cls(w, "Snooker", frames=2, stops="all")
    selection_frame(w, screens=2)  # levels 1 to 15 and 16 to 30
    w('    <clip name="bg" class="SnookerTable" x="640" y="360" frames="2"/>')
    w('    <clip name="shwTut" class="SeqShowTutButton" x="1100" y="40" visible="false" frames="2"/>')
    w('    <clip name="victoryAnimation" class="SeqVictory" x="-2000" y="360" mouseEnabled="false" frames="2"/>')
    w('    <clip name="godialog" class="ArrowDialog" x="-2000" y="360" frames="2"/>')
    w('    <clip name="covertut" class="SnookerTutorial" x="640" y="360" visible="false" frames="2"/>')
    end(w)
    w("</package>")
    w.save("GameSwf/Snooker.art")


if __name__ == "__main__":
    main()
