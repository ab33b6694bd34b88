#!/usr/bin/env bash
# Makes the gardening game's own sounds (VedorudezAror): the watering and the
# plant's answer.
# Small mono MP3s under the names the games ask for. Needs sox,
# libsox-fmt-mp3, lame.
#
# Run: tools/sounds/vedorudez_aror.sh [--out DATA_DIR]
set -euo pipefail

# Headroom first, so filters after a full-scale synth do not clip.
TONE_GAIN=-6
source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"

# ---- Every "w", water pouring from a can, about 1.3 s.
tone "$TMP/w1.wav" 1.3 pinknoise -- bandpass 1800 1200 tremolo 17 60 fade q 0.08 1.3 0.35 vol 0.8
tone "$TMP/w2.wav" 1.3 sine 600:1100 -- tremolo 23 90 fade q 0.08 1.3 0.35 vol 0.12
sox -m "$TMP/w1.wav" "$TMP/w2.wav" "$TMP/water.wav" norm -4
encode "$TMP/water.wav" "CommonSounds/WaterVesselFilling1_edited.mp3"

# ---- The water reaches a dry plant, a happy bubbling "bloop".
tone "$TMP/h1.wav" 0.12 sine 300:900 -- fade q 0.003 0.12 0.05 vol 0.6
tone "$TMP/h2.wav" 0.12 sine 450:1300 -- fade q 0.003 0.12 0.05 vol 0.6
tone "$TMP/h3.wav" 0.35 sine 1568 sine 2093 -- fade q 0.003 0.35 0.3 vol 0.35
sox "$TMP/h1.wav" "$TMP/h2.wav" "$TMP/h3.wav" "$TMP/hit.wav" norm -3
encode "$TMP/hit.wav" "CommonSounds/Sfx4.mp3"
