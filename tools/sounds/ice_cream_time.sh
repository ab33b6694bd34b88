#!/usr/bin/env bash
# Makes the ice-cream game's sounds (IceCreamTime): the tired sigh of the
# customer walking in, the spoken "Scoop", the whistle of a scoop flying to
# the cone, and the slurp and chew of the eating scene. Its background loop
# and the move voices are shared with other games.
# Small mono MP3s under the names the game asks for. Needs sox,
# libsox-fmt-mp3, lame and espeak-ng.
#
# Run: tools/sounds/ice_cream_time.sh [--out DATA_DIR]
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"

# ---- The customer walks in, tired: two footsteps and a long sigh.
tone "$TMP/t1.wav" 1.0 pinknoise -- lowpass 700 fade q 0.2 1.0 0.6 vol 0.5
tone "$TMP/t2.wav" 1.0 sine 300-200 -- fade q 0.2 1.0 0.6 vol 0.3
sox -m "$TMP/t1.wav" "$TMP/t2.wav" "$TMP/sigh.wav"
tone "$TMP/st.wav" 0.08 brownnoise -- lowpass 800 fade q 0.002 0.08 0.06 vol 0.8
silence "$TMP/gap.wav" 0.3
sox "$TMP/st.wav" "$TMP/gap.wav" "$TMP/st.wav" "$TMP/gap.wav" "$TMP/sigh.wav" "$TMP/tired.wav" norm -3
encode "$TMP/tired.wav" "CommonSounds/TiredGirl1.mp3"

# ---- The scoop key's word.
voice "CommonSounds/scoop_v3.mp3" "Scoop"

# ---- A scoop flies to the cone: a short rising whistle.
tone "$TMP/w.wav" 0.35 sine 900-1900 -- fade q 0.02 0.35 0.1 vol 0.6
encode "$TMP/w.wav" "CommonSounds/WhistleShort1.mp3"

# ---- The eating scene: a slurp, then a crunchy chew.
tone "$TMP/s1.wav" 0.5 pinknoise -- bandpass 900 400 fade q 0.05 0.5 0.2 vol 0.7
tone "$TMP/s2.wav" 0.5 sine 500-250 -- fade q 0.05 0.5 0.2 vol 0.3
sox -m "$TMP/s1.wav" "$TMP/s2.wav" "$TMP/slurp.wav" norm -3
encode "$TMP/slurp.wav" "CommonSounds/Slurp11.mp3"
tone "$TMP/c.wav" 0.09 brownnoise -- highpass 300 fade q 0.002 0.09 0.06 vol 0.8
silence "$TMP/cg.wav" 0.12
sox "$TMP/c.wav" "$TMP/cg.wav" "$TMP/c.wav" "$TMP/cg.wav" "$TMP/c.wav" "$TMP/chew.wav" norm -3
encode "$TMP/chew.wav" "CommonSounds/Chew1.mp3"
