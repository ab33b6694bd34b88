# Shared steps of the path-tile sound scripts: a melody from note names, and
# silence. Source it after tools/sound_common.sh.
note_freq() {  # note_freq NAME -> Hz (C4..B5, "r" a rest)
  case "$1" in
    C4) echo 261.63 ;; D4) echo 293.66 ;; E4) echo 329.63 ;; F4) echo 349.23 ;; G4) echo 392.00 ;;
    A4) echo 440.00 ;; B4) echo 493.88 ;; C5) echo 523.25 ;; D5) echo 587.33 ;; E5) echo 659.25 ;;
    F5) echo 698.46 ;; G5) echo 783.99 ;; A5) echo 880.00 ;; *) echo 0 ;;
  esac
}

silence() {  # silence OUT SECONDS
  tone "$1" "$2" sine 100 -- vol 0
}

melody() {  # melody OUT BEAT WAVE NOTE... : one note a beat, soft attack and release
  local out="$1" beat="$2" wave="$3" i=0 parts=() f
  shift 3
  for n in "$@"; do
    f=$(note_freq "$n")
    if [[ "$f" == 0 ]]; then
      silence "$TMP/m$i.wav" "$beat"
    else
      tone "$TMP/m$i.wav" "$beat" "$wave" "$f" sine "$(awk -v f="$f" 'BEGIN { print f / 2 }')" -- fade q 0.01 "$beat" 0.08 vol 0.5
    fi
    parts+=("$TMP/m$i.wav")
    i=$((i + 1))
  done
  sox "${parts[@]}" "$out" norm -6
}
