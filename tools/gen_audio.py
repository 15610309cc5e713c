#!/usr/bin/env python3
"""Writes the game's sound clips (data/audio/*.wav) and the SoundManager prefab that
plays them (data/prefabs/SoundManager.json). Everything is synthesised here from a few
notes: mono, 16 bit, 22050 Hz, a few seconds each. Standard library only.

    python3 tools/gen_audio.py
"""
import json
import math
import os
import struct
import wave

import genroot

ROOT = os.path.join(genroot.out_root(), "data")
RATE = 22050

# Note names to frequencies (A4 = 440 Hz); "-" is a rest.
NAMES = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2,
         "G#": -1, "A": 0, "A#": 1, "B": 2}


def freq(note):
    name, octave = note[:-1], int(note[-1])
    return 440.0 * 2 ** ((NAMES[name] + 12 * (octave - 4)) / 12)


def envelope(t, length, attack=0.01, release=0.08):
    if t < attack:
        return t / attack
    if t > length - release:
        return max(0.0, (length - t) / release)
    return 1.0


def tone(f, length, kind="soft", volume=1.0, decay=3.0):
    """One note: `soft` is a sine with a little octave, `bell` a plucked bell, `square`
    a mellow square (a few odd harmonics)."""
    n = int(length * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        if kind == "bell":
            v = (math.sin(2 * math.pi * f * t) + 0.4 * math.sin(2 * math.pi * 2 * f * t) +
                 0.15 * math.sin(2 * math.pi * 3.01 * f * t)) * math.exp(-decay * t) / 1.55
        elif kind == "square":
            v = sum(math.sin(2 * math.pi * k * f * t) / k for k in (1, 3, 5, 7)) / 1.5
        else:
            v = (math.sin(2 * math.pi * f * t) + 0.25 * math.sin(2 * math.pi * 2 * f * t)) / 1.25
        out.append(v * volume * envelope(t, length))
    return out


def sequence(notes, beat, kind="soft", volume=1.0, gap=0.9, decay=3.0):
    """notes: (name, beats) pairs; each note sounds for `gap` of its length."""
    out = []
    for name, beats in notes:
        length = beat * beats
        if name == "-":
            out += [0.0] * int(length * RATE)
            continue
        part = tone(freq(name), length * gap, kind, volume, decay)
        out += part + [0.0] * (int(length * RATE) - len(part))
    return out


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def bass(roots, beat, beats_each, volume=0.35):
    return sequence([(r, beats_each) for r in roots], beat, "soft", volume, gap=0.95)


def drums(bars, beat, volume=0.25):
    """A soft kick on beats 1 and 3 and a tick on every half beat."""
    out = [0.0] * int(bars * 4 * beat * RATE)
    for b in range(bars * 8):
        start = int(b * beat / 2 * RATE)
        if b % 4 == 0:  # kick: a falling sine
            for i in range(int(0.12 * RATE)):
                t = i / RATE
                f = 110 * math.exp(-18 * t) + 45
                out[start + i] += volume * math.sin(2 * math.pi * f * t) * math.exp(-25 * t)
        seed = 12345 + b
        for i in range(int(0.02 * RATE)):  # tick: a short burst of noise
            seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
            noise = seed / 0x3FFFFFFF - 1.0
            if start + i < len(out):
                out[start + i] += volume * 0.25 * noise * math.exp(-200 * i / RATE)
    return out


def loop_fade(samples, ms=8):
    """Short fades at both ends so a looping clip does not click at its seam."""
    n = int(RATE * ms / 1000)
    for i in range(min(n, len(samples))):
        samples[i] *= i / n
        samples[-1 - i] *= i / n
    return samples


def menu_music():
    beat = 0.5  # 120 beats a minute, two bars of four
    melody = sequence([("E5", 1), ("G5", 1), ("A5", 1), ("G5", 0.5), ("E5", 0.5),
                       ("D5", 1), ("E5", 1), ("C5", 2)], beat, "bell", 0.45, decay=2.5)
    return loop_fade(mix(melody, bass(["C3", "A2", "F2", "G2"], beat, 2), drums(2, beat, 0.2)))


def city_music():
    beat = 0.4  # 150 a minute: busy streets
    riff = [("A4", 0.5), ("C5", 0.5), ("E5", 0.5), ("C5", 0.5)] * 2 + \
           [("G4", 0.5), ("B4", 0.5), ("D5", 0.5), ("B4", 0.5)] * 2 + \
           [("F4", 0.5), ("A4", 0.5), ("C5", 0.5), ("A4", 0.5)] * 2 + \
           [("E4", 0.5), ("G#4", 0.5), ("B4", 0.5), ("E5", 0.5)] * 2
    return loop_fade(mix(sequence(riff, beat, "square", 0.22, gap=0.7),
                         bass(["A2", "G2", "F2", "E2"], beat, 4, 0.4), drums(4, beat, 0.25)))


def village_music():
    beat = 0.5  # 120 a minute, a lilting tune over open fifths
    tune = sequence([("G4", 1), ("B4", 0.5), ("D5", 0.5), ("E5", 1), ("D5", 1),
                     ("B4", 1), ("A4", 0.5), ("G4", 0.5), ("A4", 2),
                     ("G4", 1), ("B4", 0.5), ("D5", 0.5), ("E5", 1), ("G5", 1),
                     ("D5", 1), ("B4", 0.5), ("A4", 0.5), ("G4", 2)], beat, "soft", 0.4)
    drone = mix(bass(["G2", "G2", "C3", "D3"], beat, 4, 0.25),
                bass(["D3", "D3", "G3", "A3"], beat, 4, 0.15))
    return loop_fade(mix(tune, drone))


def loading_music():
    beat = 0.375  # a light arpeggio that can loop under the bar
    arp = sequence([("C5", 0.5), ("E5", 0.5), ("G5", 0.5), ("E5", 0.5)] * 2 +
                   [("A4", 0.5), ("C5", 0.5), ("E5", 0.5), ("C5", 0.5)] * 2, beat, "bell",
                   0.4, decay=4.0)
    return loop_fade(mix(arp, bass(["C3", "A2"], beat, 4, 0.3)))


def selection_page():
    return sequence([("C5", 0.5), ("G5", 1)], 0.12, "bell", 0.6, decay=6.0)


def level_selection():
    return sequence([("E5", 0.5), ("A5", 1)], 0.12, "bell", 0.6, decay=6.0)


def button_click():
    # A short, dry tick: a high bell note that dies within a tenth of a second.
    return tone(freq("E6"), 0.08, "bell", 0.7, decay=40.0)


def level_win():
    up = sequence([("C5", 0.5), ("E5", 0.5), ("G5", 0.5), ("C6", 1.5)], 0.18, "bell", 0.55,
                  gap=1.0, decay=2.0)
    chord = [0.0] * int(0.54 * RATE) + mix(*(tone(freq(n), 1.2, "soft", 0.2)
                                             for n in ("C4", "E4", "G4")))
    return mix(up, chord)


def level_fail():
    down = sequence([("G4", 1), ("F#4", 1), ("F4", 1), ("E4", 3)], 0.22, "square", 0.3, gap=0.95)
    return mix(down, sequence([("C3", 6)], 0.22, "soft", 0.3))


# Clip, how it is made, whether its source loops, and its volume.
CLIPS = [
    ("menu_music.wav", menu_music, True, 0.7),
    ("city_music.wav", city_music, True, 0.6),
    ("village_music.wav", village_music, True, 0.6),
    ("loading_music.wav", loading_music, True, 0.7),
    ("selection_page.wav", selection_page, False, 1.0),
    ("level_selection.wav", level_selection, False, 1.0),
    ("button_click.wav", button_click, False, 1.0),
    ("level_win.wav", level_win, False, 1.0),
    ("level_fail.wav", level_fail, False, 1.0),
]

# The SoundManager's fields and the child holding each clip.
SOURCES = [
    ("audio_menu", "MenuMusic", "menu_music.wav"),
    ("audio_City", "CityMusic", "city_music.wav"),
    ("audio_Forest", "VillageMusic", "village_music.wav"),
    ("audio_loading", "LoadingMusic", "loading_music.wav"),
    ("audio_selectionPage", "SelectionPage", "selection_page.wav"),
    ("audio_levelSelection", "LevelSelection", "level_selection.wav"),
    ("audio_btn", "ButtonClick", "button_click.wav"),
    ("audio_levelWin", "LevelWin", "level_win.wav"),
    ("audio_levelFail", "LevelFail", "level_fail.wav"),
]


def write_wav(path, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.89 / peak if peak > 0.89 else 1.0  # headroom, never clipping
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s * scale)) * 32767))
                      for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def sound_manager_prefab():
    clip = {name: (loop, volume) for name, _, loop, volume in CLIPS}
    comp = {"type": "SoundManager"}
    children = []
    for field, child, name in SOURCES:
        comp[field] = {"ref": child}
        loop, volume = clip[name]
        children.append({"name": child, "components": [
            {"type": "AudioSource", "clip": name, "loop": loop, "volume": volume}]})
    return {"name": "SoundManager", "components": [comp], "children": children}


def main():
    os.makedirs(os.path.join(ROOT, "audio"), exist_ok=True)
    os.makedirs(os.path.join(ROOT, "prefabs"), exist_ok=True)
    total = 0
    for name, make, _, _ in CLIPS:
        path = os.path.join(ROOT, "audio", name)
        write_wav(path, make())
        total += os.path.getsize(path)
        print(f"{name}: {os.path.getsize(path) // 1024} KiB")
    with open(os.path.join(ROOT, "prefabs", "SoundManager.json"), "w") as f:
        json.dump(genroot.marked(sound_manager_prefab(), "gen_audio.py"), f, indent=1)
        f.write("\n")
    print(f"total {total // 1024} KiB")


if __name__ == "__main__":
    main()
