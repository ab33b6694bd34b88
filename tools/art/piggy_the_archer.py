#!/usr/bin/env python3
"""Writes data/GameSwf/PiggyTheArcher.art, the archery game's art package:
the play grid of 3 x 4 cells with cans of fruit (four looks, a burst), the
aim cursor, the pig archer with bow, hands and arrow, the aim key and its
slot face, the hint ghosts, the tutorial pictures, the victory animation
and the header's mascot. Its object-key panel is empty: no level needs one.

Run: tools/art/piggy_the_archer.py [--out DATA_DIR]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gridaction_art import arrow_keys, level_pill, package_end, slate, slot  # noqa: E402
from sequence_game import Package, begin, run, sky, star  # noqa: E402

STEP = 100
FRUITS = [("#E63946", "apple"), ("#FFB703", "orange"), ("#8338EC", "plum"), ("#FB8500", "peach")]


def aim_face(p, ind, s):
    h = 40 * s
    p.w(f'{ind}<roundrect px="{-h:.1f}" py="{-h:.1f}" w="{2 * h:.1f}" h="{2 * h:.1f}" radius="18" fill="#8338EC" stroke="#5A189A" strokeWidth="5"/>')
    p.w(f'{ind}<circle r="{22 * s:.1f}" stroke="#FFFFFF" strokeWidth="5"/>')
    p.w(f'{ind}<circle r="{8 * s:.1f}" fill="#FFFFFF"/>')
    p.w(f'{ind}<line points="0,-32 0,-16" stroke="#FFFFFF" strokeWidth="4"/>')
    p.w(f'{ind}<line points="0,16 0,32" stroke="#FFFFFF" strokeWidth="4"/>')
    p.w(f'{ind}<line points="-32,0 -16,0" stroke="#FFFFFF" strokeWidth="4"/>')
    p.w(f'{ind}<line points="16,0 32,0" stroke="#FFFFFF" strokeWidth="4"/>')


def pig_head(p, ind):
    p.w(f'{ind}<circle r="34" fill="#FFAFCC" stroke="#C9184A" strokeWidth="4"/>')
    p.w(f'{ind}<polygon points="-30,-20 -22,-46 -8,-30" fill="#FFAFCC" stroke="#C9184A" strokeWidth="3"/>')
    p.w(f'{ind}<polygon points="30,-20 22,-46 8,-30" fill="#FFAFCC" stroke="#C9184A" strokeWidth="3"/>')
    p.w(f'{ind}<ellipse px="-14" py="2" w="28" h="18" fill="#FF8FAB" stroke="#C9184A" strokeWidth="3"/>')
    p.w(f'{ind}<circle px="-5" py="11" r="3" fill="#C9184A"/>')
    p.w(f'{ind}<circle px="5" py="11" r="3" fill="#C9184A"/>')
    p.w(f'{ind}<circle px="-13" py="-10" r="4" fill="#3E2723"/>')
    p.w(f'{ind}<circle px="13" py="-10" r="4" fill="#3E2723"/>')


def piggy_the_archer(data_dir):
    p = Package("PiggyTheArcher")
    begin(p, "tools/art/piggy_the_archer.py", "The archery game: walk the aim cursor and shoot every can of fruit.")
    g = p.game

    p.cls(f"{g}Blast", frames=12, stops="12", comment="The fruit's burst: juice drops fly out and fade.")
    for i, (dx, dy) in enumerate([(-30, -20), (30, -20), (-26, 22), (26, 22), (0, -36), (0, 34)]):
        p.w(f'    <circle name="drop{i}" r="7" fill="#FF006E">')
        p.w('      <key frame="1" x="0" y="0" scale="0.4" tween="true"/>')
        p.w(f'      <key frame="12" x="{dx}" y="{dy}" scale="1.2" alpha="0"/>')
        p.w("    </circle>")
    p.w(f'    <polygon name="pop" points="{star(30, 12, 8)}" fill="#FFFFFF" fillAlpha="0.8">')
    p.w('      <key frame="1" scale="0.3" tween="true"/>')
    p.w('      <key frame="8" scale="1.2" alpha="0"/>')
    p.w("    </polygon>")
    p.end()
    p.cls(f"{g}Fruit", frames=2, stops="all", comment="The fruit on its can: 1 whole, 2 burst (with `blast`).")
    p.w('    <circle name="whole" r="20" fill="#E63946" stroke="#9D0208" strokeWidth="3" frames="1"/>')
    p.w('    <line name="stalk" points="0,-18 4,-28" stroke="#6A994E" strokeWidth="4" frames="1"/>')
    p.w('    <ellipse name="splat" px="-22" py="-8" w="44" h="16" fill="#FF006E" fillAlpha="0.7" frames="2"/>')
    p.w(f'    <clip name="blast" class="{g}Blast" frames="2"/>')
    p.end()
    p.cls(f"{g}Can", frames=4, stops="all", comment="A can with its fruit; four looks.")
    for i, (colour, _) in enumerate(FRUITS, 1):
        p.w(f'    <roundrect name="tin" px="-24" py="-4" w="48" h="52" radius="6" fill="{colour}" stroke="#333333" strokeWidth="3" frames="{i}"/>')
        p.w(f'    <rect name="band" px="-24" py="14" w="48" h="12" fill="#FFFFFF" fillAlpha="0.6" frames="{i}"/>')
    p.w(f'    <clip name="fruit" class="{g}Fruit" y="-22"/>')
    p.end()
    p.cls(f"{g}Cell", frames=2, stops="all", comment="A cell: 1 empty, 2 \"green\" a can with fruit; `cover` stays hidden.")
    p.w('    <label frame="2" name="green"/>')
    p.w('    <roundrect name="tile" px="-46" py="-46" w="92" h="92" radius="14" fill="#D8F3DC" stroke="#95D5B2" strokeWidth="3"/>')
    p.w(f'    <clip name="can" class="{g}Can" y="4" frames="2"/>')
    p.w('    <roundrect name="cover" px="-46" py="-46" w="92" h="92" radius="14" fill="#000000" fillAlpha="0.3" visible="false"/>')
    p.end()
    p.cls(f"{g}Cursor", frames=1, comment="The aim cursor.")
    p.w('    <circle name="ring" r="46" stroke="#8338EC" strokeWidth="7"/>')
    p.w('    <line name="v" points="0,-54 0,54" stroke="#8338EC" strokeWidth="4"/>')
    p.w('    <line name="h" points="-54,0 54,0" stroke="#8338EC" strokeWidth="4"/>')
    p.end()
    p.cls(f"{g}Arrow", frames=1, comment="An arrow pointing right.")
    p.w('    <line name="shaft" points="-40,0 30,0" stroke="#7F4F24" strokeWidth="5"/>')
    p.w('    <polygon name="head" points="30,-9 46,0 30,9" fill="#6C757D"/>')
    p.w('    <polygon name="feather" points="-40,0 -50,-10 -34,0 -50,10" fill="#E63946"/>')
    p.end()
    p.cls(f"{g}Bow", frames=12, stops="1,12", comment="The bow: 1 idle, 2-12 drawn and released; the nocked `arrow`.")
    p.w(f'    <line name="limb" points="0,-60 20,-30 24,0 20,30 0,60" stroke="#7F4F24" strokeWidth="8"/>')
    p.w('    <line name="string" points="0,-60 0,60" stroke="#DDDDDD" strokeWidth="2" frames="1"/>')
    p.w('    <line name="drawn" points="0,-60 -30,0 0,60" stroke="#DDDDDD" strokeWidth="2" frames="2-11"/>')
    p.w(f'    <clip name="arrow" class="{g}Arrow" x="6" visible="false"/>')
    p.end()
    p.cls(f"{g}Pig", frames=1, comment="The pig archer.")
    p.w('    <ellipse name="body" px="-36" py="10" w="72" h="80" fill="#FFAFCC" stroke="#C9184A" strokeWidth="4"/>')
    p.w('    <group name="head" y="-30">')
    p.w("      <shape>")
    pig_head(p, "        ")
    p.w("      </shape>")
    p.w("    </group>")
    p.end()
    p.cls(f"{g}Hands", frames=1, comment="The pig's arms, reaching toward the bow.")
    p.w('    <line name="arm" points="0,0 60,0" stroke="#FFAFCC" strokeWidth="14"/>')
    p.w('    <circle name="hoof" px="60" py="0" r="9" fill="#C9184A"/>')
    p.end()

    p.cls(f"{g}PlayGrid", frames=1, comment="The play grid: cells o_row_col, the cursor, the archer, the bow and the flying arrow.")
    p.w('    <roundrect name="field" px="-214" py="-164" w="428" h="328" radius="24" fill="#B7E4C7" stroke="#40916C" strokeWidth="8"/>')
    p.w(f'    <repeat name="o_{{row}}_{{col}}" rows="3" cols="4" start="1" x="{-1.5 * STEP}" y="{-STEP}" dx="{STEP}" dy="{STEP}">')
    p.w(f'      <clip class="{g}Cell"/>')
    p.w("    </repeat>")
    p.w(f'    <clip name="player" class="{g}Cursor" mouseEnabled="false"/>')
    p.w(f'    <clip name="pig" class="{g}Pig" x="-380" y="40" visible="false"/>')
    p.w(f'    <clip name="hands" class="{g}Hands" x="-370" y="30" visible="false"/>')
    p.w(f'    <clip name="bow" class="{g}Bow" x="-320" y="30"/>')
    p.w(f'    <clip name="arrow" class="{g}Arrow" x="-320" y="30" visible="false"/>')
    p.end()

    p.cls(f"{g}Grid", frames=1, comment="The board: the play grid `grid` and the level label.")
    sky(p, "#CDEFFF", sun=(520, -280))
    p.w('    <rect name="ground" x="-1400" y="120" w="2800" h="240" fill="#95D5B2"/>')
    p.w('    <shape name="target" x="380" y="-120">')
    for r, col in [(70, "#FFFFFF"), (54, "#E63946"), (38, "#FFFFFF"), (22, "#E63946")]:
        p.w(f'      <circle r="{r}" fill="{col}"/>')
    p.w("    </shape>")
    p.w(f'    <clip name="grid" class="{g}PlayGrid" x="60" y="-120"/>')
    level_pill(p)
    p.end()

    slot(p, "markrBtn", aim_face, {}, ghosts=["up", "down", "left", "right", "w"])
    arrow_keys(p)
    p.cls(f"{g}KeyAim", frames=1)
    p.w('    <roundrect name="shadow" px="-40" py="-34" w="84" h="84" radius="20" fill="#000000" fillAlpha="0.18"/>')
    p.w('    <shape name="face">')
    aim_face(p, "      ", 1.05)
    p.w("    </shape>")
    p.end()
    slate(p, [("markrBtn", f"{g}KeyAim")], [])

    p.cls(f"{g}TutPictures", frames=9, stops="all", comment="The tutorial pictures: 7 arrows move the cursor, 8 the cursor on a can, 9 the aim key.")
    p.w('    <roundrect name="card" px="-190" py="-105" w="380" h="210" radius="26" fill="#FFFFFF" stroke="#E3D5FF" strokeWidth="5"/>')
    p.w(f'    <clip name="p7left" class="{g}KeyLeft" x="-120" y="0" frames="7"/>')
    p.w(f'    <clip name="p7right" class="{g}KeyRight" x="-30" y="0" frames="7"/>')
    p.w(f'    <clip name="p7cursor" class="{g}Cursor" x="100" y="0" frames="7"/>')
    p.w(f'    <clip name="p8can" class="{g}Can" x="0" y="10" frames="8"/>')
    p.w(f'    <clip name="p8cursor" class="{g}Cursor" x="0" y="0" frames="8"/>')
    p.w(f'    <clip name="p9key" class="{g}KeyAim" x="-80" y="0" frames="9"/>')
    p.w(f'    <clip name="p9arrow" class="{g}Arrow" x="60" y="0" frames="9"/>')
    p.end()
    package_end(p, data_dir, "The victory hero: the pig with its bow.",
                [f'<clip name="pig" class="{g}Pig" y="10"/>',
                 f'<clip name="bow" class="{g}Bow" x="50" y="10" scale="0.7"/>'], f"{g}Pig", 1.0)


if __name__ == "__main__":
    run(piggy_the_archer, __doc__)
