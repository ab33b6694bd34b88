#!/usr/bin/env python3
"""Writes data/GameSwf/PopTheBalloons1.art, the art of the balloon game on the
program-list frame.

The package includes the program-list template and redraws only the board:
- `PlCell`: 1 empty, 2 a balloon (child `balloon`, 7 looks), 3 a flower
  patch, 4 a popped balloon, 5 the finish mat (child `dumpp`), 6 a brick wall;
- `PlPlayer`: the kid with the pin, 1 standing, 2 walking, 6 pinning with
  `pinblast` (38 frames, the burst from frame 26);
- the level selection screen as one clip `selectionScreen` holding its
  background, header, title and fifteen level buttons.
The drawings are the sequence balloon game's (tools/art/pop_the_balloons.py),
written under class names of this package's own.

Run: tools/art/pop_the_balloons1.py [--out DATA_DIR]
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import datadir  # noqa: E402
import pop_the_balloons as seq_art  # noqa: E402
from xmlwriter import Document  # noqa: E402


def drawn(*parts):
    """The lines the sequence game's drawing functions write."""
    doc = Document(declaration=False)
    seq_art.w = doc.line
    for part in parts:
        part()
    return doc.lines


def renamed(lines):
    """Class names of this package: "Pop..." becomes "Ptb1..."; the cell and
    the character take the template's names."""
    out = []
    for line in lines:
        line = line.replace('"PopCell"', '"PlCell"').replace('"PopPlayer"', '"PlPlayer"')
        line = re.sub(r'"Pop([A-Z]\w*)"', r'"Ptb1\1"', line)
        # The board's cells stand edge to edge and the next one is drawn over
        # this one: the balloon, string and all, stays inside its own cell.
        out.append(line.replace('class="Ptb1Balloon" x="22" y="-16"', 'class="Ptb1Balloon" y="-17" scale="0.85"'))
    return out


def selection_screen(w):
    """The level selection screen in one clip (720 high, registration at its
    centre): the background, the header with the game icon, the title block
    and the fifteen level buttons, all taking the screen's scale."""
    w("  <!-- The level selection screen: bg, gmeHeader, GameTitle and lvl1..lvl15 in one clip. -->")
    w('  <class name="Ptb1SelectionScreen">')
    w('    <clip name="bg" class="PlBackground"/>')
    w('    <clip name="gmeHeader" class="PlHeader" y="-360"/>')
    w('    <roundrect name="card" px="-480" py="-200" w="960" h="530" radius="48" fill="#FFFFFF" fillAlpha="0.45" '
      'stroke="#FFFFFF" strokeAlpha="0.85" strokeWidth="6"/>')
    w('    <repeat name="lvl{n}" count="15" perRow="5" x="-380" y="-106" dx="190" dy="170">')
    w('      <clip class="PlLevelButton"/>')
    w("    </repeat>")
    w('    <clip name="GameTitle" class="PlGameTitle" x="-452" y="-350" scale="0.8"/>')
    w("  </class>")
    w()


def root_class(w, game, screen_class):
    """The package's root class: the template whose frame 2 is the one level
    screen `screen_class`, under the template's Reset button and dialogs."""
    w(f'  <class name="{game}" extends="ProgramListTemplate">')
    # Frame 2 is the one level screen, under the template's Reset button and dialogs.
    for name in ["bg", "selectionScreen1", "selectionScreen2", "selectionScreen3", "fakeClip", "gmeHeader",
                 "GameTitle", "resetGame", "dialog", "resetPopup"]:
        w(f'    <remove name="{name}"/>')
    for name, c, extra in [("selectionScreen", screen_class, ""), ("resetGame", "PlResetGame", ""),
                           ("dialog", "PlLockedDialog", ' visible="false"'),
                           ("resetPopup", "PlResetPopup", ' visible="false"')]:
        w(f'    <clip name="{name}" class="{c}" frames="2"{extra}/>')
    w("  </class>")


def main(data_dir):
    doc = Document(declaration=False)
    w = doc.line
    w('<?xml version="1.0" encoding="utf-8"?>')
    w("<!-- Made by tools/art/pop_the_balloons1.py; change the script, not this file.")
    w("     The balloon game on the program-list frame: the template with the balloon")
    w("     board's cells and the kid with the pin. -->")
    w("<package>")
    w('  <include href="GameSwf/ProgramListTemplate.art"/>')
    w()
    for line in renamed(drawn(seq_art.balloon, seq_art.cell, seq_art.kid, seq_art.pinblast)):
        # The finish mat holds the frame's exit child, kept at its first frame.
        if line.strip() == '<shape name="wall" frames="6">':
            w('    <clip name="dumpp" class="PlExit" frames="5" visible="false"/>')
        w(line)
    selection_screen(w)
    root_class(w, "PopTheBalloons1", "Ptb1SelectionScreen")
    w()
    w("</package>")
    doc.save(os.path.join(data_dir, "GameSwf", "PopTheBalloons1.art"))


if __name__ == "__main__":
    main(datadir.parse(__doc__).out)
