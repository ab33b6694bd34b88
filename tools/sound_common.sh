# Shared by the sound scripts in tools/: where sounds go, which to make, and
# the sox/lame steps that make them. Source it after `set -euo pipefail`;
# set TONE_GAIN (e.g. -6) before calling tone for headroom ahead of filters.
DATA="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/data"
RATE=22050
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT

FORCE=()
if [[ "${1:-}" == "--force" ]]; then
  shift
  FORCE=("$@")
fi

wanted() {  # wanted REL: true when REL is to be made now
  local rel="$1" f
  if [[ ${#FORCE[@]} -gt 0 ]]; then
    for f in "${FORCE[@]}"; do [[ "$f" == "$rel" ]] && return 0; done
    return 1
  fi
  [[ ! -e "$DATA/$rel" ]]
}

encode() {  # encode WAV REL
  mkdir -p "$(dirname "$DATA/$2")"
  lame --quiet -m m -b 48 --resample 22.05 "$1" "$DATA/$2"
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
