#!/usr/bin/env bash
# StoneAgeMan's sounds: a drum-and-flute music and the man's whistle.
set -euo pipefail
TONE_GAIN=-6
source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/sound_lib.sh"

if wanted "CommonSounds/stone age game bg.mp3"; then
  melody "$TMP/bg.wav" 0.3 sine D4 F4 G4 r A4 G4 F4 r D4 F4 A4 C5 A4 G4 F4 r
  encode "$TMP/bg.wav" "CommonSounds/stone age game bg.mp3"
fi
if wanted "CommonSounds/Whistle18 edited stoneage.mp3"; then
  tone "$TMP/wh.wav" 0.9 sine 1400:2300 -- tremolo 7 30 fade q 0.03 0.9 0.2 vol 0.5
  sox "$TMP/wh.wav" "$TMP/whistle.wav" norm -5
  encode "$TMP/whistle.wav" "CommonSounds/Whistle18 edited stoneage.mp3"
fi
