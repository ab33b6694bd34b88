#!/usr/bin/env python3
"""Makes the shell's sounds (short tones, clicks and jingles of the title,
splash, intro and menus) under the data folder.

Each sound is a list of sox synthesis steps that are joined end to end, then
encoded as a small mono MP3. sox runs with -R (fixed seeds) and -D (no
dither), so every run makes the same bytes. Needs the Debian packages sox,
libsox-fmt-mp3 and lame.

Run: tools/sounds/shell.py [--out DATA_DIR] [NAME ...] (default: all).
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import datadir  # noqa: E402

RATE = "22050"
SOX = ["sox", "-R", "-D"]

# A step: (seconds, sox synth arguments, extra effects).
# "fade q IN LEN OUT" shapes each step so nothing clicks.
# A sound is a list of steps, or a dict {"layers": [steps, ...]} whose layers
# are mixed (a tune over its bass line).

NOTES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def freq(note):
    """'C4', 'F#5', 'Bb3' as Hz ('R' is a rest)."""
    name, octave = note[:-1], int(note[-1])
    semis = NOTES[name[0]] + (1 if "#" in name else 0) - (1 if "b" in name[1:] else 0)
    return 440.0 * 2 ** ((semis + 12 * (octave - 4)) / 12)


def tune(notes, beat, voice="pluck", vol="0.5"):
    """A line of notes: 'C4:1 E4:1 R:2' (note:beats)."""
    steps = []
    for item in notes.split():
        note, beats = item.split(":")
        secs = beat * float(beats)
        if note == "R":
            steps.append((secs, ["sine", "440"], ["vol", "0"]))
        else:
            steps.append((secs, [voice, f"{freq(note):.2f}"],
                          ["fade", "q", "0.005", str(secs), str(min(0.08, secs / 2)), "vol", vol]))
    return steps


def silence(secs):
    return (secs, ["sine", "440"], ["vol", "0"])


def key_click(pitch):
    return [(0.05, ["square", str(pitch)], ["fade", "q", "0.001", "0.05", "0.04", "highpass", "900", "vol", "0.35"])]


BEAT = 0.25  # the background loop at 120 beats a minute, two notes a beat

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
    # The tap on the title logo: a springy rise.
    "PlayButton.mp3": [
        (0.12, ["sine", "300:700"], ["fade", "q", "0.005", "0.12", "0.02", "vol", "0.6"]),
        (0.2, ["triangle", "900:1400"], ["fade", "q", "0.005", "0.2", "0.15", "vol", "0.5"]),
    ],
    # The title logo types its letters.
    "SoundsVembyCoder/keyboard 1.mp3": key_click(1900),
    "SoundsVembyCoder/keyboard 2.mp3": key_click(1500),
    # The shell's background loop (about 8 s, restarted at its end).
    "Didirazodez.mp3": {"layers": [
        tune("C5:1 E5:1 G5:1 E5:1 F5:1 A5:1 G5:2 E5:1 G5:1 C6:1 G5:1 A5:1 F5:1 E5:2 "
             "D5:1 F5:1 A5:1 F5:1 G5:1 E5:1 C5:2 D5:1 E5:1 F5:1 D5:1 C5:4", BEAT, "pluck", "0.45"),
        tune("C3:4 F3:4 C3:4 F3:4 D3:4 G3:4 F3:4 C3:4", BEAT, "triangle", "0.3"),
    ]},
    # The brand splash's jingle (2.5 s).
    "BgSounds/vemby_music.mp3": {"layers": [
        [silence(0.3)] + tune("G4:1 C5:1 E5:1 G5:3 E5:1 G5:4", 0.14, "pluck", "0.5"),
        [silence(0.3)] + [(0.33, ["sine", "200:900"], ["fade", "q", "0.01", "0.33", "0.1", "vol", "0.25"])] +
        tune("C4:4 C4:6", 0.14, "triangle", "0.3"),
    ]},
    # The intro video's own sounds: four blocks drop, steps, and a cheer at the flag (5 s).
    "intoVideoSound.mp3": [
        silence(0.55),
        (0.12, ["sine", "900:300"], ["fade", "q", "0.005", "0.12", "0.08", "vol", "0.5"]), silence(0.21),
        (0.12, ["sine", "950:320"], ["fade", "q", "0.005", "0.12", "0.08", "vol", "0.5"]), silence(0.21),
        (0.12, ["sine", "1000:340"], ["fade", "q", "0.005", "0.12", "0.08", "vol", "0.5"]), silence(0.21),
        (0.12, ["sine", "1050:360"], ["fade", "q", "0.005", "0.12", "0.08", "vol", "0.5"]), silence(0.18),
    ] + [(0.06, ["square", "220"], ["vol", "0.3", "fade", "q", "0.002", "0.06", "0.05", "lowpass", "800"]),
         silence(0.19)] * 10 + tune("C5:1 E5:1 G5:1 C6:3", 0.11, "pluck", "0.5"),
    # The intro video's music bed (5 s).
    "introBGSound.mp3": {"layers": [
        tune("E4:2 G4:2 A4:2 G4:2 E4:2 D4:2 C4:4 E4:2 G4:2 A4:2 C5:2 A4:2 G4:6", 0.156, "pluck", "0.3"),
        tune("C3:8 F3:8 C3:8 G3:8", 0.156, "triangle", "0.2"),
    ]},
}


def render(steps, tmp, tag):
    parts = []
    for i, (secs, synth, effects) in enumerate(steps):
        part = os.path.join(tmp, f"{tag}part{i}.wav")
        subprocess.run([*SOX, "-n", "-r", RATE, "-c", "1", "-b", "16", part, "synth", str(secs), *synth, *effects],
                       check=True)
        parts.append(part)
    joined = os.path.join(tmp, f"{tag}joined.wav")
    if len(parts) == 1:
        return parts[0]
    subprocess.run([*SOX, *parts, joined], check=True)
    return joined


def make(name, sound, tmp, data_dir):
    if isinstance(sound, dict):
        layers = [render(steps, tmp, f"l{i}") for i, steps in enumerate(sound["layers"])]
        joined = os.path.join(tmp, "mixed.wav")
        subprocess.run([*SOX, "-m", *layers, joined], check=True)
    else:
        joined = render(sound, tmp, "")
    out = os.path.join(data_dir, name)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    subprocess.run(["lame", "--quiet", "--noreplaygain", "-m", "m", "-b", "48", "--resample", "22.05", joined, out], check=True)
    print(f"{name}: {os.path.getsize(out)} bytes")


def main(names, data_dir):
    unknown = [n for n in names if n not in SOUNDS]
    if unknown:
        sys.exit("unknown sound: " + ", ".join(unknown))
    with tempfile.TemporaryDirectory() as tmp:
        for name in names or SOUNDS:
            make(name, SOUNDS[name], tmp, data_dir)


if __name__ == "__main__":
    args = datadir.parse(__doc__, lambda ap: ap.add_argument("names", nargs="*", help="sounds to make"))
    main(args.names, args.out)
