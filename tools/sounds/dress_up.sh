#!/usr/bin/env bash
# Makes the dress-up game's sounds (DressUp): its background loop, the
# alarm clock and the yawn of the wake-up intro, the marimba runs of its
# circle transition, the rustle of a piece picked up and the spoken "Dress".
# Small mono MP3s under the names the game asks for. Needs sox,
# libsox-fmt-mp3, lame and espeak-ng.
#
# Run: tools/sounds/dress_up.sh [--out DATA_DIR]
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"

# ---- The background loop: a calm waltz in F over a soft bass, about 14 s.
declare -A HZ=([F3]=174.61 [C4]=261.63 [D4]=293.66 [E4]=329.63 [F4]=349.23 [G4]=392.00 [A4]=440.00
               [Bb4]=466.16 [C5]=523.25 [D5]=587.33 [R]=0)
melody=(F4 A4 C5  A4 G4 F4  G4 Bb4 D5  C5 A4 R
        F4 A4 C5  D5 C5 A4  G4 E4 G4   F4 R R)
bass=(F3 C4 C4 F3 F3 C4 C4 F3)
notes "$TMP/melody.wav" 0.6 1 pluck fade q 0.005 0.6 0.3 vol 0.55 -- "${melody[@]}"
notes "$TMP/bass.wav" 1.8 2 sine fade q 0.05 1.8 0.5 vol 0.35 -- "${bass[@]}"
sox -m "$TMP/melody.wav" "$TMP/bass.wav" "$TMP/loop.wav" norm -9
encode "$TMP/loop.wav" "CommonSounds/Bg.mp3"

# ---- The alarm clock: four double rings of a bright bell, about 2.4 s.
tone "$TMP/ring.wav" 0.12 square 1800 -- tremolo 30 90 fade q 0.005 0.12 0.03 vol 0.35
silence "$TMP/short.wav" 0.06
silence "$TMP/long.wav" 0.24
parts=()
for _ in 1 2 3 4; do parts+=("$TMP/ring.wav" "$TMP/short.wav" "$TMP/ring.wav" "$TMP/long.wav"); done
sox "${parts[@]}" "$TMP/alarm.wav" norm -4
encode "$TMP/alarm.wav" "CommonSounds/alarm.mp3"

# ---- The yawn: a long breathy vowel sliding down.
tone "$TMP/y1.wav" 1.3 sawtooth 420-180 -- lowpass 900 fade q 0.25 1.3 0.5 vol 0.5
tone "$TMP/y2.wav" 1.3 pinknoise -- lowpass 1400 fade q 0.3 1.3 0.6 vol 0.25
sox -m "$TMP/y1.wav" "$TMP/y2.wav" "$TMP/yawn.wav" norm -3
encode "$TMP/yawn.wav" "CommonSounds/yawn.mp3"

# ---- The circle transition: a marimba run up as it closes, down as it opens.
declare -A HZ=([C5]=523.25 [D5]=587.33 [E5]=659.25 [G5]=783.99 [A5]=880.00 [C6]=1046.5 [R]=0)
notes "$TMP/up.wav" 0.09 1 sine fade q 0.002 0.09 0.07 vol 0.7 -- C5 D5 E5 G5 A5 C6
sox "$TMP/up.wav" "$TMP/up2.wav" norm -3 pad 0 0.2
encode "$TMP/up2.wav" "CommonSounds/Sfx MarimbaUp.mp3"
notes "$TMP/down.wav" 0.09 1 sine fade q 0.002 0.09 0.07 vol 0.7 -- C6 A5 G5 E5 D5 C5
sox "$TMP/down.wav" "$TMP/down2.wav" norm -3 pad 0 0.2
encode "$TMP/down2.wav" "CommonSounds/Sfx MarimbaDown.mp3"

# ---- A piece of clothing picked up: a soft cloth rustle with a pop.
tone "$TMP/p1.wav" 0.25 pinknoise -- highpass 1200 lowpass 5000 fade q 0.03 0.25 0.15 vol 0.45
tone "$TMP/p2.wav" 0.08 sine 500-900 -- fade q 0.002 0.08 0.05 vol 0.6
sox -m "$TMP/p1.wav" "$TMP/p2.wav" "$TMP/pick.wav" norm -3
encode "$TMP/pick.wav" "CommonSounds/pick up dress.mp3"

# ---- The action's spoken word.
voice "CommonSounds/dress_v3.mp3" "Dress"
