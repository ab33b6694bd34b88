#!/usr/bin/env python3
"""Writes data/GameSwf/PathTileTemplate.art, the parts every path-tile game shares."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pathtile_art import write_template  # noqa: E402

write_template()
