#!/usr/bin/env bash
# Makes the sound fixtures of tests/sound (needs sox and lame).
# MPEG-2 layer III at 24 kHz has 24 ms frames, so sources cut to a whole
# number of frames decode to round lengths: 504 ms, 1200 ms and 312 ms.
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
encode() {  # name, source seconds, tone Hz
  sox -n -r 24000 -c 1 -b 16 "$tmp/src.wav" synth "$2" sine "$3" vol 0.3
  lame --quiet -m m -b 32 --resample 24 "$tmp/src.wav" "$1"
}
encode half.mp3 0.44 440
encode long.mp3 1.13 660
encode "car crash(1).mp3" 0.25 220
printf 'This is plain text, not a sound file.\n' > corrupt.mp3
