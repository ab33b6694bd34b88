#!/usr/bin/env bash
# DidoviDozo's sounds: a pond music, the frog's hop, its croak and the splash of a fall.
set -euo pipefail
TONE_GAIN=-6
source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/sound_lib.sh"

if wanted "CommonSounds/frog lilypad game bg.mp3"; then
  melody "$TMP/bg.wav" 0.22 triangle G4 r C5 E5 D5 r C5 A4 G4 r E4 G4 A4 r G4 r
  encode "$TMP/bg.wav" "CommonSounds/frog lilypad game bg.mp3"
fi
if wanted "CommonSounds/Boing1 edited frog.mp3"; then
  tone "$TMP/boing.wav" 0.3 sine 180:520 sine 3 -- fade q 0.005 0.3 0.12 vol 0.8
  sox "$TMP/boing.wav" "$TMP/boing2.wav" norm -4
  encode "$TMP/boing2.wav" "CommonSounds/Boing1 edited frog.mp3"
fi
if wanted "CommonSounds/Frog1 edited frog croak.mp3"; then
  tone "$TMP/r1.wav" 0.22 sawtooth 110 sine 30 -- lowpass 900 tremolo 28 90 fade q 0.01 0.22 0.05
  silence "$TMP/r2.wav" 0.08
  tone "$TMP/r3.wav" 0.3 sawtooth 95 sine 30 -- lowpass 800 tremolo 24 90 fade q 0.01 0.3 0.1
  sox "$TMP/r1.wav" "$TMP/r2.wav" "$TMP/r3.wav" "$TMP/croak.wav" norm -4
  encode "$TMP/croak.wav" "CommonSounds/Frog1 edited frog croak.mp3"
fi
if wanted "CommonSounds/WaterLightObjectFall13 edited frog.mp3"; then
  tone "$TMP/plop.wav" 0.12 sine 900:250 -- fade q 0.002 0.12 0.06 vol 0.8
  tone "$TMP/spl.wav" 0.5 pinknoise -- lowpass 2500 highpass 300 fade q 0.01 0.5 0.4 vol 0.7
  sox -m "$TMP/plop.wav" "$TMP/spl.wav" "$TMP/splash.wav" norm -4
  encode "$TMP/splash.wav" "CommonSounds/WaterLightObjectFall13 edited frog.mp3"
fi
