#!/usr/bin/env bash
# Makes the carrot game's own sounds (ZodureRorav): the rabbit's hop and the
# carrot chime.
# Small mono MP3s under the names the games ask for. Needs sox,
# libsox-fmt-mp3, lame.
#
# Run: tools/sounds/zodure_rorav.sh [--out DATA_DIR]
set -euo pipefail

# Headroom first, so filters after a full-scale synth do not clip.
TONE_GAIN=-6
source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"

# ---- Every forward hop, a soft rounded beep.
tone "$TMP/b1.wav" 0.12 sine 880:1320 -- fade q 0.004 0.12 0.08 vol 0.55
tone "$TMP/b2.wav" 0.12 sine 440:660 -- fade q 0.004 0.12 0.08 vol 0.25
sox -m "$TMP/b1.wav" "$TMP/b2.wav" "$TMP/beep.wav" norm -4
encode "$TMP/beep.wav" "CommonSounds/SfxBeep4.mp3"

# ---- Arriving on a carrot, a little run of wind-chime bells.
parts=()
i=0
for f in 1568 1976 2349 2637 3136; do
  tone "$TMP/c$i.wav" 1.1 sine "$f" sine "$(awk -v f=$f 'BEGIN { print f * 2.76 }')" -- \
    fade q 0.002 1.1 1.05 vol 0.35
  silence "$TMP/p$i.wav" "$(awk -v i=$i 'BEGIN { print 0.001 + i * 0.09 }')"
  sox "$TMP/p$i.wav" "$TMP/c$i.wav" "$TMP/d$i.wav"
  parts+=("$TMP/d$i.wav")
  i=$((i + 1))
done
sox -m "${parts[@]}" "$TMP/chime.wav" norm -3 fade q 0 0 0.3
encode "$TMP/chime.wav" "CommonSounds/SfxWindChime4.mp3"
