#!/usr/bin/env python3
"""Makes the art of the cross-promotion of other apps.

- ScreensSwf/MoreApps.art: the start-up panel's background `LumettaMoreapp`
  (with its play area `playClickableArea`), its frame `LumoMoreApp` (with
  the icon holder's place `temp1`) and spacing clip `blankMclip`; the title
  strip's band `moreAppsPanelBG`, its label `ads_GP` (text field `newApps`)
  and spacing clip `blankMc2`.
- iconSwf/RuruzuzirVideo.art and iconSwf/VembyColoringVideo.art: the two
  promo animations, each a root class of the package's name holding the
  animation `clip` (drawn around its origin, a little wider than high) and
  the close button `closeBtn` (drawn from its top-left corner).

Run: tools/art/cross_promotion.py [--out DATA_DIR]
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import datadir  # noqa: E402
from side_screens import package  # noqa: E402  (one way of writing a package)

INK, WHITE = "#2b2d42", "#ffffff"


def panel_art():
    # The background: 1280 x 720 around its origin, a sky with hills and a
    # large play button on the right, where the panel leaves it free.
    bg = ['<class name="LumettaMoreapp" frames="1">',
          '  <rect name="sky" px="-640" py="-360" w="1280" h="720" fill="#8fd3ff"/>',
          '  <ellipse name="hillBack" px="-640" py="150" w="860" h="210" fill="#7bcf7b"/>',
          '  <ellipse name="hillFront" px="-180" py="190" w="820" h="170" fill="#5dbb63"/>',
          '  <circle name="sun" x="520" y="-250" r="60" fill="#ffd23f"/>']
    for i, (x, y, r) in enumerate([(-470, -280, 34), (-420, -290, 44), (-365, -280, 32), (250, -300, 30),
                                   (295, -310, 40), (340, -300, 28)]):
        bg.append(f'  <circle name="cloud{i + 1}" x="{x}" y="{y}" r="{r}" fill="{WHITE}" fillAlpha="0.9"/>')
    bg += ['  <group name="playClickableArea">',
           '    <rect name="hit" px="-640" py="-360" w="1280" h="720" fill="#000000" fillAlpha="0.01"/>',
           '    <circle name="playShadow" x="472" y="48" r="92" fill="#000000" fillAlpha="0.18"/>',
           '    <circle name="playFace" x="466" y="40" r="92" fill="#2bb673" stroke="#ffffff" strokeWidth="10"/>',
           '    <polygon name="playArrow" x="466" y="40" points="-26,-44 48,0 -26,44" fill="#ffffff"/>',
           '  </group>',
           "</class>"]
    # The frame: 1060 x 720 from its top-left corner; temp1 is the place of
    # the icon holder (its rectangle gives the place its size), drawn 1.4
    # times larger, so three icons of a quarter of the screen's height fill
    # a row of the frame, and a scrolling list's window fills its height.
    frame = ['<class name="LumoMoreApp" frames="1">',
             '  <roundrect name="shadow" px="10" py="14" w="1060" h="720" radius="48" fill="#000000"'
             ' fillAlpha="0.18"/>',
             '  <roundrect name="card" w="1060" h="720" radius="48" fill="#fffdf5" stroke="#ff8c1a"'
             ' strokeWidth="10"/>',
             '  <roundrect name="ribbon" px="40" py="-34" w="980" h="68" radius="34" fill="#ff8c1a"/>',
             '  <group name="temp1" scale="1.4">',
             '    <rect name="place" w="757" h="500" fill="#ffffff" fillAlpha="0"/>',
             '  </group>',
             "</class>"]
    blank = ['<class name="blankMclip" frames="1">',
             '  <rect name="space" w="20" h="20" fill="#ffffff" fillAlpha="0"/>',
             "</class>"]
    # The strip's band: 1280 x 144 around its origin.
    band = ['<class name="moreAppsPanelBG" frames="1">',
            '  <rect name="band" px="-640" py="-72" w="1280" h="144" fill="#fff4d6"/>',
            '  <rect name="edge" px="-640" py="-72" w="1280" h="8" fill="#ff8c1a"/>']
    for i in range(16):
        band.append(f'  <circle name="dot{i + 1}" x="{-600 + i * 80}" y="52" r="6" fill="#ffd9a0"/>')
    band.append("</class>")
    label = ['<class name="ads_GP" frames="1">',
             '  <roundrect name="tag" w="300" h="56" radius="22" fill="#ffd23f" stroke="#ff8c1a" strokeWidth="5"/>',
             '  <polygon name="star" x="34" y="28" points="0,-16 5,-5 16,-5 7,2 10,14 0,7 -10,14 -7,2 -16,-5 -5,-5"'
             ' fill="#ff465a"/>',
             '  <text name="newApps" x="56" y="8" w="236" h="40" size="30" color="#000000" align="center"'
             ' mouseEnabled="false">More Apps</text>',
             "</class>"]
    blank2 = ['<class name="blankMc2" frames="1">',
              '  <rect name="space" w="20" h="20" fill="#ffffff" fillAlpha="0"/>',
              "</class>"]
    return package("The cross-promotion's start-up panel and title strip.",
                   [bg, frame, blank, band, label, blank2])


def close_button(name):
    return [f'<class name="{name}" frames="1">',
            '  <circle name="shadow" x="33" y="35" r="30" fill="#000000" fillAlpha="0.2"/>',
            '  <circle name="face" x="30" y="30" r="30" fill="#ff465a" stroke="#ffffff" strokeWidth="5"/>',
            '  <line name="bar1" points="18,18 42,42" stroke="#ffffff" strokeWidth="7"/>',
            '  <line name="bar2" points="42,18 18,42" stroke="#ffffff" strokeWidth="7"/>',
            "</class>"]


FRAMES = 60


def bounce(i, phase):
    t = (i - 1) / (FRAMES - 1)
    return -abs(math.sin((t * 3 + phase) * math.pi)) * 120


def kids_games():
    # Toy blocks and a ball that bounce in turn over a playroom floor.
    anim = [f'<class name="RuruzuzirVideoAnim" frames="{FRAMES}">',
            '  <rect name="wall" px="-560" py="-360" w="1120" h="720" fill="#ffe8f0"/>',
            '  <rect name="floor" px="-560" py="160" w="1120" h="200" fill="#f2b880"/>',
            '  <roundrect name="window" px="-420" py="-280" w="260" h="200" radius="20" fill="#bde7ff"'
            ' stroke="#ffffff" strokeWidth="12"/>']
    toys = [("blockRed", -300, "#ff465a", "roundrect"), ("blockBlue", -60, "#4da6ff", "roundrect"),
            ("ball", 180, "#ffd23f", "circle"), ("blockGreen", 400, "#2bb673", "roundrect")]
    for n, (name, x, colour, kind) in enumerate(toys):
        shape = (f'<circle name="{name}" x="{x}" y="90" r="70" fill="{colour}" stroke="{INK}" strokeWidth="6">'
                 if kind == "circle" else
                 f'<roundrect name="{name}" x="{x}" y="90" px="-70" py="-70" w="140" h="140" radius="18"'
                 f' fill="{colour}" stroke="{INK}" strokeWidth="6">')
        anim.append("  " + shape)
        for f in range(1, FRAMES + 1, 6):
            anim.append(f'    <key frame="{f}" y="{90 + bounce(f, n * 0.25):.1f}" tween="true"/>')
        anim.append(f'    <key frame="{FRAMES}" y="90"/>')
        anim.append("  </" + ("circle" if kind == "circle" else "roundrect") + ">")
    anim.append("</class>")
    root = ['<class name="RuruzuzirVideo" frames="1">',
            '  <clip name="clip" class="RuruzuzirVideoAnim"/>',
            '  <clip name="closeBtn" class="RuruzuzirVideoClose"/>',
            "</class>"]
    return package("The promo animation of the kids' games app.",
                   [anim, close_button("RuruzuzirVideoClose"), root])


def coloring_games():
    # Crayons that draw coloured stripes across a sheet of paper in turn.
    anim = [f'<class name="VembyColoringVideoAnim" frames="{FRAMES}">',
            '  <rect name="table" px="-560" py="-360" w="1120" h="720" fill="#c9a27e"/>',
            '  <rect name="paper" px="-440" py="-280" w="880" h="560" fill="#ffffff" stroke="#e0d6c8"'
            ' strokeWidth="6"/>']
    colours = ["#ff465a", "#ff8c1a", "#ffd23f", "#2bb673", "#4da6ff", "#9b5de5"]
    for n, colour in enumerate(colours):
        y = -220 + n * 88
        start = 1 + n * 8
        anim.append(f'  <rect name="stroke{n + 1}" px="0" py="-22" x="-400" y="{y}" w="800" h="44" fill="{colour}"'
                    f' scaleX="0.01" frames="{start}-">')
        anim.append(f'    <key frame="{start}" scaleX="0.01" tween="true"/>')
        anim.append(f'    <key frame="{min(FRAMES, start + 12)}" scaleX="1"/>')
        anim.append("  </rect>")
        anim.append(f'  <polygon name="crayon{n + 1}" x="-400" y="{y}" points="0,0 26,-14 120,-14 120,14 26,14"'
                    f' fill="{colour}" stroke="{INK}" strokeWidth="4" frames="{start}-{min(FRAMES, start + 12)}">')
        anim.append(f'    <key frame="{start}" x="-400" tween="true"/>')
        anim.append(f'    <key frame="{min(FRAMES, start + 12)}" x="400"/>')
        anim.append("  </polygon>")
    anim.append("</class>")
    root = ['<class name="VembyColoringVideo" frames="1">',
            '  <clip name="clip" class="VembyColoringVideoAnim"/>',
            '  <clip name="closeBtn" class="VembyColoringVideoClose"/>',
            "</class>"]
    return package("The promo animation of the colouring app.",
                   [anim, close_button("VembyColoringVideoClose"), root])


def write(out, rel, text):
    path = os.path.join(out, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    args = datadir.parse(__doc__)
    write(args.out, "ScreensSwf/MoreApps.art", panel_art())
    write(args.out, "iconSwf/RuruzuzirVideo.art", kids_games())
    write(args.out, "iconSwf/VembyColoringVideo.art", coloring_games())


if __name__ == "__main__":
    main()
