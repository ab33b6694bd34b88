#!/usr/bin/env python3
"""Writes data/GameSwf/PaintTheSquares.art, the square-painting game's art
package: the target picture on the left and the play grid on the right
(5 x 5 squares in five colours), the paint bucket with its paint animation
and colour clip, the colour keys and their slot faces, the tutorial
pictures, the victory animation and the header's mascot.

Run: tools/art/paint_the_squares.py [--out DATA_DIR]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gridaction_art import arrow_keys, level_pill, object_keys, package_end, slate, slot  # noqa: E402
from sequence_game import Package, begin, run, sky  # noqa: E402

COLOURS = {"red": ("#EF476F", "#B32A4C"), "yellow": ("#FFD166", "#C99A1E"), "green": ("#06D6A0", "#05946F"),
           "blue": ("#118AB2", "#0B5C77"), "pink": ("#FF8FD8", "#C2569E")}
STEP = 62  # cell spacing


def colour_face(colour):
    fill, edge = COLOURS[colour]

    def draw(p, ind, s):
        h = 40 * s
        p.w(f'{ind}<roundrect px="{-h:.1f}" py="{-h:.1f}" w="{2 * h:.1f}" h="{2 * h:.1f}" radius="18" fill="#FFFFFF" stroke="{edge}" strokeWidth="5"/>')
        p.w(f'{ind}<circle r="{26 * s:.1f}" fill="{fill}" stroke="{edge}" strokeWidth="4"/>')
        p.w(f'{ind}<ellipse px="-14" py="-16" w="12" h="8" fill="#FFFFFF" fillAlpha="0.6"/>')
    return draw


def no_action(p, ind, s):
    p.w(f'{ind}<roundrect px="-40" py="-40" w="80" h="80" radius="18" fill="#CCCCCC"/>')


def bucket_body(p, ind):
    p.w(f'{ind}<ellipse name="shadow" px="-24" py="18" w="48" h="10" fill="#000000" fillAlpha="0.2"/>')
    p.w(f'{ind}<polygon name="pail" points="-20,-14 20,-14 15,20 -15,20" fill="#ADB5BD" stroke="#495057" strokeWidth="3"/>')
    p.w(f'{ind}<line name="handle" points="-20,-14 -14,-30 14,-30 20,-14" stroke="#495057" strokeWidth="3"/>')


def paint_the_squares(data_dir):
    p = Package("PaintTheSquares")
    begin(p, "tools/art/paint_the_squares.py", "The square-painting game: copy the picture on the left onto the grid on the right.")
    g = p.game
    names = list(COLOURS)

    p.cls(f"{g}Cell", frames=6, stops="all", comment="A square: 1 empty, then one frame per colour, labelled by its name; `cover` stays hidden.")
    for i, c in enumerate(names, 2):
        p.w(f'    <label frame="{i}" name="{c}"/>')
    p.w(f'    <roundrect name="empty" px="-28" py="-28" w="56" h="56" radius="8" fill="#FFFFFF" stroke="#CED4DA" strokeWidth="3"/>')
    for i, c in enumerate(names, 2):
        fill, edge = COLOURS[c]
        p.w(f'    <roundrect name="paint" px="-28" py="-28" w="56" h="56" radius="8" fill="{fill}" stroke="{edge}" strokeWidth="3" frames="{i}"/>')
    p.w('    <roundrect name="cover" px="-28" py="-28" w="56" h="56" radius="8" fill="#000000" fillAlpha="0.3" visible="false"/>')
    p.end()

    p.cls(f"{g}Colour", frames=6, stops="all", comment="The paint in the bucket: \"grass\" (none), then the colours.")
    p.w('    <label frame="1" name="grass"/>')
    for i, c in enumerate(names, 2):
        p.w(f'    <label frame="{i}" name="{c}"/>')
    for i, c in enumerate(names, 2):
        fill, edge = COLOURS[c]
        p.w(f'    <ellipse name="paint" px="-18" py="-6" w="36" h="12" fill="{fill}" stroke="{edge}" strokeWidth="2" frames="{i}"/>')
    p.end()

    p.cls(f"{g}Bucket", frames=24, stops="1,24",
          comment="The paint bucket: 1 idle; 1-24 the paint animation (tips over the square at 10-16, paint lands at 14).")
    p.w('    <group name="body">')
    bucket_body(p, "      ")
    p.w('      <key frame="1" rotation="0" tween="true"/>')
    p.w('      <key frame="10" rotation="-60" tween="true"/>')
    p.w('      <key frame="16" rotation="-60" tween="true"/>')
    p.w('      <key frame="24" rotation="0"/>')
    p.w("    </group>")
    p.w(f'    <clip name="player" class="{g}Colour" y="-12"/>')
    p.w('    <circle name="splash" x="-22" y="16" r="10" fill="#FFFFFF" fillAlpha="0.7" frames="14-18">')
    p.w('      <key frame="14" scale="0.3" tween="true"/>')
    p.w('      <key frame="18" scale="2" alpha="0"/>')
    p.w("    </circle>")
    p.end()

    for grid_name, with_bucket in (("PlayGrid", True), ("TargetGrid", False)):
        p.cls(f"{g}{grid_name}", frames=1)
        p.w(f'    <roundrect name="frame" px="-172" py="-172" w="344" h="344" radius="22" fill="#FFFFFF" stroke="{"#8338EC" if with_bucket else "#F4A261"}" strokeWidth="8"/>')
        p.w(f'    <repeat name="o_{{row}}_{{col}}" rows="5" cols="5" start="1" x="{-2 * STEP}" y="{-2 * STEP}" dx="{STEP}" dy="{STEP}">')
        p.w(f'      <clip class="{g}Cell"/>')
        p.w("    </repeat>")
        if with_bucket:
            p.w(f'    <clip name="player" class="{g}Bucket" x="0" y="0"/>')
        p.end()

    p.cls(f"{g}Intro", frames=12, stops="12", comment="The intro clip (kept hidden by the game).")
    p.w('    <circle name="spark" r="10" fill="#FFD166"/>')
    p.end()

    p.cls(f"{g}Grid", frames=1, comment="The board: the target picture `grid1` left, the play grid `grid` right.")
    sky(p, "#E0F2FE", sun=(560, -280))
    p.w('    <rect name="wall" x="-1400" y="60" w="2800" h="300" fill="#FDE68A"/>')
    p.w(f'    <clip name="grid1" class="{g}TargetGrid" x="-200" y="-110"/>')
    p.w(f'    <clip name="grid" class="{g}PlayGrid" x="200" y="-110"/>')
    p.w('    <polygon name="pointer" points="-10,-124 10,-124 10,-136 34,-110 10,-84 10,-96 -10,-96" fill="#8338EC"/>')
    p.w(f'    <clip name="introAnim" class="{g}Intro" visible="false"/>')
    level_pill(p)
    p.end()

    slot(p, "w", no_action, {c: colour_face(c) for c in names})
    arrow_keys(p)
    # The colour keys end well clear of Play.
    slate(p, [], object_keys(p, {c: colour_face(c) for c in names}), objects_at=(-40, 78, 0.8))

    p.cls(f"{g}TutPictures", frames=9, stops="all", comment="The tutorial pictures: 7 the arrows move the bucket, 8 the colour keys, 9 copy the left picture.")
    p.w('    <roundrect name="card" px="-190" py="-105" w="380" h="210" radius="26" fill="#FFFFFF" stroke="#E3D5FF" strokeWidth="5"/>')
    p.w(f'    <clip name="p7key" class="{g}KeyRight" x="-100" y="0" frames="7"/>')
    p.w(f'    <clip name="p7bucket" class="{g}Bucket" x="80" y="10" scale="1.6" frames="7"/>')
    for i, c in enumerate(names):
        p.w(f'    <clip name="p8{c}" class="{g}Key_{c}" x="{-140 + i * 70}" y="0" scale="0.7" frames="8"/>')
    p.w(f'    <clip name="p9left" class="{g}TargetGrid" x="-90" y="0" scale="0.5" frames="9"/>')
    p.w(f'    <clip name="p9right" class="{g}PlayGrid" x="90" y="0" scale="0.5" frames="9"/>')
    p.end()
    package_end(p, data_dir, "The victory hero: the bucket over a finished picture.",
                [f'<clip name="picture" class="{g}TargetGrid" y="20" scale="0.4"/>',
                 f'<clip name="bucket" class="{g}Bucket" x="40" y="-50" scale="1.8"/>'], f"{g}Bucket", 1.6)


if __name__ == "__main__":
    run(paint_the_squares, __doc__)
