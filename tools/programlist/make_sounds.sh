#!/usr/bin/env bash
# Makes the sounds the program-list frame plays by default under the names
# the frame's values give: the music loop, the drop and delete clicks, the
# try-again and level-start sounds, the spoken "Collect", the vehicle's
# drive and the pick-up. Small mono MP3s. The spoken directions and the win
# jingle come from tools/make_pop_sounds.sh.
#
# A file that already exists is left alone; pass --force NAME... to remake
# named files of this list. Needs sox, libsox-fmt-mp3, lame and espeak-ng.
set -euo pipefail

TONE_GAIN=-6
source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"

silence() {  # silence OUT SECONDS
  tone "$1" "$2" sine 100 -- vol 0
}

# ---- The spoken action (voice channel), in the voice of the directions.
if wanted "CommonSounds/collect_v3.mp3"; then
  espeak-ng -v en-us+f3 -s 150 -p 65 -a 160 -w "$TMP/v.wav" "Collect"
  sox "$TMP/v.wav" -r $RATE -c 1 -b 16 "$TMP/v2.wav" silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse norm -2
  sox "$TMP/v2.wav" "$TMP/v3.wav" fade q 0.005 "$(soxi -D "$TMP/v2.wav")" 0.03 pad 0 0.05
  encode "$TMP/v3.wav" "CommonSounds/collect_v3.mp3"
fi

# ---- A key or block dropped into a strip: a short wooden knock.
if wanted "firetrucksounds/drop to main.mp3"; then
  tone "$TMP/d1.wav" 0.09 sine 520:300 -- fade q 0.002 0.09 0.07 vol 0.8
  tone "$TMP/d2.wav" 0.05 pinknoise -- lowpass 1800 fade q 0.001 0.05 0.04 vol 0.3
  sox -m "$TMP/d1.wav" "$TMP/d2.wav" "$TMP/drop.wav" norm -3
  encode "$TMP/drop.wav" "firetrucksounds/drop to main.mp3"
fi

# ---- A block dropped on the bin: a falling whoosh.
if wanted "firetrucksounds/delete.mp3"; then
  tone "$TMP/x1.wav" 0.3 sine 900:200 -- fade q 0.005 0.3 0.2 vol 0.6
  tone "$TMP/x2.wav" 0.3 whitenoise -- highpass 1500 fade q 0.01 0.3 0.25 vol 0.15
  sox -m "$TMP/x1.wav" "$TMP/x2.wav" "$TMP/del.wav" norm -3
  encode "$TMP/del.wav" "firetrucksounds/delete.mp3"
fi

# ---- A run that did not win: two gentle falling notes.
if wanted "firetrucksounds/try again.mp3"; then
  tone "$TMP/t1.wav" 0.22 triangle 523 -- fade q 0.005 0.22 0.1 vol 0.6
  tone "$TMP/t2.wav" 0.4 triangle 392 -- fade q 0.005 0.4 0.3 vol 0.6
  sox "$TMP/t1.wav" "$TMP/t2.wav" "$TMP/try.wav" norm -3
  encode "$TMP/try.wav" "firetrucksounds/try again.mp3"
fi

# ---- A level button's tap: a bright double click.
if wanted "SoundsVembyCoder/click2 good.mp3"; then
  tone "$TMP/c1.wav" 0.05 sine 1200 -- fade q 0.001 0.05 0.04 vol 0.6
  silence "$TMP/c0.wav" 0.03
  tone "$TMP/c2.wav" 0.07 sine 1600 -- fade q 0.001 0.07 0.05 vol 0.6
  sox "$TMP/c1.wav" "$TMP/c0.wav" "$TMP/c2.wav" "$TMP/click.wav" norm -3
  encode "$TMP/click.wav" "SoundsVembyCoder/click2 good.mp3"
fi

# ---- The vehicle drives one cell: a short engine purr.
if wanted "CommonSounds/fire truck movement.mp3"; then
  tone "$TMP/m1.wav" 0.55 sawtooth 70:90 -- lowpass 600 tremolo 18 60 fade q 0.05 0.55 0.2 vol 0.7
  sox "$TMP/m1.wav" "$TMP/move.wav" norm -4
  encode "$TMP/move.wav" "CommonSounds/fire truck movement.mp3"
fi

# ---- A goal item picked up: a rising sparkle.
if wanted "CommonSounds/garbage1.mp3"; then
  parts=()
  i=0
  for f in 660 880 1175; do
    tone "$TMP/g$i.wav" 0.08 square "$f" -- lowpass 3500 fade q 0.002 0.08 0.04 vol 0.35
    parts+=("$TMP/g$i.wav")
    i=$((i + 1))
  done
  sox "${parts[@]}" "$TMP/pick.wav" norm -3
  encode "$TMP/pick.wav" "CommonSounds/garbage1.mp3"
fi

# ---- The music loop: a calm, bouncy eight-bar tune over a soft bass.
if wanted "firetrucksounds/fire truck.mp3"; then
  notes=(523 587 659 523 659 698 784 0 784 880 784 698 659 587 523 0)
  bass=(131 131 175 175 196 196 131 131)
  parts=()
  i=0
  for n in "${notes[@]}"; do
    if [[ "$n" == 0 ]]; then
      silence "$TMP/n$i.wav" 0.25
    else
      tone "$TMP/n$i.wav" 0.25 triangle "$n" -- fade q 0.005 0.25 0.12 vol 0.45
    fi
    parts+=("$TMP/n$i.wav")
    i=$((i + 1))
  done
  sox "${parts[@]}" "$TMP/melody1.wav"
  sox "$TMP/melody1.wav" "$TMP/melody1.wav" "$TMP/melody.wav"
  bparts=()
  i=0
  for b in "${bass[@]}"; do
    tone "$TMP/b$i.wav" 1.0 sine "$b" -- fade q 0.02 1.0 0.3 vol 0.35
    bparts+=("$TMP/b$i.wav")
    i=$((i + 1))
  done
  sox "${bparts[@]}" "$TMP/bass.wav"
  sox -m "$TMP/melody.wav" "$TMP/bass.wav" "$TMP/music.wav" norm -6
  encode "$TMP/music.wav" "firetrucksounds/fire truck.mp3"
fi
