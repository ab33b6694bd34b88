#!/usr/bin/env python3
"""Writes data/GameSwf/ReachTheLocation.art: cars seen from above in four
colours (the skins, frames of `char`), trees a car can bump into (the crash
shows the skin that drove), and a flag waving on the end cell, on a park
with roads."""
import arrow_art
from arrow_art import ANGLE, DIRS, cls, end

SKINS = [("#EF476F", "#9D0208"), ("#118AB2", "#073B4C"), ("#06D6A0", "#1B4332"), ("#FFB703", "#9C6644")]


def car(w, body, dark, indent="      "):
    w(f'{indent}<roundrect px="-40" py="-22" w="80" h="44" radius="12" fill="{body}" stroke="{dark}" strokeWidth="3"/>')
    w(f'{indent}<roundrect px="2" py="-17" w="22" h="34" radius="6" fill="#CAF0F8"/>')
    w(f'{indent}<roundrect px="-30" py="-16" w="14" h="32" radius="5" fill="#CAF0F8"/>')
    for x, y in [(-26, -26), (14, -26), (-26, 20), (14, 20)]:
        w(f'{indent}<roundrect px="{x}" py="{y}" w="14" h="6" radius="3" fill="#212529"/>')
    w(f'{indent}<circle px="36" py="-13" r="4" fill="#FFF3B0"/>')
    w(f'{indent}<circle px="36" py="13" r="4" fill="#FFF3B0"/>')


def classes(w):
    # One car body per skin, turned by the direction label.
    for k, (body, dark) in enumerate(SKINS, start=1):
        cls(w, f"RtlCarBody{k}", frames=4, stops="all")
        for i, d in enumerate(DIRS, start=1):
            w(f'    <label frame="{i}" name="{d}"/>')
        for i, d in enumerate(DIRS, start=1):
            w(f'    <shape name="car{i}" rotation="{ANGLE[d]}" frames="{i}">')
            car(w, body, dark)
            w("    </shape>")
        end(w)
    # The mover: one frame per skin, each with its body `charcopy`.
    cls(w, "RtlChar", frames=len(SKINS), stops="all")
    for k in range(1, len(SKINS) + 1):
        w(f'    <ellipse name="shade{k}" px="-44" py="-24" w="88" h="56" fill="#000000" fillAlpha="0.15" frames="{k}"/>')
        w(f'    <clip name="charcopy" class="RtlCarBody{k}" frames="{k}"/>')
    end(w)
    # The crashed car, one frame per skin: it bumps and shakes.
    cls(w, "RtlCrashedCar", frames=len(SKINS), stops="all")
    for k, (body, dark) in enumerate(SKINS, start=1):
        w(f'    <shape name="car{k}" frames="{k}">')
        car(w, body, dark)
        w("    </shape>")
    end(w)
    for d in DIRS:
        dx, dy = {"left": (60, 0), "right": (-60, 0), "forward": (0, 60), "back": (0, -60)}[d]
        cls(w, f"RtlCrash_{d}", frames=24, stops="24")
        # On every frame, so the skin set as the crash begins stays; unseen on frame 1.
        w(f'    <clip name="helicopy" class="RtlCrashedCar" x="{dx}" y="{dy}" rotation="{ANGLE[d]}" scale="0.7" alpha="0">')
        w(f'      <key frame="2" x="{dx}" y="{dy}" rotation="{ANGLE[d]}" alpha="1" tween="true"/>')
        w(f'      <key frame="7" x="{dx * 0.45}" y="{dy * 0.45}" rotation="{ANGLE[d] + 12}" tween="true"/>')
        w(f'      <key frame="12" x="{dx * 0.55}" y="{dy * 0.55}" rotation="{ANGLE[d] - 10}" tween="true"/>')
        w(f'      <key frame="24" x="{dx * 0.5}" y="{dy * 0.5}" rotation="{ANGLE[d] + 4}"/>')
        w("    </clip>")
        for k, (sx, sy) in enumerate([(-14, -30), (12, -34), (0, -44)]):
            w(f'    <circle name="star{k}" r="6" fill="#FFD60A" frames="7-24">')
            w(f'      <key frame="7" x="0" y="-10" alpha="1" tween="true"/>')
            w(f'      <key frame="24" x="{sx}" y="{sy}" alpha="0.3"/>')
            w("    </circle>")
        end(w)
    cls(w, "RtlTree", frames=1)
    w('    <circle name="crown" y="-4" r="38" fill="#2D6A4F" stroke="#1B4332" strokeWidth="4"/>')
    w('    <circle name="crown2" x="-12" y="-14" r="18" fill="#52B788"/>')
    end(w)
    # The end cell's flag: it waves until the car arrives.
    cls(w, "RtlFlag", frames=16)
    w('    <rect name="pole" x="-16" y="-38" w="5" h="70" fill="#6C757D"/>')
    w('    <polygon name="flag" points="-11,-38 30,-28 -11,-16" fill="#E63946" stroke="#9D0208" strokeWidth="2">')
    w('      <key frame="1" scaleX="1" tween="true"/>')
    w('      <key frame="8" scaleX="0.8" tween="true"/>')
    w('      <key frame="16" scaleX="1"/>')
    w("    </polygon>")
    w('    <ellipse name="base" px="-24" py="26" w="40" h="14" fill="#000000" fillAlpha="0.2"/>')
    end(w)


def crash_classes(w):
    cls(w, "ReachTheLocationCrash", frames=4, stops="all")
    for i, d in enumerate(DIRS, start=1):
        w(f'    <label frame="{i}" name="{d}"/>')
    w('    <clip name="tree" class="RtlTree"/>')
    for i, d in enumerate(DIRS, start=1):
        w(f'    <clip name="heli" class="RtlCrash_{d}" frames="{i}"/>')
    end(w)


def obstacle(w):
    w('    <ellipse name="shadow" px="-40" py="-24" w="80" h="60" fill="#000000" fillAlpha="0.12" frames="3"/>')


def hazard(w):
    w('    <ellipse name="puddle" px="-40" py="-30" w="80" h="60" fill="#7F5539" stroke="#582F0E" strokeWidth="3" frames="4"/>')


def background(w):
    w('    <rect name="grass" x="-1600" y="-360" w="3200" h="720" fill="#B7E4C7"/>')
    w('    <rect name="road1" x="-1600" y="-330" w="3200" h="60" fill="#ADB5BD"/>')
    w('    <rect name="road2" x="-1600" y="290" w="3200" h="50" fill="#ADB5BD"/>')
    for k in range(-16, 16):
        w(f'    <rect name="dash{k + 16}" x="{k * 100}" y="-303" w="50" h="6" fill="#FFFFFF"/>')


if __name__ == "__main__":
    arrow_art.write_game("ReachTheLocation", 5, "#F1FAEE", "#A8DADC", background, obstacle, crash_classes, hazard,
                         "RtlFlag", 1, "RtlChar", [classes])
