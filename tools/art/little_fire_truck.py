#!/usr/bin/env python3
"""Writes data/GameSwf/LittleFireTruck.art, the art of the fire truck game on
the program-list frame.

The package includes the program-list template and redraws:
- the board `grid` (`PlGrid`): a town block of 4 x 7 cells `o1_1`..`o4_7`,
  squares of 100 with their origin at the top-left corner, cell (r, c) at
  ((c - 4) * 100 - 50, r * 100), so the truck stands on (c - 4) * 100,
  r * 100 + 50; no level caption;
- `FtCell`: 1 road, 2 road (unused), 3 a fire, 4 a box;
- the truck `player` (`FtTruck`, 24 frames, stopping at the last): frame 1
  standing, 1..24 the spray, the water reaching the cell on its right at
  frame 13; its `marker` lies well inside that cell;
- the victory animation (`PlVictoryAnimation`, 90 frames): the truck drives
  across a row of houses, passing the middle at frame 71;
- the level selection screen as one clip `selectionScreen`.

Run: tools/art/little_fire_truck.py [--out DATA_DIR]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import datadir  # noqa: E402
import pop_the_balloons1 as balloon_art  # noqa: E402
from xmlwriter import Document  # noqa: E402

SPRAY_FRAMES = 24
HIT_FRAME = 13


def flame(w, x, y, s, name):
    """A three-tongued flame around (x, y), s its scale."""
    def p(points):
        return " ".join(f"{x + s * a:.0f},{y + s * b:.0f}" for a, b in points)
    w(f'      <polygon name="{name}o" points="{p([(-26, 30), (-30, 0), (-14, -18), (-10, -4), (0, -40), (10, -8), (16, -20), (30, 2), (26, 30)])}" fill="#E63946"/>')
    w(f'      <polygon name="{name}m" points="{p([(-18, 30), (-20, 6), (-8, -6), (0, -24), (8, -4), (20, 8), (18, 30)])}" fill="#F77F00"/>')
    w(f'      <polygon name="{name}i" points="{p([(-9, 30), (-10, 14), (0, 0), (10, 14), (9, 30)])}" fill="#FCBF49"/>')


def truck_body(w, prefix=""):
    """The fire truck facing right, centred on (0, 0), about 84 wide."""
    w(f'    <ellipse name="{prefix}shadow" px="-40" py="24" w="80" h="12" fill="#000000" fillAlpha="0.2"/>')
    w(f'    <roundrect name="{prefix}body" px="-42" py="-14" w="60" h="34" radius="6" fill="#D62828" stroke="#8D0801" strokeWidth="3"/>')
    w(f'    <roundrect name="{prefix}cab" px="16" py="-24" w="26" h="44" radius="7" fill="#E63946" stroke="#8D0801" strokeWidth="3"/>')
    w(f'    <rect name="{prefix}window" px="24" py="-18" w="13" h="13" fill="#CAF0F8"/>')
    w(f'    <rect name="{prefix}ladder" px="-40" py="-24" w="50" h="7" fill="#ADB5BD" stroke="#6C757D" strokeWidth="2"/>')
    w(f'    <circle name="{prefix}siren" px="28" py="-28" r="5" fill="#4CC9F0"/>')
    w(f'    <circle name="{prefix}wheel1" px="-26" py="22" r="9" fill="#212529"/>')
    w(f'    <circle name="{prefix}wheel2" px="26" py="22" r="9" fill="#212529"/>')
    w(f'    <rect name="{prefix}stripe" px="-42" py="4" w="60" h="5" fill="#FFD60A"/>')


def cell(w):
    w("  <!-- A board cell, 100 square from its top-left corner: 1 road, 2 road, 3 fire, 4 box. -->")
    w('  <class name="FtCell" frames="4" stops="all">')
    w('    <rect name="road" x="0" y="0" w="100" h="100" fill="#ADB5BD" stroke="#6C757D" strokeWidth="2"/>')
    w('    <line name="lane" points="30,50 70,50" stroke="#F8F9FA" strokeWidth="5" strokeAlpha="0.8"/>')
    w('    <shape name="fire" frames="3">')
    w('      <ellipse px="20" py="78" w="60" h="12" fill="#000000" fillAlpha="0.2"/>')
    flame(w, 50, 52, 1.2, "f")
    w("    </shape>")
    w('    <shape name="box" frames="4">')
    w('      <rect px="16" py="20" w="68" h="62" fill="#C08552" stroke="#7F5539" strokeWidth="4"/>')
    w('      <line points="16,40 84,40" stroke="#7F5539" strokeWidth="4"/>')
    w('      <line points="50,20 50,40" stroke="#E6CCB2" strokeWidth="6"/>')
    w("    </shape>")
    w("  </class>")
    w()


def truck(w):
    w(f"  <!-- The truck: frame 1 standing, 1..{SPRAY_FRAMES} the spray to the right; the water reaches")
    w(f"       the next cell at frame {HIT_FRAME}. `marker` lies inside the cell on the right. -->")
    w(f'  <class name="FtTruck" frames="{SPRAY_FRAMES}" stops="{SPRAY_FRAMES}">')
    truck_body(w)
    w('    <rect name="marker" x="75" y="-20" w="50" h="40" fill="#FFFFFF" fillAlpha="0"/>')
    w('    <rect name="hose" x="40" y="-22" w="14" h="8" fill="#6C757D" frames="2-24"/>')
    w('    <line name="jet" points="50,-18 66,-26 86,-22 106,-8" stroke="#48CAE4" strokeWidth="9" strokeAlpha="0.9" frames="2-24">')
    w('      <key frame="2" scaleX="0.2" alpha="1" tween="true"/>')
    w(f'      <key frame="{HIT_FRAME}" scaleX="1" alpha="1" tween="true"/>')
    w(f'      <key frame="{SPRAY_FRAMES}" scaleX="1" alpha="0.2"/>')
    w("    </line>")
    for i, (dx, dy) in enumerate([(-8, -6), (6, 4), (0, 10)]):
        w(f'    <circle name="drop{i}" r="6" fill="#90E0EF" x="{100 + dx}" y="{dy}" frames="{HIT_FRAME}-{SPRAY_FRAMES}">')
        w(f'      <key frame="{HIT_FRAME}" scale="0.4" alpha="1" tween="true"/>')
        w(f'      <key frame="{SPRAY_FRAMES}" scale="1.6" alpha="0"/>')
        w("    </circle>")
    w("  </class>")
    w()


def grid(w):
    w("  <!-- The town block: 28 cells o1_1..o4_7 of 100 units, the truck on a cell's centre. -->")
    w('  <class name="PlGrid">')
    w('    <rect name="room" x="-380" y="0" w="760" h="560" fill="#000000" fillAlpha="0"/>')
    w('    <roundrect name="town" px="-370" py="80" w="740" h="440" radius="26" fill="#6A994E" stroke="#386641" strokeWidth="6"/>')
    for i, x in enumerate(range(-340, 341, 120)):
        w(f'    <rect name="roof{i}" x="{x - 18}" y="34" w="36" h="40" fill="#BC4749"/>')
        w(f'    <polygon name="top{i}" points="{x - 26},36 {x},14 {x + 26},36" fill="#6F1D1B"/>')
    w('    <repeat name="o{row}_{col}" rows="4" cols="7" start="1" x="-350" y="100" dx="100" dy="100"><clip class="FtCell"/></repeat>')
    w('    <clip name="player" class="FtTruck" x="-300" y="150"/>')
    w("  </class>")
    w()


def victory(w):
    w("  <!-- The victory: the truck drives across the street and passes the middle at frame 71. -->")
    w('  <class name="PlVictoryAnimation" frames="90">')
    w('    <rect name="sky" x="-1400" y="-360" w="2800" h="720" fill="#CAF0F8" fillAlpha="0.85"/>')
    w('    <rect name="street" x="-1400" y="60" w="2800" h="140" fill="#6C757D"/>')
    for i, x in enumerate(range(-900, 901, 300)):
        w(f'    <rect name="house{i}" x="{x - 80}" y="-120" w="160" h="180" fill="{["#F4A261", "#E9C46A", "#90BE6D"][i % 3]}" stroke="#6F1D1B" strokeWidth="4"/>')
        w(f'    <polygon name="roof{i}" points="{x - 100},-120 {x},-210 {x + 100},-120" fill="#BC4749"/>')
    w('    <group name="truck" y="120" scale="2.4">')
    w('      <key frame="1" x="-1300" tween="true"/>')
    w('      <key frame="71" x="0" tween="true"/>')
    w('      <key frame="90" x="1300"/>')
    truck_body(lambda line: w("  " + line), "v")
    w("    </group>")
    w("  </class>")
    w()


DROP = [(0, -16), (8, -4), (11, 4), (8, 11), (0, 14), (-8, 11), (-11, 4), (-8, -4)]


def drop(scale):
    return " ".join(f"{x * scale:.1f},{y * scale:.1f}" for x, y in DROP)


def water_block(w):
    """The water block's face and key show a drop of water in place of the
    template's action sign."""
    w("  <!-- The block faces with a water drop on the water block (frame 8). -->")
    w('  <class name="FtFace" extends="PlFace">')
    w('    <remove name="iw"/>')
    w(f'    <polygon name="iw" points="{drop(1)}" fill="#FFFFFF" frames="8"/>')
    w("  </class>")
    w()
    w('  <class name="PlSlot">')
    w('    <roundrect name="well" px="-125" py="-25" w="250" h="50" radius="14" fill="#FFFFFF" fillAlpha="0.35"/>')
    w('    <clip name="ab" class="FtFace" x="-90" y="0"/>')
    w('    <clip name="xy" class="PlCounter" x="10" y="0" visible="false"/>')
    w("  </class>")
    w()
    w('  <class name="PlKey_waterBtn">')
    w('    <roundrect name="water" px="-40" py="-40" w="80" h="80" radius="20" fill="#EF476F" stroke="#B32A4C" strokeWidth="3"/>')
    w('    <roundrect name="shine" px="-36" py="-37" w="72" h="20" radius="6" fill="#FFFFFF" fillAlpha="0.25"/>')
    w(f'    <polygon name="sign" points="{drop(1.7)}" fill="#FFFFFF"/>')
    w("  </class>")
    w()


def selection_screen(w):
    """The one-clip level selection screen, as the balloon game on this frame
    draws it, under this package's class name."""
    balloon_art.selection_screen(lambda line="": w(line.replace('"Ptb1SelectionScreen"', '"FtSelectionScreen"')))


def main(data_dir):
    doc = Document(declaration=False)
    w = doc.line
    w('<?xml version="1.0" encoding="utf-8"?>')
    w("<!-- Made by tools/art/little_fire_truck.py; change the script, not this file.")
    w("     The fire truck game on the program-list frame: the template with a town")
    w("     block of fires and boxes, the truck with its hose and the victory drive. -->")
    w("<package>")
    w('  <include href="GameSwf/ProgramListTemplate.art"/>')
    w()
    cell(w)
    truck(w)
    grid(w)
    victory(w)
    water_block(w)
    selection_screen(w)
    balloon_art.root_class(w, "LittleFireTruck", "FtSelectionScreen")
    w()
    w("</package>")
    doc.save(os.path.join(data_dir, "GameSwf", "LittleFireTruck.art"))


if __name__ == "__main__":
    main(datadir.parse(__doc__).out)
