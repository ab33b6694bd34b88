#!/usr/bin/env python3
"""Makes the app's packaged sounds under data/ (short tones, clicks and jingles).

Each sound is a list of sox synthesis steps that are joined end to end, then
encoded as a small mono MP3. Needs the Debian packages sox, libsox-fmt-mp3
and lame. Run from anywhere: tools/make_sounds.py [NAME ...] (default: all).
"""
import os
import subprocess
import sys
import tempfile

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
RATE = "22050"

# A step: (seconds, sox synth arguments, extra effects).
# "fade q IN LEN OUT" shapes each step so nothing clicks.
SOUNDS = {
    # A bubble pop: a quick upward sweep.
    "Pop_Bubbles_07.mp3": [
        (0.10, ["sine", "320:980"], ["fade", "q", "0.004", "0.10", "0.07", "vol", "0.7"]),
    ],
    # A soft wooden click for back and close buttons.
    "Select puzzle piece- Click.mp3": [
        (0.045, ["sine", "1500:900"], ["fade", "q", "0.002", "0.045", "0.035", "vol", "0.6"]),
        (0.03, ["sine", "700"], ["fade", "q", "0.002", "0.03", "0.025", "vol", "0.3"]),
    ],
    # A bright two-note chime.
    "Bubble Correct Answer.mp3": [
        (0.13, ["sine", "660"], ["fade", "q", "0.005", "0.13", "0.06", "vol", "0.55"]),
        (0.22, ["sine", "990"], ["fade", "q", "0.005", "0.22", "0.16", "vol", "0.55"]),
    ],
}


def make(name, steps, tmp):
    parts = []
    for i, (secs, synth, effects) in enumerate(steps):
        part = os.path.join(tmp, f"part{i}.wav")
        subprocess.run(["sox", "-n", "-r", RATE, "-c", "1", "-b", "16", part, "synth", str(secs), *synth, *effects],
                       check=True)
        parts.append(part)
    joined = os.path.join(tmp, "joined.wav")
    if len(parts) == 1:
        joined = parts[0]
    else:
        subprocess.run(["sox", *parts, joined], check=True)
    out = os.path.join(DATA, name)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    subprocess.run(["lame", "--quiet", "-m", "m", "-b", "48", "--resample", "22.05", joined, out], check=True)
    print(f"{name}: {os.path.getsize(out)} bytes")


def main(names):
    unknown = [n for n in names if n not in SOUNDS]
    if unknown:
        sys.exit("unknown sound: " + ", ".join(unknown))
    with tempfile.TemporaryDirectory() as tmp:
        for name in names or SOUNDS:
            make(name, SOUNDS[name], tmp)


if __name__ == "__main__":
    main(sys.argv[1:])
