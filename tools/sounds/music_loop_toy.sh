#!/usr/bin/env bash
# Makes the music loop toy's five loops: drums, flute, sitar, dholak and the
# soft shaker of an empty slot. Every loop is two bars of 4/4 at 93.6 beats a
# minute in D, exactly one step of the toy (5.13 s) long, so any two loops
# played side by side stay in time and in tune. Needs sox, libsox-fmt-mp3
# and lame.
#
# Run: tools/sounds/music_loop_toy.sh [--out DATA_DIR]
set -euo pipefail

TONE_GAIN=-6
source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"

STEP=5.13
E=0.320625  # an eighth note: sixteen of them make a step
declare -A HZ=([D3]=146.83 [A3]=220.00 [D4]=293.66 [E4]=329.63 [F#4]=369.99 [A4]=440.00 [B4]=493.88
               [D5]=587.33 [E5]=659.25 [F#5]=739.99 [A5]=880.00)

hit() {  # hit OUT SYNTH... -- EFFECTS...: one sound padded or cut to an eighth
  local out="$1"
  shift
  tone "$out.raw.wav" "$E" "$@"
  sox "$out.raw.wav" "$out" pad 0 "$E" trim 0 "$E"
}
rest() { silence "$1" "$E"; }

pattern() {  # pattern OUT NAME...: the named eighths ($TMP/NAME.wav, "-" for a rest), end to end
  local out="$1" parts=() n
  shift
  for n in "$@"; do
    if [[ "$n" == "-" ]]; then parts+=("$TMP/rest.wav"); else parts+=("$TMP/$n.wav"); fi
  done
  sox "${parts[@]}" "$out"
}

finish() {  # finish WAV REL [PEAK_DB]: exactly one step long, peaking at PEAK_DB (-3), then encoded
  sox "$1" "$TMP/tail.wav" "$TMP/long.wav"
  sox "$TMP/long.wav" "$TMP/out.wav" trim 0 "$STEP" norm "${3:--3}" fade q 0.002 "$STEP" 0.01
  encode "$TMP/out.wav" "$2"
}

rest "$TMP/rest.wav"
silence "$TMP/tail.wav" 1

# ---- Drums: kick, snare and hi-hat.
hit "$TMP/kick.wav" sine 160:45 -- fade q 0.002 0.22 0.18 vol 0.95
hit "$TMP/snare.wav" whitenoise -- bandpass 1800 1.2q fade q 0.001 0.16 0.14 vol 0.6
hit "$TMP/hat.wav" whitenoise -- highpass 7000 fade q 0.001 0.05 0.04 vol 0.35
pattern "$TMP/dr1.wav" kick - snare - kick kick snare - kick - snare - kick kick snare snare
pattern "$TMP/dr2.wav" hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat
sox -m "$TMP/dr1.wav" "$TMP/dr2.wav" "$TMP/drums.wav"
finish "$TMP/drums.wav" "DivuzUde/drumsloop.mp3"

# ---- Flute: a breathy sine with vibrato.
notes "$TMP/flute.wav" $E 1 sine tremolo 5.5 18 fade q 0.03 $E 0.05 vol 0.7 -- \
  A4 B4 D5 D5 E5 D5 B4 A4 B4 D5 E5 F#5 E5 D5 B4 R
sox "$TMP/flute.wav" "$TMP/flute2.wav" lowpass 3000 reverb 20
finish "$TMP/flute2.wav" "DivuzUde/fluteloop.mp3"

# ---- Sitar: bright plucks over a drone.
notes "$TMP/sitar.wav" $E 1 pluck overdrive 6 fade q 0.002 $E 0.2 vol 0.6 -- \
  D4 R F#4 A4 D5 R A4 F#4 E4 R F#4 A4 B4 A4 F#4 E4
tone "$TMP/drone.wav" "$STEP" pluck "${HZ[D3]}" -- fade q 0.01 "$STEP" 1 vol 0.35
sox -m "$TMP/sitar.wav" "$TMP/drone.wav" "$TMP/sitar2.wav" echo 0.8 0.7 60 0.3
finish "$TMP/sitar2.wav" "DivuzUde/sitarloop.mp3"

# ---- Dholak: the deep "dha" and the bright "na" of a hand drum.
hit "$TMP/dha.wav" sine 120:70 -- fade q 0.002 0.3 0.25 vol 0.9
hit "$TMP/na.wav" sine 420:360 -- fade q 0.001 0.12 0.1 vol 0.55
hit "$TMP/ge.wav" sine 95:80 -- fade q 0.002 0.3 0.28 vol 0.7
pattern "$TMP/dholak.wav" dha na - na dha dha na - ge na - na dha na na na
finish "$TMP/dholak.wav" "DivuzUde/dholakloop.mp3"

# ---- An empty slot: a soft shaker on the beats and a quiet hum.
hit "$TMP/shake.wav" pinknoise -- highpass 4000 fade q 0.005 0.08 0.07 vol 0.25
pattern "$TMP/shaker.wav" shake - shake - shake - shake - shake - shake - shake - shake -
tone "$TMP/hum.wav" "$STEP" sine "${HZ[D3]}" sine "${HZ[A3]}" -- fade q 0.6 "$STEP" 0.8 vol 0.12
sox -m "$TMP/shaker.wav" "$TMP/hum.wav" "$TMP/idle.wav"
finish "$TMP/idle.wav" "DivuzUde/idle.mp3" -14  # soft, under any instrument
