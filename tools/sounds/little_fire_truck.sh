#!/usr/bin/env bash
# Makes the fire truck game's own sounds under the names the game plays:
# the spoken "Water!", the truck's drive, the spray of water, the win
# fanfare and the truck passing by in the victory animation. The music,
# drop, delete and try-again sounds are the program-list frame's.
# Small mono MP3s. Needs sox, libsox-fmt-mp3, lame and espeak-ng.
#
# Run: tools/sounds/little_fire_truck.sh [--out DATA_DIR]
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"

voice "CommonSounds/estinguish_v3.mp3" "Water!"

# The drive: a low engine rumble with a short rise, about 0.6 s.
tone "$TMP/e1.wav" 0.6 sawtooth 70:95 -- lowpass 500 tremolo 18 60 fade q 0.03 0.6 0.15 vol 0.8
tone "$TMP/e2.wav" 0.6 brownnoise -- lowpass 700 fade q 0.03 0.6 0.15 vol 0.4
sox -m "$TMP/e1.wav" "$TMP/e2.wav" "$TMP/drive.wav" norm -4
encode "$TMP/drive.wav" "firetrucksounds/fire truck movement.mp3"

# The spray: a hiss of water that swells and fades, about 1 s.
tone "$TMP/w1.wav" 1.0 pinknoise -- highpass 900 lowpass 6000 tremolo 9 25 fade q 0.15 1.0 0.4 vol 0.7
tone "$TMP/w2.wav" 1.0 whitenoise -- bandpass 3000 1500h fade q 0.2 1.0 0.5 vol 0.25
sox -m "$TMP/w1.wav" "$TMP/w2.wav" "$TMP/water.wav" norm -5
encode "$TMP/water.wav" "firetrucksounds/Water.mp3"

# The win: a short rising fanfare.
declare -A HZ=([C5]=523.25 [E5]=659.25 [G5]=783.99 [C6]=1046.50 [R]=0)
notes "$TMP/fan.wav" 0.14 1 triangle fade q 0.005 0.14 0.06 vol 0.7 -- C5 E5 G5 C6 R G5 C6
sox "$TMP/fan.wav" "$TMP/fanfare.wav" pad 0 0.2 norm -4
encode "$TMP/fanfare.wav" "firetrucksounds/victory animation.mp3"

# The truck passing by: a siren sweep that comes and goes, about 1.4 s.
tone "$TMP/s1.wav" 1.4 sine 700:1000 -- tremolo 3 40 fade q 0.5 1.4 0.7 vol 0.6
tone "$TMP/s2.wav" 1.4 pinknoise -- lowpass 1200 fade q 0.6 1.4 0.7 vol 0.4
sox -m "$TMP/s1.wav" "$TMP/s2.wav" "$TMP/pass.wav" norm -5
encode "$TMP/pass.wav" "firetrucksounds/whoosh car passby.mp3"
