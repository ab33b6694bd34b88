#!/usr/bin/env bash
# Makes the own sounds of the line-drawing game (ZerivezedoVere) and of the
# three-cars game (FunwithCars): the drawing game's music, the soft scratch
# of a pencil step, the boing of its action key and the spoken "uh oh" of a
# drawing with too few or too many lines; the cars' horn. The cars' music
# and the finish, click and delete sounds are the frame's.
# Small mono MP3s under the names the games ask for. Needs sox,
# libsox-fmt-mp3, lame and espeak-ng.
#
# Run: tools/sounds/zerivezedo_vere_and_funwith_cars.sh [--out DATA_DIR]
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"

# "CommonSounds/pick up dress.mp3" (the pencil), "CommonSounds/Boing1.mp3" and
# "CommonSounds/UhohLady1.mp3" are shared with DressUp, ChompTheFruits and
# DeredorirEvedi, whose scripts make them.

# ---- A car horn: two square tones a third apart, a short double beep.
tone "$TMP/h1.wav" 0.18 square 415 -- vol 0.3 lowpass 2400 fade q 0.01 0.18 0.03
tone "$TMP/h2.wav" 0.18 square 523 -- vol 0.3 lowpass 2400 fade q 0.01 0.18 0.03
sox -m "$TMP/h1.wav" "$TMP/h2.wav" "$TMP/beep.wav"
silence "$TMP/gap.wav" 0.06
sox "$TMP/beep.wav" "$TMP/gap.wav" "$TMP/beep.wav" "$TMP/horn.wav" norm -3
encode "$TMP/horn.wav" "CommonSounds/car horn.mp3"

# ---- The drawing game's music: a calm tune in G on a plucked voice over
# soft held fifths, about 13 s, quiet under the pencil steps.
beat=0.4
declare -A HZ=([G3]=196.00 [D4]=293.66 [E4]=329.63 [G4]=392.00 [A4]=440.00 [B4]=493.88 [C5]=523.25
               [D5]=587.33 [E5]=659.25 [R]=0)
melody=(G4 B4 D5 B4  C5 B4 A4 R   E4 G4 A4 B4  A4 G4 D4 R
        G4 B4 D5 E5  D5 B4 G4 R   A4 B4 C5 A4  G4 D4 G4 R)
bass=(G3 G3 E4 E4 D4 D4 G3 G3)
notes "$TMP/melody.wav" $beat 1 pluck fade q 0.005 $beat 0.2 vol 0.6 -- "${melody[@]}"
notes "$TMP/bass.wav" 1.6 2 sine fade q 0.05 1.6 0.4 vol 0.35 -- "${bass[@]}"
sox -m "$TMP/melody.wav" "$TMP/bass.wav" "$TMP/loop.wav" norm -9
encode "$TMP/loop.wav" "BgSounds/JoinTheDotsBG.mp3"
