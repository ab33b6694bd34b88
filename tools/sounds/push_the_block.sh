#!/usr/bin/env bash
# Makes the block-pushing game's own sound (PushTheBlock): the round "pop" of
# a block arriving on a goal square. The move voices, the step sound and the
# try-again sound are the frame's and the program-list games'.
# A small mono MP3 under the name the game asks for. Needs sox,
# libsox-fmt-mp3 and lame.
#
# Run: tools/sounds/push_the_block.sh [--out DATA_DIR]
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"

# ---- A mouth pop: a short sine that drops in pitch, with a soft click on top.
tone "$TMP/m1.wav" 0.14 sine 900-260 -- fade q 0.002 0.14 0.09 vol 0.9
tone "$TMP/m2.wav" 0.012 whitenoise -- lowpass 2500 fade q 0.001 0.012 0.008 vol 0.3
sox -m "$TMP/m1.wav" "$TMP/m2.wav" "$TMP/pop.wav" norm -2 pad 0 0.04
encode "$TMP/pop.wav" "CommonSounds/mouth-pop.mp3"
