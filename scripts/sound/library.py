"""Writes a sound into the content: its Ogg file, and the settings asset that the game plays it by."""

import json
import subprocess
from pathlib import Path

import numpy as np

from synth import RATE, shaped

CONTENT = Path(__file__).resolve().parents[2] / "content"
LOUDNESS = -16  # dB below full scale, over the loudest stretch
STRETCH = 0.15
CEILING = 0.75  # leaves room for the encoder's overshoot


def route(group, mixer="Main"):
    return {"Mixer": f"Audio/Mixers/{mixer}", "Name": group}


def levelled(sound):
    power = (sound ** 2).reshape(len(sound), -1).mean(axis=1)
    window = int(STRETCH * RATE)
    energy = np.cumsum(np.pad(power, window))
    loudest = np.sqrt((energy[window:] - energy[:-window]).max() / window)
    return sound * min(10 ** (LOUDNESS / 20) / loudest, CEILING / np.abs(sound).max())


def trimmed(sound, floor=0.004):
    """Without the silence at its ends, which would only keep a channel busy."""
    audible = np.flatnonzero(np.abs(sound) > floor * np.abs(sound).max())
    return shaped(sound[audible[0]:audible[-1]], 0.001, 0.01)


def save_clip(address, sound):
    file = CONTENT / "sounds" / f"{address}.ogg"
    file.parent.mkdir(parents=True, exist_ok=True)
    samples = (levelled(sound) * 32767).astype("<i2")
    # A fixed serial number keeps an unchanged sound's file unchanged.
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={sound.ndim}", f"--raw-rate={RATE}", "--quality=2",
                    "--serial=1", "--discard-comments", "-o", file, "-"], input=samples.tobytes(), check=True)


def save(name, *takes, volume=1, **settings):
    """Of several takes the game picks one at random. `settings` are fields of AudioSettings."""
    asset = {"AssetName": Path(name).name}
    if len(takes) == 1:
        save_clip(name, takes[0])
        asset["AudioClip"] = name
    else:
        asset["AudioClips"] = []
        for number, take in enumerate(takes, 1):
            save_clip(f"{name}_{number}", take)
            asset["AudioClips"].append({"AudioClip": f"{name}_{number}", "Possibility": 1})
    if volume != 1:
        asset.update(MinVolume=volume, MaxVolume=volume)

    file = CONTENT / "config/Audio/Configs" / f"{name}.json"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(json.dumps(asset | settings, indent=2) + "\n")
