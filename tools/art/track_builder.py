#!/usr/bin/env python3
"""Writes data/GameSwf/TrackBuilder.art, the art of the train track game on
the program-list frame.

The package includes the program-list template and redraws:
- `PlGrid`: the template's board with its cells `g_1_1` .. `g_4_7`;
- `PlCell`: a meadow cell with nine labelled frames: 1 "grass", 2 "wall"
  (with its child `wall`, `TbWall`: 1 a brick wall, 2 a stone wall),
  3 "destination" (the station), then the six track pieces "horizontal",
  "vertical", "upRight", "downRight", "upLeft" and "downLeft", each joining
  the two sides of the cell its name gives (up = top, down = bottom);
- `PlPlayer`: the train, facing right: 1 standing, 2 driving (with steam);
- `PlFace`: the template's block faces plus 10-15 the six track pieces;
- `PlInputPanel`: the six track-piece keys and, in one place, the loop key
  `loop1` and the call key `btnFn` (never shown together).

Run: tools/art/track_builder.py [--out DATA_DIR]
"""
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import datadir  # noqa: E402
from xmlwriter import Document  # noqa: E402

PIECES = ["horizontal", "vertical", "upRight", "downRight", "upLeft", "downLeft"]
# The sides each piece joins, as unit steps from the cell's centre (x right, y down).
SIDES = {"horizontal": [(-1, 0), (1, 0)], "vertical": [(0, -1), (0, 1)], "upRight": [(0, -1), (1, 0)],
         "downRight": [(0, 1), (1, 0)], "upLeft": [(0, -1), (-1, 0)], "downLeft": [(0, 1), (-1, 0)]}
HALF = 45  # half a cell
FIRST_PIECE_FRAME = 4
FIRST_PIECE_CODE = 10
KEY_FILL, KEY_EDGE = "#8D6E63", "#5D4037"


def fmt(points):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def centre_line(piece, s, steps=10):
    """The points along the middle of a piece, from its first side to its second, at scale s."""
    (ax, ay), (bx, by) = SIDES[piece]
    if ax == -bx and ay == -by:  # straight
        return [(ax * HALF * s, ay * HALF * s), (bx * HALF * s, by * HALF * s)]
    # A curve: a quarter circle round the corner between the two sides.
    cx, cy = (ax + bx) * HALF, (ay + by) * HALF
    a0 = math.atan2(ay * HALF - cy, ax * HALF - cx)
    a1 = math.atan2(by * HALF - cy, bx * HALF - cx)
    d = (a1 - a0 + math.pi) % (2 * math.pi) - math.pi
    return [((cx + HALF * math.cos(a0 + d * i / steps)) * s, (cy + HALF * math.sin(a0 + d * i / steps)) * s)
            for i in range(steps + 1)]


def offset(points, dist):
    """The line `dist` to the left of a polyline."""
    out = []
    for i, (x, y) in enumerate(points):
        (x0, y0), (x1, y1) = points[max(0, i - 1)], points[min(len(points) - 1, i + 1)]
        dx, dy = x1 - x0, y1 - y0
        n = math.hypot(dx, dy) or 1
        out.append((x - dy / n * dist, y + dx / n * dist))
    return out


def trimmed(points, cut):
    """The polyline without `cut` of its length at either end."""
    def from_start(pts):
        left, out = cut, list(pts)
        while len(out) > 1:
            (x0, y0), (x1, y1) = out[0], out[1]
            d = math.hypot(x1 - x0, y1 - y0)
            if d > left:
                out[0] = (x0 + (x1 - x0) * left / d, y0 + (y1 - y0) * left / d)
                return out
            left -= d
            out.pop(0)
        return out
    return from_start(from_start(points)[::-1])[::-1]


def track(w, piece, ind, s=1.0, bed="#C2A878", sleeper="#6D4C41", rail="#607D8B", width=1.0):
    """A track piece: a gravel bed, sleepers across it and two rails. Lines
    are drawn with round ends half their width long: the bed and the rails
    stop that far short of the piece's sides, so that they stay inside the
    cell."""
    mid = centre_line(piece, s, steps=12)
    w(f'{ind}<line points="{fmt(trimmed(mid, 20 * s * width))}" stroke="{bed}" strokeWidth="{40 * s * width:.1f}"/>')
    for i in range(1, len(mid) - 1, 3):
        (x0, y0), (x1, y1) = mid[i - 1], mid[i + 1]
        dx, dy = x1 - x0, y1 - y0
        n = math.hypot(dx, dy) or 1
        nx, ny = -dy / n * 17 * s * width, dx / n * 17 * s * width
        x, y = mid[i]
        w(f'{ind}<line points="{fmt([(x - nx, y - ny), (x + nx, y + ny)])}" stroke="{sleeper}" strokeWidth="{7 * s:.1f}"/>')
    for side in (-1, 1):
        rails = trimmed(offset(mid, side * 10 * s * width), 2.25 * s)
        w(f'{ind}<line points="{fmt(rails)}" stroke="{rail}" strokeWidth="{4.5 * s:.1f}"/>')


def wall(doc):
    doc.line("  <!-- A wall's two looks (`wall` of a wall cell): 1 bricks, 2 stones. -->")
    doc.line('  <class name="TbWall" frames="2" stops="all">')
    doc.line('    <shape name="bricks" frames="1">')
    doc.line('      <roundrect px="-38" py="-30" w="76" h="62" radius="6" fill="#C1440E" stroke="#7A2A08" strokeWidth="3"/>')
    for row in range(4):
        y = -30 + row * 15.5
        doc.line(f'      <line points="-38,{y:.1f} 38,{y:.1f}" stroke="#F2CC8F" strokeWidth="2"/>')
        for x in range(-30 + (row % 2) * 10, 38, 20):
            doc.line(f'      <line points="{x},{y:.1f} {x},{y + 15.5:.1f}" stroke="#F2CC8F" strokeWidth="2"/>')
    doc.line("    </shape>")
    doc.line('    <shape name="stones" frames="2">')
    for (x, y, r, c) in [(-20, 12, 18, "#8D99AE"), (14, 14, 16, "#6C757D"), (-4, -12, 17, "#ADB5BD"),
                         (24, -14, 12, "#8D99AE"), (-28, -16, 11, "#6C757D")]:
        doc.line(f'      <circle px="{x}" py="{y}" r="{r}" fill="{c}" stroke="#495057" strokeWidth="2.5"/>')
    doc.line("    </shape>")
    doc.line("  </class>")
    doc.line()


def cell(doc):
    doc.line("  <!-- A meadow cell: 1 grass, 2 wall (with `wall`), 3 the station, 4-9 the track pieces. -->")
    doc.line('  <class name="PlCell" frames="9" stops="all">')
    for frame, label in enumerate(["grass", "wall", "destination"] + PIECES, 1):
        doc.line(f'    <label frame="{frame}" name="{label}"/>')
    doc.line('    <roundrect name="tile" px="-45" py="-45" w="90" h="90" radius="12" fill="#95D5B2" stroke="#52B788" strokeWidth="3"/>')
    doc.line('    <shape name="tufts" frames="1-2">')
    for x, y in [(-22, -14), (14, 12), (-6, 24), (24, -22)]:
        doc.line(f'      <polygon points="{fmt([(x - 5, y + 6), (x, y - 7), (x + 5, y + 6)])}" fill="#52B788"/>')
    doc.line("    </shape>")
    doc.line('    <clip name="wall" class="TbWall" frames="2"/>')
    doc.line('    <shape name="station" frames="3">')
    doc.line('      <rect px="-42" py="22" w="84" h="14" fill="#ADB5BD" stroke="#6C757D" strokeWidth="2"/>')
    doc.line('      <rect px="-30" py="-14" w="60" h="36" fill="#FFE8D6" stroke="#9C6644" strokeWidth="3"/>')
    doc.line('      <polygon points="-38,-12 0,-40 38,-12" fill="#E63946" stroke="#9D0208" strokeWidth="3"/>')
    doc.line('      <rect px="-8" py="2" w="16" h="20" fill="#9C6644"/>')
    doc.line('      <rect px="-24" py="-6" w="11" h="10" fill="#A2D2FF" stroke="#9C6644" strokeWidth="1.5"/>')
    doc.line('      <rect px="13" py="-6" w="11" h="10" fill="#A2D2FF" stroke="#9C6644" strokeWidth="1.5"/>')
    doc.line('      <circle px="0" py="-24" r="6" fill="#FFFFFF" stroke="#9D0208" strokeWidth="2"/>')
    doc.line("    </shape>")
    for i, piece in enumerate(PIECES):
        doc.line(f'    <shape name="{piece}" frames="{FIRST_PIECE_FRAME + i}">')
        track(doc.line, piece, "      ")
        doc.line("    </shape>")
    doc.line("  </class>")
    doc.line()


def engine(doc, ind):
    """The little engine facing right, about 80 wide, centred on (0, 0)."""
    doc.line(f'{ind}<ellipse px="-38" py="22" w="76" h="10" fill="#000000" fillAlpha="0.2"/>')
    doc.line(f'{ind}<roundrect px="-36" py="-22" w="26" h="36" radius="4" fill="#3A86FF" stroke="#1F5FC4" strokeWidth="3"/>')
    doc.line(f'{ind}<rect px="-32" py="-18" w="18" h="12" fill="#E0FBFC"/>')
    doc.line(f'{ind}<rect px="-40" py="-28" w="34" h="7" fill="#E63946"/>')
    doc.line(f'{ind}<roundrect px="-12" py="-8" w="44" h="22" radius="9" fill="#E63946" stroke="#9D0208" strokeWidth="3"/>')
    doc.line(f'{ind}<rect px="14" py="-22" w="9" h="15" fill="#343A40"/>')
    doc.line(f'{ind}<polygon points="30,8 40,14 30,14" fill="#FFD60A" stroke="#B08900" strokeWidth="1.5"/>')
    for x in (-24, 0, 22):
        doc.line(f'{ind}<circle px="{x}" py="17" r="7.5" fill="#343A40" stroke="#FFD60A" strokeWidth="2"/>')


def player(doc):
    doc.line("  <!-- The train (facing right; mirrored it faces left): 1 standing, 2 driving. -->")
    doc.line('  <class name="PlPlayer" frames="2" stops="all">')
    doc.line('    <group name="train">')
    engine(doc, "      ")
    doc.line("    </group>")
    doc.line('    <shape name="steam" frames="2">')
    for x, y, r in [(20, -32, 6), (12, -42, 8), (2, -50, 10)]:
        doc.line(f'      <circle px="{x}" py="{y}" r="{r}" fill="#FFFFFF" fillAlpha="0.85"/>')
    doc.line("    </shape>")
    doc.line("  </class>")
    doc.line()


def face(doc, template):
    """The template's faces with six more frames: 10-15 the track pieces."""
    body = re.search(r'  <class name="PlFace" frames="9" stops="all">\n(.*?)\n  </class>', template, re.S).group(1)
    last = FIRST_PIECE_CODE + len(PIECES) - 1
    doc.line(f'  <class name="PlFace" frames="{last}" stops="all">')
    for line in body.splitlines():
        doc.line(line)
    for i, piece in enumerate(PIECES):
        doc.line(f'    <label frame="{FIRST_PIECE_CODE + i}" name="{piece}"/>')
    for i, piece in enumerate(PIECES):
        frame = FIRST_PIECE_CODE + i
        doc.line(f'    <shape name="f{piece}" frames="{frame}">')
        doc.line(f'      <roundrect px="-24" py="-24" w="48" h="48" radius="12" fill="{KEY_FILL}" stroke="{KEY_EDGE}" strokeWidth="3"/>')
        doc.line('      <roundrect px="-20" py="-21" w="40" h="12" radius="6" fill="#FFFFFF" fillAlpha="0.2"/>')
        doc.line("    </shape>")
        doc.line(f'    <group name="i{piece}" frames="{frame}">')
        track(doc.line, piece, "      ", s=0.42, bed="#D7CCC8", sleeper="#A1887F", rail="#FFFFFF")
        doc.line("    </group>")
    doc.line("  </class>")
    doc.line()


def keys(doc):
    for piece in PIECES:
        doc.line(f'  <class name="PlKey_{piece}" frames="1" stops="all">')
        doc.line(f'    <roundrect px="-40" py="-40" w="80" h="80" radius="20" fill="{KEY_FILL}" stroke="{KEY_EDGE}" strokeWidth="3"/>')
        doc.line('    <roundrect px="-36" py="-37" w="72" h="20" radius="6" fill="#FFFFFF" fillAlpha="0.2"/>')
        doc.line('    <group name="sign">')
        track(doc.line, piece, "      ", s=0.6, bed="#D7CCC8", sleeper="#A1887F", rail="#FFFFFF")
        doc.line("    </group>")
        doc.line("  </class>")
        doc.line()
    doc.line("  <!-- The six piece keys, then the loop key and the call key in the same place. -->")
    doc.line('  <class name="PlInputPanel" frames="1" stops="all">')
    doc.line('    <rect name="room" x="-400" y="-170" w="800" h="170" fill="#000000" fillAlpha="0"/>')
    for i, piece in enumerate(PIECES):
        doc.line(f'    <clip name="{piece}" class="PlKey_{piece}" x="{-330 + i * 110}" y="-78"/>')
    for name in ("loop1", "btnFn"):
        doc.line(f'    <clip name="{name}" class="PlKey_{name}" x="{-330 + len(PIECES) * 110}" y="-78"/>')
    doc.line("  </class>")
    doc.line()


def grid(doc, template):
    """The template's board with its cells counted from 1 (`g_1_1` .. `g_4_7`)."""
    body = re.search(r'  <class name="PlGrid" frames="1" stops="all">\n(.*?)\n  </class>', template, re.S).group(1)
    doc.line("  <!-- The board: the template's, with the cells counted from 1. -->")
    doc.line('  <class name="PlGrid" frames="1" stops="all">')
    for line in body.splitlines():
        doc.line(line.replace('<repeat name="g_{row}_{col}" rows="4" cols="7"',
                              '<repeat name="g_{row}_{col}" rows="4" cols="7" start="1"'))
    doc.line("  </class>")
    doc.line()


def main(data_dir):
    with open(os.path.join(data_dir, "GameSwf", "ProgramListTemplate.art"), encoding="utf-8") as f:
        template = f.read()
    doc = Document(declaration=True)
    doc.line("<!-- Made by tools/art/track_builder.py; change the script, not this file.")
    doc.line("     The train track game on the program-list frame: the template with the meadow,")
    doc.line("     its walls, the station, the six track pieces as cells, blocks and keys, and the train. -->")
    doc.line("<package>")
    doc.line('  <include href="GameSwf/ProgramListTemplate.art"/>')
    doc.line()
    wall(doc)
    cell(doc)
    grid(doc, template)
    player(doc)
    face(doc, template)
    keys(doc)
    doc.line('  <class name="TrackBuilder" extends="ProgramListTemplate"/>')
    doc.line()
    doc.line("</package>")
    doc.save(os.path.join(data_dir, "GameSwf", "TrackBuilder.art"))


if __name__ == "__main__":
    main(datadir.parse(__doc__).out)
