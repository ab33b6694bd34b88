#!/usr/bin/env python3
"""Writes data/GameSwf/DeredorirEvedi.art, the little-town game's art
package: an isometric grass board of 2 x 3 block tiles twice (the target
picture on the left, the play grid on the right), the six pieces (tree,
water, house, dirt, road, windmill) as tiles, slot faces and piece keys, the
builder with its walk, cheer and build animation (`eat`, 36 frames, looping),
the tutorial picture, the victory animation and the header's mascot.

Run: tools/art/deredorir_evedi.py [--out DATA_DIR]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gridaction_art import arrow_keys, level_pill, object_keys, package_end, slate, slot  # noqa: E402
from sequence_game import Package, begin, run, sky  # noqa: E402

PIECES = ["tree", "water", "house", "dirt", "road", "windmill"]
DX, DY = 116, 84  # cell spacing
TOP = [(-50, -30), (50, -30), (58, 30), (-58, 30)]  # a tile's top face, seen from above at a slant
SIDE = 14  # the tile's front face


def pts(points, s=1.0, dx=0.0, dy=0.0):
    return " ".join(f"{x * s + dx:.1f},{y * s + dy:.1f}" for x, y in points)


def tile(p, ind, s, top, edge, side):
    """A block tile: its front face and its top face."""
    front = [(-58, 30), (58, 30), (58, 30 + SIDE), (-58, 30 + SIDE)]
    p.w(f'{ind}<polygon points="{pts(front, s)}" fill="{side}"/>')
    p.w(f'{ind}<polygon points="{pts(TOP, s)}" fill="{top}" stroke="{edge}" strokeWidth="{3 * s:.1f}"/>')


def grass(p, ind, s):
    tile(p, ind, s, "#8BD17C", "#5FA052", "#6B4F2A")
    for x, y in [(-30, -12), (18, 8), (34, -16), (-10, 16)]:
        p.w(f'{ind}<line points="{pts([(x - 4, y + 4), (x, y - 4), (x + 4, y + 4)], s)}" stroke="#5FA052" strokeWidth="{2 * s:.1f}"/>')


def tree(p, ind, s):
    grass(p, ind, s)
    p.w(f'{ind}<rect px="{-6 * s:.1f}" py="{-18 * s:.1f}" w="{12 * s:.1f}" h="{30 * s:.1f}" fill="#8B5A2B"/>')
    for cx, cy, r in [(0, -46, 24), (-16, -30, 18), (16, -30, 18)]:
        p.w(f'{ind}<circle px="{cx * s:.1f}" py="{cy * s:.1f}" r="{r * s:.1f}" fill="#2D9C3C" stroke="#1E6B29" strokeWidth="{3 * s:.1f}"/>')
    p.w(f'{ind}<circle px="{-8 * s:.1f}" py="{-54 * s:.1f}" r="{6 * s:.1f}" fill="#FFFFFF" fillAlpha="0.35"/>')


def water(p, ind, s):
    tile(p, ind, s, "#4CC9F0", "#2B8FB8", "#1D5F80")
    for y in (-12, 10):
        p.w(f'{ind}<line points="{pts([(-30, y), (-18, y - 6), (-6, y), (6, y - 6), (18, y), (30, y - 6)], s)}" stroke="#FFFFFF" strokeWidth="{3 * s:.1f}" strokeAlpha="0.8"/>')


def house(p, ind, s):
    grass(p, ind, s)
    p.w(f'{ind}<rect px="{-26 * s:.1f}" py="{-34 * s:.1f}" w="{52 * s:.1f}" h="{44 * s:.1f}" fill="#FFE8C2" stroke="#B07D48" strokeWidth="{3 * s:.1f}"/>')
    p.w(f'{ind}<polygon points="{pts([(-34, -32), (0, -62), (34, -32)], s)}" fill="#E63946" stroke="#9D0208" strokeWidth="{3 * s:.1f}"/>')
    p.w(f'{ind}<rect px="{-8 * s:.1f}" py="{-12 * s:.1f}" w="{16 * s:.1f}" h="{22 * s:.1f}" fill="#8B5A2B"/>')
    p.w(f'{ind}<rect px="{12 * s:.1f}" py="{-26 * s:.1f}" w="{10 * s:.1f}" h="{10 * s:.1f}" fill="#7FD1FF" stroke="#B07D48" strokeWidth="{2 * s:.1f}"/>')


def dirt(p, ind, s):
    tile(p, ind, s, "#B5793F", "#7F5127", "#5C3A1C")
    for x, y in [(-28, -10), (-6, 12), (20, -14), (32, 10), (4, -4)]:
        p.w(f'{ind}<ellipse px="{(x - 5) * s:.1f}" py="{(y - 3) * s:.1f}" w="{10 * s:.1f}" h="{6 * s:.1f}" fill="#7F5127"/>')


def road(p, ind, s):
    tile(p, ind, s, "#8D99AE", "#5C6678", "#3E4553")
    for x in (-36, -12, 12, 36):
        p.w(f'{ind}<rect px="{(x - 7) * s:.1f}" py="{-2 * s:.1f}" w="{14 * s:.1f}" h="{5 * s:.1f}" fill="#FFFFFF"/>')


def windmill(p, ind, s):
    grass(p, ind, s)
    p.w(f'{ind}<polygon points="{pts([(-14, 12), (-9, -46), (9, -46), (14, 12)], s)}" fill="#F1FAEE" stroke="#8D99AE" strokeWidth="{3 * s:.1f}"/>')
    p.w(f'{ind}<rect px="{-5 * s:.1f}" py="{-4 * s:.1f}" w="{10 * s:.1f}" h="{16 * s:.1f}" fill="#8B5A2B"/>')
    for blade in ([(0, -46), (-6, -84), (6, -84)], [(0, -46), (-6, -8), (6, -8)], [(0, -46), (-38, -52), (-38, -40)], [(0, -46), (38, -52), (38, -40)]):
        p.w(f'{ind}<polygon points="{pts(blade, s)}" fill="#FFB703" stroke="#C77700" strokeWidth="{2 * s:.1f}"/>')
    p.w(f'{ind}<circle px="0" py="{-46 * s:.1f}" r="{5 * s:.1f}" fill="#C77700"/>')


DRAW = {"tree": tree, "water": water, "house": house, "dirt": dirt, "road": road, "windmill": windmill}


def piece_face(piece):
    def draw(p, ind, s):
        h = 40 * s
        p.w(f'{ind}<roundrect px="{-h:.1f}" py="{-h:.1f}" w="{2 * h:.1f}" h="{2 * h:.1f}" radius="18" fill="#FFFFFF" stroke="#5FA052" strokeWidth="5"/>')
        DRAW[piece](p, ind, 0.55 * s)
    return draw


def no_action(p, ind, s):
    p.w(f'{ind}<roundrect px="-40" py="-40" w="80" h="80" radius="18" fill="#CCCCCC"/>')


def builder_body(p, ind, arms_up=False, arm=None):
    """The builder: legs, blue overalls, a face and a yellow hard hat."""
    p.w(f'{ind}<ellipse name="shadow" px="-22" py="26" w="44" h="12" fill="#000000" fillAlpha="0.2"/>')
    p.w(f'{ind}<rect name="legL" px="-12" py="4" w="9" h="24" fill="#1D3557"/>')
    p.w(f'{ind}<rect name="legR" px="3" py="4" w="9" h="24" fill="#1D3557"/>')
    p.w(f'{ind}<roundrect name="body" px="-17" py="-26" w="34" h="34" radius="10" fill="#457B9D" stroke="#1D3557" strokeWidth="3"/>')
    if arms_up:
        p.w(f'{ind}<line name="armL" points="-16,-20 -30,-46" stroke="#FFCFA3" strokeWidth="8"/>')
        p.w(f'{ind}<line name="armR" points="16,-20 30,-46" stroke="#FFCFA3" strokeWidth="8"/>')
    elif arm is None:
        p.w(f'{ind}<line name="armL" points="-16,-20 -22,2" stroke="#FFCFA3" strokeWidth="8"/>')
        p.w(f'{ind}<line name="armR" points="16,-20 22,2" stroke="#FFCFA3" strokeWidth="8"/>')
    else:
        p.w(f'{ind}<line name="armL" points="-16,-20 -22,2" stroke="#FFCFA3" strokeWidth="8"/>')
    p.w(f'{ind}<circle name="head" px="0" py="-40" r="16" fill="#FFCFA3" stroke="#C98C5A" strokeWidth="3"/>')
    p.w(f'{ind}<circle name="eyeL" px="-6" py="-42" r="2.5" fill="#3E2723"/>')
    p.w(f'{ind}<circle name="eyeR" px="6" py="-42" r="2.5" fill="#3E2723"/>')
    p.w(f'{ind}<line name="smile" points="-6,-34 0,-31 6,-34" stroke="#3E2723" strokeWidth="2"/>')
    p.w(f'{ind}<polygon name="hat" points="-20,-50 -16,-62 -6,-68 6,-68 16,-62 20,-50" fill="#FFD60A" stroke="#C99A1E" strokeWidth="3"/>')


class Lines:
    """Collects what a drawing function writes, to hand it on as lines."""

    def __init__(self):
        self.lines = []

    def w(self, s=""):
        self.lines.append(s)


def hero_lines():
    out = Lines()
    out.w('<shape name="house" x="-40" y="30">')
    house(out, "  ", 1.0)
    out.w("</shape>")
    out.w('<shape name="builder" x="50" y="30" scale="1.2">')
    builder_body(out, "  ", arms_up=True)
    out.w("</shape>")
    return out.lines


def deredorir_evedi(data_dir):
    p = Package("DeredorirEvedi")
    begin(p, "tools/art/deredorir_evedi.py", "The little-town game: copy the picture on the left by building it on the right.")
    g = p.game

    p.cls(f"{g}Cell", frames=7, stops="all",
          comment="A tile: 1 \"grass\", then one frame per piece, labelled by its name; `cover` and `hilight` hidden.")
    p.w('    <label frame="1" name="grass"/>')
    for i, name in enumerate(PIECES, 2):
        p.w(f'    <label frame="{i}" name="{name}"/>')
    p.w('    <shape name="ground" frames="1">')
    grass(p, "      ", 1.0)
    p.w("    </shape>")
    for i, name in enumerate(PIECES, 2):
        p.w(f'    <shape name="piece" frames="{i}">')
        DRAW[name](p, "      ", 1.0)
        p.w("    </shape>")
    p.w(f'    <polygon name="hilight" points="{pts(TOP)}" stroke="#FFFFFF" strokeWidth="5" visible="false"/>')
    p.w(f'    <polygon name="cover" points="{pts(TOP)}" fill="#000000" fillAlpha="0.3" visible="false"/>')
    p.end()

    p.cls(f"{g}Build", frames=36, comment="The build animation: the builder swings the hammer; the piece lands at 29. Loops.")
    p.w("    <shape>")
    builder_body(p, "      ", arm="hammer")
    p.w("    </shape>")
    p.w('    <group name="hammer" x="14" y="-20">')
    p.w('      <line points="0,0 18,-18" stroke="#FFCFA3" strokeWidth="8"/>')
    p.w('      <line points="18,-18 30,-30" stroke="#8B5A2B" strokeWidth="5"/>')
    p.w('      <rect px="22" py="-42" w="18" h="12" fill="#6C757D"/>')
    for f, rot in [(1, -40), (12, 40), (15, -40), (26, 50), (29, 50), (36, -40)]:
        p.w(f'      <key frame="{f}" rotation="{rot}" tween="true"/>')
    p.w("    </group>")
    p.w('    <polygon name="spark" points="40,10 46,0 52,10 46,20" fill="#FFD60A" frames="26-32">')
    p.w('      <key frame="26" scale="0.3" tween="true"/>')
    p.w('      <key frame="32" scale="1.6" alpha="0"/>')
    p.w("    </polygon>")
    p.end()

    p.cls(f"{g}Builder", frames=7, stops="all",
          comment="The builder: 1 idle, 2 walking sideways, 3 cheering, 5 walking up or down, 7 building (`eat`); 4 and 6 idle.")
    for span, name in (("1", "stand"), ("2", "walk"), ("3", "cheer"), ("4", "stand"), ("5", "walk"), ("6", "stand")):
        lift = ' y="-4"' if name == "walk" else ""
        p.w(f'    <shape name="{name}" frames="{span}"{lift}>')
        builder_body(p, "      ", arms_up=name == "cheer")
        p.w("    </shape>")
    p.w(f'    <clip name="eat" class="{g}Build" frames="7"/>')
    p.end()

    for grid_name, with_builder in (("PlayGrid", True), ("TargetGrid", False)):
        p.cls(f"{g}{grid_name}", frames=1)
        w, h = 3 * DX + 50, 2 * DY + 40
        p.w(f'    <polygon name="slabSide" points="{pts([(-w / 2, h / 2 - 10), (w / 2, h / 2 - 10), (w / 2, h / 2 + 22), (-w / 2, h / 2 + 22)])}" fill="#6B4F2A"/>')
        p.w(f'    <roundrect name="slab" px="{-w / 2}" py="{-h / 2}" w="{w}" h="{h}" radius="20" fill="#A7E08F" stroke="{"#5FA052" if with_builder else "#F4A261"}" strokeWidth="6"/>')
        p.w(f'    <repeat name="o_{{row}}_{{col}}" rows="2" cols="3" start="1" x="{-DX}" y="{-DY / 2}" dx="{DX}" dy="{DY}">')
        p.w(f'      <clip class="{g}Cell"/>')
        p.w("    </repeat>")
        if with_builder:
            p.w(f'    <clip name="player" class="{g}Builder" x="{-DX}" y="{-DY / 2}" mouseEnabled="false"/>')
        p.end()

    p.cls(f"{g}Intro", frames=12, stops="12", comment="The intro clip (kept hidden by the game).")
    p.w('    <circle name="spark" r="10" fill="#FFD166"/>')
    p.end()

    p.cls(f"{g}Grid", frames=1, comment="The board: the target picture `grid1` left, the play grid `grid` right.")
    p.w('    <rect name="bg" x="-1400" y="-360" w="2800" h="720" fill="#BDE8FF"/>')
    sky(p, "#BDE8FF", sun=(560, -280))
    p.w('    <rect name="meadow" x="-1400" y="40" w="2800" h="320" fill="#CDEBB8"/>')
    p.w(f'    <clip name="grid1" class="{g}TargetGrid" x="-250" y="-120"/>')
    p.w(f'    <clip name="grid" class="{g}PlayGrid" x="250" y="-120"/>')
    p.w('    <polygon name="pointer" points="-24,-134 4,-134 4,-150 36,-120 4,-90 4,-106 -24,-106" fill="#F4A261"/>')
    p.w(f'    <clip name="introAnim" class="{g}Intro" visible="false"/>')
    level_pill(p)
    p.end()

    slot(p, "w", no_action, {name: piece_face(name) for name in PIECES})
    arrow_keys(p)
    slate(p, [], object_keys(p, {name: piece_face(name) for name in PIECES}), objects_at=(-70, 70, 0.72))

    p.cls(f"{g}TutPictures", frames=2, stops="all", comment="The tutorial picture: 2 the left picture copied on the right.")
    p.w('    <roundrect name="card" px="-190" py="-105" w="380" h="210" radius="26" fill="#FFFFFF" stroke="#E3D5FF" strokeWidth="5"/>')
    p.w(f'    <clip name="p2left" class="{g}TargetGrid" x="-95" y="0" scale="0.4" frames="2"/>')
    p.w(f'    <clip name="p2right" class="{g}PlayGrid" x="95" y="0" scale="0.4" frames="2"/>')
    p.w('    <polygon name="p2arrow" points="-14,-8 4,-8 4,-18 20,0 4,18 4,8 -14,8" fill="#F4A261" frames="2"/>')
    p.end()
    package_end(p, data_dir, "The victory hero: the builder beside a house.",
                hero_lines(), f"{g}Builder", 1.2)


if __name__ == "__main__":
    run(deredorir_evedi, __doc__)
