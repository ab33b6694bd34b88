#!/usr/bin/env bash
# Makes the sounds the grid-action games share, under the square-painting
# game (PaintTheSquares): the island music both games loop, the children's
# cheer of a win and the pick of a result dialog's button.
# Small mono MP3s under the names the games ask for. Needs sox,
# libsox-fmt-mp3, lame.
#
# Run: tools/sounds/paint_the_squares.sh [--out DATA_DIR]
set -euo pipefail

TONE_GAIN=-6
source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"

# ---- The music, a sunny island tune in C over a swaying bass, about 12.8 s.
beat=0.2
declare -A HZ=([C3]=130.81 [G3]=196.00 [A3]=220.00 [F3]=174.61 [C4]=261.63 [D4]=293.66 [E4]=329.63
               [F4]=349.23 [G4]=392.00 [A4]=440.00 [C5]=523.25 [D5]=587.33 [E5]=659.25 [R]=0)
melody=(E4 G4 C5 R  E4 G4 C5 R   D5 C5 A4 G4  E4 R  R  R
        F4 A4 C5 R  F4 A4 D5 R   C5 A4 G4 E4  D4 R  R  R
        E4 G4 C5 R  E4 G4 C5 E5  D5 C5 A4 G4  A4 R  G4 R
        F4 E4 D4 R  G4 A4 G4 E4  D4 E4 D4 R   C4 R  R  R)
bass=(C3 G3 C3 G3  F3 C4 F3 C4  C3 G3 A3 G3  F3 G3 C3 C3)
notes "$TMP/melody.wav" $beat 1 pluck fade q 0.004 $beat 0.15 vol 0.6 -- "${melody[@]}"
notes "$TMP/bass.wav" 0.8 2 sine fade q 0.02 0.8 0.3 vol 0.45 -- "${bass[@]}"
sox -m "$TMP/melody.wav" "$TMP/bass.wav" "$TMP/island.wav" norm -9
encode "$TMP/island.wav" "BgSounds/live-island_GyJszWHO.mp3"

# ---- A win: a rising fanfare under a crowd of happy "yay"s, about 2.4 s.
declare -A HZ=([C5]=523.25 [E5]=659.25 [G5]=783.99 [C6]=1046.50 [R]=0)
notes "$TMP/fan.wav" 0.3 1 square fade q 0.01 0.3 0.1 vol 0.25 -- C5 E5 G5 C6 C6 R R R
tone "$TMP/crowd.wav" 2.4 pinknoise -- bandpass 900 700 tremolo 7 70 fade q 0.2 2.4 0.8 vol 0.35
espeak-ng -v en-us+f4 -s 140 -p 80 -a 150 -w "$TMP/yay.wav" "yay! hooray!"
sox "$TMP/yay.wav" -r $RATE -c 1 -b 16 "$TMP/yay2.wav" pad 0.2 0 trim 0 2.4
sox -m "$TMP/fan.wav" "$TMP/crowd.wav" "$TMP/yay2.wav" "$TMP/cheer.wav" norm -2
encode "$TMP/cheer.wav" "CommonSounds/Cheerkids1.mp3"

# A result dialog's button plays "CommonSounds/Sfx pick.mp3", which the side
# screens' sounds make (tools/sounds/side_screens.sh).
