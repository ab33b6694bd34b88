#!/usr/bin/env bash
# Makes the car game's own sounds (VedeVuvOzu): the fuel can, the engine loop,
# the crash and the music.
# Small mono MP3s under the names the games ask for. Needs sox,
# libsox-fmt-mp3, lame.
#
# Run: tools/sounds/vede_vuv_ozu.sh [--out DATA_DIR]
set -euo pipefail

# Headroom first, so filters after a full-scale synth do not clip.
TONE_GAIN=-6
source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"

# ---- The fuel can, a bright rising sparkle.
parts=()
i=0
for f in 784 1047 1319 1568; do
  tone "$TMP/k$i.wav" 0.08 square "$f" -- lowpass 4000 fade q 0.002 0.08 0.04 vol 0.35
  parts+=("$TMP/k$i.wav")
  i=$((i + 1))
done
tone "$TMP/kend.wav" 0.3 sine 2093 -- fade q 0.002 0.3 0.28 vol 0.5
sox "${parts[@]}" "$TMP/kend.wav" "$TMP/collect.wav" norm -3
encode "$TMP/collect.wav" "CommonSounds/collectible.mp3"

# ---- The engine, a low throbbing hum that loops without a seam
# (a whole number of throbs, no fades at the ends).
tone "$TMP/e1.wav" 1.6 sawtooth 55 -- lowpass 400 tremolo 12.5 70 vol 0.7
tone "$TMP/e2.wav" 1.6 brownnoise -- lowpass 300 tremolo 12.5 50 vol 0.35
tone "$TMP/e3.wav" 1.6 square 110 -- lowpass 250 vol 0.15
sox -m "$TMP/e1.wav" "$TMP/e2.wav" "$TMP/e3.wav" "$TMP/engine.wav" norm -8
encode "$TMP/engine.wav" "CommonSounds/car engine loop.mp3"

# ---- The crash, a thump, a crunch of noise and a clank.
tone "$TMP/x1.wav" 0.25 sine 120:40 -- fade q 0.001 0.25 0.2 vol 0.9
tone "$TMP/x2.wav" 0.7 whitenoise -- lowpass 2500 fade q 0.001 0.7 0.6 vol 0.6
tone "$TMP/x3.wav" 0.5 square 310 square 437 -- lowpass 3000 fade q 0.001 0.5 0.45 vol 0.25
silence "$TMP/xg.wav" 0.08
sox "$TMP/xg.wav" "$TMP/x3.wav" "$TMP/x3d.wav"
sox -m "$TMP/x1.wav" "$TMP/x2.wav" "$TMP/x3d.wav" "$TMP/crash.wav" norm -1
encode "$TMP/crash.wav" "CommonSounds/car crash(1).mp3"

# ---- The music, a bouncy tune in G over a walking bass, about 13 s.
beat=0.2
declare -A HZ=([G3]=196.00 [A3]=220.00 [B3]=246.94 [C4]=261.63 [D4]=293.66 [E4]=329.63 [F#4]=369.99
               [G4]=392.00 [A4]=440.00 [B4]=493.88 [C5]=523.25 [D5]=587.33 [E5]=659.25 [R]=0)
melody=(G4 R  B4 D5  G4 R  B4 D5  E5 D5 B4 G4  A4 R  R  R
        C5 R  A4 C5  B4 R  G4 B4  A4 G4 F#4 A4 G4 R  R  R
        G4 R  B4 D5  G4 R  B4 D5  E5 D5 E5 D5  B4 R  R  R
        C5 B4 A4 G4  A4 B4 A4 F#4 G4 R  D4 R   G4 R  R  R)
bass=(G3 D4 G3 D4  C4 G3 D4 A3  G3 D4 G3 D4  C4 D4 G3 G3)
notes "$TMP/melody.wav" $beat 1 pluck fade q 0.004 $beat 0.12 vol 0.6 -- "${melody[@]}"
notes "$TMP/bass.wav" 0.8 2 triangle fade q 0.01 0.8 0.35 vol 0.45 -- "${bass[@]}"
# A light tick on every beat keeps it moving.
ticks=()
for i in $(seq 0 63); do
  if (( i % 2 == 0 )); then
    tone "$TMP/t$i.wav" $beat whitenoise -- highpass 6000 fade q 0.001 $beat 0.18 vol 0.12
  else
    silence "$TMP/t$i.wav" $beat
  fi
  ticks+=("$TMP/t$i.wav")
done
sox "${ticks[@]}" "$TMP/ticks.wav"
sox -m "$TMP/melody.wav" "$TMP/bass.wav" "$TMP/ticks.wav" "$TMP/carloop.wav" norm -9
encode "$TMP/carloop.wav" "CommonSounds/cargamebg.mp3"
