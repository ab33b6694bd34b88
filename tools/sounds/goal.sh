#!/usr/bin/env bash
# Goal's sounds: a bouncy football music loop, the kick, the kicker's poof,
# the ball bonking a cone and the crowd's cheer for a goal. The cheer's end
# starts the win, so it is a little over two seconds long.
#
# Run: tools/sounds/goal.sh [--out DATA_DIR]
set -euo pipefail
TONE_GAIN=-6
source "$(dirname "${BASH_SOURCE[0]}")/../sound_common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../pathtile/sound_lib.sh"

melody "$TMP/bg.wav" 0.2 square C4 E4 G4 E4 C5 r G4 r A4 F4 A4 C5 G4 r E4 r D4 F4 A4 F4 B4 r G4 r C5 G4 E4 G4 C4 r r r
encode "$TMP/bg.wav" "CommonSounds/coding football bg.mp3"

# The kick: a deep thump with a short leathery slap.
tone "$TMP/k1.wav" 0.16 sine 160-60 -- fade q 0.002 0.16 0.12
tone "$TMP/k2.wav" 0.03 whitenoise -- lowpass 3000 fade q 0.001 0.03 0.02 vol 0.6
sox -m "$TMP/k1.wav" "$TMP/k2.wav" "$TMP/kick.wav" norm -2 pad 0 0.05
encode "$TMP/kick.wav" "CommonSounds/hitting obstacle.mp3"

# The poof: a soft burst of air.
tone "$TMP/poof.wav" 0.45 pinknoise -- lowpass 1800 fade q 0.02 0.45 0.35 norm -4
encode "$TMP/poof.wav" "CommonSounds/poof.mp3"

# The ball against a cone: a hollow bonk.
tone "$TMP/b1.wav" 0.22 sine 420-220 -- fade q 0.002 0.22 0.18
tone "$TMP/b2.wav" 0.22 triangle 840-440 -- fade q 0.002 0.22 0.15 vol 0.4
sox -m "$TMP/b1.wav" "$TMP/b2.wav" "$TMP/bonk.wav" norm -2
encode "$TMP/bonk.wav" "CommonSounds/soccer ball kick.mp3"

# The cheer: a crowd's roar swelling and fading, and a horn on top.
tone "$TMP/c1.wav" 2.4 pinknoise -- bandpass 1200 900 tremolo 7 30 fade q 0.25 2.4 0.9 norm -5
melody "$TMP/c2.wav" 0.3 sawtooth G4 C5 E5 G5
sox "$TMP/c2.wav" "$TMP/c3.wav" pad 0.1 1.1
sox -m "$TMP/c1.wav" "$TMP/c3.wav" "$TMP/cheer.wav" norm -3
encode "$TMP/cheer.wav" "CommonSounds/goal cheering.mp3"
