#!/usr/bin/env bash
# The path-tile frame's own sounds, shared by its games: the wrong-answer
# buzz of a failed run, the star chime of a goal, and the footsteps.
# A file that exists is left alone; --force NAME... remakes named ones.
# Needs sox, libsox-fmt-mp3 and lame.
set -euo pipefail
TONE_GAIN=-6
source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/sound_lib.sh"

if wanted "CommonSounds/7_WrongAnswerSound.mp3"; then
  tone "$TMP/w1.wav" 0.28 square 220 -- fade q 0.01 0.28 0.05 vol 0.35
  tone "$TMP/w2.wav" 0.45 square 165 -- fade q 0.01 0.45 0.2 vol 0.35
  sox "$TMP/w1.wav" "$TMP/w2.wav" "$TMP/wrong.wav" norm -4
  encode "$TMP/wrong.wav" "CommonSounds/7_WrongAnswerSound.mp3"
fi
if wanted "CommonSounds/star chime sound edited.mp3"; then
  melody "$TMP/chime.wav" 0.16 sine C5 E5 G5 C5 E5 G5 A5 A5
  sox "$TMP/chime.wav" "$TMP/chime2.wav" reverb 30 fade q 0 0 0.4
  encode "$TMP/chime2.wav" "CommonSounds/star chime sound edited.mp3"
fi
if wanted "CommonSounds/walking sound.mp3"; then
  parts=()
  for i in 0 1 2 3 4 5 6 7; do
    tone "$TMP/s$i.wav" 0.06 brownnoise -- lowpass 900 fade q 0.003 0.06 0.04 vol 0.9
    silence "$TMP/g$i.wav" 0.24
    parts+=("$TMP/s$i.wav" "$TMP/g$i.wav")
  done
  sox "${parts[@]}" "$TMP/walk.wav" norm -5
  encode "$TMP/walk.wav" "CommonSounds/walking sound.mp3"
fi
