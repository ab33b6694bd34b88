#!/usr/bin/env bash
# ReachTheLocation's sounds: a cheerful driving loop, the engine's hum for a
# drive and the bump of a car into a tree.
set -euo pipefail
TONE_GAIN=-6
source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../pathtile/sound_lib.sh"

if wanted "CommonSounds/coding games car bg loop.mp3"; then
  melody "$TMP/bg.wav" 0.2 triangle C5 E5 G4 r C5 E5 D5 r A4 C5 G4 r F4 A4 G4 r
  encode "$TMP/bg.wav" "CommonSounds/coding games car bg loop.mp3"
fi
if wanted "CommonSounds/engine loop.mp3"; then
  # A low purr for longer than the longest drive.
  tone "$TMP/engine.wav" 8 sawtooth 55 -- lowpass 300 tremolo 18 40 fade q 0.2 8 0.5 norm -5
  encode "$TMP/engine.wav" "CommonSounds/engine loop.mp3"
fi
if wanted "CommonSounds/car crash.mp3"; then
  tone "$TMP/bump.wav" 0.9 brownnoise -- lowpass 1200 fade q 0.005 0.9 0.7 norm -3
  encode "$TMP/bump.wav" "CommonSounds/car crash.mp3"
fi
