#!/usr/bin/env bash
# ZozavAzivad's sounds: a spacey music, the alien's steps and the saucer's lift-off.
set -euo pipefail
TONE_GAIN=-6
source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/sound_lib.sh"

if wanted "CommonSounds/zozav azivad game bg.mp3"; then
  melody "$TMP/bg.wav" 0.24 sine E4 G4 B4 r A4 r E5 D5 B4 r G4 A4 B4 r E4 r
  encode "$TMP/bg.wav" "CommonSounds/zozav azivad game bg.mp3"
fi
if wanted "CommonSounds/alien walking loop.mp3"; then
  parts=()
  for i in 0 1; do
    tone "$TMP/s$i.wav" 0.1 sine 520:300 -- fade q 0.003 0.1 0.06 vol 0.7
    silence "$TMP/g$i.wav" 0.22
    parts+=("$TMP/s$i.wav" "$TMP/g$i.wav")
  done
  sox "${parts[@]}" "$TMP/walk.wav" norm -5
  encode "$TMP/walk.wav" "CommonSounds/alien walking loop.mp3"
fi
if wanted "CommonSounds/Ufo1 edited satellite.mp3"; then
  tone "$TMP/ufo.wav" 1.4 sine 300:1200 sine 6 -- tremolo 9 60 fade q 0.05 1.4 0.5 vol 0.7
  sox "$TMP/ufo.wav" "$TMP/ufo2.wav" norm -4
  encode "$TMP/ufo2.wav" "CommonSounds/Ufo1 edited satellite.mp3"
fi
