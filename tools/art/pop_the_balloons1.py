#!/usr/bin/env python3
"""Writes data/GameSwf/PopTheBalloons1.art, the art of the balloon game on the
program-list frame.

The package includes the program-list template and redraws only the board:
- `PlCell`: 1 empty, 2 a balloon (child `balloon`, 7 looks), 3 a flower
  patch, 4 a popped balloon, 5 the finish mat (child `dumpp`), 6 a brick wall;
- `PlPlayer`: the kid with the pin, 1 standing, 2 walking, 6 pinning with
  `pinblast` (38 frames, the burst from frame 26).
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
        out.append(re.sub(r'"Pop([A-Z]\w*)"', r'"Ptb1\1"', line))
    return out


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
    w('  <class name="PopTheBalloons1" extends="ProgramListTemplate"/>')
    w()
    w("</package>")
    doc.save(os.path.join(data_dir, "GameSwf", "PopTheBalloons1.art"))


if __name__ == "__main__":
    main(datadir.parse(__doc__).out)
