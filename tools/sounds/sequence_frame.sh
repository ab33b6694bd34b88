#!/usr/bin/env bash
# Makes the sounds the sequence frame gives all its games: the spoken direction
# words and footsteps of the absolute model, the strip's clicks, the win
# jingle, and the light background loop three of the games play.
# Small mono MP3s under the names the games ask for. Needs sox,
# libsox-fmt-mp3, lame and espeak-ng.
#
# Run: tools/sounds/sequence_frame.sh [--out DATA_DIR]
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"

# ---- Spoken commands of a run (the voice channel).
voice "CommonSounds/right_v3.mp3" "Right"
voice "CommonSounds/left_v3.mp3" "Left"
voice "CommonSounds/up_v3.mp3" "Up"
voice "CommonSounds/down_v3.mp3" "Down"

# ---- Two soft footsteps for every move command.
tone "$TMP/s1.wav" 0.07 brownnoise -- lowpass 900 fade q 0.002 0.07 0.06 vol 0.9
tone "$TMP/gap.wav" 0.12 sine 100 -- vol 0
tone "$TMP/s2.wav" 0.07 brownnoise -- lowpass 700 fade q 0.002 0.07 0.06 vol 0.8
sox "$TMP/s1.wav" "$TMP/gap.wav" "$TMP/s2.wav" "$TMP/gap.wav" "$TMP/steps.wav" norm -3
encode "$TMP/steps.wav" "CommonSounds/movingstepbystep.mp3"

# ---- A key or slot let go: a short wooden tick.
tone "$TMP/k.wav" 0.06 sine 1400:700 -- fade q 0.002 0.06 0.05 vol 0.7
encode "$TMP/k.wav" "CommonSounds/rightleftbutton_v2.mp3"

# ---- A placed key dragged off the strip: a falling whoosh.
tone "$TMP/r1.wav" 0.30 sine 900:200 -- fade q 0.01 0.30 0.2 vol 0.5
tone "$TMP/r2.wav" 0.30 pinknoise -- lowpass 1800 fade q 0.02 0.30 0.25 vol 0.25
sox -m "$TMP/r1.wav" "$TMP/r2.wav" "$TMP/rem.wav" norm -3
encode "$TMP/rem.wav" "CommonSounds/removingbutton.mp3"

# ---- The win: a rising major arpeggio and a held chord.
parts=()
i=0
for f in 523.25 659.25 783.99 1046.5; do
  tone "$TMP/f$i.wav" 0.14 pluck "$f" -- fade q 0.003 0.14 0.05 vol 0.8
  parts+=("$TMP/f$i.wav")
  i=$((i + 1))
done
tone "$TMP/c1.wav" 0.9 pluck 523.25 -- fade q 0.005 0.9 0.6
tone "$TMP/c2.wav" 0.9 pluck 659.25 -- fade q 0.005 0.9 0.6
tone "$TMP/c3.wav" 0.9 pluck 783.99 -- fade q 0.005 0.9 0.6
sox -m "$TMP/c1.wav" "$TMP/c2.wav" "$TMP/c3.wav" "$TMP/chord.wav"
sox "${parts[@]}" "$TMP/chord.wav" "$TMP/finish.wav" norm -2
encode "$TMP/finish.wav" "CommonSounds/finish.mp3"

# ---- The background loop: a light tune in C over a soft bass, about 13 s,
# quiet so the spoken commands stay clear.
beat=0.4
# note names to Hz (0 is a rest)
declare -A HZ=([C4]=261.63 [D4]=293.66 [E4]=329.63 [F4]=349.23 [G4]=392.00 [A4]=440.00 [B4]=493.88
               [C5]=523.25 [D5]=587.33 [E5]=659.25 [R]=0)
melody=(E4 G4 C5 G4  A4 G4 E4 R   F4 A4 C5 A4  G4 E4 D4 R
        E4 G4 C5 E5  D5 C5 A4 R   G4 F4 E4 D4  C4 E4 C4 R)
bass=(C4 C4 F4 F4 G4 G4 C4 C4)
notes "$TMP/melody.wav" $beat 1 pluck fade q 0.005 $beat 0.2 vol 0.6 -- "${melody[@]}"
notes "$TMP/bass.wav" 1.6 2 sine fade q 0.05 1.6 0.4 vol 0.35 -- "${bass[@]}"
sox -m "$TMP/melody.wav" "$TMP/bass.wav" "$TMP/loop.wav" norm -9
encode "$TMP/loop.wav" "BgSounds/balloonbgloop.mp3"
