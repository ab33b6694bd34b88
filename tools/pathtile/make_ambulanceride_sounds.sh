#!/usr/bin/env bash
# AmbulanceRide's sounds: a brisk music and the siren that sounds while it drives.
set -euo pipefail
TONE_GAIN=-6
source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/sound_lib.sh"

if wanted "CommonSounds/ambulance game bg.mp3"; then
  melody "$TMP/bg.wav" 0.22 triangle G4 B4 D5 B4 C5 E5 D5 r G4 B4 D5 G5 F5 D5 C5 r
  encode "$TMP/bg.wav" "CommonSounds/ambulance game bg.mp3"
fi
if wanted "CommonSounds/ambulance loop.mp3"; then
  parts=()
  for i in 0 1 2 3; do
    tone "$TMP/hi$i.wav" 0.45 sine 960 -- fade q 0.02 0.45 0.02 vol 0.4
    tone "$TMP/lo$i.wav" 0.45 sine 720 -- fade q 0.02 0.45 0.02 vol 0.4
    parts+=("$TMP/hi$i.wav" "$TMP/lo$i.wav")
  done
  sox "${parts[@]}" "$TMP/siren.wav" norm -6
  encode "$TMP/siren.wav" "CommonSounds/ambulance loop.mp3"
fi
