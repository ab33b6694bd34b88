#!/usr/bin/env bash
# RirezavozOviZare's sounds: a brave fire-brigade music, the hiss of the
# water on the fire and the whistle of a drive that does not reach it.
set -euo pipefail
TONE_GAIN=-6
source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/sound_lib.sh"

if wanted "BgSounds/firefighterbg.mp3"; then
  melody "$TMP/bg.wav" 0.2 sawtooth G4 G4 C5 G4 A4 A4 D5 r B4 B4 E5 D5 C5 G4 C5 r
  encode "$TMP/bg.wav" "BgSounds/firefighterbg.mp3"
fi
if wanted "firetrucksounds/water fire.mp3"; then
  tone "$TMP/hiss.wav" 4.0 whitenoise -- highpass 1500 lowpass 6000 fade q 0.2 4.0 1.0 vol 0.6
  sox "$TMP/hiss.wav" "$TMP/hiss2.wav" norm -8
  encode "$TMP/hiss2.wav" "firetrucksounds/water fire.mp3"
fi
if wanted "CommonSounds/WhistleShort11.mp3"; then
  tone "$TMP/f.wav" 0.55 sine 1300:600 -- tremolo 10 40 fade q 0.02 0.55 0.15
  sox "$TMP/f.wav" "$TMP/f2.wav" norm -4
  encode "$TMP/f2.wav" "CommonSounds/WhistleShort11.mp3"
fi
