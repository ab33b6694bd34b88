#!/usr/bin/env bash
# ZedeZorero's sounds: a bubbly music, the slime's squelching step, the chomp and the burp.
set -euo pipefail
TONE_GAIN=-6
source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/sound_lib.sh"

if wanted "CommonSounds/slime game bg.mp3"; then
  melody "$TMP/bg.wav" 0.2 triangle C4 E4 G4 E4 F4 A4 C5 r G4 r E4 D4 C4 r D4 r
  encode "$TMP/bg.wav" "CommonSounds/slime game bg.mp3"
fi
if wanted "CommonSounds/Boing1 edited slime.mp3"; then
  # Longer than a leg: each leg's squelch still rings when the next one starts.
  tone "$TMP/b.wav" 1.1 sine 140:380 sine 7 -- tremolo 14 50 fade q 0.005 1.1 0.8 vol 0.8
  sox "$TMP/b.wav" "$TMP/b2.wav" norm -5
  encode "$TMP/b2.wav" "CommonSounds/Boing1 edited slime.mp3"
fi
if wanted "CommonSounds/chomp1 edited.mp3"; then
  tone "$TMP/c.wav" 0.12 brownnoise -- lowpass 1200 fade q 0.002 0.12 0.08 vol 0.9
  sox "$TMP/c.wav" "$TMP/c2.wav" norm -4
  encode "$TMP/c2.wav" "CommonSounds/chomp1 edited.mp3"
fi
if wanted "CommonSounds/Burp1 edited.mp3"; then
  tone "$TMP/u.wav" 0.45 sawtooth 90:70 sine 25 -- lowpass 600 tremolo 30 70 fade q 0.02 0.45 0.15
  sox "$TMP/u.wav" "$TMP/u2.wav" norm -4
  encode "$TMP/u2.wav" "CommonSounds/Burp1 edited.mp3"
fi
