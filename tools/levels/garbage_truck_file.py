#!/usr/bin/env python3
"""Writes data/Xml/GarbageTruckXml.xml, the level file that two games share:
levels 1 to 45 are the sequence truck game's (garbage_truck_levels.py),
levels 46 to 135 the program-list truck game's (garbage_truck1_levels.py).
This is the file's one writer (band_file.py): it writes the bands in
order, after a byte order mark. A band whose module is not in the tree is
left out with a message, so the other band's levels keep their numbers
only when the bands before them are present.

    tools/levels/garbage_truck_file.py [--slots N] [--check] [--out DIR] --solver build-dir/sequence-solver
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from band_file import write_band_file  # noqa: E402

# The bands, in file order: (module, first level, last level).
BANDS = [("garbage_truck_levels", 1, 45), ("garbage_truck1_levels", 46, 135)]

if __name__ == "__main__":
    write_band_file(__doc__, "GarbageTruckXml.xml", "GarbageTruck", BANDS, prefix="\ufeff")
