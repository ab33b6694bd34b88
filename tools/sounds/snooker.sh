#!/usr/bin/env bash
# Snooker's own sound: the bright chime of a ball pushed on. The short
# whistle as the cue ball rolls to an empty cell ("WhistleShort11") is the
# fire engine ride's; the key, slot, finish and music sounds are the arrow
# games' and the garbage truck's.
#
# Run: tools/sounds/snooker.sh [--out DATA_DIR]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"

# The push: two rising notes, a little bell on top.
tone "$TMP/p1.wav" 0.12 triangle 660 -- fade q 0.005 0.12 0.05
tone "$TMP/p2.wav" 0.22 triangle 990 -- fade q 0.005 0.22 0.15
sox "$TMP/p1.wav" "$TMP/p2.wav" "$TMP/p.wav" norm -3
encode "$TMP/p.wav" "CommonSounds/rightanswer_option1.mp3"
