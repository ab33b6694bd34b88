# Shared by the sound scripts in tools/sounds/: where sounds go and the sox,
# espeak-ng and lame steps that make them. Source it after `set -euo pipefail`;
# set TONE_GAIN (e.g. -6) before calling tone for headroom ahead of filters.
#
# A script writes into the repository's data/ folder, or into the folder given
# with --out DIR (tools/make_data --check writes into a temporary one); a
# script that asks `wanted` before each sound makes only those missing there,
# or those named after --force. Every
# step is repeatable: sox runs with -R (fixed seeds for its noise) and -D (no
# dither), lame writes no tags beyond its own header, so a script makes the
# same bytes at every run.
DATA="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/data"
if [[ "${1:-}" == "--out" ]]; then
  DATA="$(mkdir -p "$2" && cd "$2" && pwd)"
  shift 2
fi
FORCE=()
if [[ "${1:-}" == "--force" ]]; then
  shift
  FORCE=("$@")
fi

wanted() {  # wanted REL: for scripts that leave existing files alone; true when REL is to be made
  local rel="$1" f
  if [[ ${#FORCE[@]} -gt 0 ]]; then
    for f in "${FORCE[@]}"; do [[ "$f" == "$rel" ]] && return 0; done
    return 1
  fi
  [[ ! -e "$DATA/$rel" ]]
}
RATE=22050
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
# Every sox of a script that sources this file is repeatable.
sox() { command sox -R -D "$@"; }
# Numbers that awk prints for sox read the same under any locale.
export LC_ALL=C

# espeak-ng's breath noise (the +f voice variants) draws on the C library's
# rand(), never seeded, so a run makes the same bytes only while nothing else
# in the process draws from it first. Even when it only writes a WAV file,
# espeak-ng opens a sound-server client; on a machine that has no runtime
# link under ~/.config/pulse/ yet (a fresh home, a new container, a cleaned
# /tmp) that client picks a random runtime folder name with rand(), a varying
# number of draws, and the spoken words come out different. Naming a server
# that cannot exist keeps the client from looking for a runtime folder at all
# (and from talking to whatever server the machine runs).
espeak-ng() { PULSE_SERVER=unix:/nonexistent/make-data-no-sound-server command espeak-ng "$@"; }

encode() {  # encode WAV REL
  mkdir -p "$(dirname "$DATA/$2")"
  lame --quiet --noreplaygain -m m -b 48 --resample 22.05 "$1" "$DATA/$2"
  echo "$2: $(stat -c %s "$DATA/$2") bytes, $(soxi -D "$DATA/$2") s"
}

tone() {  # tone OUT SECONDS SYNTH... -- EFFECTS...
  local out="$1" secs="$2"
  shift 2
  local synth=() effects=()
  while [[ $# -gt 0 && "$1" != "--" ]]; do synth+=("$1"); shift; done
  [[ $# -gt 0 ]] && shift
  effects=("$@")
  sox -n -r $RATE -c 1 -b 16 "$out" synth "$secs" "${synth[@]}" ${TONE_GAIN:+gain "$TONE_GAIN"} "${effects[@]}"
}

silence() {  # silence OUT SECONDS
  sox -n -r $RATE -c 1 -b 16 "$1" synth "$2" sine 100 vol 0
}

voice() {  # voice REL TEXT: a bright, friendly spoken word
  local rel="$1" text="$2"
  espeak-ng -v en-us+f3 -s 150 -p 65 -a 160 -w "$TMP/v.wav" "$text"
  sox "$TMP/v.wav" -r $RATE -c 1 -b 16 "$TMP/v2.wav" silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse \
    norm -2
  sox "$TMP/v2.wav" "$TMP/v3.wav" fade q 0.005 "$(soxi -D "$TMP/v2.wav")" 0.03 pad 0 0.05
  encode "$TMP/v3.wav" "$rel"
}

notes() {  # notes OUT SECONDS DIVIDE VOICE EFFECT... -- NOTE...
  # One tone a note, end to end: each NOTE (a key of the array HZ, or R for a
  # rest) sounds SECONDS long, the synth VOICE at HZ[NOTE] / DIVIDE, shaped
  # by the EFFECTs.
  local out="$1" secs="$2" divide="$3" voice="$4" effects=() parts=() i=0 n
  shift 4
  while [[ "$1" != "--" ]]; do effects+=("$1"); shift; done
  shift
  for n in "$@"; do
    if [[ "$n" == "R" ]]; then
      silence "$out.$i.wav" "$secs"
    else
      tone "$out.$i.wav" "$secs" "$voice" "$(awk -v f="${HZ[$n]}" -v d="$divide" 'BEGIN { print f / d }')" -- \
        "${effects[@]}"
    fi
    parts+=("$out.$i.wav")
    i=$((i + 1))
  done
  sox "${parts[@]}" "$out"
}
