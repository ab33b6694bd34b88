#!/usr/bin/env bash
# Makes the balloon game's own sounds (PopTheBalloons): the spoken "Pop!" of
# the pin and the balloon bursting.
# Small mono MP3s under the names the games ask for. Needs sox,
# libsox-fmt-mp3, lame and espeak-ng.
#
# Run: tools/sounds/pop_the_balloons.sh [--out DATA_DIR]
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"

# ---- The pin's spoken command (the voice channel).
voice "CommonSounds/pop_v3.mp3" "Pop!"

# ---- The balloon bursting: a sharp crack of noise with a quick decay.
tone "$TMP/b1.wav" 0.03 whitenoise -- highpass 1200 fade q 0.001 0.03 0.01
tone "$TMP/b2.wav" 0.32 pinknoise -- lowpass 3500 fade q 0.001 0.32 0.30 vol 0.7
sox -m "$TMP/b1.wav" "$TMP/b2.wav" "$TMP/burst.wav" norm -1
encode "$TMP/burst.wav" "CommonSounds/BalloonBurst2.mp3"
