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
import pop_the_balloons1 as ptb1_art  # noqa: E402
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
    for name, c in (("Brush", "VuBrushAnim"), ("tube", "VuTubeAnim"), ("spray", "VuSprayAnim")):
        doc.line(f'    <clip name="{name}" class="{c}" x="{x0}" y="170" scale="1.4" visible="false"/>')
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
TUBE = ('<roundrect px="-14" py="-6" w="24" h="14" radius="3" fill="#FFFFFF"/>'
        '<polygon points="-14,-6 -18,-9 -18,11 -14,8" fill="#FFFFFF"/>'
        '<rect px="10" py="-3" w="6" h="8" fill="#FFFFFF"/>'
        '<ellipse px="16" py="-10" w="8" h="6" fill="#BDE0FE"/><ellipse px="20" py="-15" w="6" h="5" fill="#BDE0FE"/>')


def face(doc, template):
    """The template's faces with two more frames: 10 the brush, 11 the spray."""
    body = re.search(r'  <class name="PlFace" frames="9" stops="all">\n(.*?)\n  </class>', template, re.S).group(1)
    # Frame 8 is the toothpaste tube, not the template's star.
    body = re.sub(r'(    <group name="iw" frames="8">\n).*?(\n    </group>)', lambda m: m.group(1) + "      " + TUBE + m.group(2),
                  body, flags=re.S)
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
    for name, fill, edge, sign in (("plaqueBtn", "#4CC9F0", "#3A86FF", BRUSH), ("sprayBtn", "#80ED99", "#38A3A5", SPRAY),
                                   ("waterBtn", "#EF476F", "#B32A4C", TUBE)):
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


def tools(doc):
    """The three tool clips, played once over the tooth under the cursor."""
    doc.line("  <!-- The brush scrubs back and forth and leaves foam. -->")
    doc.line('  <class name="VuBrushAnim" frames="16" stops="16">')
    doc.line('    <group name="brush" x="-12" y="-6" rotation="-20">')
    doc.line('      <roundrect px="-6" py="-80" w="12" h="70" radius="6" fill="#3A86FF" stroke="#1F5FC4" strokeWidth="2"/>')
    doc.line('      <roundrect px="-14" py="-14" w="28" h="16" radius="4" fill="#FFFFFF" stroke="#1F5FC4" strokeWidth="2"/>')
    doc.line('      <rect px="-12" py="0" w="24" h="12" fill="#BDE0FE"/>')
    for f, x in ((2, 14), (4, -12), (6, 14), (8, -12), (10, 14), (12, -12), (14, 14)):
        doc.line(f'      <key frame="{f}" x="{x}" tween="true"/>')
    doc.line('      <key frame="16" x="0"/>')
    doc.line("    </group>")
    for i, (x, y, f) in enumerate(((-18, 10, 3), (14, 16, 6), (-4, 26, 9), (20, -4, 12))):
        doc.line(f'    <circle name="foam{i}" px="{x}" py="{y}" r="9" fill="#FFFFFF" stroke="#BDE0FE" strokeWidth="2" frames="{f}-15"/>')
    doc.line("  </class>")
    doc.line()
    doc.line("  <!-- The tube squeezes a blob of paste into the cavity. -->")
    doc.line('  <class name="VuTubeAnim" frames="14" stops="14">')
    doc.line('    <group name="pasteTube" x="26" y="-58" rotation="35">')
    doc.line('      <roundrect px="-14" py="-44" w="28" h="50" radius="6" fill="#EF476F" stroke="#B32A4C" strokeWidth="2"/>')
    doc.line('      <rect px="-8" py="6" w="16" h="10" fill="#FFFFFF"/>')
    doc.line('      <polygon points="-16,-44 16,-44 12,-52 -12,-52" fill="#B32A4C"/>')
    doc.line('      <key frame="1" scaleX="1" tween="true"/><key frame="8" scaleX="0.8" tween="true"/><key frame="14" scaleX="0.8"/>')
    doc.line("    </group>")
    doc.line('    <ellipse name="paste" px="-14" py="-12" w="28" h="24" fill="#FFFFFF" stroke="#BDE0FE" strokeWidth="2" frames="4-13">')
    doc.line('      <key frame="4" scale="0.2" tween="true"/><key frame="10" scale="1"/>')
    doc.line("    </ellipse>")
    doc.line("  </class>")
    doc.line()
    doc.line("  <!-- The spray puffs a mist over the germs. -->")
    doc.line('  <class name="VuSprayAnim" frames="14" stops="14">')
    doc.line('    <group name="bottle" x="-40" y="-10">')
    doc.line('      <roundrect px="-14" py="-20" w="28" h="44" radius="8" fill="#80ED99" stroke="#38A3A5" strokeWidth="2"/>')
    doc.line('      <rect px="-6" py="-32" w="12" h="12" fill="#38A3A5"/><rect px="2" py="-32" w="14" h="6" fill="#38A3A5"/>')
    doc.line("    </group>")
    for i, (x, y, f) in enumerate(((-14, -26, 3), (-2, -14, 5), (10, -24, 7), (4, 0, 9), (-8, 8, 11))):
        doc.line(f'    <circle name="mist{i}" px="{x}" py="{y}" r="10" fill="#C7F9CC" fillAlpha="0.8" frames="{f}-13">')
        doc.line(f'      <key frame="{f}" scale="0.3" tween="true"/><key frame="{f + 3}" scale="1.2"/>')
        doc.line("    </circle>")
    doc.line("  </class>")
    doc.line()


# The vegetables, each drawn centred in a box of about 120 units.
VEGETABLES = [
    ("vegCarrot", ['<polygon points="-16,-30 16,-30 0,56" fill="#FB8500" stroke="#D46A00" strokeWidth="3"/>',
                   '<polygon points="0,-30 -14,-60 -4,-34 4,-62 6,-32 18,-56 8,-30" fill="#38B000"/>']),
    ("vegBroccoli", ['<rect px="-10" py="0" w="20" h="50" fill="#95D5B2"/>',
                     '<circle px="-24" py="-8" r="24" fill="#2D6A4F"/>', '<circle px="24" py="-8" r="24" fill="#2D6A4F"/>',
                     '<circle px="0" py="-26" r="28" fill="#40916C"/>']),
    ("vegTomato", ['<circle px="0" py="6" r="46" fill="#E63946" stroke="#9D0208" strokeWidth="3"/>',
                   '<polygon points="0,-46 8,-34 22,-38 12,-28 -12,-28 -22,-38 -8,-34" fill="#38B000"/>',
                   '<ellipse px="-30" py="-20" w="16" h="10" fill="#FFFFFF" fillAlpha="0.5"/>']),
    ("vegCorn", ['<ellipse px="-22" py="-50" w="44" h="100" fill="#FFD60A" stroke="#E09F00" strokeWidth="3"/>',
                 '<polygon points="-30,50 -26,-10 -4,40" fill="#70E000"/>', '<polygon points="30,50 26,-10 4,40" fill="#70E000"/>']),
    ("vegPea", ['<ellipse px="-56" py="-20" w="112" h="40" fill="#80B918" stroke="#55A630" strokeWidth="3"/>',
                '<circle px="-30" py="0" r="12" fill="#AACC00"/>', '<circle px="0" py="0" r="12" fill="#AACC00"/>',
                '<circle px="30" py="0" r="12" fill="#AACC00"/>']),
    ("vegEggplant", ['<ellipse px="-30" py="-30" w="60" h="90" fill="#7B2CBF" stroke="#5A189A" strokeWidth="3"/>',
                     '<polygon points="-20,-30 20,-30 6,-46 0,-60 -6,-46" fill="#38B000"/>']),
    ("vegPepper", ['<roundrect px="-36" py="-30" w="72" h="80" radius="30" fill="#F77F00" stroke="#D62828" strokeWidth="3"/>',
                   '<rect px="-5" py="-50" w="10" h="22" fill="#2D6A4F"/>']),
    ("vegCucumber", ['<ellipse px="-60" py="-22" w="120" h="44" fill="#55A630" stroke="#2B9348" strokeWidth="3"/>',
                     '<circle px="-24" py="-6" r="3" fill="#AACC00"/>', '<circle px="8" py="4" r="3" fill="#AACC00"/>',
                     '<circle px="30" py="-8" r="3" fill="#AACC00"/>']),
    ("vegRadish", ['<circle px="0" py="10" r="38" fill="#F15BB5" stroke="#B5179E" strokeWidth="3"/>',
                   '<polygon points="-6,46 6,46 0,66" fill="#FFFFFF"/>',
                   '<polygon points="0,-26 -26,-60 -6,-30 0,-66 6,-30 26,-60" fill="#38B000"/>']),
    ("vegPumpkin", ['<ellipse px="-54" py="-36" w="108" h="80" fill="#FB8500" stroke="#D46A00" strokeWidth="3"/>',
                    '<ellipse px="-20" py="-36" w="40" h="80" fill="#FFB703" fillAlpha="0.6"/>',
                    '<rect px="-6" py="-54" w="12" h="20" fill="#6A994E"/>']),
]

# The monster's mouth at its own size; the mouth of the board is 2.5 times it.
MOUTH_W, MOUTH_H, MOUTH_Y = 300, 152, 90
MOUTH_ZOOM = 2.5


def monster_body(doc, ind, mouth):
    """The round friendly monster; `mouth` is "open" (with teeth), "chew" or "smile"."""
    doc.line(f'{ind}<ellipse px="-120" py="-360" w="70" h="120" fill="#7209B7"/>')
    doc.line(f'{ind}<ellipse px="50" py="-360" w="70" h="120" fill="#7209B7"/>')
    doc.line(f'{ind}<ellipse px="-320" py="-300" w="640" h="600" fill="#4CC9F0" stroke="#3A86FF" strokeWidth="10"/>')
    doc.line(f'{ind}<ellipse px="-200" py="-120" w="400" h="380" fill="#90E0EF" fillAlpha="0.5"/>')
    for x in (-110, 110):
        doc.line(f'{ind}<circle px="{x}" py="-120" r="62" fill="#FFFFFF" stroke="#3A86FF" strokeWidth="5"/>')
        doc.line(f'{ind}<circle px="{x + 8}" py="-112" r="28" fill="#1B263B"/>')
        doc.line(f'{ind}<circle px="{x + 18}" py="-124" r="9" fill="#FFFFFF"/>')
    for x in (-200, 200):
        doc.line(f'{ind}<ellipse px="{x - 36}" py="10" w="72" h="40" fill="#FF8FA3" fillAlpha="0.7"/>')
    mx, my = -MOUTH_W // 2, MOUTH_Y - MOUTH_H // 2
    if mouth == "open":
        doc.line(f'{ind}<ellipse px="{mx}" py="{my}" w="{MOUTH_W}" h="{MOUTH_H}" fill="#E63946" stroke="#9D0208" strokeWidth="6"/>')
        doc.line(f'{ind}<ellipse px="{mx + 12}" py="{my + 10}" w="{MOUTH_W - 24}" h="{MOUTH_H - 20}" fill="#6A040F"/>')
        doc.line(f'{ind}<ellipse px="-60" py="{MOUTH_Y + 18}" w="120" h="44" fill="#FF758F"/>')
        for i in range(8):
            doc.line(f'{ind}<roundrect px="{-112 + i * 28}" py="{my + 16}" w="24" h="26" radius="6" fill="#FFFFFF"/>')
            doc.line(f'{ind}<roundrect px="{-112 + i * 28}" py="{my + MOUTH_H - 44}" w="24" h="26" radius="6" fill="#FFFFFF"/>')
    elif mouth == "chew":
        doc.line(f'{ind}<ellipse px="-90" py="{MOUTH_Y - 30}" w="180" h="60" fill="#9D0208" stroke="#6A040F" strokeWidth="6"/>')
    else:
        doc.line(f'{ind}<line points="-120,{MOUTH_Y - 20} -60,{MOUTH_Y + 30} 0,{MOUTH_Y + 44} 60,{MOUTH_Y + 30} 120,{MOUTH_Y - 20}" '
                 f'stroke="#6A040F" strokeWidth="12"/>')


def vegetable_group(doc, ind, name, parts, attrs=""):
    doc.line(f'{ind}<group name="{name}"{attrs}>')
    for part in parts:
        doc.line(f"{ind}  {part}")
    doc.line(f"{ind}</group>")


def judgement_sign(doc):
    """The sign over the mouth after a run: 1 a clean mouth, 2 a dirty one."""
    doc.line("  <!-- After a run: 1 a gold star for a clean mouth, 2 a red cross for a dirty one. -->")
    doc.line('  <class name="PlVictorySign" frames="2" stops="all">')
    doc.line('    <polygon name="star" points="0.0,-60.0 15.3,-21.0 57.1,-18.5 24.7,8.0 35.3,48.5 0.0,26.0 -35.3,48.5 '
             '-24.7,8.0 -57.1,-18.5 -15.3,-21.0" fill="#FFD60A" stroke="#F08C00" strokeWidth="5" frames="1"/>')
    doc.line('    <circle name="disc" r="58" fill="#FFFFFF" stroke="#E63946" strokeWidth="8" frames="2"/>')
    doc.line('    <line name="cross1" points="-28,-28 28,28" stroke="#E63946" strokeWidth="14" frames="2"/>')
    doc.line('    <line name="cross2" points="28,-28 -28,28" stroke="#E63946" strokeWidth="14" frames="2"/>')
    doc.line("  </class>")
    doc.line()


def scenes(doc):
    """The level's opening, the feeding reward and its victory animation."""
    mouth_at = -MOUTH_Y * MOUTH_ZOOM
    doc.line("  <!-- The opening: the monster comes close until its mouth fills the board. -->")
    doc.line('  <class name="VuZoomIn" frames="20" stops="20">')
    doc.line(f'    <group name="monster" x="0" y="{-MOUTH_Y}">')
    monster_body(doc, "      ", "open")
    doc.line(f'      <key frame="1" scale="1" y="{-MOUTH_Y}" tween="true"/>')
    doc.line(f'      <key frame="20" scale="{MOUTH_ZOOM}" y="{mouth_at}"/>')
    doc.line("    </group>")
    doc.line("  </class>")
    doc.line()
    doc.line("  <!-- The reward's first view: frame 1 the clean mouth close up, then the monster steps back. -->")
    doc.line('  <class name="VuZoomOut" frames="30" stops="1,30">')
    doc.line(f'    <group name="monster" x="0" y="{mouth_at}" scale="{MOUTH_ZOOM}">')
    monster_body(doc, "      ", "open")
    doc.line(f'      <key frame="2" scale="{MOUTH_ZOOM}" y="{mouth_at}" tween="true"/>')
    doc.line(f'      <key frame="30" scale="1" y="{-MOUTH_Y}"/>')
    doc.line("    </group>")
    doc.line("  </class>")
    doc.line()
    doc.line("  <!-- The monster waits for food, opening and closing its mouth; `mouth` takes the drop. -->")
    doc.line('  <class name="VuEating" frames="24">')
    monster_body(doc, "    ", "open")
    doc.line(f'    <ellipse name="mouth" px="{-MOUTH_W // 2}" py="{MOUTH_Y - MOUTH_H // 2}" w="{MOUTH_W}" h="{MOUTH_H}" '
             'fill="#6A040F" fillAlpha="0">')
    doc.line(f'      <key frame="1" scaleY="1" tween="true"/><key frame="12" scaleY="1.15" tween="true"/><key frame="24" scaleY="1"/>')
    doc.line("    </ellipse>")
    doc.line("  </class>")
    doc.line()
    doc.line("  <!-- The vegetable being eaten, one frame per vegetable, labelled by its clip's name. -->")
    doc.line(f'  <class name="VuVegFrame" frames="{len(VEGETABLES)}" stops="all">')
    for i, (name, _) in enumerate(VEGETABLES):
        doc.line(f'    <label frame="{i + 1}" name="{name}"/>')
    for i, (name, parts) in enumerate(VEGETABLES):
        vegetable_group(doc, "    ", "v" + name[3:], parts, f' frames="{i + 1}"')
    doc.line("  </class>")
    doc.line()
    doc.line("  <!-- The monster chews: the vegetable shrinks into the mouth, the cheeks bounce. -->")
    doc.line('  <class name="VuChewing" frames="36" stops="36">')
    doc.line('    <group name="body">')
    monster_body(doc, "      ", "chew")
    for f, sy in ((1, 1), (8, 0.95), (14, 1.03), (20, 0.95), (26, 1.03), (36, 1)):
        doc.line(f'      <key frame="{f}" scaleY="{sy}" tween="true"/>')
    doc.line("    </group>")
    doc.line(f'    <clip name="vegFrame" class="VuVegFrame" x="0" y="{MOUTH_Y}" frames="1-18">')
    doc.line(f'      <key frame="1" scale="1.2" tween="true"/><key frame="18" scale="0.1"/>')
    doc.line("    </clip>")
    doc.line("  </class>")
    doc.line()
    doc.line("  <!-- The victory: the stars and the happy monster; each sound label spans one frame. -->")
    doc.line('  <class name="VuVictoryAnimation" extends="PlVictoryAnimation" frames="36">')
    for frame, label in ((1, "start"), (6, "Boing1"), (7, "bounced"), (18, "BubblesBoiling2"), (19, "bubbled")):
        doc.line(f'    <label frame="{frame}" name="{label}"/>')
    doc.line('    <group name="happy" scale="0.7" y="40">')
    monster_body(doc, "      ", "smile")
    for f, y in ((1, 40), (6, -10), (10, 40), (18, 0), (22, 40)):
        doc.line(f'      <key frame="{f}" y="{y}" tween="true"/>')
    doc.line("    </group>")
    for i, x in enumerate((-90, -20, 60, 110)):
        doc.line(f'    <circle name="bubble{i}" px="{x}" py="-160" r="{14 + 4 * i}" fill="#BDE0FE" fillAlpha="0.7" frames="18-36">')
        doc.line(f'      <key frame="18" y="0" tween="true"/><key frame="36" y="-{120 + 30 * i}"/>')
        doc.line("    </circle>")
    doc.line("  </class>")
    doc.line()
    for name, parts in VEGETABLES:
        doc.line(f'  <class name="Vu{name[3:]}" frames="1" stops="all">')
        doc.line('    <circle name="halo" r="70" fill="#FFFFFF" fillAlpha="0.55" stroke="#FFFFFF" strokeWidth="4"/>')
        for part in parts:
            doc.line(f"    {part}")
        doc.line("  </class>")
        doc.line()


def root(doc):
    """The root class: the one-clip level selection screen of the balloon
    game's layout, and the opening and reward clips on the play screen."""
    sel = Document(declaration=False)
    ptb1_art.selection_screen(sel.line)
    ptb1_art.root_class(sel.line, "VeraruzUderozu", "VuSelectionScreen")
    lines = [line.replace('"Ptb1SelectionScreen"', '"VuSelectionScreen"') for line in sel.lines]
    closing = len(lines) - 1 - lines[::-1].index("  </class>")
    for line in lines[:closing]:
        doc.line(line)
    for name, c in (("zoominAnim", "VuZoomIn"), ("zoomoutAnim", "VuZoomOut"), ("eatingAnim", "VuEating"),
                    ("eatingAnim2", "VuChewing")):
        doc.line(f'    <clip name="{name}" class="{c}" frames="3" visible="false"/>')
    doc.line('    <clip name="victoryAnimation" class="VuVictoryAnimation" frames="3" visible="false"/>')
    for name, _ in VEGETABLES:
        doc.line(f'    <clip name="{name}" class="Vu{name[3:]}" frames="3" visible="false"/>')
    for line in lines[closing:]:
        doc.line(line)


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
    tools(doc)
    judgement_sign(doc)
    scenes(doc)
    root(doc)
    doc.line()
    doc.line("</package>")
    doc.save(os.path.join(data_dir, "GameSwf", "VeraruzUderozu.art"))


if __name__ == "__main__":
    main(datadir.parse(__doc__).out)
