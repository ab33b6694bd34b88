#!/usr/bin/env python3
"""Writes data/Xml/PiggyTheArcher.xml: the archery game's 15 levels as the
game has them (the aim cursor's start, the targets, the hint's answer) and
checks with the frame's solver that each is won within the program strip
and that each answer wins.

    tools/levels/piggy_the_archer_levels.py [--slots N] [--check] [--out DIR] --solver build-dir/sequence-solver
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import gridaction_file as gf  # noqa: E402

GAME = "PiggyTheArcher"

# start; targets; answer (cells as row,column from 1)
TABLE = [
    ("1,2", "1,1", "left_w"),
    ("3,2", "1,1; 1,3", "up_up_left_w_right_right_w"),
    ("2,2", "1,1; 3,3", "up_left_w_right_right_down_down_w"),
    ("1,1", "2,2; 3,3", "down_right_w_down_right_w"),
    ("1,1", "1,4; 1,3; 2,4", "right_right_w_right_w_down_w"),
    ("2,2", "1,4; 3,4; 2,3", "right_w_up_right_w_down_down_w"),
    ("3,4", "1,1", "left_left_left_up_up_w"),
    ("2,1", "1,4; 3,4", "up_right_right_right_w_down_down_w"),
    ("2,3", "2,1; 2,2; 2,4", "right_w_left_left_w_left_w"),
    ("2,4", "1,4; 3,4; 2,2", "up_w_down_down_w_left_left_up_w"),
    ("2,2", "1,1; 3,1; 3,4", "left_up_w_down_down_w_right_right_right_w"),
    ("1,1", "1,2; 2,2; 2,3; 3,3", "right_w_down_w_right_w_down_w"),
    ("2,1", "1,4; 3,4; 2,2; 2,3", "right_w_right_w_up_right_w_down_down_w"),
    ("3,1", "1,1; 1,2; 2,3; 3,3", "right_right_w_up_w_up_left_w_left_w"),
    ("2,1", "1,2; 3,2; 2,1; 2,3", "w_up_right_w_right_down_w_down_left_w"),
]


def cell(text):
    r, c = text.strip().split(",")
    return int(r), int(c)


def main():
    args = gf.parse_args(__doc__)
    levels = [gf.GridLevel(cell(s), [], [(*cell(t), "green") for t in ts.split(";")], answer)
              for s, ts, answer in TABLE]
    gf.publish(args, GAME, levels, "PiggyTheArcher.xml", "tools/levels/piggy_the_archer_levels.py", check_answers=True)


if __name__ == "__main__":
    main()
