#!/usr/bin/env bash
# Makes the archery game's own sound (PiggyTheArcher): the arrow hitting a
# can and the fruit bursting. Its music, cheer and pick come with the
# square-painting game's sounds.
# Needs sox, libsox-fmt-mp3, lame.
#
# Run: tools/sounds/piggy_the_archer.sh [--out DATA_DIR]
set -euo pipefail

TONE_GAIN=-6
source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"

# ---- A thud on the can, then a juicy splat, about 0.6 s.
tone "$TMP/thud.wav" 0.15 sine 180:60 -- fade q 0.002 0.15 0.1 vol 0.9
tone "$TMP/splat.wav" 0.45 pinknoise -- lowpass 2500 fade q 0.005 0.45 0.35 vol 0.6
sox "$TMP/thud.wav" "$TMP/splat.wav" "$TMP/hit.wav" norm -2
encode "$TMP/hit.wav" "CommonSounds/SfxHit5.mp3"
