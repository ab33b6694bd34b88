#!/usr/bin/env python3
"""Writes data/GameSwf/RizidudAzoduderez.art, the art of the dot game with
diagonal moves on the program-list frame.

The package includes the program-list template, draws the board, the pencil
and the victory as the connect-the-dots game does (tools/art/ruzevuveza_dozi1.py)
and adds the four diagonal blocks:
- `PlFace` with frames 10 to 13 labelled "rightUp", "rightDown", "leftUp" and
  "leftDown" (a slanted arrow on a coral block), after the template's nine;
- the keys `rightUp`, `rightDown`, `leftUp` and `leftDown`, on a second row
  of the palette `inputPanel` under the arrows, the loop key and the
  function key.
The level selection screen is the template's: three pages of fifteen.

Run: tools/art/rizidud_azoduderez.py [--out DATA_DIR]
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "programlist"))
import datadir  # noqa: E402
import make_template_art as tpl  # noqa: E402
from ruzevuveza_dozi1 import Writer, board_parts  # noqa: E402

# The diagonal blocks: code, label, colour, edge, the arrow's turn from "up".
DIAGONALS = [(10, "rightUp", "#F15BB5", "#B8338A", 45), (11, "rightDown", "#F15BB5", "#B8338A", 135),
             (12, "leftUp", "#F15BB5", "#B8338A", -45), (13, "leftDown", "#F15BB5", "#B8338A", -135)]


def template_lines(draw):
    """What the template's drawing functions write for `draw()`."""
    tpl.out.clear()
    draw()
    lines = list(tpl.out)
    tpl.out.clear()
    return lines


def sign(label, ind, s=1.0):
    for _, name, _, _, turn in DIAGONALS:
        if name == label:
            tpl.w(f'{ind}<polygon points="{tpl.turned(tpl.ARROW, turn, s)}" fill="#FFFFFF"/>')
            return
    tpl.icon(label, ind, s)


def faces():
    tpl.cls("PlFace", frames=13)
    every = [(c, label, colour, edge) for c, label, colour, edge in tpl.FACES]
    every += [(c, label, colour, edge) for c, label, colour, edge, _ in DIAGONALS]
    for code, label, _, _ in every:
        tpl.w(f'    <label frame="{code}" name="{label}"/>')
    for code, label, colour, edge in every:
        tpl.w(f'    <shape name="f{label}" frames="{code}">')
        tpl.block(colour, edge, "      ")
        tpl.w("    </shape>")
        tpl.w(f'    <group name="i{label}" frames="{code}">')
        sign(label, "      ")
        tpl.w("    </group>")
    tpl.end()


def keys():
    for _, label, colour, edge, _ in DIAGONALS:
        tpl.cls("PlKey_" + label)
        tpl.block(colour, edge, "    ", 40)
        tpl.w('    <group name="sign" scale="1.7">')
        sign(label, "      ")
        tpl.w("    </group>")
        tpl.end()
    tpl.cls("PlInputPanel")
    tpl.w('    <rect name="room" x="-400" y="-290" w="800" h="290" fill="#000000" fillAlpha="0"/>')
    top = ["up1", "down1", "left1", "right1", "loop1", "btnFn"]
    for i, name in enumerate(top):
        tpl.w(f'    <clip name="{name}" class="PlKey_{name}" x="{-275 + i * 110}" y="-200"/>')
    for i, (_, label, _, _, _) in enumerate(DIAGONALS):
        tpl.w(f'    <clip name="{label}" class="PlKey_{label}" x="{-165 + i * 110}" y="-82"/>')
    tpl.w('    <clip name="waterBtn" class="PlKey_waterBtn" x="385" y="-82" visible="false"/>')
    tpl.end()
    tpl.cls("PlWoodPanel")
    tpl.w('    <roundrect name="plank" px="-420" py="-290" w="840" h="290" radius="32" fill="#C58940" stroke="#8B5E34" strokeWidth="6"/>')
    tpl.w('    <line name="grain1" points="-380,-230 380,-230" stroke="#8B5E34" strokeWidth="3" strokeAlpha="0.5"/>')
    tpl.w('    <line name="grain2" points="-380,-120 380,-120" stroke="#8B5E34" strokeWidth="3" strokeAlpha="0.5"/>')
    tpl.end()


def main(data_dir):
    p = Writer()
    p.w('<?xml version="1.0" encoding="utf-8"?>')
    p.w("<!-- Made by tools/art/rizidud_azoduderez.py; change the script, not this file.")
    p.w("     The dot game with diagonal moves on the program-list frame: the template with")
    p.w("     a chalkboard of dots, the pencil, the four diagonal blocks and their keys. -->")
    p.w("<package>")
    p.w('  <include href="GameSwf/ProgramListTemplate.art"/>')
    p.w()
    board_parts(p)
    for line in template_lines(faces) + template_lines(keys):
        p.w(line)
    p.w('  <class name="RizidudAzoduderez" extends="ProgramListTemplate"/>')
    p.w()
    p.w("</package>")
    p.doc.save(os.path.join(data_dir, "GameSwf", "RizidudAzoduderez.art"))


if __name__ == "__main__":
    main(datadir.parse(__doc__).out)
