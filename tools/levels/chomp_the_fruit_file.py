#!/usr/bin/env python3
"""Writes data/Xml/ChompTheFruit.xml, the level file that the two fruit
monster games share: levels 1 to 45 are the sequence game's
(chomp_the_fruits_levels.py), levels 46 to 120 the program-list game's
(chomp_the_fruits1_levels.py). This is the file's one writer
(band_file.py): a band whose module is not in the tree is left out
with a message, and so are the bands after it.

    tools/levels/chomp_the_fruit_file.py [--slots N] [--check] [--out DIR] --solver build-dir/sequence-solver
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from band_file import write_band_file  # noqa: E402

# The bands, in file order: (module, first level, last level); the first is the sequence game's.
BANDS = [("chomp_the_fruits_levels", 1, 45), ("chomp_the_fruits1_levels", 46, 120)]

if __name__ == "__main__":
    write_band_file(__doc__, "ChompTheFruit.xml", "ChompTheFruits", BANDS, prefix="\ufeff")
