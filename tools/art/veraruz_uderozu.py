#!/usr/bin/env python3
"""Writes data/GameSwf/VeraruzUderozu.art, the art of the teeth game on the
program-list frame.

The package includes the program-list template and redraws:
- `PlGrid`: a big friendly mouth with two rows of eight teeth (`g_0_0` ..
  `g_1_7`) and the tool cursor `player`;
- `PlCell`: a tooth, 1 clean and shining, 2-4 with germs, 6 with yellow
  plaque, 7 with a dark cavity (5 is not used);
- `PlPlayer`: the tool cursor, a ring with its small centred `marker`;
- `PlFace`: the template's block faces plus 10 the brush "P" and 11 the
  spray "s";
- `PlInputPanel`: the nine keys, with the brush `plaqueBtn` and the spray
  `sprayBtn` beside the tube `waterBtn`.

Run: tools/art/veraruz_uderozu.py [--out DATA_DIR]
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import datadir  # noqa: E402
from xmlwriter import Document  # noqa: E402

PITCH = 84


def tooth_shape(fill, stroke):
    return (f'<polygon points="-30,-34 -16,-40 0,-34 16,-40 30,-34 32,10 24,38 12,40 6,16 -6,16 -12,40 -24,38 -32,10"'
            f' fill="{fill}" stroke="{stroke}" strokeWidth="3"/>')


def cell(doc):
    doc.line("  <!-- A tooth: 1 clean, 2-4 germs, 6 plaque, 7 cavity (5 unused). -->")
    doc.line('  <class name="PlCell" frames="7" stops="all">')
    doc.line("    " + tooth_shape("#FFFFFF", "#C9D6DF"))
    doc.line('    <shape name="shine" frames="1">')
    doc.line('      <polygon points="-18,-24 -10,-28 -14,-6" fill="#BDE0FE" fillAlpha="0.8"/>')
    doc.line('      <polygon points="16,-30 20,-22 28,-20 20,-18 16,-10 12,-18 4,-20 12,-22" fill="#FFD60A"/>')
    doc.line("    </shape>")
    for f in (2, 3, 4):
        doc.line(f'    <shape name="germs{f}" frames="{f}">')
        for x, y in [(-14, -14), (10, -4), (-4, 12)][:min(f, 3)]:
            doc.line(f'      <circle px="{x}" py="{y}" r="9" fill="#70E000" stroke="#38B000" strokeWidth="2"/>')
            doc.line(f'      <circle px="{x - 3}" py="{y - 2}" r="2" fill="#000000"/>')
            doc.line(f'      <circle px="{x + 3}" py="{y - 2}" r="2" fill="#000000"/>')
        doc.line("    </shape>")
    doc.line('    <shape name="plaque" frames="6">')
    doc.line('      <ellipse px="-26" py="-30" w="52" h="30" fill="#E9C46A" fillAlpha="0.9"/>')
    doc.line('      <ellipse px="-20" py="-4" w="30" h="18" fill="#E9C46A" fillAlpha="0.8"/>')
    doc.line("    </shape>")
    doc.line('    <shape name="cavity" frames="7">')
    doc.line('      <ellipse px="-12" py="-22" w="24" h="20" fill="#3D2B1F" stroke="#6F4E37" strokeWidth="2"/>')
    doc.line("    </shape>")
    doc.line("  </class>")
    doc.line()


def player(doc):
    doc.line("  <!-- The tool cursor: a ring round the tooth; `marker` is the spot the tools act on. -->")
    doc.line('  <class name="PlPlayer" frames="3" stops="all">')
    doc.line('    <circle name="ring" px="0" py="0" r="44" fill="#FFFFFF" fillAlpha="0" stroke="#3A86FF" strokeWidth="6"/>')
    doc.line('    <polygon name="pointer" points="0,-70 -12,-52 12,-52" fill="#3A86FF"/>')
    doc.line('    <circle name="marker" px="0" py="0" r="6" fill="#3A86FF" fillAlpha="0.6"/>')
    doc.line("  </class>")
    doc.line()


def grid(doc):
    doc.line("  <!-- The mouth: lips, gums and two rows of eight teeth. -->")
    doc.line('  <class name="PlGrid" frames="1" stops="all">')
    doc.line('    <rect name="room" x="-380" y="0" w="760" h="440" fill="#000000" fillAlpha="0"/>')
    doc.line('    <ellipse name="lips" px="-375" py="40" w="750" h="380" fill="#E63946" stroke="#9D0208" strokeWidth="8"/>')
    doc.line('    <ellipse name="inside" px="-345" py="64" w="690" h="332" fill="#6A040F"/>')
    doc.line('    <ellipse name="tongue" px="-150" py="270" w="300" h="110" fill="#FF758F"/>')
    doc.line('    <rect name="gumTop" x="-340" y="110" w="680" h="40" fill="#FF8FA3"/>')
    doc.line('    <rect name="gumBottom" x="-340" y="318" w="680" h="40" fill="#FF8FA3"/>')
    x0 = -(PITCH * 7) // 2
    doc.line(f'    <repeat name="g_{{row}}_{{col}}" rows="2" cols="8" x="{x0}" y="170" dx="{PITCH}" dy="128">'
             '<clip class="PlCell"/></repeat>')
    doc.line(f'    <clip name="player" class="PlPlayer" x="{x0}" y="170"/>')
    doc.line('    <roundrect name="label" px="-110" py="0" w="220" h="52" radius="26" fill="#3A86FF"/>')
    doc.line('    <text name="levelTxt" x="-110" y="1" w="220" h="50" size="40" color="#FFFFFF" align="center">Level 1</text>')
    doc.line("  </class>")
    doc.line()


BRUSH = ('<rect px="-16" py="4" w="32" h="8" fill="#FFFFFF"/>'
         '<rect px="-12" py="-10" w="4" h="14" fill="#BDE0FE"/><rect px="-4" py="-10" w="4" h="14" fill="#BDE0FE"/>'
         '<rect px="4" py="-10" w="4" h="14" fill="#BDE0FE"/><rect px="10" py="12" w="6" h="6" fill="#FFFFFF"/>')
SPRAY = ('<roundrect px="-8" py="-6" w="16" h="22" radius="4" fill="#FFFFFF"/><rect px="-4" py="-12" w="8" h="6" fill="#FFFFFF"/>'
         '<circle px="10" py="-14" r="2" fill="#FFFFFF"/><circle px="14" py="-8" r="2" fill="#FFFFFF"/>'
         '<circle px="16" py="-16" r="2" fill="#FFFFFF"/>')


def face(doc, template):
    """The template's faces with two more frames: 10 the brush, 11 the spray."""
    body = re.search(r'  <class name="PlFace" frames="9" stops="all">\n(.*?)\n  </class>', template, re.S).group(1)
    doc.line('  <class name="PlFace" frames="11" stops="all">')
    for line in body.splitlines():
        doc.line(line)
    doc.line('    <label frame="10" name="P"/>')
    doc.line('    <label frame="11" name="s"/>')
    for frame, fill, edge, sign in ((10, "#4CC9F0", "#3A86FF", BRUSH), (11, "#80ED99", "#38A3A5", SPRAY)):
        doc.line(f'    <shape name="f{frame}" frames="{frame}">')
        doc.line(f'      <roundrect px="-24" py="-24" w="48" h="48" radius="12" fill="{fill}" stroke="{edge}" strokeWidth="3"/>')
        doc.line("    </shape>")
        doc.line(f'    <group name="i{frame}" frames="{frame}" scale="1.1">{sign}</group>')
    doc.line("  </class>")
    doc.line()


def keys(doc):
    for name, fill, edge, sign in (("plaqueBtn", "#4CC9F0", "#3A86FF", BRUSH), ("sprayBtn", "#80ED99", "#38A3A5", SPRAY)):
        doc.line(f'  <class name="PlKey_{name}" frames="1" stops="all">')
        doc.line(f'    <roundrect px="-40" py="-40" w="80" h="80" radius="20" fill="{fill}" stroke="{edge}" strokeWidth="3"/>')
        doc.line('    <roundrect px="-36" py="-37" w="72" h="20" radius="6" fill="#FFFFFF" fillAlpha="0.25"/>')
        doc.line(f'    <group name="sign" scale="1.9">{sign}</group>')
        doc.line("  </class>")
        doc.line()
    doc.line('  <class name="PlInputPanel" frames="1" stops="all">')
    doc.line('    <rect name="room" x="-500" y="-170" w="1000" h="170" fill="#000000" fillAlpha="0"/>')
    order = ["up1", "down1", "left1", "right1", "plaqueBtn", "sprayBtn", "waterBtn", "loop1", "btnFn"]
    for i, name in enumerate(order):
        doc.line(f'    <clip name="{name}" class="PlKey_{name}" x="{-440 + i * 110}" y="-78"/>')
    doc.line("  </class>")
    doc.line()


def main(data_dir):
    with open(os.path.join(data_dir, "GameSwf", "ProgramListTemplate.art"), encoding="utf-8") as f:
        template = f.read()
    doc = Document(declaration=True)
    doc.line("<!-- Made by tools/art/veraruz_uderozu.py; change the script, not this file.")
    doc.line("     The teeth game on the program-list frame: the template with the mouth,")
    doc.line("     its teeth, the tool cursor and the brush and spray blocks and keys. -->")
    doc.line("<package>")
    doc.line('  <include href="GameSwf/ProgramListTemplate.art"/>')
    doc.line()
    cell(doc)
    player(doc)
    grid(doc)
    face(doc, template)
    keys(doc)
    doc.line('  <class name="VeraruzUderozu" extends="ProgramListTemplate"/>')
    doc.line()
    doc.line("</package>")
    doc.save(os.path.join(data_dir, "GameSwf", "VeraruzUderozu.art"))


if __name__ == "__main__":
    main(datadir.parse(__doc__).out)
