"""What the grid-action games' art packages share on the sequence frame:
the slot with its arrow faces, the action face, hint ghosts and the faces
of object keys after frame 6; the arrow keys; the strip panel with the
palette `inputPanel` and the object-key panel `objPannel`.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sequence_game import GARDEN_ICONS, KEY_CLASS, KEY_NAME, face, finish, header, root, tutorial_overlay, victory  # noqa: E402

ARROWS = ["right", "up", "left", "down"]


def slot(p, action_label, action_draw, object_faces, ghosts=(), icons=GARDEN_ICONS):
    """Frames: 1 empty, 2-5 the arrows, 6 the action face, then one frame per
    object key's face (`object_faces`: label -> drawing function), then the
    hint ghosts "h_<word>"."""
    g = p.game
    labels = ARROWS + [action_label] + list(object_faces) + [f"h_{w}" for w in ghosts]
    p.cls(f"{g}Slot", frames=len(labels) + 1, stops="all",
          comment="A slot: 1 empty, 2 right, 3 up, 4 left, 5 down, 6 the action, then object faces and ghosts.")
    for i, label in enumerate(labels, 2):
        p.w(f'    <label frame="{i}" name="{label}"/>')
    p.w('    <roundrect name="socket" px="-44" py="-44" w="88" h="88" radius="20" fill="#FFFFFF" fillAlpha="0.75" stroke="#E0B98A" strokeWidth="4"/>')
    p.w('    <circle name="dot" r="6" fill="#E0B98A"/>')
    for i, word in enumerate(ARROWS, 2):
        p.w(f'    <shape name="face" frames="{i}">')
        face(p, word, "      ", 1.0, icons)
        p.w("    </shape>")
    p.w('    <shape name="face" frames="6">')
    action_draw(p, "      ", 1.0)
    p.w("    </shape>")
    for i, (label, draw) in enumerate(object_faces.items(), 7):
        p.w(f'    <shape name="face" frames="{i}">')
        draw(p, "      ", 1.0)
        p.w("    </shape>")
    first_ghost = 7 + len(object_faces)
    for i, word in enumerate(ghosts, first_ghost):
        p.w(f'    <group name="ghost" frames="{i}" alpha="0.4">')
        p.w("      <shape>")
        if word == "w":
            action_draw(p, "        ", 1.0)
        else:
            face(p, word, "        ", 1.0, icons)
        p.w("      </shape>")
        p.w("    </group>")
        p.w(f'    <roundrect name="ghostRing" px="-42" py="-42" w="84" h="84" radius="19" stroke="#FFFFFF" strokeWidth="3" strokeAlpha="0.9" frames="{i}"/>')
    p.end()


def arrow_keys(p, icons=GARDEN_ICONS, words=ARROWS):
    g = p.game
    for word in words:
        p.cls(f"{g}{KEY_CLASS[word]}", frames=1)
        p.w('    <roundrect name="shadow" px="-40" py="-34" w="84" h="84" radius="20" fill="#000000" fillAlpha="0.18"/>')
        p.w('    <shape name="face">')
        face(p, word, "      ", 1.05, icons)
        p.w("    </shape>")
        p.end()


def object_keys(p, faces):
    """One key class "<game>Key_<name>" per object key (`faces`: name -> drawing
    function), its one frame labelled with its own name."""
    g = p.game
    for name, draw in faces.items():
        p.cls(f"{g}Key_{name}", frames=1, stops="all")
        p.w(f'    <label frame="1" name="{name}"/>')
        p.w('    <roundrect name="shadow" px="-40" py="-34" w="84" h="84" radius="20" fill="#000000" fillAlpha="0.18"/>')
        p.w('    <shape name="face">')
        draw(p, "      ", 1.0)
        p.w("    </shape>")
        p.end()
    return [(name, f"{g}Key_{name}") for name in faces]


def level_pill(p):
    """The board's level label `levelTxt` on its dark pill, at the top."""
    p.w('    <roundrect name="labelPill" px="-120" py="-356" w="240" h="50" radius="25" fill="#264653" fillAlpha="0.85"/>')
    p.w('    <text name="levelTxt" x="-120" y="-354" w="240" h="48" size="40" color="#FFFFFF" align="center">Level 1</text>')


def slate(p, extra_keys, object_keys, arrows=("left", "up", "down", "right"), objects_at=(-26, 82, 0.8)):
    """The palette (arrow keys, `extra_keys` as (name, class), PlayBtn) and the
    object-key panel (`object_keys` as (name, class), from x with a spacing
    and a scale: `objects_at`), under ten slots."""
    g = p.game
    keys = [(KEY_NAME[w], f"{g}{KEY_CLASS[w]}") for w in arrows] + list(extra_keys)
    p.cls(f"{g}InputPanel", frames=1, comment="The palette: the arrow keys, the game's own keys and PlayBtn.")
    for i, (name, cls) in enumerate(keys):
        p.w(f'    <clip name="{name}" class="{cls}" x="{-430 + i * 96}" y="0" scale="0.92"/>')
    p.w('    <clip name="PlayBtn" class="SeqPlayButton" x="420" y="0"/>')
    p.end()
    p.cls(f"{g}ObjectPanel", frames=1, comment="The object keys: each shows the frame of its own name.")
    obj_x, obj_dx, obj_scale = objects_at
    for i, (name, cls) in enumerate(object_keys):
        p.w(f'    <clip name="{name}" class="{cls}" x="{i * obj_dx}" y="0" scale="{obj_scale}"/>')
    p.end()
    p.cls(f"{g}Slate", frames=1, extends="SeqSlate", comment="The strip panel with the game's slots and keys.")
    p.w('    <repeat name="t{n}" count="10" x="-450" y="-74" dx="100">')
    p.w(f'      <clip class="{g}Slot"/>')
    p.w("    </repeat>")
    p.w(f'    <clip name="inputPanel" class="{g}InputPanel" x="-20" y="76"/>')
    p.w(f'    <clip name="objPannel" class="{g}ObjectPanel" x="{obj_x}" y="76"/>')
    p.end()


def package_end(p, data_dir, hero_comment, hero_lines, mascot_class, mascot_scale, pages=1):
    """The tutorial overlay with the game's pictures, the victory hero (a glow
    and `hero_lines`), the victory animation, the header's mascot and the
    root of one level page; then the package is written."""
    g = p.game
    tutorial_overlay(p)
    p.cls(f"{g}Hero", frames=1, comment=hero_comment)
    p.w('    <circle name="glow" r="90" fill="#FFFFFF" fillAlpha="0.5"/>')
    for line in hero_lines:
        p.w("    " + line)
    p.end()
    victory(p, f"{g}Hero", 2.0)
    header(p, mascot_class, mascot_scale)
    root(p, own_tutorial=True, pages=pages)
    finish(p, data_dir)
