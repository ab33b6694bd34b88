#!/usr/bin/env python3
"""Writes data/GameSwf/Goal.art: a football pitch of four rows by seven
columns, the ball (rolling, and its kick burst), the kicker (idle, kicking
towards each side, happy; five hair styles), the facing arrow over the ball,
the board's puff, training cones the ball bounces off, and the goal of the
end cell: a net open on one side, its goal animation and its crash.

The goal animation has 45 frames: the run holds it on the frame it has
reached at frame index N - 23, which is then frame 23, the picture of the
ball in the bulging net."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "arrow"))
import arrow_art  # noqa: E402
from arrow_art import ANGLE, ARROW, DIRS, cls, end, pts, rotated  # noqa: E402

STEP = {"left": (-1, 0), "right": (1, 0), "forward": (0, -1), "back": (0, 1)}
HAIR = ["#3B2314", "#F2C14E", "#C0392B", "#111111", "#8E5B3A"]
SHIRT = "#1D4ED8"
KICK_FRAMES = 30
GOAL_FRAMES = 45
GOAL_HOLD = GOAL_FRAMES - 22  # frame index N - 23, counted from 0
PUFF_FRAMES = 24


def ball(w, name, r=24, indent="    ", extra=""):
    w(f'{indent}<shape name="{name}"{extra}>')
    w(f'{indent}  <circle r="{r}" fill="#FFFFFF" stroke="#222222" strokeWidth="3"/>')
    pent = [(0, -9), (8.5, -2.8), (5.3, 7.3), (-5.3, 7.3), (-8.5, -2.8)]
    w(f'{indent}  <polygon points="{pts(pent)}" fill="#222222"/>')
    for ang in (0, 72, 144, 216, 288):
        w(f'{indent}  <polygon points="{pts(rotated([(-5, -r + 2), (5, -r + 2), (3, -r + 8), (-3, -r + 8)], ang))}" fill="#222222"/>')
    w(f"{indent}</shape>")


def hair_class(w):
    cls(w, "GoalHair", frames=5, stops="all")
    shapes = [
        [(-16, -6), (-14, -18), (0, -24), (14, -18), (16, -6), (8, -14), (-8, -14)],   # short
        [(-18, 8), (-16, -18), (0, -25), (16, -18), (18, 8), (10, -12), (-10, -12)],    # long
        [(-16, -8), (-10, -26), (-4, -14), (2, -28), (8, -14), (14, -24), (16, -8)],    # spiky
        [(-16, -6), (-12, -20), (0, -25), (12, -20), (16, -6), (0, -14)],               # neat
        [(-20, -2), (-18, -22), (0, -30), (18, -22), (20, -2), (10, -16), (-10, -16)],  # curly
    ]
    for i, (shape, colour) in enumerate(zip(shapes, HAIR), start=1):
        w(f'    <polygon name="style{i}" points="{pts(shape)}" fill="{colour}" frames="{i}"/>')
        if i == 5:
            for cx in (-14, 0, 14):
                w(f'    <circle name="curl{cx + 20}" x="{cx}" y="-22" r="8" fill="{colour}" frames="5"/>')
    end(w)


def kicker_figure(w, indent, leg_keys=None, arms_up=False):
    """The kicker standing on (0, 0): legs, shirt, arms, head; `leg_keys`
    swings the right leg."""
    w(f'{indent}<rect name="legL" x="-11" y="-30" w="9" h="30" fill="#F4C7A1"/>')
    w(f'{indent}<shape name="legR" x="6" y="-30">')
    w(f'{indent}  <rect px="-4" py="0" w="9" h="30" fill="#F4C7A1"/>')
    w(f'{indent}  <ellipse px="-5" py="24" w="16" h="10" fill="#111111"/>')
    for k in leg_keys or []:
        w(f"{indent}  {k}")
    w(f"{indent}</shape>")
    w(f'{indent}<ellipse name="bootL" px="-15" py="-6" w="16" h="10" fill="#111111"/>')
    w(f'{indent}<rect name="shorts" x="-13" y="-38" w="26" h="12" fill="#FFFFFF"/>')
    w(f'{indent}<roundrect name="shirt" px="-16" py="-66" w="32" h="30" radius="8" fill="{SHIRT}"/>')
    w(f'{indent}<text name="number" x="-12" y="-62" w="24" h="20" size="14" color="#FFFFFF" align="center">7</text>')
    if arms_up:
        w(f'{indent}<polygon name="arms" points="-16,-62 -30,-92 -24,-94 -10,-64 10,-64 24,-94 30,-92 16,-62" fill="#F4C7A1"/>')
    else:
        w(f'{indent}<polygon name="arms" points="-16,-62 -24,-38 -18,-36 -10,-58 10,-58 18,-36 24,-38 16,-62" fill="#F4C7A1"/>')
    w(f'{indent}<circle name="head" x="0" y="-80" r="15" fill="#F4C7A1" stroke="#C98F65" strokeWidth="2"/>')
    w(f'{indent}<circle name="eyeL" x="-5" y="-82" r="2.2" fill="#222222"/>')
    w(f'{indent}<circle name="eyeR" x="5" y="-82" r="2.2" fill="#222222"/>')
    w(f'{indent}<line name="smile" points="-5,-74 0,-71 5,-74" stroke="#8A3B12" strokeWidth="2"/>')


def kicker_classes(w):
    hair_class(w)
    # Idle: a gentle bob, looping.
    cls(w, "GoalKickerIdle", frames=16)
    w('    <group name="body">')
    kicker_figure(w, "      ")
    w('      <key frame="1" y="0" tween="true"/>')
    w('      <key frame="8" y="-3" tween="true"/>')
    w('      <key frame="16" y="0"/>')
    w("    </group>")
    w('    <clip name="hair" class="GoalHair" x="0" y="-80"/>')
    end(w)
    # Happy: jumping with the arms up, looping.
    cls(w, "GoalKickerHappy", frames=12)
    w('    <group name="body">')
    kicker_figure(w, "      ", arms_up=True)
    w('      <key frame="1" y="0" tween="true"/>')
    w('      <key frame="6" y="-16" tween="true"/>')
    w('      <key frame="12" y="0"/>')
    w("    </group>")
    w('    <clip name="hair" class="GoalHair" x="0" y="-80">')
    w('      <key frame="1" y="-80" tween="true"/>')
    w('      <key frame="6" y="-96" tween="true"/>')
    w('      <key frame="12" y="-80"/>')
    w("    </clip>")
    end(w)
    # The kick towards each side: a run-up, the kick on frame 6 (frame
    # index N - 25) and the kicker standing proud until the last frame.
    for d in DIRS:
        sx, sy = STEP[d]
        cls(w, f"GoalKickAnim_{d}", frames=KICK_FRAMES, stops=str(KICK_FRAMES))
        w('    <group name="body">')
        legs = ['<key frame="1" rotation="0" tween="true"/>', '<key frame="4" rotation="35" tween="true"/>',
                f'<key frame="6" rotation="{-60 if sx >= 0 else 60}" tween="true"/>', '<key frame="12" rotation="0"/>']
        kicker_figure(w, "      ", leg_keys=legs)
        w(f'      <key frame="1" x="0" y="0" tween="true"/>')
        w(f'      <key frame="6" x="{sx * 14}" y="{sy * 10}" tween="true"/>')
        w(f'      <key frame="14" x="{sx * 8}" y="{sy * 6}"/>')
        w("    </group>")
        w('    <clip name="hair" class="GoalHair" x="0" y="-80">')
        w(f'      <key frame="1" x="0" y="-80" tween="true"/>')
        w(f'      <key frame="6" x="{sx * 14}" y="{-80 + sy * 10}" tween="true"/>')
        w(f'      <key frame="14" x="{sx * 8}" y="{-80 + sy * 6}"/>')
        w("    </clip>")
        w(f'    <polygon name="swoosh" points="{pts(rotated([(10, -8), (40, 0), (10, 8)], ANGLE[d], 0, -10))}" fill="#FFFFFF" fillAlpha="0.8" frames="6-9"/>')
        end(w)
    cls(w, "GoalKickerKick", frames=4, stops="all")
    for i, d in enumerate(DIRS, start=1):
        w(f'    <label frame="{i}" name="{d}"/>')
    for i, d in enumerate(DIRS, start=1):
        w(f'    <clip name="playerCopy" class="GoalKickAnim_{d}" frames="{i}"/>')
    end(w)
    cls(w, "GoalPlayer", frames=3, stops="all")
    w('    <label frame="1" name="idle"/>')
    w('    <label frame="2" name="kick"/>')
    w('    <label frame="3" name="happy"/>')
    w('    <ellipse name="shadow" px="-22" py="-6" w="44" h="12" fill="#000000" fillAlpha="0.18"/>')
    w('    <clip name="inner" class="GoalKickerIdle" frames="1"/>')
    w('    <clip name="inner" class="GoalKickerKick" frames="2"/>')
    w('    <clip name="inner" class="GoalKickerHappy" frames="3"/>')
    end(w)


def ball_classes(w):
    # Rolling: the patches turn, looping.
    cls(w, "GoalBallRoll", frames=8)
    w('    <group name="spin">')
    ball(w, "ball", indent="      ")
    w('      <key frame="1" rotation="0" tween="true"/>')
    w('      <key frame="8" rotation="315"/>')
    w("    </group>")
    end(w)
    # The kick burst: speed lines behind the ball and a flash, 10 frames.
    for d in DIRS:
        cls(w, f"GoalKickBurst_{d}", frames=10, stops="10")
        w('    <circle name="flash" r="30" fill="#FFF3B0" fillAlpha="0.8">')
        w('      <key frame="1" scale="0.6" alpha="1" tween="true"/>')
        w('      <key frame="10" scale="1.6" alpha="0"/>')
        w("    </circle>")
        for k, off in enumerate((-12, 0, 12)):
            line = rotated([(-30, off), (-60, off)], ANGLE[d])
            w(f'    <line name="speed{k}" points="{pts(line)}" stroke="#FFFFFF" strokeWidth="4">')
            w('      <key frame="1" alpha="1" tween="true"/>')
            w('      <key frame="10" alpha="0"/>')
            w("    </line>")
        ball(w, "ball", indent="    ")
        end(w)
    cls(w, "GoalKickEffect", frames=4, stops="all")
    for i, d in enumerate(DIRS, start=1):
        w(f'    <label frame="{i}" name="{d}"/>')
    for i, d in enumerate(DIRS, start=1):
        w(f'    <clip name="innerCopy" class="GoalKickBurst_{d}" frames="{i}"/>')
    end(w)
    cls(w, "GoalBall", frames=5, stops="all")
    for i, d in enumerate(DIRS + ["effect"], start=1):
        w(f'    <label frame="{i}" name="{d}"/>')
    w('    <ellipse name="shadow" px="-22" py="14" w="44" h="14" fill="#000000" fillAlpha="0.2"/>')
    w('    <clip name="inner" class="GoalBallRoll" frames="1-4"/>')
    w('    <clip name="inner" class="GoalKickEffect" frames="5"/>')
    end(w)


def facing_arrow_classes(w):
    cls(w, "GoalDirectPulse", frames=16)
    w(f'    <polygon name="arrow" points="{pts(rotated(ARROW, 0))}" fill="#FFD60A" stroke="#7A5C00" strokeWidth="3">')
    w('      <key frame="1" x="34" alpha="1" tween="true"/>')
    w('      <key frame="8" x="48" alpha="0.7" tween="true"/>')
    w('      <key frame="16" x="34" alpha="1"/>')
    w("    </polygon>")
    end(w)
    cls(w, "GoalDirect", frames=4, stops="all")
    for i, d in enumerate(DIRS, start=1):
        w(f'    <label frame="{i}" name="{d}"/>')
    for i, d in enumerate(DIRS, start=1):
        w(f'    <clip name="directCopy" class="GoalDirectPulse" rotation="{ANGLE[d]}" scale="0.7" frames="{i}"/>')
    end(w)


def puff_class(w):
    cls(w, "GoalPuff", frames=PUFF_FRAMES, stops=str(PUFF_FRAMES))
    for k, (x, y) in enumerate([(-26, -40), (22, -46), (0, -70), (-30, -10), (30, -14), (0, -24)]):
        w(f'    <circle name="cloud{k}" x="0" y="-40" r="18" fill="#FFFFFF" stroke="#D9D9D9" strokeWidth="3">')
        w('      <key frame="1" x="0" y="-40" scale="0.3" alpha="1" tween="true"/>')
        w(f'      <key frame="8" x="{x}" y="{y}" scale="1.3" alpha="1" tween="true"/>')
        w(f'      <key frame="{PUFF_FRAMES}" x="{x * 1.3}" y="{y * 1.2}" scale="0.8" alpha="0"/>')
        w("    </circle>")
    w('    <polygon name="star" points="0,-62 5,-50 18,-50 8,-42 12,-30 0,-37 -12,-30 -8,-42 -18,-50 -5,-50" fill="#FFD60A" frames="4-12"/>')
    end(w)


def goal_shape(w, indent, rotation):
    """The goal, its open side towards where the ball comes from: the
    picture is drawn open to the right (the goal facing "left") and turned."""
    w(f'{indent}<group name="goal" rotation="{rotation}">')
    w(f'{indent}  <rect name="netArea" x="-40" y="-40" w="70" h="80" fill="#FFFFFF" fillAlpha="0.35"/>')
    for k in range(7):
        x = -40 + k * 11.6
        w(f'{indent}  <line name="netV{k}" points="{x:.1f},-40 {x:.1f},40" stroke="#FFFFFF" strokeWidth="1.5" strokeAlpha="0.8"/>')
    for k in range(8):
        y = -40 + k * 11.4
        w(f'{indent}  <line name="netH{k}" points="-40,{y:.1f} 30,{y:.1f}" stroke="#FFFFFF" strokeWidth="1.5" strokeAlpha="0.8"/>')
    w(f'{indent}  <line name="frame" points="30,-40 -40,-40 -40,40 30,40" stroke="#F8F9FA" strokeWidth="7"/>')
    w(f'{indent}  <circle name="postTop" x="30" y="-40" r="6" fill="#F8F9FA" stroke="#ADB5BD" strokeWidth="2"/>')
    w(f'{indent}  <circle name="postBottom" x="30" y="40" r="6" fill="#F8F9FA" stroke="#ADB5BD" strokeWidth="2"/>')
    w(f"{indent}</group>")


def goal_rotation(d):
    return ANGLE[d] - ANGLE["left"]


def goal_classes(w):
    # The goal scored, drawn for the facing "left" and turned by its clip:
    # the ball flies in from the right, the net bulges and stars burst; it
    # rests on frame 23.
    cls(w, "GoalAnim", frames=GOAL_FRAMES, stops=str(GOAL_FRAMES))
    w('    <shape name="bulge" frames="10-">')
    w('      <ellipse px="-52" py="-36" w="26" h="72" fill="#FFFFFF" fillAlpha="0.5"/>')
    w('      <key frame="10" scaleX="0.4" tween="true"/>')
    w(f'      <key frame="{GOAL_HOLD}" scaleX="1"/>')
    w("    </shape>")
    w('    <group name="flyingBall">')
    ball(w, "ball", r=20, indent="      ")
    w('      <key frame="1" x="60" y="0" rotation="0" tween="true"/>')
    w('      <key frame="10" x="-22" y="0" rotation="-360" tween="true"/>')
    w(f'      <key frame="{GOAL_HOLD}" x="-26" y="4" rotation="-400"/>')
    w("    </group>")
    for k, (x, y) in enumerate([(-10, -60), (40, -50), (50, 40), (-20, 62), (10, 0)]):
        colour = ["#FFD60A", "#FF006E", "#3A86FF", "#8338EC", "#FB5607"][k]
        w(f'    <polygon name="star{k}" points="0,-10 3,-3 10,-3 4,2 6,10 0,5 -6,10 -4,2 -10,-3 -3,-3" fill="{colour}" frames="12-">')
        w('      <key frame="12" x="0" y="0" scale="0.3" tween="true"/>')
        w(f'      <key frame="{GOAL_HOLD}" x="{x}" y="{y}" scale="1.4" tween="true"/>')
        w(f'      <key frame="{GOAL_FRAMES}" x="{x * 1.2}" y="{y * 1.2}" scale="1.4" alpha="0.3"/>')
        w("    </polygon>")
    end(w)
    # The goal crash: the ball comes in the direction of its label, against
    # the side or back of the goal, and bounces back dazed; it rests on the
    # frame before the last.
    for d in DIRS:
        sx, sy = STEP[d]
        cls(w, f"GoalNetCrashAnim_{d}", frames=20, stops="20")
        w('    <group name="bounce">')
        ball(w, "ball", r=20, indent="      ")
        w(f'      <key frame="1" x="{-sx * 70}" y="{-sy * 70}" tween="true"/>')
        w(f'      <key frame="6" x="{-sx * 50}" y="{-sy * 50}" tween="true"/>')
        w(f'      <key frame="12" x="{-sx * 62}" y="{-sy * 62}" tween="true"/>')
        w(f'      <key frame="19" x="{-sx * 58}" y="{-sy * 58}"/>')
        w("    </group>")
        w(f'    <polygon name="bonk" points="0,-16 5,-5 16,-5 7,2 10,14 0,7 -10,14 -7,2 -16,-5 -5,-5" fill="#FFD60A" stroke="#E85D04" strokeWidth="2" x="{-sx * 40}" y="{-sy * 40}" frames="6-19">')
        w('      <key frame="6" scale="0.4" tween="true"/>')
        w('      <key frame="10" scale="1.3" tween="true"/>')
        w('      <key frame="19" scale="1"/>')
        w("    </polygon>")
        end(w)
    cls(w, "GoalNetCrash", frames=4, stops="all")
    for i, d in enumerate(DIRS, start=1):
        w(f'    <label frame="{i}" name="{d}"/>')
    for i, d in enumerate(DIRS, start=1):
        w(f'    <clip name="goalCrashCopy" class="GoalNetCrashAnim_{d}" frames="{i}"/>')
    end(w)
    for name, inner in (("GoalMouthWaiting", None), ("GoalMouthScored", "goalAnim"), ("GoalMouthCrash", "goalCrash")):
        cls(w, name, frames=4, stops="all")
        for i, d in enumerate(DIRS, start=1):
            w(f'    <label frame="{i}" name="{d}"/>')
        for i, d in enumerate(DIRS, start=1):
            w(f'    <group name="face{i}" frames="{i}">')
            goal_shape(w, "      ", goal_rotation(d))
            w("    </group>")
            if inner == "goalAnim":
                w(f'    <clip name="goalAnim" class="GoalAnim" rotation="{goal_rotation(d)}" frames="{i}"/>')
            elif inner == "goalCrash":
                w(f'    <clip name="goalCrash" class="GoalNetCrash" frames="{i}"/>')
        end(w)
    # The end cell's `victory`: 1 waiting, 2 scored, 3 the goal crash.
    cls(w, "GoalVictory", frames=3, stops="all")
    w('    <clip name="vicInner" class="GoalMouthWaiting" frames="1"/>')
    w('    <clip name="vicInner" class="GoalMouthScored" frames="2"/>')
    w('    <clip name="vicInner" class="GoalMouthCrash" frames="3"/>')
    end(w)


def cone(w, indent, name="cone"):
    w(f'{indent}<shape name="{name}">')
    w(f'{indent}  <ellipse px="-30" py="18" w="60" h="18" fill="#000000" fillAlpha="0.15"/>')
    w(f'{indent}  <rect px="-30" py="18" w="60" h="10" fill="#E85D04"/>')
    w(f'{indent}  <polygon points="-22,20 0,-36 22,20" fill="#FB8500" stroke="#9C4A00" strokeWidth="3"/>')
    w(f'{indent}  <polygon points="-13,-2 13,-2 17,8 -17,8" fill="#FFFFFF"/>')
    w(f"{indent}</shape>")


def crash_classes(w):
    # A crash on a cone: the ball comes in from one side, bonks, the cone wobbles.
    for d in DIRS:
        sx, sy = STEP[d]
        cls(w, f"GoalConeHit_{d}", frames=20, stops="20")
        w('    <group name="wobble">')
        cone(w, "      ")
        w('      <key frame="1" rotation="0" tween="true"/>')
        w(f'      <key frame="6" rotation="{12 if sx >= 0 else -12}" tween="true"/>')
        w(f'      <key frame="11" rotation="{-8 if sx >= 0 else 8}" tween="true"/>')
        w('      <key frame="16" rotation="0"/>')
        w("    </group>")
        w('    <group name="ball" frames="2-20">')
        ball(w, "b", r=18, indent="      ")
        w(f'      <key frame="2" x="{-sx * 60}" y="{-sy * 60}" tween="true"/>')
        w(f'      <key frame="6" x="{-sx * 30}" y="{-sy * 30}" tween="true"/>')
        w(f'      <key frame="20" x="{-sx * 56}" y="{-sy * 56}"/>')
        w("    </group>")
        w(f'    <polygon name="bonk" points="0,-14 4,-4 14,-4 6,2 9,12 0,6 -9,12 -6,2 -14,-4 -4,-4" fill="#FFD60A" x="{-sx * 26}" y="{-sy * 26}" frames="6-14"/>')
        end(w)
    cls(w, "GoalCrash", frames=4, stops="all")
    for i, d in enumerate(DIRS, start=1):
        w(f'    <label frame="{i}" name="{d}"/>')
    for i, d in enumerate(DIRS, start=1):
        w(f'    <clip name="heli" class="GoalConeHit_{d}" frames="{i}"/>')
    end(w)


def obstacle(w):
    w('    <ellipse name="grassShade" px="-38" py="8" w="76" h="30" fill="#2D6A4F" fillAlpha="0.25" frames="3"/>')


def hazard(w):
    w('    <ellipse name="mud" px="-40" py="-28" w="80" h="56" fill="#7F5539" stroke="#582F0E" strokeWidth="3" frames="4"/>')
    w('    <ellipse name="mudShine" px="-18" py="-14" w="24" h="10" fill="#B08968" frames="4"/>')


def background(w):
    w('    <rect name="stands" x="-1600" y="-360" w="3200" h="200" fill="#5A189A"/>')
    for k in range(40):
        colour = ["#FFD60A", "#FF006E", "#3A86FF", "#FFFFFF"][k % 4]
        w(f'    <circle name="fan{k}" x="{-780 + k * 40}" y="{-300 + (k % 3) * 38}" r="12" fill="{colour}"/>')
    for k in range(10):
        colour = "#52B788" if k % 2 == 0 else "#40916C"
        w(f'    <rect name="stripe{k}" x="{-1600 + k * 320}" y="-160" w="320" h="520" fill="{colour}"/>')
    w('    <line name="halfway" points="0,-160 0,360" stroke="#FFFFFF" strokeWidth="6" strokeAlpha="0.6"/>')
    w('    <circle name="centre" r="110" stroke="#FFFFFF" strokeWidth="6" strokeAlpha="0.6" y="100"/>')


def root_extra(w):
    w('    <clip name="player" class="GoalPlayer" x="0" y="0" frames="2"/>')
    w('    <clip name="direct" class="GoalDirect" x="0" y="0" frames="2"/>')
    w('    <clip name="deleteEffect" class="GoalPuff" x="0" y="0" visible="false" frames="2"/>')


def extra(w):
    kicker_classes(w)
    ball_classes(w)
    facing_arrow_classes(w)
    puff_class(w)
    goal_classes(w)


if __name__ == "__main__":
    arrow_art.write_game("Goal", 7, "#74C69D", "#40916C", background, obstacle, crash_classes, hazard,
                         "GoalVictory", 3, "GoalBall", [extra], root_extra=root_extra, script="tools/art/goal.py")
