#!/usr/bin/env bash
# Makes the tank game's own sound (ZezaVodi): the pop of its shot. Its
# music, cheer, hit and pick come with the other grid-action games' sounds.
# Needs sox, libsox-fmt-mp3, lame.
#
# Run: tools/sounds/zeza_vodi.sh [--out DATA_DIR]
set -euo pipefail

TONE_GAIN=-6
source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"

# ---- A bubbly pop: a quick rising blip over a short puff, about 0.3 s.
tone "$TMP/blip.wav" 0.12 sine 300:1200 -- fade q 0.002 0.12 0.06 vol 0.8
tone "$TMP/puff.wav" 0.3 pinknoise -- highpass 800 fade q 0.002 0.3 0.25 vol 0.35
sox -m "$TMP/blip.wav" "$TMP/puff.wav" "$TMP/pop.wav" norm -2
encode "$TMP/pop.wav" "CommonSounds/BubblePop1.mp3"
