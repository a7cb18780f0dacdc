#!/usr/bin/python3
"""Writes Velmira's music and effects beside this file. Needs numpy and sox."""

import subprocess
from pathlib import Path

import numpy as np

RATE = 44100
# Low enough to leave room for quick taps over the music.
MUSIC_PEAK = 0.29
EFFECT_PEAK = 0.35

# "Lantern Waltz", in F. A bar is a chord and its melody; a note lasts one beat, or as many as follow its colon.
BEAT = 60 / 112
BEATS_PER_BAR = 3

OPENING = [
    ("F", "A5 C6:.5 A5:.5 G5"),
    ("Am", "E5:2 C5"),
    ("Bb", "D5 F5:.5 G5:.5 Bb5"),
    ("F", "A5:3"),
]
QUESTION = [
    ("Gm", "Bb5 D6:.5 Bb5:.5 A5"),
    ("Dm", "F5:2 A5"),
    ("G7", "G5:1.5 F5:.5 D5"),
    ("C", "E5 G5:2"),
]
ANSWER = [
    ("Bb", "D6 C6:.5 Bb5:.5 F5"),
    ("Gm", "G5:1.5 A5:.5 Bb5"),
    ("C7", "C6 E5 G5"),
    ("F", "F5:3"),
]
MIDDLE = [
    ("Dm", "D5:.5 E5:.5 F5 A5"),
    ("Am", "C6:1.5 A5:.5 E5"),
    ("Bb", "D5:.5 F5:.5 Bb5 D6"),
    ("F", "C6:2 A5"),
    ("Gm", "Bb5:.5 A5:.5 G5 D5"),
    ("Dm", "A5:.5 G5:.5 F5 D5"),
    ("G7", "B4:.5 D5:.5 F5 A5"),
    ("C7", "G5:2 Bb5"),
]
FAREWELL = [
    ("Bb", "D6 F6:.5 D6:.5 Bb5"),
    ("Bbm", "Db6:2 Bb5"),
    ("C7", "C6 Bb5:.5 G5:.5 E5"),
]
LAST_CHORD = "F2 C3 A3 C4 F4 A4"
LAST_NOTE = "F5"

# The bass note, then the harp's three.
CHORDS = {
    "F": "F2 A3 C4 F4",
    "Gm": "G2 Bb3 D4 G4",
    "G7": "G2 B3 D4 F4",
    "Am": "A2 A3 C4 E4",
    "Bb": "Bb2 Bb3 D4 F4",
    "Bbm": "Bb2 Bb3 Db4 F4",
    "C": "C3 G3 C4 E4",
    "C7": "C3 G3 Bb3 E4",
    "Dm": "D3 A3 D4 F4",
}

# Accompaniments: (beat, which of the harp's notes).
WALTZ = [(1, 0), (1.03, 1), (1.06, 2), (2, 1), (2.03, 2)]
RIPPLE = [(0.5, 0), (1, 1), (1.5, 2), (2, 1), (2.5, 0)]

# Timbres: each partial is (multiple of the pitch, level, seconds to fall to 1/e).
MUSIC_BOX = [(1, 1, 0.6), (2, 0.2, 0.3), (3, 0.06, 0.15), (5.4, 0.03, 0.05)]
MARIMBA = [(1, 1, 0.35), (4, 0.16, 0.07), (9.2, 0.02, 0.02)]
HARP = [(1, 1, 0.5), (2, 0.4, 0.3), (3, 0.16, 0.2), (4, 0.07, 0.12), (5, 0.03, 0.08)]
BASS = [(1, 1, 0.6), (2, 0.6, 0.5), (3, 0.3, 0.35), (4, 0.12, 0.2)]  # overtones carry it on small speakers
CHIME = [(1, 1, 0.09), (2, 0.2, 0.05), (2.76, 0.1, 0.03)]

SECTIONS = [
    (OPENING + QUESTION, MUSIC_BOX, WALTZ),
    (OPENING + ANSWER, MUSIC_BOX, RIPPLE),
    (MIDDLE, MARIMBA, WALTZ),
    (OPENING + FAREWELL, MUSIC_BOX, RIPPLE),
]


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def pitch(note):
    """The frequency of a note such as "A4" or "Bb5"."""
    semitone = "C.D.EF.G.A.B".index(note[0]) - ("b" in note) + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def faded(sound, attack, release):
    """Eases both ends to zero, so that neither clicks."""
    t = np.arange(sound.shape[-1]) / RATE
    ramp = np.minimum(t / attack, t[::-1] / release).clip(0, 1)
    return sound * np.sin(ramp * np.pi / 2) ** 2


def strike(timbre, note, seconds):
    t = timeline(seconds)
    phase = 2 * np.pi * pitch(note) * t
    tone = sum(level * np.sin(multiple * phase) * np.exp(-t / decay) for multiple, level, decay in timbre)
    return faded(tone, 0.005, seconds / 3)


def noise(seconds, centre, decay, seed):
    """A dying burst of noise, about two octaves wide."""
    t = timeline(seconds)
    spectrum = np.fft.rfft(np.random.default_rng(seed).standard_normal(t.size))
    octaves_away = np.log2(np.fft.rfftfreq(t.size, 1 / RATE).clip(1) / centre)
    band = np.fft.irfft(spectrum * np.exp(-(octaves_away**2)), t.size)
    return faded(band / np.abs(band).max() * np.exp(-t / decay), 0.002, seconds / 3)


def mixed(parts):
    """Lays (start in seconds, mono sound, pan from -1 to 1) parts on one stereo track."""
    track = np.zeros((2, max(samples(start) + sound.size for start, sound, _ in parts)))
    for start, sound, pan in parts:
        angle = (pan + 1) * np.pi / 4
        first = samples(start)
        track[:, first : first + sound.size] += np.outer([np.cos(angle), np.sin(angle)], sound)
    return track


def in_a_hall(track):
    """Adds a soft reverberation, and lengthens the track by its tail."""
    echo = np.array([noise(1.5, 1200, 0.3, seed) for seed in (1, 2)])
    echo *= 0.12 / np.linalg.norm(echo, axis=1, keepdims=True)
    echo[:, 0] = 1
    length = track.shape[1] + echo.shape[1]
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(track, size) * np.fft.rfft(echo, size))[:, :length]


def bar_parts(start, chord, melody, lead, accompaniment):
    root, *harmony = CHORDS[chord].split()
    yield start, 0.42 * strike(BASS, root, 3.2 * BEAT), 0
    for beat, index in accompaniment:
        # Damped at the bar line, so that one chord does not blur into the next.
        ring = (BEATS_PER_BAR - beat + 0.4) * BEAT
        yield start + beat * BEAT, 0.24 * strike(HARP, harmony[index], ring), -0.4
    beat = 0
    for word in melody.split():
        note, _, length = word.partition(":")
        beats = float(length or 1)
        accent = 1 if beat == 0 else 0.8
        yield start + beat * BEAT, accent * strike(lead, note, (beats + 0.8) * BEAT), 0.15
        beat += beats
    if beat != BEATS_PER_BAR:
        raise ValueError(f"The bar '{melody}' has {beat} beats")


def music():
    parts, start = [], 0
    for bars, lead, accompaniment in SECTIONS:
        for chord, melody in bars:
            parts += bar_parts(start, chord, melody, lead, accompaniment)
            start += BEATS_PER_BAR * BEAT
    # The last chord dies away into a rest, which hides the restart.
    parts.append((start, strike(MUSIC_BOX, LAST_NOTE, 2.4), 0.15))
    for index, note in enumerate(LAST_CHORD.split()):
        parts.append((start + 0.09 * index, 0.3 * strike(HARP, note, 2), -0.3))
    return in_a_hall(mixed(parts))


def sparkle():
    """A run up the tune's pentatonic scale, pitched above the melody."""
    notes = "F6 A6 C7 D7 F7 A7".split()
    return mixed([(0.045 * i, 0.88**i * strike(CHIME, note, 0.32), 0.12 * i - 0.3) for i, note in enumerate(notes)])


def pop():
    """A bubble: a quick upward glide, which stands out from the music's steady notes."""
    t = timeline(0.18)
    phase = 2 * np.pi * np.cumsum(1150 - 800 * np.exp(-t / 0.035)) / RATE
    bubble = (np.sin(phase) + 0.2 * np.sin(2 * phase)) * np.exp(-t / 0.05)
    return mixed([(0, faded(bubble, 0.003, 0.06), 0)])


def shutter():
    """The blades snap open, the spring whirs, and they snap shut a little lower."""
    bursts = [
        (0, noise(0.08, 3400, 0.025, seed=3)),
        (0, 0.6 * noise(0.08, 900, 0.02, seed=4)),
        (0.03, 0.25 * noise(0.1, 5000, 0.06, seed=5)),
        (0.12, noise(0.16, 2300, 0.04, seed=6)),
        (0.12, 0.7 * noise(0.16, 600, 0.03, seed=7)),
    ]
    # Rounding off the spikes makes it louder for the same peak.
    return np.tanh(3 * mixed([(start, burst, 0) for start, burst in bursts]))


def save(name, track, peak):
    frames = (track * peak / np.abs(track).max()).T.astype("<f4")
    raw = ["-t", "f32", "-L", "-r", str(RATE), "-c", "2", "-"]
    ogg = ["-C", "5", "--comment", "", Path(__file__).with_name(f"{name}.ogg")]
    # -R makes the same score give the same bytes.
    subprocess.run(["sox", "-R", *raw, *ogg], input=frames.tobytes(), check=True)


if __name__ == "__main__":
    save("bgMusic", music(), MUSIC_PEAK)
    save("itemsfx", sparkle(), EFFECT_PEAK)
    save("roundbtnsfx", pop(), EFFECT_PEAK)
    save("camerasfx", shutter(), EFFECT_PEAK)
