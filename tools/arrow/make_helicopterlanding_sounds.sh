#!/usr/bin/env bash
# HelicopterLanding's sounds: an adventurous music loop, the rotor's whirr
# for a flight and the rustle of a helicopter landing in the leaves.
set -euo pipefail
TONE_GAIN=-6
source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../pathtile/sound_lib.sh"

if wanted "BgSounds/the-adventure_helicopter.mp3"; then
  melody "$TMP/bg.wav" 0.22 square E4 G4 A4 r A4 C5 B4 A4 G4 r E4 G4 A4 B4 G4 r E4 D4 E4 r
  encode "$TMP/bg.wav" "BgSounds/the-adventure_helicopter.mp3"
fi
if wanted "CommonSounds/helicopter.mp3"; then
  # A low chop, 12 beats a second, for longer than the longest flight.
  tone "$TMP/rotor.wav" 8 brownnoise -- lowpass 400 tremolo 12 90 fade q 0.2 8 0.5 norm -4
  encode "$TMP/rotor.wav" "CommonSounds/helicopter.mp3"
fi
if wanted "CommonSounds/dry-leaves_helicopter.mp3"; then
  tone "$TMP/crash.wav" 1.2 pinknoise -- highpass 900 tremolo 23 60 fade q 0.01 1.2 0.6 norm -5
  encode "$TMP/crash.wav" "CommonSounds/dry-leaves_helicopter.mp3"
fi
