#!/usr/bin/env bash
# Makes the smoothie game's sounds (SmoothieMaker): the spoken "Pour" and the
# slurp of the victory's glass. Its background loop and the move voices are
# shared with other games.
# Small mono MP3s under the names the game asks for. Needs sox,
# libsox-fmt-mp3, lame and espeak-ng.
#
# Run: tools/sounds/smoothie_maker.sh [--out DATA_DIR]
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"

# ---- The pour key's word.
voice "CommonSounds/pour_v3.mp3" "Pour"

# ---- A long slurp through a straw, bubbling at the end.
tone "$TMP/s1.wav" 0.8 pinknoise -- bandpass 1200 500 tremolo 14 60 fade q 0.05 0.8 0.3 vol 0.7
tone "$TMP/s2.wav" 0.8 sine 700-300 -- fade q 0.05 0.8 0.3 vol 0.25
sox -m "$TMP/s1.wav" "$TMP/s2.wav" "$TMP/slurp.wav" norm -3
encode "$TMP/slurp.wav" "CommonSounds/Slurp14.mp3"
