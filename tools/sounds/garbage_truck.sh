#!/usr/bin/env bash
# Makes the garbage truck game's own sound (GarbageTruck): its music, a
# cheerful street tune in C over an oompah bass, about 13 s, looped by the
# game. The move, collect and engine sounds are the program-list truck
# game's, which shares them.
# A small mono MP3 under the name the game asks for. Needs sox,
# libsox-fmt-mp3 and lame.
#
# Run: tools/sounds/garbage_truck.sh [--out DATA_DIR]
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"

beat=0.2
declare -A HZ=([C3]=130.81 [F3]=174.61 [G3]=196.00 [C4]=261.63 [D4]=293.66 [E4]=329.63 [F4]=349.23
               [G4]=392.00 [A4]=440.00 [B4]=493.88 [C5]=523.25 [D5]=587.33 [E5]=659.25 [R]=0)
melody=(C5 R  G4 E4  C5 R  G4 E4  D5 C5 B4 A4  G4 R  R  R
        F4 A4 C5 A4  G4 E4 G4 C5  B4 A4 G4 F4  E4 R  R  R
        C5 R  G4 E4  C5 R  G4 E4  D5 E5 D5 C5  A4 R  R  R
        F4 G4 A4 B4  C5 R  G4 R   E4 D4 E4 G4  C5 R  R  R)
bass=(C3 G3 C3 G3  F3 C4 G3 D4  C3 G3 C3 G3  F3 G3 C3 C3)
notes "$TMP/melody.wav" $beat 1 pluck fade q 0.004 $beat 0.12 vol 0.6 -- "${melody[@]}"
notes "$TMP/bass.wav" 0.8 2 square vol 0.3 lowpass 900 fade q 0.01 0.8 0.3 -- "${bass[@]}"
ticks=()
for i in $(seq 0 63); do
  if (( i % 4 == 2 )); then
    tone "$TMP/t$i.wav" $beat whitenoise -- vol 0.12 highpass 4000 fade q 0.001 $beat 0.15
  else
    silence "$TMP/t$i.wav" $beat
  fi
  ticks+=("$TMP/t$i.wav")
done
sox "${ticks[@]}" "$TMP/ticks.wav"
sox -m "$TMP/melody.wav" "$TMP/bass.wav" "$TMP/ticks.wav" "$TMP/loop.wav" norm -9
encode "$TMP/loop.wav" "BgSounds/garbagetruckbgloop.mp3"
