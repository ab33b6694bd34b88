#!/usr/bin/env python3
"""Makes the art of the music loop toy (GameSwf/DivuzUde.art).

The root class `DivuzUde` holds, as the toy finds them by name:
- `displayPanel`: the track panel with eight slots `t0`..`t7` (track 1 on the
  left, track 2 on the right) and the two play bars `lftbar` and `rgtbar`;
- `inputPanel`: a full-screen layer with the instrument buttons `btn1`..`btn4`
  (drums, flute, sitar, dholak) in a column between the characters;
- `char1`, `char2`: a bear (track 1) and a cat (track 2), each with an
  animation child `action` that plays the slot's instrument;
- `bg1`, `bg2`: the left and the right half of the stage behind them;
- `timeline`: a beat ruler above the panel.

Slots, characters and backgrounds have five frames labelled "idle", "btn1",
"btn2", "btn3" and "btn4". Sizes are drawn for a 1280 x 720 screen.

Run: tools/art/music_loop_toy.py [--out DATA_DIR]
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import datadir  # noqa: E402
import screen_art  # noqa: E402

INK, WHITE = "#2b2d42", "#ffffff"
LABELS = ["idle", "btn1", "btn2", "btn3", "btn4"]
# (name, main colour, background top colour, background floor colour)
INSTRUMENTS = [("drums", "#e63946", "#ffd6d9", "#f4a261"), ("flute", "#2bb673", "#d8f5e3", "#8ecf6b"),
               ("sitar", "#8e6cef", "#e6ddff", "#b497f0"), ("dholak", "#ff8c1a", "#ffe9c7", "#f2b134")]
IDLE_BG = ("#dfe9f5", "#b9c8da")
SLOTS_PER_TRACK = 4


def labels():
    return [f'<label frame="{i + 1}" name="{n}"/>' for i, n in enumerate(LABELS)]


def instrument(kind, x=0, y=0, s=1.0):
    """An instrument drawing of about 100 x 80 (times s) around (x, y), as shape primitives."""
    def p(px, py):
        return f"{x + px * s:.1f},{y + py * s:.1f}"
    if kind == 0:  # a drum with two sticks
        return [f'<ellipse px="{x - 44 * s:.1f}" py="{y - 6 * s:.1f}" w="{88 * s:.1f}" h="{44 * s:.1f}" fill="#e63946" stroke="{INK}" strokeWidth="3"/>',
                f'<rect px="{x - 44 * s:.1f}" py="{y - 26 * s:.1f}" w="{88 * s:.1f}" h="{42 * s:.1f}" fill="#e63946" stroke="{INK}" strokeWidth="3"/>',
                f'<ellipse px="{x - 44 * s:.1f}" py="{y - 40 * s:.1f}" w="{88 * s:.1f}" h="{28 * s:.1f}" fill="#fff1e6" stroke="{INK}" strokeWidth="3"/>',
                f'<line points="{p(-30, -70)} {p(-6, -30)}" stroke="#8d5524" strokeWidth="{6 * s:.1f}"/>',
                f'<line points="{p(30, -70)} {p(6, -30)}" stroke="#8d5524" strokeWidth="{6 * s:.1f}"/>']
    if kind == 1:  # a flute
        out = [f'<roundrect px="{x - 56 * s:.1f}" py="{y - 8 * s:.1f}" w="{112 * s:.1f}" h="{16 * s:.1f}" radius="{8 * s:.1f}" fill="#c0c0c0" stroke="{INK}" strokeWidth="3"/>']
        out += [f'<circle r="{3.5 * s:.1f}" x="{x + (-30 + i * 14) * s:.1f}" y="{y:.1f}" fill="{INK}"/>' for i in range(6)]
        out += [f'<polygon points="{p(40, -30)} {p(48, -42)} {p(56, -30)} {p(48, -26)}" fill="#2bb673"/>']
        return out
    if kind == 2:  # a sitar: a round gourd and a long neck
        return [f'<polygon points="{p(-6, -10)} {p(54, -64)} {p(62, -56)} {p(6, 4)}" fill="#a0522d" stroke="{INK}" strokeWidth="3"/>',
                f'<circle r="{30 * s:.1f}" x="{x - 14 * s:.1f}" y="{y + 14 * s:.1f}" fill="#d2691e" stroke="{INK}" strokeWidth="3"/>',
                f'<circle r="{9 * s:.1f}" x="{x - 14 * s:.1f}" y="{y + 14 * s:.1f}" fill="#8e6cef"/>',
                f'<line points="{p(-14, 14)} {p(58, -60)}" stroke="{WHITE}" strokeWidth="{1.5 * s:.1f}"/>']
    # a dholak: a barrel drum lying on its side
    return [f'<ellipse px="{x - 50 * s:.1f}" py="{y - 24 * s:.1f}" w="{100 * s:.1f}" h="{48 * s:.1f}" fill="#ff8c1a" stroke="{INK}" strokeWidth="3"/>',
            f'<ellipse px="{x - 56 * s:.1f}" py="{y - 22 * s:.1f}" w="{20 * s:.1f}" h="{44 * s:.1f}" fill="#fff1e6" stroke="{INK}" strokeWidth="3"/>',
            f'<ellipse px="{x + 36 * s:.1f}" py="{y - 22 * s:.1f}" w="{20 * s:.1f}" h="{44 * s:.1f}" fill="#fff1e6" stroke="{INK}" strokeWidth="3"/>',
            f'<line points="{p(-40, -18)} {p(40, 18)}" stroke="{INK}" strokeWidth="2"/>',
            f'<line points="{p(-40, 18)} {p(40, -18)}" stroke="{INK}" strokeWidth="2"/>']


def slot():
    out = ['<class name="DZSlot" frames="5" stops="all">'] + ["  " + line for line in labels()]
    out.append(f'  <roundrect name="box" px="-62" py="-52" w="124" h="104" radius="18" fill="{WHITE}" fillAlpha="0.9" stroke="#9aa5b1" strokeWidth="4"/>')
    out.append('  <shape name="empty" frames="1" mouseEnabled="false">')
    out += [f'    <circle r="6" x="{dx}" y="0" fill="#c5d5e8"/>' for dx in (-24, 0, 24)]
    out.append("  </shape>")
    for i, (name, colour, _, _) in enumerate(INSTRUMENTS):
        out.append(f'  <roundrect name="{name}Face" frames="{i + 2}" px="-62" py="-52" w="124" h="104" radius="18" fill="{colour}" fillAlpha="0.35" stroke="{colour}" strokeWidth="5"/>')
        out.append(f'  <shape name="{name}" frames="{i + 2}" mouseEnabled="false">')
        out += ["    " + line for line in instrument(i, 0, 8, 0.8)]
        out.append("  </shape>")
    out.append("</class>")
    return out


def panel():
    out = ['<class name="DZPanel" frames="1">',
           '  <roundrect name="bg" px="-620" py="-75" w="1240" h="150" radius="36" fill="#2b2d42" fillAlpha="0.85" stroke="#ffffff" strokeWidth="5"/>',
           '  <line name="divider" points="0,-58 0,58" stroke="#ffffff" strokeWidth="4" strokeAlpha="0.6"/>']
    xs = [-545 + i * 140 for i in range(SLOTS_PER_TRACK)] + [125 + i * 140 for i in range(SLOTS_PER_TRACK)]
    for n, x in enumerate(xs):
        out.append(f'  <clip name="t{n}" class="DZSlot" x="{x}" y="0"/>')
    out += ['  <rect name="lftbar" px="-4" py="-60" w="8" h="120" fill="#ffd23f" stroke="#ffffff" strokeWidth="2" visible="false" mouseEnabled="false"/>',
            '  <rect name="rgtbar" px="-4" py="-60" w="8" h="120" fill="#ffd23f" stroke="#ffffff" strokeWidth="2" visible="false" mouseEnabled="false"/>',
            "</class>"]
    return out


def buttons():
    out = []
    for i, (name, colour, _, _) in enumerate(INSTRUMENTS):
        out += [f'<class name="DZButton{i + 1}" frames="1">',
                '  <circle name="shadow" r="62" x="3" y="6" fill="#000000" fillAlpha="0.2"/>',
                f'  <circle name="face" r="62" fill="{WHITE}" stroke="{colour}" strokeWidth="8"/>',
                f'  <shape name="{name}" mouseEnabled="false">']
        out += ["    " + line for line in instrument(i, 0, 10, 0.85)]
        out += ["  </shape>", "</class>"]
    out += ['<class name="DZInput" frames="1">',
            '  <rect name="area" px="-640" py="-360" w="1280" h="720" fill="#000000" fillAlpha="0" mouseEnabled="false"/>',
            '  <roundrect name="tray" px="-82" py="-330" w="164" h="560" radius="40" fill="#ffffff" fillAlpha="0.55" mouseEnabled="false"/>']
    out += [f'  <clip name="btn{i + 1}" class="DZButton{i + 1}" x="0" y="{-260 + i * 140}"/>' for i in range(4)]
    out.append("</class>")
    return out


def background(n):
    """One half of the stage (n 1: left, 2: right), registration at the top of the middle line."""
    left = -640 if n == 1 else 0
    out = [f'<class name="DZBackground{n}" frames="5" stops="all">'] + ["  " + line for line in labels()]
    looks = [IDLE_BG] + [(top, floor) for _, _, top, floor in INSTRUMENTS]
    for f, (top, floor) in enumerate(looks):
        out += [f'  <shape name="scene{f + 1}" frames="{f + 1}" mouseEnabled="false">',
                f'    <rect px="{left}" py="0" w="640" h="720" fill="{top}"/>',
                f'    <rect px="{left}" py="470" w="640" h="250" fill="{floor}"/>',
                f'    <circle r="70" x="{left + (140 if n == 1 else 500)}" y="110" fill="#ffffff" fillAlpha="0.5"/>']
        if f > 0:
            colour = INSTRUMENTS[f - 1][1]
            for k in range(5):  # bunting in the instrument's colour
                x = left + 40 + k * 130
                out.append(f'    <polygon points="{x},30 {x + 60},30 {x + 30},78" fill="{colour}" fillAlpha="0.7"/>')
            out.append(f'    <line points="{left},30 {left + 640},30" stroke="{INK}" strokeWidth="3"/>')
        out.append("  </shape>")
    out.append("</class>")
    return out


def arms(colour, rest, swing):
    """Two arms swinging from `rest` degrees out to `rest + swing` and back over 24 frames."""
    out = []
    for side in (-1, 1):
        out += [f'  <shape name="arm{"L" if side < 0 else "R"}" x="{side * 85}" y="10">',
                f'    <ellipse px="-18" py="-10" w="36" h="90" fill="{colour}" stroke="{INK}" strokeWidth="4"/>',
                f'    <key frame="1" rotation="{side * rest}" tween="true"/>',
                f'    <key frame="12" rotation="{side * (rest + swing)}" tween="true"/>',
                f'    <key frame="24" rotation="{side * rest}"/>', "  </shape>"]
    return out


def character(n, body, belly, ear_kind):
    """A character (1: bear, 2: cat) whose `action` on each frame plays that frame's instrument."""
    classes = []
    for f, lab in enumerate(LABELS):
        cls = f"DZChar{n}_{lab}"
        lines = [f'<class name="{cls}" frames="24">']
        # The body bobs to the beat.
        lines += ['  <shape name="figure">',
                  f'    <ellipse px="-95" py="-20" w="190" h="220" fill="{body}" stroke="{INK}" strokeWidth="5"/>',
                  f'    <ellipse px="-60" py="20" w="120" h="150" fill="{belly}"/>',
                  f'    <ellipse px="-80" py="180" w="70" h="40" fill="{body}" stroke="{INK}" strokeWidth="4"/>',
                  f'    <ellipse px="10" py="180" w="70" h="40" fill="{body}" stroke="{INK}" strokeWidth="4"/>']
        if ear_kind == "round":
            lines += [f'    <circle r="34" x="-70" y="-180" fill="{body}" stroke="{INK}" strokeWidth="5"/>',
                      f'    <circle r="34" x="70" y="-180" fill="{body}" stroke="{INK}" strokeWidth="5"/>',
                      f'    <circle r="16" x="-70" y="-180" fill="{belly}"/>', f'    <circle r="16" x="70" y="-180" fill="{belly}"/>']
        else:
            lines += [f'    <polygon points="-95,-150 -80,-230 -30,-175" fill="{body}" stroke="{INK}" strokeWidth="5"/>',
                      f'    <polygon points="95,-150 80,-230 30,-175" fill="{body}" stroke="{INK}" strokeWidth="5"/>']
        lines += [f'    <circle r="100" x="0" y="-110" fill="{body}" stroke="{INK}" strokeWidth="5"/>',
                  f'    <ellipse px="-44" py="-100" w="88" h="60" fill="{belly}"/>',
                  f'    <circle r="13" x="-36" y="-130" fill="{INK}"/>', f'    <circle r="13" x="36" y="-130" fill="{INK}"/>',
                  f'    <circle r="5" x="-32" y="-134" fill="{WHITE}"/>', f'    <circle r="5" x="40" y="-134" fill="{WHITE}"/>',
                  f'    <ellipse px="-14" py="-94" w="28" h="18" fill="{INK}"/>']
        if f == 0:  # idle: a calm smile
            lines.append(f'    <line points="-24,-62 0,-52 24,-62" stroke="{INK}" strokeWidth="5"/>')
        else:  # playing: singing mouth
            lines.append(f'    <ellipse px="-16" py="-70" w="32" h="26" fill="#c1121f" stroke="{INK}" strokeWidth="4"/>')
        lines += ['    <key frame="1" y="0" tween="true"/>', '    <key frame="12" y="-14" tween="true"/>',
                  '    <key frame="24" y="0"/>', "  </shape>"]
        if f > 0:
            lines.append('  <shape name="instrument" x="0" y="80">')
            lines += ["    " + line for line in instrument(f - 1, 0, 0, 1.3)]
            lines += ['    <key frame="1" y="80" tween="true"/>', '    <key frame="12" y="70" tween="true"/>',
                      '    <key frame="24" y="80"/>', "  </shape>"]
            # Arms that move with the music.
            lines += arms(body, 40, 25 if f in (1, 4) else 10)
            # Notes that float up.
            colour = INSTRUMENTS[f - 1][1]
            lines += [f'  <shape name="note" x="{-130 if n == 1 else 130}" y="-150" alpha="0">',
                      f'    <circle r="14" x="0" y="0" fill="{colour}"/>',
                      f'    <line points="12,0 12,-44 30,-34" stroke="{colour}" strokeWidth="5"/>',
                      '    <key frame="1" y="-150" alpha="0" tween="true"/>', '    <key frame="8" y="-180" alpha="1" tween="true"/>',
                      '    <key frame="24" y="-260" alpha="0"/>', "  </shape>"]
        else:
            lines += arms(body, 15, 7)
        lines.append("</class>")
        classes.append(lines)
    holder = [f'<class name="DZCharacter{n}" frames="5" stops="all">'] + ["  " + line for line in labels()]
    holder += [f'  <clip name="action" class="DZChar{n}_{lab}" frames="{f + 1}"/>' for f, lab in enumerate(LABELS)]
    holder.append("</class>")
    return [line for c in classes for line in c] + holder


def timeline():
    out = ['<class name="DZTimeline" frames="1">',
           '  <roundrect name="strip" px="0" py="-72" w="640" h="26" radius="13" fill="#ffffff" fillAlpha="0.6"/>']
    for i in range(17):
        x = 20 + i * 37.5
        out.append(f'  <circle name="beat{i}" r="{6 if i % 4 == 0 else 3}" x="{x:.1f}" y="-59" fill="{INK}"/>')
    out.append("</class>")
    return out


def root():
    return ['<class name="DivuzUde" frames="1">',
            '  <clip name="bg1" class="DZBackground1"/>',
            '  <clip name="bg2" class="DZBackground2"/>',
            '  <clip name="timeline" class="DZTimeline"/>',
            '  <clip name="char1" class="DZCharacter1"/>',
            '  <clip name="char2" class="DZCharacter2"/>',
            '  <clip name="inputPanel" class="DZInput"/>',
            '  <clip name="displayPanel" class="DZPanel"/>',
            "</class>"]


def package():
    classes = [slot(), panel(), buttons(), background(1), background(2),
               character(1, "#a47148", "#e6c9a8", "round"), character(2, "#f4a259", "#fde4c3", "pointed"),
               timeline(), root()]
    return screen_art.package("The music loop toy. Made by tools/art/music_loop_toy.py.", classes)


def main():
    screen_art.write(datadir.parse(__doc__).out, {"GameSwf/DivuzUde.art": package()})


if __name__ == "__main__":
    main()
