#!/usr/bin/env bash
# Makes the teeth game's sounds: the play chime, the cursor's hop, the
# brush's scrubbing and its spoken "Brush", the sparkle of a cleaned tooth,
# the wrong buzz of a dirty mouth, the reset sweep, the delete whoosh and
# the curtain hit of the level's opening, and the feeding reward's chewing,
# happy jingle, boing and bubbles. Small mono MP3s.
#
# A file that already exists is left alone; pass --force NAME... to remake
# named files of this list. Needs sox, libsox-fmt-mp3, lame and espeak-ng.
set -euo pipefail

TONE_GAIN=-6
source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"

if wanted "CommonSounds/brush_v3.mp3"; then
  voice "CommonSounds/brush_v3.mp3" "Brush"
fi

if wanted "dentistSounds/play good.mp3"; then
  tone "$TMP/p1.wav" 0.12 sine 660 -- fade q 0.005 0.12 0.06
  tone "$TMP/p2.wav" 0.12 sine 880 -- fade q 0.005 0.12 0.06
  tone "$TMP/p3.wav" 0.22 sine 1320 -- fade q 0.005 0.22 0.15
  sox "$TMP/p1.wav" "$TMP/p2.wav" "$TMP/p3.wav" "$TMP/play.wav" norm -3
  encode "$TMP/play.wav" "dentistSounds/play good.mp3"
fi

if wanted "dentistSounds/fire truck movement.mp3"; then
  tone "$TMP/m.wav" 0.14 sine 300:600 -- fade q 0.005 0.14 0.08 norm -4
  encode "$TMP/m.wav" "dentistSounds/fire truck movement.mp3"
fi

if wanted "dentistSounds/brush.mp3"; then
  tone "$TMP/b1.wav" 0.9 pinknoise -- bandpass 3000 1.2q tremolo 7 90 fade q 0.02 0.9 0.1
  sox "$TMP/b1.wav" "$TMP/brush.wav" norm -4
  encode "$TMP/brush.wav" "dentistSounds/brush.mp3"
fi

if wanted "dentistSounds/after teeth brush.mp3"; then
  tone "$TMP/c1.wav" 0.5 sine 1568 -- fade q 0.002 0.5 0.45
  tone "$TMP/c2.wav" 0.42 sine 2093 -- fade q 0.002 0.42 0.35 pad 0.08 0
  sox -m "$TMP/c1.wav" "$TMP/c2.wav" "$TMP/chime.wav" norm -3
  encode "$TMP/chime.wav" "dentistSounds/after teeth brush.mp3"
fi

if wanted "dentistSounds/wrong password.mp3"; then
  tone "$TMP/w1.wav" 0.22 square 220 -- lowpass 1500 fade q 0.005 0.22 0.05
  tone "$TMP/w2.wav" 0.35 square 165 -- lowpass 1500 fade q 0.005 0.35 0.15
  sox "$TMP/w1.wav" "$TMP/w2.wav" "$TMP/wrong.wav" norm -4
  encode "$TMP/wrong.wav" "dentistSounds/wrong password.mp3"
fi

if wanted "dentistSounds/reset.mp3"; then
  tone "$TMP/r.wav" 0.35 sine 1200:300 -- fade q 0.005 0.35 0.2 norm -4
  encode "$TMP/r.wav" "dentistSounds/reset.mp3"
fi

if wanted "dentistSounds/delete.mp3"; then
  tone "$TMP/x1.wav" 0.3 sine 900:200 -- fade q 0.005 0.3 0.2 vol 0.6
  tone "$TMP/x2.wav" 0.3 whitenoise -- highpass 1500 fade q 0.01 0.3 0.25 vol 0.15
  sox -m "$TMP/x1.wav" "$TMP/x2.wav" "$TMP/del.wav" norm -3
  encode "$TMP/del.wav" "dentistSounds/delete.mp3"
fi

if wanted "dentistSounds/CurtainsSfxhit.mp3"; then
  tone "$TMP/h1.wav" 0.4 pinknoise -- lowpass 600 fade q 0.002 0.4 0.35
  tone "$TMP/h2.wav" 0.4 sine 110:70 -- fade q 0.002 0.4 0.3
  sox -m "$TMP/h1.wav" "$TMP/h2.wav" "$TMP/hit.wav" norm -3
  encode "$TMP/hit.wav" "dentistSounds/CurtainsSfxhit.mp3"
fi

if wanted "dentistSounds/Chew1.mp3"; then
  tone "$TMP/k1.wav" 0.12 brownnoise -- lowpass 900 fade q 0.01 0.12 0.06
  silence "$TMP/k2.wav" 0.1
  sox "$TMP/k1.wav" "$TMP/k2.wav" "$TMP/k1.wav" "$TMP/k2.wav" "$TMP/k1.wav" "$TMP/chew.wav" norm -3
  encode "$TMP/chew.wav" "dentistSounds/Chew1.mp3"
fi

if wanted "dentistSounds/after eat.mp3"; then
  tone "$TMP/e1.wav" 0.14 sine 523 -- fade q 0.005 0.14 0.06
  tone "$TMP/e2.wav" 0.14 sine 659 -- fade q 0.005 0.14 0.06
  tone "$TMP/e3.wav" 0.14 sine 784 -- fade q 0.005 0.14 0.06
  tone "$TMP/e4.wav" 0.4 sine 1047 -- fade q 0.005 0.4 0.3
  sox "$TMP/e1.wav" "$TMP/e2.wav" "$TMP/e3.wav" "$TMP/e4.wav" "$TMP/eat.wav" norm -3
  encode "$TMP/eat.wav" "dentistSounds/after eat.mp3"
fi

if wanted "dentistSounds/Boing1.mp3"; then
  tone "$TMP/bo.wav" 0.45 sine 180:520 -- tremolo 14 60 fade q 0.005 0.45 0.25 norm -4
  encode "$TMP/bo.wav" "dentistSounds/Boing1.mp3"
fi

if wanted "dentistSounds/BubblesBoiling2.mp3"; then
  tone "$TMP/u1.wav" 0.08 sine 700:1100 -- fade q 0.005 0.08 0.04
  tone "$TMP/u2.wav" 0.08 sine 500:900 -- fade q 0.005 0.08 0.04 pad 0.05 0
  tone "$TMP/u3.wav" 0.08 sine 800:1300 -- fade q 0.005 0.08 0.04 pad 0.03 0
  sox "$TMP/u1.wav" "$TMP/u2.wav" "$TMP/u3.wav" "$TMP/u2.wav" "$TMP/bub.wav" norm -4
  encode "$TMP/bub.wav" "dentistSounds/BubblesBoiling2.mp3"
fi
