#!/usr/bin/env bash
# RariDorari's sounds: a sea shanty, the boat's splashing ride, the chest's
# whistle, the coins' jingle and the whistle of a failed ride.
set -euo pipefail
TONE_GAIN=-6
source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/sound_lib.sh"

if wanted "CommonSounds/bgwaterboat.mp3"; then
  melody "$TMP/bg.wav" 0.25 triangle D4 G4 G4 B4 A4 G4 E4 r D4 G4 B4 D5 C5 B4 A4 r
  encode "$TMP/bg.wav" "CommonSounds/bgwaterboat.mp3"
fi
if wanted "CommonSounds/boat water sound.mp3"; then
  tone "$TMP/sea.wav" 4.0 brownnoise -- lowpass 700 tremolo 0.8 60 fade q 0.3 4.0 0.8 vol 0.7
  sox "$TMP/sea.wav" "$TMP/sea2.wav" norm -8
  encode "$TMP/sea2.wav" "CommonSounds/boat water sound.mp3"
fi
if wanted "CommonSounds/WhistleShort14.mp3"; then
  tone "$TMP/w.wav" 0.45 sine 900:1500 -- tremolo 18 30 fade q 0.02 0.45 0.1
  sox "$TMP/w.wav" "$TMP/w2.wav" norm -4
  encode "$TMP/w2.wav" "CommonSounds/WhistleShort14.mp3"
fi
if wanted "CommonSounds/3_RightAnswerSound.mp3"; then
  melody "$TMP/ding.wav" 0.12 sine C5 E5 G5 A5
  encode "$TMP/ding.wav" "CommonSounds/3_RightAnswerSound.mp3"
fi
if wanted "CommonSounds/WhistleShort10.mp3"; then
  tone "$TMP/f.wav" 0.5 sine 1200:500 -- tremolo 12 40 fade q 0.02 0.5 0.15
  sox "$TMP/f.wav" "$TMP/f2.wav" norm -4
  encode "$TMP/f2.wav" "CommonSounds/WhistleShort10.mp3"
fi
