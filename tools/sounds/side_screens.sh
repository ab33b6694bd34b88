#!/usr/bin/env bash
# Makes the sounds of the parents' side screens: the parental gate's soft tap
# and its spoken prompt, and the survey's pick and next beeps.
# Small mono MP3s under the names the screens ask for. Needs sox,
# libsox-fmt-mp3, lame and espeak-ng.
#
# Run: tools/sounds/side_screens.sh [--out DATA_DIR]
set -euo pipefail

TONE_GAIN=-6
source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"

# ---- The gate opens: a soft, rounded double tap.
tone "$TMP/t1.wav" 0.07 sine 660:990 -- fade q 0.003 0.07 0.05 vol 0.5
silence "$TMP/gap.wav" 0.04
tone "$TMP/t2.wav" 0.09 sine 990:1320 -- fade q 0.003 0.09 0.07 vol 0.45
sox "$TMP/t1.wav" "$TMP/gap.wav" "$TMP/t2.wav" "$TMP/tap.wav" norm -4
encode "$TMP/tap.wav" "Menu_Cute_Soft_Tap_2.mp3"

# ---- The gate's spoken prompt.
voice "Ask a grown up to help you.mp3" "Ask a grown up to help you."

# ---- Choosing a survey answer: a short bright pick.
tone "$TMP/p.wav" 0.1 triangle 1200:1800 -- fade q 0.002 0.1 0.08 vol 0.5
sox "$TMP/p.wav" "$TMP/pick.wav" norm -4
encode "$TMP/pick.wav" "CommonSounds/Sfx pick.mp3"

# ---- On to the next question: a plain beep.
tone "$TMP/b.wav" 0.16 sine 880 -- fade q 0.005 0.16 0.06 vol 0.5
sox "$TMP/b.wav" "$TMP/beep.wav" norm -4
encode "$TMP/beep.wav" "CommonSounds/SfxBeep1.mp3"
