#!/usr/bin/env python3
"""Writes data/GameSwf/ZezaVodi.art, the tank game's art package: the play
grid of 4 x 6 cells with walls and monsters (four looks, a hit with its
burst), the tank with its facing frames, firing body (`tank`) and bullet
(`fire`), the forward, turn and fire keys with their slot faces and hint
ghosts, the tutorial pictures, the victory animation and the header's
mascot, on two level pages.

Run: tools/art/zeza_vodi.py [--out DATA_DIR]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gridaction_art import arrow_keys, level_pill, package_end, slate, slot  # noqa: E402
from sequence_game import TURNING_ICONS, Package, begin, run, sky, star  # noqa: E402

STEP = 76
MONSTERS = [("#8AC926", "#4F7A12"), ("#FF595E", "#A8242A"), ("#6A4C93", "#3E2A5C"), ("#FFCA3A", "#B8860B")]
FACINGS = ["up", "right", "down", "left"]


def fire_face(p, ind, s):
    h = 40 * s
    p.w(f'{ind}<roundrect px="{-h:.1f}" py="{-h:.1f}" w="{2 * h:.1f}" h="{2 * h:.1f}" radius="18" fill="#8338EC" stroke="#5A189A" strokeWidth="5"/>')
    p.w(f'{ind}<polygon points="{star(26 * s, 12 * s, 8)}" fill="#FFD6FF"/>')
    p.w(f'{ind}<circle r="{11 * s:.1f}" fill="#FFFFFF"/>')


def monster(p, ind, body, edge, look):
    p.w(f'{ind}<ellipse px="-26" py="-24" w="52" h="50" fill="{body}" stroke="{edge}" strokeWidth="4"/>')
    if look % 2 == 0:
        p.w(f'{ind}<polygon points="-20,-18 -26,-36 -10,-24" fill="{edge}"/>')
        p.w(f'{ind}<polygon points="20,-18 26,-36 10,-24" fill="{edge}"/>')
    else:
        p.w(f'{ind}<line points="0,-24 0,-38" stroke="{edge}" strokeWidth="4"/>')
        p.w(f'{ind}<circle px="0" py="-40" r="5" fill="{edge}"/>')
    eyes = [(-9, -6), (9, -6)] if look != 2 else [(0, -7)]
    for x, y in eyes:
        p.w(f'{ind}<circle px="{x}" py="{y}" r="8" fill="#FFFFFF"/>')
        p.w(f'{ind}<circle px="{x + 1}" py="{y + 1}" r="4" fill="#1B1B1B"/>')
    p.w(f'{ind}<line points="-10,10 -4,14 4,10 10,14" stroke="#1B1B1B" strokeWidth="3"/>')


def zeza_vodi(data_dir):
    p = Package("ZezaVodi")
    begin(p, "tools/art/zeza_vodi.py", "The tank game: drive the tank, turn it and shoot every monster.")
    g = p.game

    p.cls(f"{g}Blast", frames=14, stops="14", comment="A monster's burst: a flash, smoke puffs and stars flying out.")
    p.w(f'    <polygon name="flash" points="{star(40, 16, 10)}" fill="#FFD60A" stroke="#FB8500" strokeWidth="3">')
    p.w('      <key frame="1" scale="0.3" tween="true"/>')
    p.w('      <key frame="7" scale="1.3" tween="true"/>')
    p.w('      <key frame="12" scale="1.5" alpha="0"/>')
    p.w("    </polygon>")
    for i, (dx, dy) in enumerate([(-34, -26), (34, -26), (-30, 28), (30, 28), (0, -40), (0, 38)]):
        p.w(f'    <circle name="puff{i}" r="9" fill="#ADB5BD">')
        p.w('      <key frame="1" x="0" y="0" scale="0.4" tween="true"/>')
        p.w(f'      <key frame="14" x="{dx}" y="{dy}" scale="1.3" alpha="0"/>')
        p.w("    </circle>")
    p.end()
    p.cls(f"{g}Monster", frames=2 + len(MONSTERS), stops="all",
          comment="A monster: 1 and 3-6 its looks, 2 hit (with `blast`).")
    body, edge = MONSTERS[0]
    p.w('    <shape name="look" frames="1">')
    monster(p, "      ", body, edge, 0)
    p.w("    </shape>")
    p.w('    <ellipse name="splat" px="-30" py="-10" w="60" h="24" fill="#7B2CBF" fillAlpha="0.6" frames="2"/>')
    p.w(f'    <clip name="blast" class="{g}Blast" frames="2"/>')
    for i, (body, edge) in enumerate(MONSTERS, 3):
        p.w(f'    <shape name="look" frames="{i}">')
        monster(p, "      ", body, edge, i - 3)
        p.w("    </shape>")
    p.end()
    p.cls(f"{g}Cell", frames=3, stops="all",
          comment="A cell: 1 \"grass\", 2 \"wall\", 3 \"can\" a monster (`can`); `cover` stays hidden.")
    p.w('    <label frame="1" name="grass"/>')
    p.w('    <label frame="2" name="wall"/>')
    p.w('    <label frame="3" name="can"/>')
    p.w('    <roundrect name="tile" px="-38" py="-38" w="76" h="76" radius="10" fill="#CDEBB8" stroke="#8FBF7A" strokeWidth="3"/>')
    p.w('    <shape name="wall" frames="2">')
    p.w('      <roundrect px="-38" py="-38" w="76" h="76" radius="8" fill="#B5654A" stroke="#6E3B2A" strokeWidth="4"/>')
    for y in (-13, 12):
        p.w(f'      <line points="-36,{y} 36,{y}" stroke="#6E3B2A" strokeWidth="3"/>')
    for x, y0, y1 in [(-12, -36, -13), (16, -36, -13), (2, -13, 12), (-24, 12, 36), (22, 12, 36)]:
        p.w(f'      <line points="{x},{y0} {x},{y1}" stroke="#6E3B2A" strokeWidth="3"/>')
    p.w("    </shape>")
    p.w(f'    <clip name="can" class="{g}Monster" y="6" frames="3"/>')
    p.w('    <roundrect name="cover" px="-38" py="-38" w="76" h="76" radius="10" fill="#000000" fillAlpha="0.3" visible="false"/>')
    p.end()

    p.cls(f"{g}Body", frames=10, stops="1", comment="The tank's body pointing up: 1 idle, 2-10 the recoil of a shot.")
    p.w('    <roundrect name="treadL" px="-30" py="-30" w="14" h="60" radius="5" fill="#343A40"/>')
    p.w('    <roundrect name="treadR" px="16" py="-30" w="14" h="60" radius="5" fill="#343A40"/>')
    p.w('    <roundrect name="hull" px="-20" py="-26" w="40" h="52" radius="8" fill="#2A9D8F" stroke="#1B6B61" strokeWidth="4"/>')
    p.w('    <group name="turret">')
    p.w('      <rect px="-5" py="-44" w="10" h="34" fill="#1B6B61"/>')
    p.w('      <circle r="15" fill="#52B69A" stroke="#1B6B61" strokeWidth="4"/>')
    p.w('      <circle px="-4" py="-4" r="4" fill="#FFFFFF" fillAlpha="0.5"/>')
    p.w('      <key frame="1" y="0" tween="true"/>')
    p.w('      <key frame="3" y="6" tween="true"/>')
    p.w('      <key frame="10" y="0"/>')
    p.w("    </group>")
    p.w('    <polygon name="muzzle" points="-10,-48 0,-64 10,-48 0,-54" fill="#FFD60A" frames="2-4"/>')
    p.end()
    p.cls(f"{g}Bullet", frames=1, comment="The purple shot.")
    p.w('    <circle name="glow" r="13" fill="#C77DFF" fillAlpha="0.5"/>')
    p.w('    <circle name="ball" r="8" fill="#7B2CBF" stroke="#FFFFFF" strokeWidth="2"/>')
    p.end()
    p.cls(f"{g}Tank", frames=4, stops="all",
          comment="The tank: one frame per facing, clockwise from up; the body `tank` turns with it; the bullet `fire` waits under it.")
    for i, facing in enumerate(FACINGS, 1):
        p.w(f'    <label frame="{i}" name="{facing}"/>')
    p.w(f'    <clip name="fire" class="{g}Bullet"/>')
    p.w(f'    <clip name="tank" class="{g}Body">')
    for i in range(4):
        p.w(f'      <key frame="{i + 1}" rotation="{90 * i}"/>')
    p.w("    </clip>")
    p.end()

    p.cls(f"{g}PlayGrid", frames=1, comment="The play grid: cells o_row_col and the tank.")
    p.w(f'    <roundrect name="field" px="{-3 * STEP - 14}" py="{-2 * STEP - 14}" w="{6 * STEP + 28}" h="{4 * STEP + 28}" radius="22" fill="#E9F5DB" stroke="#52796F" strokeWidth="8"/>')
    p.w(f'    <repeat name="o_{{row}}_{{col}}" rows="4" cols="6" start="1" x="{-2.5 * STEP}" y="{-1.5 * STEP}" dx="{STEP}" dy="{STEP}">')
    p.w(f'      <clip class="{g}Cell"/>')
    p.w("    </repeat>")
    p.w(f'    <clip name="player" class="{g}Tank" x="{-2.5 * STEP}" y="{-1.5 * STEP}" mouseEnabled="false"/>')
    p.end()

    p.cls(f"{g}Grid", frames=1, comment="The board: the play grid `grid` and the level label.")
    sky(p, "#D7F0FF", sun=(560, -280))
    p.w('    <rect name="ground" x="-1400" y="40" w="2800" h="320" fill="#B7E4C7"/>')
    p.w(f'    <clip name="grid" class="{g}PlayGrid" x="0" y="-122"/>')
    level_pill(p)
    p.end()

    slot(p, "markrBtn", fire_face, {}, ghosts=["up", "right", "left", "w"], icons=TURNING_ICONS)
    arrow_keys(p, TURNING_ICONS, ["up", "right", "left"])
    p.cls(f"{g}KeyFire", frames=1)
    p.w('    <roundrect name="shadow" px="-40" py="-34" w="84" h="84" radius="20" fill="#000000" fillAlpha="0.18"/>')
    p.w('    <shape name="face">')
    fire_face(p, "      ", 1.05)
    p.w("    </shape>")
    p.end()
    slate(p, [("markrBtn", f"{g}KeyFire")], [], arrows=("left", "up", "right"))

    p.cls(f"{g}TutPictures", frames=10, stops="all",
          comment="The tutorial pictures: 7 the forward key, 8 the turn keys, 9 the fire key, 10 every monster gone.")
    p.w('    <roundrect name="card" px="-190" py="-105" w="380" h="210" radius="26" fill="#FFFFFF" stroke="#E3D5FF" strokeWidth="5"/>')
    p.w(f'    <clip name="p7key" class="{g}KeyUp" x="-100" y="0" frames="7"/>')
    p.w(f'    <clip name="p7tank" class="{g}Tank" x="80" y="0" frames="7"/>')
    p.w(f'    <clip name="p8left" class="{g}KeyLeft" x="-130" y="0" frames="8"/>')
    p.w(f'    <clip name="p8right" class="{g}KeyRight" x="-40" y="0" frames="8"/>')
    p.w(f'    <clip name="p8tank" class="{g}Tank" x="100" y="0" frames="8"/>')
    p.w(f'    <clip name="p9key" class="{g}KeyFire" x="-100" y="0" frames="9"/>')
    p.w(f'    <clip name="p9monster" class="{g}Monster" x="90" y="10" frames="9"/>')
    for i in range(3):
        p.w(f'    <clip name="p10monster{i}" class="{g}Monster" x="{-110 + i * 110}" y="10" frames="10"/>')
        p.w(f'    <line name="p10cross{i}" points="{-140 + i * 110},-20 {-80 + i * 110},40" stroke="#E63946" strokeWidth="8" frames="10"/>')
    p.end()
    package_end(p, data_dir, "The victory hero: the tank with a star.",
                [f'<polygon name="star" points="{star(70, 30)}" fill="#FFD60A" fillAlpha="0.8"/>',
                 f'<clip name="tank" class="{g}Tank" scale="1.6"/>'], f"{g}Tank", 1.0, pages=2)


if __name__ == "__main__":
    run(zeza_vodi, __doc__)
