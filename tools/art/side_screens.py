#!/usr/bin/env python3
"""Makes the art of the parents' side screens and the survey's questions.

- ScreensSwf/SideScreens.art: the parental gate (`parentalLock`), the rate
  dialog (`rateOptionDialog`, `rateUsCloseBtn`) and the thank-you note of
  the survey (`notePlaylist`); they join the shared class name space next to
  the shell's own art.
- iconSwf/feedBack.art: the survey page (`feedBack` with its panel
  `mainAct`), its choice buttons (`radiobtn`, `chkBoxbtn`), the sending cover
  (`feedbackCover`) and the no-connection note (`addActCoverBg`).
- Xml/feedback_page.xml: the survey's seven questions.

Every full-screen class is drawn 720 px high with its registration point at
its centre; the screens fit it to the screen height and centre it.

Run: tools/art/side_screens.py [--out DATA_DIR]
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import datadir  # noqa: E402

BLUE, ORANGE, GREEN, GREY, INK = "#4da6ff", "#ff8c1a", "#2bb673", "#9aa5b1", "#2b2d42"
KEYS = ["one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "zero"]


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def package(comment, classes):
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<!-- " + comment + " -->", "<package>"]
    for c in classes:
        out.append("")
        out.extend("  " + line for line in c)
    out.append("</package>")
    return "\n".join(out) + "\n"


def key_class():
    # One key of the number pad: a round button with its digit.
    lines = []
    for i, name in enumerate(KEYS):
        digit = str((i + 1) % 10)
        lines += [
            f'<class name="GateKey_{name}" frames="1">',
            '  <circle name="shadow" x="3" y="5" r="42" fill="#000000" fillAlpha="0.18"/>',
            f'  <circle name="face" r="42" fill="{BLUE}" stroke="#ffffff" strokeWidth="5"/>',
            f'  <text name="digit" x="-40" y="-30" w="80" h="60" size="44" color="#ffffff" align="center"'
            f' mouseEnabled="false">{digit}</text>',
            "</class>",
        ]
    return lines


def gate():
    pad = ['<class name="GateNumberPad" frames="1">']
    # 1 2 3 4 5 / 6 7 8 9 0 in two rows.
    for i, name in enumerate(KEYS):
        x, y = -220 + (i % 5) * 110, (i // 5) * 105
        pad.append(f'  <clip name="{name}" class="GateKey_{name}" x="{x}" y="{y}"/>')
    pad.append("</class>")
    slot = ['<class name="GateSlot" frames="1">',
            '  <roundrect name="box" px="-42" py="-48" w="84" h="96" radius="16" fill="#ffffff" stroke="'
            + BLUE + '" strokeWidth="5"/>',
            '  <line name="dash" points="-22,34 22,34" stroke="#c5d5e8" strokeWidth="5"/>',
            "</class>"]
    cancel = ['<class name="GateCancel" frames="1">',
              '  <circle name="face" r="38" fill="#ff465a" stroke="#ffffff" strokeWidth="6"/>',
              '  <line name="bar1" points="-15,-15 15,15" stroke="#ffffff" strokeWidth="9"/>',
              '  <line name="bar2" points="15,-15 -15,15" stroke="#ffffff" strokeWidth="9"/>',
              "</class>"]
    panel = ['<class name="GatePanel" frames="1">',
             '  <roundrect name="shadow" px="-352" py="-282" w="710" h="580" radius="46" fill="#000000"'
             ' fillAlpha="0.2"/>',
             '  <roundrect name="card" px="-355" py="-290" w="710" h="580" radius="46" fill="#fffdf5" stroke="'
             + BLUE + '" strokeWidth="8"/>',
             '  <line name="lockLoop" x="-290" y="-232" points="-16,4 -16,-14 -10,-24 0,-28 10,-24 16,-14 16,4"'
             ' stroke="#f08c00" strokeWidth="8"/>',
             '  <roundrect name="lockBody" px="-318" py="-232" w="56" h="44" radius="10" fill="#ffd23f"'
             ' stroke="#f08c00" strokeWidth="4"/>',
             '  <circle name="keyhole" x="-290" y="-212" r="6" fill="#f08c00"/>',
             '  <text name="forParentTxt" x="-250" y="-262" w="500" h="60" size="44" color="#0066ff"'
             ' align="center">For Parents</text>',
             '  <text name="birthYearText" x="-320" y="-196" w="640" h="50" size="34" color="#000000"'
             ' align="center">Enter your year of birth</text>']
    for i in range(4):
        x = -165 + i * 110
        panel.append(f'  <clip name="slot{i + 1}" class="GateSlot" x="{x}" y="-75"/>')
        panel.append(f'  <text name="ans{i + 1}" x="{x - 40}" y="-118" w="80" h="80" size="59" color="#000000"'
                     ' align="center" mouseEnabled="false"></text>')
    panel += ['  <clip name="numberPanel" class="GateNumberPad" x="0" y="70"/>',
              '  <clip name="cancelBtn" class="GateCancel" x="318" y="-252"/>',
              "</class>"]
    lock = ['<class name="parentalLock" frames="1">',
            '  <rect name="dim" x="-1400" y="-360" w="2800" h="720" fill="#0b1e3a" fillAlpha="0.6"/>',
            '  <clip name="parental_lock" class="GatePanel" x="0" y="10"/>',
            "</class>"]
    return key_class() + pad + slot + cancel + panel + lock


def rate():
    choice = []
    for cls, field, colour, label in (("RateChoiceYes", "rating", "#ffd23f", "Yes, I love it!"),
                                      ("RateChoiceNo", "feedback", "#bde0fe", "Not yet, send us your ideas")):
        choice += [f'<class name="{cls}" frames="1">',
                   '  <roundrect name="shadow" px="-236" py="-40" w="480" h="92" radius="46" fill="#000000"'
                   ' fillAlpha="0.2"/>',
                   f'  <roundrect name="face" px="-240" py="-46" w="480" h="92" radius="46" fill="{colour}"'
                   ' stroke="#ffffff" strokeWidth="6"/>',
                   f'  <text name="{field}" x="-236" y="-44" w="472" h="88" size="32" color="#000000"'
                   f' align="center" multiline="true" wrap="true">{label}</text>',
                   "</class>"]
    star = ('<polygon name="star{n}" x="{x}" y="-150" points="0,-38 9,-12 36,-12 14,5 22,31 0,16 -22,31 -14,5'
            ' -36,-12 -9,-12" fill="#ffd23f" stroke="#f08c00" strokeWidth="4"/>')
    dialog = ['<class name="rateOptionDialog" frames="1">',
              '  <rect name="dim" x="-1400" y="-360" w="2800" h="720" fill="#0b1e3a" fillAlpha="0.6"/>',
              '  <roundrect name="card" px="-330" py="-250" w="660" h="500" radius="46" fill="' + BLUE
              + '" stroke="#ffffff" strokeWidth="8"/>']
    dialog += ["  " + star.format(n=i + 1, x=-160 + i * 80) for i in range(5)]
    dialog += ['  <text name="descriptionText" x="-300" y="-100" w="600" h="100" size="36" color="#ffffff"'
               ' align="center" multiline="true" wrap="true">Do you like playing these coding games?</text>',
               '  <clip name="ratingMc" class="RateChoiceYes" x="0" y="60"/>',
               '  <clip name="feedbackMc" class="RateChoiceNo" x="0" y="175"/>',
               "</class>"]
    close = ['<class name="rateUsCloseBtn" frames="1">',
             '  <circle name="face" r="40" fill="#ff465a" stroke="#ffffff" strokeWidth="6"/>',
             '  <line name="bar1" points="-16,-16 16,16" stroke="#ffffff" strokeWidth="9"/>',
             '  <line name="bar2" points="16,-16 -16,16" stroke="#ffffff" strokeWidth="9"/>',
             "</class>"]
    note = ['<class name="NoteCard" frames="1">',
            '  <roundrect name="card" px="-300" py="-170" w="600" h="340" radius="40" fill="' + GREEN
            + '" stroke="#ffffff" strokeWidth="8"/>',
            '  <circle name="heart1" x="-22" y="-95" r="26" fill="#ff595e"/>',
            '  <circle name="heart2" x="22" y="-95" r="26" fill="#ff595e"/>',
            '  <polygon name="heart3" points="-46,-86 46,-86 0,-36" fill="#ff595e"/>',
            '  <text name="popuptxt" x="-280" y="-20" w="560" h="150" size="40" color="#ffffff" align="center"'
            ' multiline="true" wrap="true">Thank you for your feedback!</text>',
            "</class>",
            '<class name="notePlaylist" frames="1">',
            '  <clip name="dialog" class="NoteCard"/>',
            "</class>"]
    return choice + dialog + close + note


def survey():
    rows = []
    for k in range(6):
        y = -150 + k * 72
        rows.append(f'  <text name="ans{k + 1}" x="-300" y="{y - 24}" w="690" h="50" size="30" color="{INK}"'
                    ' bold="false">Option</text>')
        rows.append(f'  <clip name="area{k + 1}" class="SurveyRowArea" x="-300" y="{y - 30}"/>')
    button = []
    for cls, mark in (("SurveyNext", '<polygon name="arrow" points="-18,-22 20,0 -18,22" fill="#ffffff"/>'),
                      ("SurveyFinish", '<line name="tick" points="-20,0 -6,16 22,-16" stroke="#ffffff"'
                       ' strokeWidth="10"/>')):
        button += [f'<class name="{cls}" frames="2" stops="all">',
                   f'  <circle name="faceOn" r="46" fill="{GREEN}" stroke="#ffffff" strokeWidth="6" frames="1"/>',
                   f'  <circle name="faceOff" r="46" fill="{GREY}" stroke="#ffffff" strokeWidth="6" frames="2"'
                   '/>',
                   "  " + mark,
                   "</class>"]
    panel = ['<class name="SurveyRowArea" frames="1">',
             '  <rect name="hit" x="0" y="0" w="700" h="60" fill="#ffffff" fillAlpha="0"/>',
             "</class>"] + button + [
        '<class name="SurveyPanel" frames="1">',
        '  <roundrect name="card" px="-530" py="-320" w="1060" h="640" radius="46" fill="#ffffff" stroke="'
        + ORANGE + '" strokeWidth="10"/>',
        '  <circle name="badge" x="-380" y="-255" r="40" fill="' + ORANGE + '"/>',
        '  <text name="queNum" x="-420" y="-284" w="80" h="60" size="40" color="#ffffff" align="center">1</text>',
        '  <text name="questionText" x="-320" y="-290" w="720" h="110" size="32" color="' + INK
        + '" align="left" multiline="true" wrap="true">Question</text>',
        *rows,
        '  <clip name="nextQuestion" class="SurveyNext" x="360" y="262"/>',
        '  <clip name="finished" class="SurveyFinish" x="360" y="262"/>',
        "</class>",
        '<class name="feedBack" frames="1">',
        '  <rect name="backdrop" x="-1400" y="-360" w="2800" h="720" fill="#fff6e0"/>',
        '  <clip name="mainAct" class="SurveyPanel" x="640" y="360"/>',
        "</class>"]
    choices = ['<class name="radiobtn" frames="1">',
               '  <circle name="ring" r="30" fill="#ffffff" stroke="' + ORANGE + '" strokeWidth="6"/>',
               '  <circle name="_selected" r="17" fill="' + ORANGE + '"/>',
               "</class>",
               '<class name="chkBoxbtn" frames="1">',
               '  <roundrect name="box" px="-30" py="-30" w="60" h="60" radius="12" fill="#ffffff" stroke="'
               + ORANGE + '" strokeWidth="6"/>',
               '  <line name="_selected" points="-17,0 -5,14 19,-14" stroke="' + GREEN + '" strokeWidth="9"/>',
               "</class>"]
    dots = "".join(
        f'\n    <circle name="dot{i}" x="{-60 + i * 60}" y="0" r="18" fill="#ffffff">'
        f'<key frame="{1 + i * 6}" alpha="1" tween="true"/><key frame="{7 + i * 6}" alpha="0.3"/></circle>'
        for i in range(3))
    covers = ['<class name="feedbackCover" frames="24">',
              '  <rect name="dim" x="-1400" y="-360" w="2800" h="720" fill="#0b1e3a" fillAlpha="0.6"/>',
              '  <group name="sending">' + dots + "\n  </group>",
              "</class>",
              '<class name="OkButton" frames="1">',
              '  <roundrect name="face" px="-90" py="-40" w="180" h="80" radius="40" fill="' + GREEN
              + '" stroke="#ffffff" strokeWidth="6"/>',
              '  <text name="txt" x="-80" y="-26" w="160" h="52" size="38" color="#ffffff" align="center"'
              ' mouseEnabled="false">OK</text>',
              "</class>",
              '<class name="addActCoverBg" frames="1">',
              '  <rect name="dim" x="-1400" y="-360" w="2800" h="720" fill="#0b1e3a" fillAlpha="0.6"/>',
              '  <roundrect name="card" px="-260" py="-200" w="520" h="400" radius="40" fill="#ffffff" stroke="'
              + ORANGE + '" strokeWidth="8"/>',
              '  <line name="wave1" y="-40" points="-110,-40 0,-90 110,-40" stroke="' + GREY + '" strokeWidth="14"/>',
              '  <line name="wave2" y="-40" points="-65,0 0,-30 65,0" stroke="' + GREY + '" strokeWidth="14"/>',
              '  <circle name="spot" y="-10" r="14" fill="' + GREY + '"/>',
              '  <line name="slash" points="-120,-150 120,60" stroke="#ff465a" strokeWidth="14"/>',
              '  <clip name="btnOk" class="OkButton" x="0" y="120"/>',
              "</class>"]
    return panel + choices + covers


QUESTIONS = [
    ("How old is your child?", "radioBtn",
     ["4 years or below", "5 years", "6 years", "7 years", "8 years", "9 years or above"]),
    ("How did you come across our app?", "radioBtn",
     ["Searching in the Google Play store", "A friend recommended it", "A blog review",
      "Through our other apps", "Social media"]),
    ("Which coding concepts did your child love the most?", "chkBoxBtn",
     ["Arrays and Coordinates", "Sequences and Simple Sequences", "Loops and Functions",
      "Advanced and Debugging"]),
    ("Did your child complete all the levels in each game?", "radioBtn", ["Yes", "No"]),
    ("What would you like to see more of in our app?", "chkBoxBtn",
     ["More coding concepts", "More challenging games", "More levels in each game",
      "A changed or improved design and layout", "A smaller app size"]),
    ("Would you recommend our app to other parents and teachers?", "radioBtn", ["Yes", "No"]),
    ("How do you feel about our app?", "radioBtn",
     ["Excellent", "Very good", "Good", "Average", "Needs improvement"]),
]


def questions():
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<feedback_page>"]
    for text, kind, options in QUESTIONS:
        assert 1 <= len(options) <= 6 and all("," not in o for o in options)
        out.append(f'  <fileman question="{esc(text)}" chooseOpt="{kind}" optNum="{len(options)}">')
        out.extend(f"    <optionText>{esc(o)}</optionText>" for o in options)
        out.append("  </fileman>")
    out.append("</feedback_page>")
    return "\n".join(out) + "\n"


def main():
    out = datadir.parse(__doc__).out
    files = {
        "ScreensSwf/SideScreens.art": package(
            "The parents' side screens: the parental gate, the rate dialog and the survey's thank-you note. "
            "Made by tools/art/side_screens.py.", [gate(), rate()]),
        "iconSwf/feedBack.art": package(
            "The feedback survey's page, choice buttons and covers. Made by tools/art/side_screens.py.",
            [survey()]),
        "Xml/feedback_page.xml": questions(),
    }
    for rel, text in files.items():
        path = os.path.join(out, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        print(f"{rel}: {len(text)} bytes")


if __name__ == "__main__":
    main()
