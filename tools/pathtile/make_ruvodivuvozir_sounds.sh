#!/usr/bin/env bash
# RuvodIvuVozir's sounds: the ice-cream van's jingle as music, its footsteps
# of the road and the slurp at the goal. --force NAME... remakes named ones.
set -euo pipefail
TONE_GAIN=-6
source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/sound_lib.sh"

if wanted "CommonSounds/icecream game bg.mp3"; then
  melody "$TMP/bg.wav" 0.25 triangle C5 E5 G5 E5 F5 A5 G5 r E5 G5 C5 E5 D5 F5 E5 r C5 E5 G5 E5 F5 D5 C5 r
  encode "$TMP/bg.wav" "CommonSounds/icecream game bg.mp3"
fi
if wanted "CommonSounds/footstep1.mp3"; then
  tone "$TMP/f1.wav" 0.08 brownnoise -- lowpass 700 fade q 0.003 0.08 0.05 vol 0.9
  silence "$TMP/f2.wav" 0.22
  tone "$TMP/f3.wav" 0.08 brownnoise -- lowpass 600 fade q 0.003 0.08 0.05 vol 0.8
  sox "$TMP/f1.wav" "$TMP/f2.wav" "$TMP/f3.wav" "$TMP/f2.wav" "$TMP/step.wav" norm -5
  encode "$TMP/step.wav" "CommonSounds/footstep1.mp3"
fi
if wanted "CommonSounds/Slurp3 edited.mp3"; then
  tone "$TMP/sl.wav" 0.6 pinknoise -- bandpass 1500 1200 tremolo 14 80 fade q 0.02 0.6 0.2 vol 0.8
  sox "$TMP/sl.wav" "$TMP/slurp.wav" norm -4
  encode "$TMP/slurp.wav" "CommonSounds/Slurp3 edited.mp3"
fi
