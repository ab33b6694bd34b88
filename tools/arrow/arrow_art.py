"""The arrow games' art (docs/art-format.md).

`write_template()` writes data/GameSwf/ArrowTemplate.art: the arrow tile (4
frames, "left", "forward", "right", "back"), the tray of four tiles, the
level caption, the result dialog `godialog` (frame 1 "Play Again" with the
replay button, frame 2 "Level Cleared" with replay and next) and the
tutorial overlay `covertut` with its card pictures `animTUT` (1 to 3) and
their `txt` and `txtskip`. The level selection screen, Play, "Show
Tutorial", the puff and the victory burst come from the sequence games'
template, which it includes.

`write_game(name, ...)` writes data/GameSwf/<name>.art: the game's cells
(1 empty with the arrow `inner`, 2 arrow, 3 obstacle with its crash `inner`,
4 hazard, 5 end with `victory`; the puff `deleteEffect` on every frame), the
board, the backdrop, the mover and the root class, whose frame 1 is the
level selection with its two screens of fifteen buttons (an arrow game
offers 30 levels) and frame 2 the level.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pathtile"))
from artlib import pts  # noqa: E402
from pathtile_art import Out, cls, end, selection_frame  # noqa: E402

DIRS = ["left", "forward", "right", "back"]
# The angle (degrees, clockwise from pointing right) of each direction on screen.
ANGLE = {"left": 180, "forward": -90, "right": 0, "back": 90}


def rotated(points, deg, dx=0, dy=0):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [(round(x * c - y * s + dx, 1), round(x * s + y * c + dy, 1)) for x, y in points]


ARROW = [(-30, -12), (6, -12), (6, -28), (36, 0), (6, 28), (6, 12), (-30, 12)]


def write_template():
    w = Out()
    w('<?xml version="1.0" encoding="utf-8"?>')
    w("<!-- Made by tools/arrow/make_template_art.py; change the script, not this file.")
    w("     The arrow games' shared parts; the selection screen's parts come from")
    w("     the sequence games' template. -->")
    w("<package>")
    w('  <include href="GameSwf/SequenceTemplate.art"/>')
    w()
    # The arrow tile: one frame per direction, numbered as the run numbers them.
    cls(w, "ArrowTile", frames=4, stops="all")
    for i, d in enumerate(DIRS, start=1):
        w(f'    <label frame="{i}" name="{d}"/>')
    w('    <roundrect name="tile" px="-44" py="-44" w="88" h="88" radius="16" fill="#FFB703" stroke="#FFFFFF" strokeWidth="5"/>')
    for i, d in enumerate(DIRS, start=1):
        w(f'    <polygon name="arrow{i}" points="{pts(rotated(ARROW, ANGLE[d]))}" fill="#FFFFFF" stroke="#B86E00" strokeWidth="3" frames="{i}"/>')
    end(w)
    # The tray: a band with the four tiles.
    cls(w, "ArrowTray", frames=1)
    w('    <roundrect name="band" px="-300" py="-62" w="600" h="124" radius="40" fill="#FFFFFF" fillAlpha="0.6" stroke="#FFFFFF" strokeWidth="4"/>')
    for i, d in enumerate(DIRS):
        w(f'    <clip name="{d}" class="ArrowTile" x="{-210 + 140 * i}" y="0"/>')
    end(w)
    cls(w, "ArrowCaption", frames=1)
    w('    <roundrect name="plate" px="-140" py="-34" w="280" h="68" radius="30" fill="#000000" fillAlpha="0.35"/>')
    w('    <text name="txt" x="-140" y="-26" w="280" h="56" size="35" color="#FFFFFF" align="center">Level 1</text>')
    end(w)
    # The result dialog.
    cls(w, "ArrowDialog", frames=2, stops="all")
    w('    <rect name="area" x="-640" y="-360" w="1280" h="720" fill="#000000" fillAlpha="0.35"/>')
    w('    <roundrect name="shadow" px="-370" py="-212" w="760" h="440" radius="44" fill="#000000" fillAlpha="0.2"/>')
    w('    <roundrect name="panel" px="-380" py="-230" w="760" h="440" radius="44" fill="#FFF8E7" stroke="#FFB703" strokeWidth="10"/>')
    w('    <text name="txt" x="-350" y="-180" w="700" h="96" size="40" color="#545454" align="center">Play Again</text>')
    w('    <clip name="replaybtn" class="SeqRetryButton" x="0" y="70" frames="1"/>')
    w('    <clip name="replaybtn" class="SeqReplayButton" x="-130" y="70" frames="2"/>')
    w('    <clip name="btnnxt" class="SeqNextButton" x="130" y="70" frames="2"/>')
    end(w)
    # The tutorial's card pictures: 1 the mover and its facing, 2 a tile
    # dragged onto the board, 3 the Play button; the card text and the
    # "Skip" label on every one.
    cls(w, "ArrowTutPictures", frames=3, stops="all")
    w('    <roundrect name="card" px="-200" py="-150" w="400" h="200" radius="26" fill="#FFFFFF" stroke="#FFE0A3" strokeWidth="5"/>')
    w('    <circle name="p1ball" x="-60" y="-50" r="34" fill="#3A86FF" stroke="#FFFFFF" strokeWidth="4" frames="1"/>')
    w(f'    <polygon name="p1way" points="{pts(rotated(ARROW, 0, 60, -50))}" fill="#FF9F1C" frames="1"/>')
    w('    <clip name="p2tile" class="ArrowTile" x="-90" y="-50" frames="2"/>')
    w('    <line name="p2drag" points="-40,-50 20,-50" stroke="#8D99AE" strokeWidth="6" frames="2"/>')
    w('    <roundrect name="p2cell" px="40" py="-94" w="88" h="88" radius="14" fill="#E9F5DB" stroke="#8D99AE" strokeWidth="4" frames="2"/>')
    w('    <clip name="p3play" class="SeqPlayButton" x="0" y="-50" scale="0.9" frames="3"/>')
    w('    <text name="txt" x="-380" y="70" w="760" h="120" size="28" color="#6B6B6B" align="center" multiline="true" wrap="true">Card</text>')
    w('    <roundrect name="skipFace" px="220" py="189" w="160" h="52" radius="26" fill="#FFFFFF" stroke="#6D6D6D" strokeWidth="3"/>')
    w('    <text name="txtskip" x="224" y="196" w="152" h="38" size="28" color="#6D6D6D" align="center">Skip</text>')
    end(w)
    cls(w, "ArrowTutorial", frames=1)
    w('    <rect name="dim" x="-1400" y="-360" w="2800" h="720" fill="#0B1E3A" fillAlpha="0.6"/>')
    w('    <roundrect name="panel" px="-420" py="-260" w="840" h="520" radius="40" fill="#FFF8E7" stroke="#FFB703" strokeWidth="10"/>')
    w('    <clip name="animTUT" class="ArrowTutPictures" x="0" y="0"/>')
    w('    <text name="txt" x="0" y="0" w="10" h="10" size="10" color="#FFF8E7" visible="false"> </text>')
    end(w)
    w("</package>")
    w.save("GameSwf/ArrowTemplate.art")


def write_game(name, cols, tile, tile_edge, background, obstacle, crash_classes, hazard, victory_class,
               victory_frames, mover_class, extra_classes, root_extra=None, script=None):
    """A game's package. `obstacle(w)` draws the obstacle picture of a cell,
    `crash_classes(w)` writes `<name>Crash` (the obstacle's `inner`, four
    labelled frames each with `heli`), `victory_class` is the end cell's
    `victory`, `mover_class` the class of `char`; `root_extra(w)` adds the
    game's own children to the level frame, above `char`; `script` names the
    generator in the file's header when it is not tools/arrow/make_<name>_art.py."""
    w = Out()
    w('<?xml version="1.0" encoding="utf-8"?>')
    w(f"<!-- Made by {script or f'tools/arrow/make_{name.lower()}_art.py'}; change the script, not this file. -->")
    w("<package>")
    w('  <include href="GameSwf/ArrowTemplate.art"/>')
    w()
    for extra in extra_classes:
        extra(w)
    crash_classes(w)
    cls(w, f"{name}Cell", frames=5, stops="all")
    w(f'    <roundrect name="tile" px="-47" py="-47" w="94" h="94" radius="14" fill="{tile}" stroke="{tile_edge}" strokeWidth="3"/>')
    w('    <clip name="inner" class="ArrowTile" scale="0.9" frames="1-2"/>')
    obstacle(w)
    w(f'    <clip name="inner" class="{name}Crash" frames="3"/>')
    hazard(w)
    w(f'    <clip name="victory" class="{victory_class}" frames="5"/>')
    w('    <clip name="deleteEffect" class="SeqDeleteEffect" visible="false"/>')
    end(w)
    half = cols * 50
    cls(w, f"{name}Grid", frames=1)
    w(f'    <roundrect name="ground" px="{-half - 18}" py="-218" w="{2 * half + 36}" h="436" radius="30" fill="#FFFFFF" fillAlpha="0.35" stroke="#FFFFFF" strokeWidth="8"/>')
    w(f'    <repeat name="grid{{row}}{{col}}" rows="4" cols="{cols}" x="{-half + 50}" y="-150" dx="100" dy="100"><clip class="{name}Cell"/></repeat>')
    end(w)
    cls(w, f"{name}Backdrop", frames=1)
    background(w)
    end(w)
    cls(w, name, frames=2, stops="all")
    selection_frame(w, screens=2)  # levels 1 to 15 and 16 to 30
    w(f'    <clip name="bg" class="{name}Backdrop" x="640" y="360" frames="2"/>')
    w(f'    <clip name="grid" class="{name}Grid" x="640" y="300" frames="2"/>')
    w('    <clip name="dirHolder" class="ArrowTray" x="640" y="640" frames="2"/>')
    w('    <clip name="moveBtn" class="SeqPlayButton" x="1180" y="640" frames="2"/>')
    w('    <clip name="leveltxt" class="ArrowCaption" x="640" y="40" frames="2"/>')
    w(f'    <clip name="char" class="{mover_class}" x="0" y="0" frames="2"/>')
    if root_extra:
        root_extra(w)
    w('    <clip name="shwTut" class="SeqShowTutButton" x="1100" y="40" visible="false" frames="2"/>')
    w('    <clip name="victoryAnimation" class="SeqVictory" x="-2000" y="360" mouseEnabled="false" frames="2"/>')
    w('    <clip name="godialog" class="ArrowDialog" x="-2000" y="360" frames="2"/>')
    w('    <clip name="covertut" class="ArrowTutorial" x="640" y="360" visible="false" frames="2"/>')
    end(w)
    w("</package>")
    w.save(f"GameSwf/{name}.art")
