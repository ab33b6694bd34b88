#!/usr/bin/env bash
# Makes the sounds of the carrot game (ZodureRorav), the car game (VedeVuvOzu)
# and the gardening game (VedorudezAror) under the names the games ask for:
# the rabbit's hop and the carrot chime; the car's music, engine loop, fuel can
# and crash; the watering and the plant's answer. Small mono MP3s.
#
# The sounds these games share with the balloon game (strip clicks, the win
# jingle, the spoken directions, the footsteps and "BgSounds/balloonbgloop.mp3")
# come from tools/make_pop_sounds.sh.
#
# A file that already exists is left alone; pass --force NAME... to remake
# named files of this list. Needs sox, libsox-fmt-mp3 and lame.
set -euo pipefail

# Headroom first, so filters after a full-scale synth do not clip.
TONE_GAIN=-6
source "$(dirname "${BASH_SOURCE[0]}")/sound_common.sh"

silence() {  # silence OUT SECONDS
  tone "$1" "$2" sine 100 -- vol 0
}

# ---- ZodureRorav: every forward hop, a soft rounded beep.
if wanted "CommonSounds/SfxBeep4.mp3"; then
  tone "$TMP/b1.wav" 0.12 sine 880:1320 -- fade q 0.004 0.12 0.08 vol 0.55
  tone "$TMP/b2.wav" 0.12 sine 440:660 -- fade q 0.004 0.12 0.08 vol 0.25
  sox -m "$TMP/b1.wav" "$TMP/b2.wav" "$TMP/beep.wav" norm -4
  encode "$TMP/beep.wav" "CommonSounds/SfxBeep4.mp3"
fi

# ---- ZodureRorav: arriving on a carrot, a little run of wind-chime bells.
if wanted "CommonSounds/SfxWindChime4.mp3"; then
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
fi

# ---- VedeVuvOzu: the fuel can, a bright rising sparkle.
if wanted "CommonSounds/collectible.mp3"; then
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
fi

# ---- VedeVuvOzu: the engine, a low throbbing hum that loops without a seam
# (a whole number of throbs, no fades at the ends).
if wanted "CommonSounds/car engine loop.mp3"; then
  tone "$TMP/e1.wav" 1.6 sawtooth 55 -- lowpass 400 tremolo 12.5 70 vol 0.7
  tone "$TMP/e2.wav" 1.6 brownnoise -- lowpass 300 tremolo 12.5 50 vol 0.35
  tone "$TMP/e3.wav" 1.6 square 110 -- lowpass 250 vol 0.15
  sox -m "$TMP/e1.wav" "$TMP/e2.wav" "$TMP/e3.wav" "$TMP/engine.wav" norm -8
  encode "$TMP/engine.wav" "CommonSounds/car engine loop.mp3"
fi

# ---- VedeVuvOzu: the crash, a thump, a crunch of noise and a clank.
if wanted "CommonSounds/car crash(1).mp3"; then
  tone "$TMP/x1.wav" 0.25 sine 120:40 -- fade q 0.001 0.25 0.2 vol 0.9
  tone "$TMP/x2.wav" 0.7 whitenoise -- lowpass 2500 fade q 0.001 0.7 0.6 vol 0.6
  tone "$TMP/x3.wav" 0.5 square 310 square 437 -- lowpass 3000 fade q 0.001 0.5 0.45 vol 0.25
  silence "$TMP/xg.wav" 0.08
  sox "$TMP/xg.wav" "$TMP/x3.wav" "$TMP/x3d.wav"
  sox -m "$TMP/x1.wav" "$TMP/x2.wav" "$TMP/x3d.wav" "$TMP/crash.wav" norm -1
  encode "$TMP/crash.wav" "CommonSounds/car crash(1).mp3"
fi

# ---- VedeVuvOzu: the music, a bouncy tune in G over a walking bass, about 13 s.
if wanted "CommonSounds/cargamebg.mp3"; then
  beat=0.2
  declare -A HZ=([G3]=196.00 [A3]=220.00 [B3]=246.94 [C4]=261.63 [D4]=293.66 [E4]=329.63 [F#4]=369.99
                 [G4]=392.00 [A4]=440.00 [B4]=493.88 [C5]=523.25 [D5]=587.33 [E5]=659.25 [R]=0)
  melody=(G4 R  B4 D5  G4 R  B4 D5  E5 D5 B4 G4  A4 R  R  R
          C5 R  A4 C5  B4 R  G4 B4  A4 G4 F#4 A4 G4 R  R  R
          G4 R  B4 D5  G4 R  B4 D5  E5 D5 E5 D5  B4 R  R  R
          C5 B4 A4 G4  A4 B4 A4 F#4 G4 R  D4 R   G4 R  R  R)
  bass=(G3 D4 G3 D4  C4 G3 D4 A3  G3 D4 G3 D4  C4 D4 G3 G3)
  mel=()
  i=0
  for n in "${melody[@]}"; do
    if [[ "$n" == "R" ]]; then
      silence "$TMP/m$i.wav" $beat
    else
      tone "$TMP/m$i.wav" $beat pluck "${HZ[$n]}" -- fade q 0.004 $beat 0.12 vol 0.6
    fi
    mel+=("$TMP/m$i.wav")
    i=$((i + 1))
  done
  sox "${mel[@]}" "$TMP/melody.wav"
  bas=()
  i=0
  for n in "${bass[@]}"; do
    tone "$TMP/bs$i.wav" 0.8 triangle "$(awk -v f="${HZ[$n]}" 'BEGIN { print f / 2 }')" -- \
      fade q 0.01 0.8 0.35 vol 0.45
    bas+=("$TMP/bs$i.wav")
    i=$((i + 1))
  done
  sox "${bas[@]}" "$TMP/bass.wav"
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
fi

# ---- VedorudezAror: every "w", water pouring from a can, about 1.3 s.
if wanted "CommonSounds/WaterVesselFilling1_edited.mp3"; then
  tone "$TMP/w1.wav" 1.3 pinknoise -- bandpass 1800 1200 tremolo 17 60 fade q 0.08 1.3 0.35 vol 0.8
  tone "$TMP/w2.wav" 1.3 sine 600:1100 -- tremolo 23 90 fade q 0.08 1.3 0.35 vol 0.12
  sox -m "$TMP/w1.wav" "$TMP/w2.wav" "$TMP/water.wav" norm -4
  encode "$TMP/water.wav" "CommonSounds/WaterVesselFilling1_edited.mp3"
fi

# ---- VedorudezAror: the water reaches a dry plant, a happy bubbling "bloop".
if wanted "CommonSounds/Sfx4.mp3"; then
  tone "$TMP/h1.wav" 0.12 sine 300:900 -- fade q 0.003 0.12 0.05 vol 0.6
  tone "$TMP/h2.wav" 0.12 sine 450:1300 -- fade q 0.003 0.12 0.05 vol 0.6
  tone "$TMP/h3.wav" 0.35 sine 1568 sine 2093 -- fade q 0.003 0.35 0.3 vol 0.35
  sox "$TMP/h1.wav" "$TMP/h2.wav" "$TMP/h3.wav" "$TMP/hit.wav" norm -3
  encode "$TMP/hit.wav" "CommonSounds/Sfx4.mp3"
fi
