#!/usr/bin/env bash
# RabbitRun's sounds: a bouncy music and the crunch of the carrot.
set -euo pipefail
TONE_GAIN=-6
source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/sound_lib.sh"

if wanted "CommonSounds/rabbit run game bg.mp3"; then
  melody "$TMP/bg.wav" 0.2 square C5 r G4 r A4 C5 r G4 E4 G4 A4 r G4 E4 D4 r
  encode "$TMP/bg.wav" "CommonSounds/rabbit run game bg.mp3"
fi
if wanted "CommonSounds/EatingSwallowing1 edited rabbit.mp3"; then
  parts=()
  for i in 0 1 2 3 4; do
    tone "$TMP/c$i.wav" 0.07 whitenoise -- highpass 1500 fade q 0.002 0.07 0.05 vol 0.7
    silence "$TMP/p$i.wav" 0.1
    parts+=("$TMP/c$i.wav" "$TMP/p$i.wav")
  done
  sox "${parts[@]}" "$TMP/crunch.wav" norm -5
  encode "$TMP/crunch.wav" "CommonSounds/EatingSwallowing1 edited rabbit.mp3"
fi
