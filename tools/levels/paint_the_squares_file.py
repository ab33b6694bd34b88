#!/usr/bin/env python3
"""Writes data/Xml/PaintTheSquares.xml, the level file that the two painting
games share: levels 1 to 15 are the sequence game's
(paint_the_squares_levels.py), levels 16 to 75 the program-list game's
(paint_the_squares1_levels.py). This is the file's one writer
(band_file.py): a band whose module is not in the tree is left out with a
message, and so are the bands after it.

    tools/levels/paint_the_squares_file.py [--slots N] [--check] [--out DIR] --solver build-dir/sequence-solver
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from band_file import write_band_file  # noqa: E402

# The bands, in file order: (module, first level, last level); the first is the sequence game's.
BANDS = [("paint_the_squares_levels", 1, 15), ("paint_the_squares1_levels", 16, 75)]
HEADER = ('<?xml version="1.0" encoding="utf-8"?>\n'
          "<!-- made by tools/levels/paint_the_squares_file.py: levels 1-15 are the sequence painting game's,"
          " 16-75 the program-list painting game's -->\n")

if __name__ == "__main__":
    write_band_file(__doc__, "PaintTheSquares.xml", "PaintTheSquares", BANDS, prefix=HEADER)
