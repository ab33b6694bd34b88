#!/usr/bin/env python3
"""Writes data/GameSwf/PushTheBlock.art, the block-pushing game's art package:
the pusher (standing, and a pose for pushing each way), the floor cells with
red and green goal squares and red and green blocks, the sliding block
`fakewall`, the strip's four arrow keys, the tutorial pictures, the victory
animation and the header's mascot.

Run: tools/art/push_the_block.py [--out DATA_DIR]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sequence_game import (  # noqa: E402
    GARDEN_ICONS, Package, arc, begin, cells_and_player, finish, header, level_label, root, run, sky,
    strip_parts, tutorial_overlay, victory
)

RED, RED_EDGE = "#E63946", "#9D0208"
GREEN, GREEN_EDGE = "#52B788", "#1B4332"
SKIN, SKIN_EDGE = "#F4C7A1", "#A0522D"


def block(p, ind, fill, edge, s=1.0, name="block"):
    h = 34 * s
    p.w(f'{ind}<shape name="{name}">')
    p.w(f'{ind}  <rect px="{-h + 4 * s:.1f}" py="{-h + 8 * s:.1f}" w="{2 * h:.1f}" h="{2 * h:.1f}" fill="#000000" fillAlpha="0.2"/>')
    p.w(f'{ind}  <roundrect px="{-h:.1f}" py="{-h:.1f}" w="{2 * h:.1f}" h="{2 * h:.1f}" radius="{8 * s:.1f}" fill="{fill}" stroke="{edge}" strokeWidth="{4 * s:.1f}"/>')
    p.w(f'{ind}  <roundrect px="{-h + 8 * s:.1f}" py="{-h + 8 * s:.1f}" w="{2 * h - 16 * s:.1f}" h="{2 * h - 16 * s:.1f}" radius="{5 * s:.1f}" stroke="#FFFFFF" strokeWidth="{3 * s:.1f}" strokeAlpha="0.45"/>')
    p.w(f'{ind}  <line points="{-h + 10 * s:.1f},{-h + 10 * s:.1f} {h - 10 * s:.1f},{h - 10 * s:.1f}" stroke="{edge}" strokeWidth="{3 * s:.1f}" strokeAlpha="0.5"/>')
    p.w(f'{ind}  <line points="{h - 10 * s:.1f},{-h + 10 * s:.1f} {-h + 10 * s:.1f},{h - 10 * s:.1f}" stroke="{edge}" strokeWidth="{3 * s:.1f}" strokeAlpha="0.5"/>')
    p.w(f"{ind}</shape>")


def goal(p, ind, fill, edge, name):
    p.w(f'{ind}<shape name="{name}">')
    p.w(f'{ind}  <roundrect px="-32" py="-32" w="64" h="64" radius="10" fill="{fill}" fillAlpha="0.35" stroke="{edge}" strokeWidth="4"/>')
    p.w(f'{ind}  <circle r="18" stroke="{edge}" strokeWidth="4"/>')
    p.w(f'{ind}  <circle r="7" fill="{fill}" stroke="{edge}" strokeWidth="2"/>')
    p.w(f"{ind}</shape>")


def pusher(p, ind, pose):
    """The pusher seen from the front, feet on y = 30. Poses: stand, or pushing Right, Left, Down, Up."""
    lean = {"Right": 8, "Left": -8}.get(pose, 0)
    p.w(f'{ind}<ellipse name="shadow" px="-22" py="24" w="44" h="10" fill="#000000" fillAlpha="0.2"/>')
    p.w(f'{ind}<shape name="body" rotation="{lean}">')
    p.w(f'{ind}  <line points="-6,6 -8,26" stroke="#3A0CA3" strokeWidth="9"/>')
    p.w(f'{ind}  <line points="6,6 8,26" stroke="#3A0CA3" strokeWidth="9"/>')
    p.w(f'{ind}  <ellipse px="-16" py="22" w="15" h="9" fill="#212121"/>')
    p.w(f'{ind}  <ellipse px="2" py="22" w="15" h="9" fill="#212121"/>')
    p.w(f'{ind}  <roundrect px="-15" py="-22" w="30" h="32" radius="10" fill="#FF9F1C" stroke="#C45A00" strokeWidth="2.5"/>')
    arms = {
        "stand": ("-12,-14 -20,4", "12,-14 20,4", (-20, 6), (20, 6)),
        "Right": ("-10,-14 18,-8", "10,-12 26,-4", (20, -8), (28, -4)),
        "Left": ("10,-14 -18,-8", "-10,-12 -26,-4", (-20, -8), (-28, -4)),
        "Down": ("-12,-12 -10,8", "12,-12 10,8", (-10, 10), (10, 10)),
        "Up": ("-12,-14 -14,-44", "12,-14 14,-44", (-14, -46), (14, -46)),
    }[pose]
    p.w(f'{ind}  <line points="{arms[0]}" stroke="#FF9F1C" strokeWidth="7"/>')
    p.w(f'{ind}  <line points="{arms[1]}" stroke="#FF9F1C" strokeWidth="7"/>')
    for hx, hy in arms[2:]:
        p.w(f'{ind}  <circle px="{hx}" py="{hy}" r="4.5" fill="{SKIN}"/>')
    p.w(f'{ind}  <circle px="0" py="-34" r="14" fill="{SKIN}" stroke="{SKIN_EDGE}" strokeWidth="2"/>')
    p.w(f'{ind}  <circle px="-5" py="-36" r="2.4" fill="#3E2723"/>')
    p.w(f'{ind}  <circle px="5" py="-36" r="2.4" fill="#3E2723"/>')
    if pose == "stand":
        p.w(f'{ind}  <line points="{arc(0, -32, 6, 30, 150, 6)}" stroke="#3E2723" strokeWidth="2"/>')
    else:
        p.w(f'{ind}  <ellipse px="-3" py="-30" w="6" h="5" fill="#3E2723"/>')
        p.w(f'{ind}  <ellipse px="14" py="-44" w="5" h="8" fill="#4FC3F7"/>')
    p.w(f'{ind}  <roundrect px="-15" py="-52" w="30" h="12" radius="6" fill="#4361EE" stroke="#3A0CA3" strokeWidth="2"/>')
    p.w(f'{ind}  <rect px="-2" py="-44" w="22" h="5" fill="#3A0CA3"/>')
    p.w(f"{ind}</shape>")


def push_the_block(data_dir):
    p = Package("PushTheBlock")
    begin(p, "tools/art/push_the_block.py",
          "The block-pushing game: a pusher moves red and green blocks onto the goal squares of their colour.")
    g = p.game

    p.cls(f"{g}Cell", frames=7, stops="all",
          comment="A floor cell: 1 plain, 2 red goal (r), 3 green goal (g), 4 a used goal, 5 plain, "
                  "6 red block (red), 7 green block (green).")
    for frame, label in [(2, "r"), (3, "g"), (6, "red"), (7, "green")]:
        p.w(f'    <label frame="{frame}" name="{label}"/>')
    p.w('    <roundrect name="tile" px="-40" py="-40" w="80" h="80" radius="10" fill="#E9EDC9" stroke="#B5A886" strokeWidth="3"/>')
    p.w('    <line name="joint" points="-40,0 40,0" stroke="#CCD5AE" strokeWidth="2"/>')
    p.w('    <group name="redGoal" frames="2">')
    goal(p, "      ", RED, RED_EDGE, "mark")
    p.w("    </group>")
    p.w('    <group name="greenGoal" frames="3">')
    goal(p, "      ", GREEN, GREEN_EDGE, "mark")
    p.w("    </group>")
    p.w('    <shape name="usedGoal" frames="4">')
    p.w('      <roundrect px="-32" py="-32" w="64" h="64" radius="10" fill="#B5A886" fillAlpha="0.35" stroke="#B5A886" strokeWidth="3"/>')
    p.w("    </shape>")
    p.w('    <group name="redBlock" frames="6">')
    block(p, "      ", RED, RED_EDGE)
    p.w("    </group>")
    p.w('    <group name="greenBlock" frames="7">')
    block(p, "      ", GREEN, GREEN_EDGE)
    p.w("    </group>")
    p.end()

    p.cls(f"{g}SlidingBlock", frames=2, stops="all", comment="The block that slides during a push: red, green.")
    p.w('    <label frame="1" name="red"/>')
    p.w('    <label frame="2" name="green"/>')
    p.w('    <group name="redBlock" frames="1">')
    block(p, "      ", RED, RED_EDGE)
    p.w("    </group>")
    p.w('    <group name="greenBlock" frames="2">')
    block(p, "      ", GREEN, GREEN_EDGE)
    p.w("    </group>")
    p.end()

    poses = ["Right", "Left", "Down", "Up"]
    p.cls(f"{g}Player", frames=5, stops="all",
          comment="The pusher: 1 standing; 2-5 pushing right, left, down and up (labelled Right, Left, Down, Up).")
    for frame, pose in enumerate(poses, 2):
        p.w(f'    <label frame="{frame}" name="{pose}"/>')
    p.w('    <group name="stand" frames="1">')
    pusher(p, "      ", "stand")
    p.w("    </group>")
    for frame, pose in enumerate(poses, 2):
        p.w(f'    <group name="push{pose}" frames="{frame}">')
        pusher(p, "      ", pose)
        p.w("    </group>")
    p.end()

    p.cls(f"{g}Grid", frames=1,
          comment="The board (registration at its centre, 720 high): cells g_row_col, the pusher `player`, "
                  "the sliding block `fakewall`, `levelTxt`.")
    sky(p, "#D8F3DC", sun=(-470, -280))
    p.w('    <rect name="ground" x="-1400" y="40" w="2800" h="320" fill="#B7B7A4"/>')
    p.w('    <shape name="crates" x="-500" y="-40">')
    for (x, y) in [(-40, 0), (30, 0), (-5, -66)]:
        p.w(f'      <rect px="{x - 32}" py="{y - 32}" w="64" h="64" fill="#DDA15E" stroke="#7F4F24" strokeWidth="4"/>')
        p.w(f'      <line points="{x - 30},{y - 30} {x + 30},{y + 30}" stroke="#7F4F24" strokeWidth="3"/>')
    p.w("    </shape>")
    p.w('    <shape name="trafficCone" x="480" y="-20">')
    p.w('      <polygon points="-30,50 0,-50 30,50" fill="#FB8500" stroke="#B35C00" strokeWidth="4"/>')
    p.w('      <rect px="-16" py="-4" w="32" h="10" fill="#FFFFFF"/>')
    p.w('      <rect px="-40" py="48" w="80" h="12" fill="#B35C00"/>')
    p.w("    </shape>")
    p.w('    <roundrect name="yard" px="-312" py="-320" w="624" h="372" radius="20" fill="#6B705C" stroke="#3F4238" strokeWidth="8"/>')
    cells_and_player(p, 4, 7, -252, -264)
    p.w(f'    <clip name="fakewall" class="{g}SlidingBlock" x="-252" y="-264" visible="false"/>')
    level_label(p)
    p.end()

    # The frame wires the action key, so the palette holds it; a goal counts
    # only by a block, so the child is not offered it.
    strip_parts(p, GARDEN_ICONS, ["left", "up", "down", "right"], hidden=["w"])

    p.cls(f"{g}TutPictures", frames=3, stops="all",
          comment="The tutorial pictures: 2 the arrow keys move the pusher, 3 walking into a block pushes it.")
    p.w('    <roundrect name="card" px="-190" py="-105" w="380" h="210" radius="26" fill="#FFFFFF" stroke="#D8F3DC" strokeWidth="5"/>')
    for i, (cls, x) in enumerate([("KeyLeft", -150), ("KeyUp", -80), ("KeyDown", -10), ("KeyRight", 60)], 1):
        p.w(f'    <clip name="p2key{i}" class="{g}{cls}" x="{x}" y="-50" scale="0.6" frames="2"/>')
    p.w(f'    <clip name="p2pusher" class="{g}Player" x="130" y="10" scale="1.1" frames="2"/>')
    p.w(f'    <clip name="p2cell" class="{g}Cell" x="-60" y="50" scale="0.6" frames="2"/>')
    p.w('    <polygon name="p2arrow" points="-20,44 40,44 40,32 66,52 40,72 40,60 -20,60" fill="#FF9F1C" frames="2"/>')
    p.w(f'    <clip name="p3pusher" class="{g}Player" x="-120" y="10" scale="1.1" frames="3"/>')
    p.w(f'    <clip name="p3block" class="{g}SlidingBlock" x="-30" y="10" scale="0.9" frames="3"/>')
    p.w('    <polygon name="p3arrow" points="20,2 70,2 70,-12 98,10 70,32 70,18 20,18" fill="#FF9F1C" frames="3"/>')
    p.w(f'    <clip name="p3goal" class="{g}Cell" x="140" y="10" scale="0.8" frames="3"/>')
    p.end()
    tutorial_overlay(p)

    p.cls(f"{g}Hero", frames=1, comment="The victory hero: the pusher between a red and a green block on their goals.")
    p.w('    <circle name="glow" r="90" fill="#FFFFFF" fillAlpha="0.5"/>')
    p.w(f'    <clip name="redDone" class="{g}SlidingBlock" x="-70" y="20" scale="0.8"/>')
    p.w(f'    <clip name="greenDone" class="{g}SlidingBlock" x="70" y="20" scale="0.8"/>')
    p.w(f'    <clip name="pusher" class="{g}Player" x="0" y="0" scale="1.5"/>')
    p.end()
    victory(p, f"{g}Hero", 2.2)
    header(p, f"{g}Player", 1.4)
    root(p, pages=2)
    finish(p, data_dir)


if __name__ == "__main__":
    run(push_the_block, __doc__)
