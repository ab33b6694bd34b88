#!/usr/bin/env python3
"""Makes the parents' first-run questionnaire: its art and its question texts.

- GameSwf/onBoarding.art: the root class `onBoarding` holding the page clip
  `pages`, whose eleven labelled frames are the pages ("firstPage", "likes",
  "que1".."que5", "chkbox", "Analyzing1", "Analyzing2", "LastPage"). Every
  button is a two-frame clip: its English face on frame 1, its Spanish face
  on frame 2. The text fields stay empty; the questionnaire fills them.
- Xml/onBoardingXML.xml: the seven question texts in English and Spanish.

The pages are drawn 1280 x 720 with their registration point at the centre.

Run: tools/art/onboarding.py [--out DATA_DIR]
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import artlib  # noqa: E402
import datadir  # noqa: E402
import screen_art  # noqa: E402
from xmlwriter import escape_attr, escape_text  # noqa: E402

INK, WHITE, BLUE, ORANGE, GREEN, PINK, PURPLE, YELLOW = (
    "#2b2d42", "#ffffff", "#4da6ff", "#ff8c1a", "#2bb673", "#ff5d8f", "#8e6cef", "#ffd23f")
PAGE_COLOURS = ["#e8f4ff", "#fff4e0", "#eafaf0", "#fdeef4", "#f1ecff", "#e8f4ff", "#fff4e0", "#eafaf0",
                "#f1ecff", "#e8f4ff", "#fff4e0"]

# (English, Spanish) labels drawn on the faces.
BEGIN = ("Let's begin", "Empecemos")
NEXT = ("Next", "Siguiente")
YES = ("Yes", "Sí")
NO = ("No", "No")
INTERESTS = [("Monsters", "Monstruos"), ("Animals", "Animales"), ("Vehicles", "Vehículos"),
             ("Ice cream", "Helados"), ("Aliens", "Alienígenas"), ("Coloring", "Colorear"),
             ("Balloons", "Globos"), ("Drawing", "Dibujar")]
IMPROVE = [("Focus", "Concentración"), ("Problem solving", "Resolver problemas"),
           ("Patience", "Paciencia"), ("Logical thinking", "Pensamiento lógico")]
PRIVACY = ("Privacy Policy", "Política de privacidad")
TERMS = ("Terms of Service", "Términos del servicio")
SKIP = ("Skip", "Saltar")

QUESTIONS = {
    "EN": [
        "Does child_name find creative ways to play with toys?",
        "Does child_name find it easy to concentrate on something for a period of time?",
        "Is child_name curious?",
        "Does child_name love a challenging puzzle and keep at it until it is solved?",
        "Is child_name a good observer?",
        "Which of the following things does child_name need to improve?",
        "TADA! Here is what child_name can start with",
    ],
    "ES": [
        "¿Su hijo encuentra formas creativas de jugar con sus juguetes?",
        "¿A su hijo le resulta fácil concentrarse en algo durante un rato?",
        "¿Su hijo es curioso?",
        "¿A su hijo le encanta un rompecabezas difícil y sigue hasta resolverlo?",
        "¿Su hijo es un buen observador?",
        "¿Cuáles de estas cosas necesita mejorar su hijo?",
        "¡TACHÁN! Esto es con lo que su hijo puede empezar",
    ],
}


def text(name, x, y, w, h, size, color=INK, align="center", lines=1):
    multi = ' multiline="true" wrap="true"' if lines > 1 else ""
    return (f'<text name="{name}" x="{x}" y="{y}" w="{w}" h="{h}" size="{size}" color="{color}"'
            f' align="{align}"{multi} mouseEnabled="false"></text>')


def label(words, frame, w, h, size, color=WHITE, y=None):
    h = min(h, round(size * 1.4))
    y = -h / 2 if y is None else y
    return (f'<text name="face{frame}" frames="{frame}" x="{-w / 2:.0f}" y="{y:.0f}" w="{w}" h="{h}" size="{size}"'
            f' color="{color}" align="center" mouseEnabled="false">{escape_text(words)}</text>')


def pill_button(cls, words, w, h, fill, size=34):
    """A two-face rounded button: the English words on frame 1, the Spanish on frame 2."""
    return [
        f'<class name="{cls}" frames="2" stops="all">',
        f'  <roundrect name="shadow" px="{-w / 2:.0f}" py="{-h / 2 + 6:.0f}" w="{w}" h="{h}" radius="{h / 2:.0f}"'
        ' fill="#000000" fillAlpha="0.18"/>',
        f'  <roundrect name="bg" px="{-w / 2:.0f}" py="{-h / 2:.0f}" w="{w}" h="{h}" radius="{h / 2:.0f}"'
        f' fill="{fill}" stroke="{WHITE}" strokeWidth="5"/>',
        "  " + label(words[0], 1, w - 30, h - 20, size),
        "  " + label(words[1], 2, w - 30, h - 20, size),
        "</class>",
    ]


def icon(kind):
    """The little drawing of an interest, about 110 x 80 around (0, -18)."""
    y = -22
    if kind == 0:  # a friendly monster
        return [f'<circle r="36" x="0" y="{y}" fill="{GREEN}" stroke="{INK}" strokeWidth="3"/>',
                f'<circle r="10" x="-12" y="{y - 8}" fill="{WHITE}"/>', f'<circle r="10" x="12" y="{y - 8}" fill="{WHITE}"/>',
                f'<circle r="4" x="-12" y="{y - 6}" fill="{INK}"/>', f'<circle r="4" x="12" y="{y - 6}" fill="{INK}"/>',
                f'<polygon points="-16,{y + 14} 16,{y + 14} 0,{y + 24}" fill="{INK}"/>',
                f'<polygon points="-30,{y - 26} -20,{y - 48} -12,{y - 30}" fill="{GREEN}" stroke="{INK}" strokeWidth="3"/>',
                f'<polygon points="30,{y - 26} 20,{y - 48} 12,{y - 30}" fill="{GREEN}" stroke="{INK}" strokeWidth="3"/>']
    if kind == 1:  # a cat
        return [f'<polygon points="-30,{y - 10} -24,{y - 44} -6,{y - 26}" fill="{ORANGE}" stroke="{INK}" strokeWidth="3"/>',
                f'<polygon points="30,{y - 10} 24,{y - 44} 6,{y - 26}" fill="{ORANGE}" stroke="{INK}" strokeWidth="3"/>',
                f'<circle r="32" x="0" y="{y}" fill="{ORANGE}" stroke="{INK}" strokeWidth="3"/>',
                f'<circle r="5" x="-11" y="{y - 5}" fill="{INK}"/>', f'<circle r="5" x="11" y="{y - 5}" fill="{INK}"/>',
                f'<polygon points="-5,{y + 6} 5,{y + 6} 0,{y + 12}" fill="{PINK}"/>',
                f'<line points="-34,{y + 8} -14,{y + 10}" stroke="{INK}" strokeWidth="2"/>',
                f'<line points="34,{y + 8} 14,{y + 10}" stroke="{INK}" strokeWidth="2"/>']
    if kind == 2:  # a car
        return [f'<roundrect px="-46" py="{y - 6}" w="92" h="30" radius="10" fill="{BLUE}" stroke="{INK}" strokeWidth="3"/>',
                f'<roundrect px="-26" py="{y - 30}" w="52" h="28" radius="10" fill="{BLUE}" stroke="{INK}" strokeWidth="3"/>',
                f'<rect px="-18" py="{y - 24}" w="16" h="16" fill="{WHITE}"/>', f'<rect px="2" py="{y - 24}" w="16" h="16" fill="{WHITE}"/>',
                f'<circle r="11" x="-26" y="{y + 26}" fill="{INK}"/>', f'<circle r="11" x="26" y="{y + 26}" fill="{INK}"/>']
    if kind == 3:  # an ice cream cone
        return [f'<polygon points="-22,{y} 22,{y} 0,{y + 44}" fill="#e0a458" stroke="{INK}" strokeWidth="3"/>',
                f'<circle r="20" x="0" y="{y - 12}" fill="{PINK}" stroke="{INK}" strokeWidth="3"/>',
                f'<circle r="16" x="-14" y="{y - 2}" fill="#fff1c1" stroke="{INK}" strokeWidth="3"/>',
                f'<circle r="16" x="14" y="{y - 2}" fill="#a0e7e5" stroke="{INK}" strokeWidth="3"/>',
                f'<circle r="5" x="0" y="{y - 34}" fill="#e63946"/>']
    if kind == 4:  # an alien
        return [f'<line points="-10,{y - 28} -20,{y - 48}" stroke="{INK}" strokeWidth="3"/>',
                f'<line points="10,{y - 28} 20,{y - 48}" stroke="{INK}" strokeWidth="3"/>',
                f'<circle r="6" x="-20" y="{y - 48}" fill="{YELLOW}"/>', f'<circle r="6" x="20" y="{y - 48}" fill="{YELLOW}"/>',
                f'<ellipse px="-32" py="{y - 34}" w="64" h="62" fill="#7bd389" stroke="{INK}" strokeWidth="3"/>',
                f'<ellipse px="-24" py="{y - 16}" w="20" h="14" fill="{INK}"/>',
                f'<ellipse px="4" py="{y - 16}" w="20" h="14" fill="{INK}"/>',
                f'<line points="-8,{y + 12} 8,{y + 12}" stroke="{INK}" strokeWidth="3"/>']
    if kind == 5:  # crayons
        out = []
        for i, c in enumerate(["#e63946", YELLOW, BLUE, GREEN]):
            x = -36 + i * 24
            out += [f'<rect px="{x - 8}" py="{y - 18}" w="16" h="48" fill="{c}" stroke="{INK}" strokeWidth="2"/>',
                    f'<polygon points="{x - 8},{y - 18} {x + 8},{y - 18} {x},{y - 38}" fill="{c}" stroke="{INK}" strokeWidth="2"/>']
        return out
    if kind == 6:  # balloons
        out = []
        for dx, c in [(-24, "#e63946"), (0, YELLOW), (24, BLUE)]:
            out += [f'<line points="{dx},{y + 14} 0,{y + 40}" stroke="{INK}" strokeWidth="2"/>',
                    f'<ellipse px="{dx - 15}" py="{y - 34 + abs(dx) / 2:.0f}" w="30" h="40" fill="{c}" stroke="{INK}" strokeWidth="2"/>']
        return out
    # a pencil drawing a star
    return [f'<polygon points="{artlib.pts(artlib.star(26, 11, cx=-14, cy=y))}" fill="{YELLOW}" stroke="{INK}" strokeWidth="3"/>',
            f'<polygon points="18,{y + 30} 46,{y - 20} 56,{y - 14} 28,{y + 36}" fill="{ORANGE}" stroke="{INK}" strokeWidth="3"/>',
            f'<polygon points="18,{y + 30} 28,{y + 36} 16,{y + 42}" fill="{INK}"/>']


def tick_mark(name, x, y):
    return [f'<shape name="{name}" x="{x}" y="{y}" mouseEnabled="false">',
            f'  <circle r="22" fill="{GREEN}" stroke="{WHITE}" strokeWidth="4"/>',
            f'  <line points="-10,0 -3,9 11,-9" stroke="{WHITE}" strokeWidth="6"/>',
            "</shape>"]


def interest_buttons():
    out = []
    for i, words in enumerate(INTERESTS):
        out += [f'<class name="OBInterest{i + 1}" frames="2" stops="all">',
                '  <roundrect name="shadow" px="-120" py="-74" w="240" h="160" radius="26" fill="#000000" fillAlpha="0.15"/>',
                f'  <roundrect name="bg" px="-120" py="-80" w="240" h="160" radius="26" fill="{WHITE}" stroke="{BLUE}"'
                ' strokeWidth="5"/>',
                '  <shape name="picture" mouseEnabled="false">']
        out += ["    " + p for p in icon(i)]
        out += ["  </shape>",
                "  " + label(words[0], 1, 220, 40, 28, INK, y=30),
                "  " + label(words[1], 2, 220, 40, 28, INK, y=30)]
        out += ["  " + line for line in tick_mark("tick", 96, -56)]
        out.append("</class>")
    return out


def check_boxes():
    out = []
    for i, words in enumerate(IMPROVE):
        out += [f'<class name="OBCheckBox{i + 1}" frames="2" stops="all">',
                f'  <roundrect name="bg" px="-240" py="-55" w="480" h="110" radius="24" fill="{WHITE}" stroke="{PURPLE}"'
                ' strokeWidth="5"/>',
                f'  <roundrect name="box" px="-212" py="-30" w="60" h="60" radius="12" fill="#f4f1ff" stroke="{PURPLE}"'
                ' strokeWidth="5"/>',
                f'  <text name="face1" frames="1" x="-140" y="-24" w="360" h="48" size="32" color="{INK}" align="left"'
                f' mouseEnabled="false">{escape_text(words[0])}</text>',
                f'  <text name="face2" frames="2" x="-140" y="-24" w="360" h="48" size="32" color="{INK}" align="left"'
                f' mouseEnabled="false">{escape_text(words[1])}</text>',
                '  <shape name="check" x="-182" y="0" mouseEnabled="false">',
                f'    <line points="-18,0 -5,15 20,-18" stroke="{GREEN}" strokeWidth="9"/>',
                "  </shape>",
                "</class>"]
    return out


def dots():
    """Three dots that pulse one after another: the analysing pages' busy sign."""
    out = ['<class name="OBDots" frames="36">']
    for i in range(3):
        start = 1 + i * 6
        out += [f'  <circle name="dot{i + 1}" r="18" x="{(i - 1) * 60}" y="0" fill="{[BLUE, ORANGE, GREEN][i]}" alpha="0.3">',
                f'    <key frame="{start}" alpha="0.3" scale="1" tween="true"/>',
                f'    <key frame="{start + 6}" alpha="1" scale="1.4" tween="true"/>',
                f'    <key frame="{start + 12}" alpha="0.3" scale="1"/>',
                "  </circle>"]
    out.append("</class>")
    return out


def magnifier():
    """A magnifying glass that sweeps over a sheet of answers."""
    out = ['<class name="OBMagnifier" frames="48">',
           f'  <roundrect name="sheet" px="-110" py="-130" w="220" h="260" radius="18" fill="{WHITE}" stroke="{BLUE}" strokeWidth="5"/>']
    for r in range(4):
        out.append(f'  <line name="row{r + 1}" points="-70,{-80 + r * 50} 70,{-80 + r * 50}" stroke="#c5d5e8" strokeWidth="10"/>')
    out += ['  <shape name="glass" x="-40" y="-40">',
            f'    <line points="30,30 70,70" stroke="{INK}" strokeWidth="16"/>',
            f'    <circle r="44" fill="#bde0fe" fillAlpha="0.6" stroke="{ORANGE}" strokeWidth="10"/>',
            '    <key frame="1" x="-40" y="-40" tween="true"/>',
            '    <key frame="24" x="40" y="30" tween="true"/>',
            '    <key frame="48" x="-40" y="-40"/>',
            "  </shape>",
            "</class>"]
    return out


def path_drawing():
    """A winding path of coloured stepping stones with a flag: the learning path."""
    out = ['<class name="OBPath" frames="60">']
    for i in range(7):
        t = i / 6
        x, y = -260 + 520 * t, 60 * math.sin(t * math.pi * 2)
        out += [f'  <circle name="stone{i + 1}" r="30" x="{x:.0f}" y="{y:.0f}" fill="{[BLUE, ORANGE, GREEN, PINK, PURPLE, YELLOW, BLUE][i]}"'
                f' stroke="{WHITE}" strokeWidth="5" alpha="0.2">',
                f'    <key frame="{1 + i * 7}" alpha="0.2" tween="true"/>',
                f'    <key frame="{6 + i * 7}" alpha="1"/>',
                "  </circle>"]
    out += ['  <line name="pole" points="300,40 300,-90" stroke="' + INK + '" strokeWidth="6"/>',
            f'  <polygon name="flag" points="300,-90 370,-68 300,-46" fill="#e63946"/>',
            "</class>"]
    return out


def game_tiles():
    """The last page's three suggested games: little tiles of a grid game."""
    out = ['<class name="OBGameTiles" frames="1">']
    for i, (c, x) in enumerate([(BLUE, -300), (ORANGE, 0), (GREEN, 300)]):
        out += [f'  <roundrect name="tile{i + 1}" px="{x - 120}" py="-90" w="240" h="180" radius="24" fill="{c}" stroke="{WHITE}" strokeWidth="6"/>']
        for r in range(3):
            for col in range(3):
                fill = WHITE if (r + col + i) % 2 else "#ffffff"
                out.append(f'  <rect name="cell{i + 1}_{r}_{col}" px="{x - 66 + col * 46}" py="{-66 + r * 46}" w="40" h="40"'
                           f' fill="{fill}" fillAlpha="{0.9 if (r + col + i) % 2 else 0.55}"/>')
        out.append(f'  <polygon name="star{i + 1}" points="{artlib.pts(artlib.star(22, 9, cx=x + 92, cy=-62))}" fill="{YELLOW}"'
                   f' stroke="{INK}" strokeWidth="2"/>')
    out.append("</class>")
    return out


def background(frame, colour):
    return [f'<shape name="bg" frames="{frame}">',
            f'  <rect px="-640" py="-360" w="1280" h="720" fill="{colour}"/>',
            f'  <circle r="110" x="-520" y="-240" fill="{WHITE}" fillAlpha="0.35"/>',
            f'  <circle r="140" x="490" y="210" fill="{WHITE}" fillAlpha="0.35"/>',
            f'  <circle r="50" x="560" y="-290" fill="{WHITE}" fillAlpha="0.25"/>',
            "</shape>"]


def pages():
    labels = ["firstPage", "likes", "que1", "que2", "que3", "que4", "que5", "chkbox", "Analyzing1", "Analyzing2",
              "LastPage"]
    out = ['<class name="OBPages" frames="11" stops="all">']
    out += [f'  <label frame="{i + 1}" name="{name}"/>' for i, name in enumerate(labels)]
    for i, colour in enumerate(PAGE_COLOURS):
        out += ["  " + line for line in background(i + 1, colour)]
    # 1: welcome.
    out += ['  <clip name="logo" class="OBPath" frames="1" x="0" y="-210" scale="0.5"/>',
            "  " + text("p1_txt1", -560, -160, 1120, 90, 70).replace("<text ", '<text frames="1" '),
            "  " + text("p1_txt2", -520, -60, 1040, 200, 40, lines=4).replace("<text ", '<text frames="1" '),
            "  " + text("p1_txt3", -520, 150, 1040, 60, 40).replace("<text ", '<text frames="1" '),
            '  <clip name="btn" class="OBBegin" frames="1" x="0" y="280"/>']
    # 2: interests.
    out += ["  " + text("p2_txt1", -470, -330, 940, 74, 55).replace("<text ", '<text frames="2" '),
            "  " + text("p2_txt2", -600, -256, 1200, 50, 35).replace("<text ", '<text frames="2" ')]
    for i in range(8):
        x, y = -435 + (i % 4) * 290, -100 + (i // 4) * 190
        out.append(f'  <clip name="gamebtn{i + 1}" class="OBInterest{i + 1}" frames="2" x="{x}" y="{y}"/>')
    out.append('  <clip name="btn" class="OBNext" frames="2" x="0" y="300"/>')
    # 3 to 7: yes/no questions, each with a character that thinks.
    out += ["  " + text("queTxt", -470, -300, 940, 240, 50, lines=4).replace("<text ", '<text frames="3-7" '),
            '  <clip name="thinker" class="OBThinker" frames="3-7" x="0" y="20"/>',
            '  <clip name="btnYes" class="OBYes" frames="3-7" x="-220" y="240"/>',
            '  <clip name="btnNo" class="OBNo" frames="3-7" x="220" y="240"/>']
    # 8: things to improve.
    out.append("  " + text("queTxt", -470, -330, 940, 150, 50, lines=2).replace("<text ", '<text frames="8" '))
    for i in range(4):
        x, y = -260 + (i % 2) * 520, -80 + (i // 2) * 140
        out.append(f'  <clip name="chkBox{i + 1}" class="OBCheckBox{i + 1}" frames="8" x="{x}" y="{y}"/>')
    out.append('  <clip name="btn" class="OBNext" frames="8" x="0" y="280"/>')
    # 9, 10: analysing.
    out += ['  <clip name="magnifier" class="OBMagnifier" frames="9" x="0" y="-110"/>',
            "  " + text("p9_txt1", -600, 90, 1200, 80, 55).replace("<text ", '<text frames="9" '),
            '  <clip name="dots" class="OBDots" frames="9-10" x="0" y="240"/>',
            '  <clip name="path" class="OBPath" frames="10" x="-35" y="-140"/>',
            "  " + text("p10_txt1", -600, 20, 1200, 160, 55, lines=2).replace("<text ", '<text frames="10" ')]
    # 11: what the child can start with.
    out += ["  " + text("queTxt", -560, -330, 1120, 140, 50, lines=2).replace("<text ", '<text frames="11" '),
            '  <clip name="games" class="OBGameTiles" frames="11" x="0" y="-60"/>',
            '  <roundrect name="band" frames="11" px="-560" py="70" w="1120" h="110" radius="30" fill="#21335a" fillAlpha="0.92"/>',
            "  " + text("last_txt1", -540, 80, 1080, 90, 25, WHITE, lines=3).replace("<text ", '<text frames="11" '),
            '  <clip name="pp" class="OBPrivacy" frames="11" x="-400" y="270"/>',
            '  <clip name="TandC" class="OBTerms" frames="11" x="-40" y="270"/>',
            '  <clip name="skip" class="OBSkip" frames="11" x="410" y="270"/>',
            "</class>"]
    return out


def thinker():
    """A child with a question mark over the head, whose bubble bobs."""
    return ['<class name="OBThinker" frames="48">',
            f'  <circle name="head" r="70" x="0" y="0" fill="#f6c28b" stroke="{INK}" strokeWidth="4"/>',
            f'  <ellipse name="hair" px="-72" py="-78" w="144" h="70" fill="#6b4226"/>',
            f'  <circle name="eyeL" r="8" x="-24" y="-6" fill="{INK}"/>',
            f'  <circle name="eyeR" r="8" x="24" y="-6" fill="{INK}"/>',
            f'  <line name="mouth" points="-20,30 0,40 20,30" stroke="{INK}" strokeWidth="5"/>',
            '  <shape name="bubble" x="120" y="-60">',
            f'    <circle r="44" fill="{WHITE}" stroke="{BLUE}" strokeWidth="5"/>',
            f'    <circle r="10" x="-52" y="48" fill="{WHITE}" stroke="{BLUE}" strokeWidth="4"/>',
            '    <key frame="1" y="-60" tween="true"/>',
            '    <key frame="24" y="-74" tween="true"/>',
            '    <key frame="48" y="-60"/>',
            "  </shape>",
            f'  <text name="mark" x="88" y="-102" w="64" h="70" size="56" color="{ORANGE}" align="center" mouseEnabled="false">?</text>',
            "</class>"]


def package():
    classes = [
        ['<class name="onBoarding" frames="1">', '  <clip name="pages" class="OBPages"/>', "</class>"],
        pill_button("OBBegin", BEGIN, 340, 96, ORANGE),
        pill_button("OBNext", NEXT, 300, 90, GREEN),
        pill_button("OBYes", YES, 260, 110, GREEN, 44),
        pill_button("OBNo", NO, 260, 110, PINK, 44),
        pill_button("OBPrivacy", PRIVACY, 330, 80, BLUE, 24),
        pill_button("OBTerms", TERMS, 330, 80, BLUE, 24),
        pill_button("OBSkip", SKIP, 260, 90, ORANGE, 36),
        interest_buttons(), check_boxes(), dots(), magnifier(), path_drawing(), game_tiles(), thinker(), pages(),
    ]
    return screen_art.package("The parents' first-run questionnaire. Made by tools/art/onboarding.py.", classes)


def questions():
    out = ['<?xml version="1.0" encoding="utf-8"?>',
           "<!-- The questionnaire's texts by position: 0-4 the yes/no questions, 5 the check box page, 6 the last"
           " page's heading. Made by tools/art/onboarding.py. -->", "<LOADQUE>"]
    for lang, texts in QUESTIONS.items():
        assert len(texts) == 7
        out.append(f"  <{lang}>")
        out += [f'    <DATAB SIZE="{escape_attr(50)}">{escape_text(t)}</DATAB>' for t in texts]
        out.append(f"  </{lang}>")
    out.append("</LOADQUE>")
    return "\n".join(out) + "\n"


def main():
    screen_art.write(datadir.parse(__doc__).out,
                     {"GameSwf/onBoarding.art": package(), "Xml/onBoardingXML.xml": questions()})


if __name__ == "__main__":
    main()
