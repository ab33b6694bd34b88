#!/usr/bin/env python3
"""Writes data/Xml/ZerivezedoVere.xml, the level file that two games share:
levels 1 to 15 are the sequence line-drawing game's
(zerivezedo_vere_levels.py), levels 16 to 75 the program-list line-drawing
game's (ruzevuveza_dozi1_levels.py), in its bands of 15. This is the file's
one writer (band_file.py); a band whose module is not in the tree is left
out, and the written file is checked with the frame's solver, every answer
of the sequence game included.

    tools/levels/zerivezedo_vere_file.py [--slots N] [--check] [--out DIR] --solver build-dir/sequence-solver
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from band_file import write_band_file  # noqa: E402

# The bands, in file order: (module, first level, last level).
BANDS = [("zerivezedo_vere_levels", 1, 15), ("ruzevuveza_dozi1_levels", 16, 75)]

if __name__ == "__main__":
    write_band_file(__doc__, "ZerivezedoVere.xml", "ZerivezedoVere", BANDS, check_answers=True)
