#!/usr/bin/env bash
# Makes the fruit monster games' own sounds (ChompTheFruits and
# ChompTheFruits1 share them): the spoken "Jump!", the boing of a jump, the
# munching and swallowing of a fruit and the "ouch" of a spike. The other
# move voices, the clicks and the music are the frame's and the program-list
# games'. Small mono MP3s under the names the games ask for. Needs sox,
# libsox-fmt-mp3, lame and espeak-ng.
#
# Run: tools/sounds/chomp_the_fruits.sh [--out DATA_DIR]
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"

voice "CommonSounds/jump_v3.mp3" "Jump!"

# ---- A boing: a sine that rises and wobbles, with a springy vibrato.
tone "$TMP/b1.wav" 0.45 sine 180-520 -- tremolo 18 60 fade q 0.005 0.45 0.25 vol 0.9
tone "$TMP/b2.wav" 0.45 sine 360-1040 -- tremolo 18 60 fade q 0.005 0.45 0.3 vol 0.25
sox -m "$TMP/b1.wav" "$TMP/b2.wav" "$TMP/boing.wav" norm -2
encode "$TMP/boing.wav" "CommonSounds/Boing1.mp3"

# ---- Munching: four soft crunchy bites, then a low gulp.
bites=()
for i in 0 1 2 3; do
  tone "$TMP/bite$i.wav" 0.09 brownnoise -- bandpass $((900 + 150 * i)) 600 fade q 0.003 0.09 0.06 vol 0.9
  silence "$TMP/gap$i.wav" 0.09
  bites+=("$TMP/bite$i.wav" "$TMP/gap$i.wav")
done
tone "$TMP/gulp.wav" 0.22 sine 320-110 -- fade q 0.01 0.22 0.12 vol 0.8
sox "${bites[@]}" "$TMP/gulp.wav" "$TMP/eat.wav" norm -2 pad 0 0.05
encode "$TMP/eat.wav" "CommonSounds/EatingSwallowing1.mp3"

# ---- Hurt: a short falling "ouch" tone over a soft thud.
tone "$TMP/h1.wav" 0.35 triangle 700-240 -- fade q 0.005 0.35 0.2 vol 0.7
tone "$TMP/h2.wav" 0.12 brownnoise -- lowpass 400 fade q 0.002 0.12 0.08 vol 0.8
sox -m "$TMP/h1.wav" "$TMP/h2.wav" "$TMP/hurt.wav" norm -2 pad 0 0.05
encode "$TMP/hurt.wav" "CommonSounds/hurt.mp3"
