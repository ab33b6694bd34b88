#!/usr/bin/env bash
# RuvedUvadizeVevedi's sounds: a chugging track-building music and the toy
# train's whistle as it sets off.
set -euo pipefail
TONE_GAIN=-6
source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/sound_lib.sh"

if wanted "CommonSounds/trackbuilderbg.mp3"; then
  melody "$TMP/bg.wav" 0.2 square C4 E4 G4 E4 F4 A4 C5 A4 G4 B4 D5 B4 C5 G4 E4 r
  encode "$TMP/bg.wav" "CommonSounds/trackbuilderbg.mp3"
fi
if wanted "CommonSounds/toy-train-whistle-blow_M1ONoPV_.mp3"; then
  tone "$TMP/a.wav" 0.7 sine 740 sine 932 -- tremolo 6 20 fade q 0.05 0.7 0.2 vol 0.6
  silence "$TMP/gap.wav" 0.1
  tone "$TMP/b.wav" 1.0 sine 740 sine 932 -- tremolo 6 20 fade q 0.05 1.0 0.4 vol 0.6
  sox "$TMP/a.wav" "$TMP/gap.wav" "$TMP/b.wav" "$TMP/whistle.wav" norm -4
  encode "$TMP/whistle.wav" "CommonSounds/toy-train-whistle-blow_M1ONoPV_.mp3"
fi
