#!/usr/bin/env bash
# Makes the little-town game's own sound (DeredorirEvedi): the lady's
# "uh-oh" of a run that did not copy the picture. Its music, moves and
# finish come with the other sequence games' sounds.
# Needs sox, libsox-fmt-mp3, lame, espeak-ng.
#
# Run: tools/sounds/deredorir_evedi.sh [--out DATA_DIR]
set -euo pipefail

TONE_GAIN=-6
source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"

# ---- A falling two-note "uh-oh" sung over a soft spoken one, about 1.2 s.
declare -A HZ=([E5]=659.25 [B4]=493.88 [R]=0)
notes "$TMP/fall.wav" 0.3 1 sine fade q 0.01 0.3 0.12 vol 0.35 -- E5 B4 R R
espeak-ng -v en-us+f3 -s 120 -p 60 -a 140 -w "$TMP/uhoh.wav" "uh oh!"
sox "$TMP/uhoh.wav" -r $RATE -c 1 -b 16 "$TMP/uhoh2.wav" pad 0.05 0 trim 0 1.2
sox -m "$TMP/fall.wav" "$TMP/uhoh2.wav" "$TMP/lady.wav" norm -2
encode "$TMP/lady.wav" "CommonSounds/UhohLady1.mp3"
