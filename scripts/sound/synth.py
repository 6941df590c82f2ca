"""A small synthesiser. A sound is an array of samples; an instrument takes a frequency and a length in seconds."""

import numpy as np

RATE = 32000
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(note):
    """The frequency of a note such as "A4" or "F#5". A frequency stands for itself."""
    if not isinstance(note, str):
        return note
    semitone = SEMITONES[note[0]] + note.count("#") + 12 * (int(note[-1]) + 1)
    return 440 * 2 ** ((semitone - 69) / 12)


def clock(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def shaped(sound, attack=0.003, release=0.03):
    """Ramps both ends, so that nothing clicks."""
    t = np.arange(len(sound)) / RATE
    return sound * np.minimum(1, t / attack) * np.minimum(1, t[::-1] / release)


def mix(*parts):
    """Adds sounds up. A part is a sound, or a pair of its start in seconds and the sound."""
    timed = [part if isinstance(part, tuple) else (0, part) for part in parts]
    total = np.zeros(max(int(start * RATE) + len(sound) for start, sound in timed))
    for start, sound in timed:
        total[int(start * RATE):][:len(sound)] += sound
    return total


def repeated(sound, count, gap):
    return mix(*[(index * gap, sound) for index in range(count)])


def band(sound, low, high):
    frequencies = np.fft.rfftfreq(len(sound), 1 / RATE) + 1e-9
    response = 1 / np.sqrt((1 + (low / frequencies) ** 6) * (1 + (frequencies / high) ** 6))
    return np.fft.irfft(np.fft.rfft(sound) * response, len(sound))


def noise(seconds, low, high, seed=0):
    sound = band(np.random.default_rng(seed).standard_normal(int(seconds * RATE)), low, high)
    return sound / (3 * sound.std())


def reverb(sound, amount, seconds=0.6, seed=0):
    room = noise(seconds, 250, 5000, seed) * np.exp(-7 * clock(seconds) / seconds)
    size = len(sound) + len(room)
    padded = 1 << size.bit_length()
    wet = np.fft.irfft(np.fft.rfft(sound, padded) * np.fft.rfft(room / np.linalg.norm(room), padded))
    return mix(sound, (0.015, amount * wet[:size]))


def oscillate(frequencies, harmonics=(1,)):
    """A tone that follows a frequency per sample."""
    phase = 2 * np.pi * np.cumsum(frequencies) / RATE
    return sum(level * np.sin(number * phase) for number, level in enumerate(harmonics, 1))


# Instruments

def struck(frequency, seconds, partials):
    """Each partial is its ratio to the frequency, its level and its rate of decay."""
    t = clock(seconds)
    return shaped(sum(level * np.sin(2 * np.pi * frequency * ratio * t) * np.exp(-decay * t)
                      for ratio, level, decay in partials if frequency * ratio < RATE / 2.2))


def marimba(frequency, seconds=0.4):
    return struck(frequency, max(seconds, 0.35), [(1, 1, 9), (4, 0.22, 32), (9.2, 0.05, 70)])


def bell(frequency, seconds=0.8):
    return struck(frequency, max(seconds, 0.8), [(1, 0.8, 5), (2, 0.18, 8), (3, 0.08, 12), (5.4, 0.04, 25)])


def steel_pan(frequency, seconds=0.6):
    return struck(frequency, seconds + 0.25, [(1, 0.7, 4), (2.003, 0.45, 5), (3.01, 0.16, 8), (4.02, 0.07, 13)])


def ukulele(frequency, seconds=0.5):
    return struck(frequency, seconds, [(n, abs(np.sin(0.7 * n)) / n ** 1.3, 3 + 2.2 * n) for n in range(1, 9)])


def bass(frequency, seconds=0.5):
    return struck(frequency, seconds, [(1, 1, 2.5), (2, 0.5, 5), (3, 0.2, 8), (4, 0.08, 12)])


def blown(frequency, seconds, harmonics, attack):
    t = clock(seconds)
    vibrato = 1 + 0.004 * np.sin(2 * np.pi * 5.2 * t) * np.minimum(1, t / 0.4)
    return shaped(oscillate(frequency * vibrato, harmonics) * np.exp(-0.7 * t), attack, min(0.12, seconds / 2))


def flute(frequency, seconds=0.5):
    return blown(frequency, seconds, (0.55, 0.12, 0.05), 0.05)


def horn(frequency, seconds=0.3):
    return blown(frequency, seconds, (0.4, 0.3, 0.2, 0.11, 0.06, 0.03), 0.025)


def pad(frequency, seconds):
    voices = blown(frequency * 0.998, seconds, (1, 0.25), 0.4) + blown(frequency * 1.002, seconds, (1, 0.25), 0.5)
    return shaped(voices / 4, release=0.4)


def run(instrument, notes, gap=0.07, seconds=None):
    """The notes one after the other, or as a chord if there is no gap."""
    length = () if seconds is None else (seconds,)
    return mix(*[(index * gap, instrument(hertz(note), *length)) for index, note in enumerate(notes.split())])


# Noises

def glide(start, end, seconds, harmonics=(1,), decay=3):
    t = clock(seconds)
    return shaped(oscillate(start * (end / start) ** (t / seconds), harmonics) * np.exp(-decay * t / seconds),
                  release=0.015)


def pop(pitch, seconds=0.09):
    """A bubble that rises to the pitch."""
    t = clock(seconds)
    return shaped(oscillate(hertz(pitch) * (1 - 0.5 * np.exp(-t / 0.012))) * np.exp(-3.5 * t / seconds), release=0.015)


def knock(pitch):
    return struck(hertz(pitch), 0.12, [(1, 1, 42), (2.4, 0.4, 75), (4.1, 0.15, 130)])


def tap(seconds, low, high, seed=0):
    return shaped(noise(seconds, low, high, seed) * np.exp(-5 * clock(seconds) / seconds), 0.002, 0.01)


def thump(seconds=0.2):
    return glide(160, 48, seconds, (1, 0.2), decay=4)


def whoosh(seconds, start=400, end=3000):
    """Air that moves from one band to another."""
    share = clock(seconds) / seconds
    air = noise(seconds, start / 1.6, start * 1.6) * (1 - share) + noise(seconds, end / 1.6, end * 1.6, 1) * share
    return air * np.sin(np.pi * share) ** 2


def scatter(instrument, notes, count, seconds, seed=0):
    """Notes at random, thinning out."""
    chance = np.random.default_rng(seed)
    return mix(*[(seconds * (index + chance.random() / 2) / count,
                  (1 - 0.7 * index / count) * instrument(hertz(chance.choice(notes.split()))))
                 for index in range(count)])


def sparkle(seconds=0.5):
    return 0.16 * scatter(bell, "C7 D7 E7 G7 A6 G6", int(seconds * 16), seconds)


def coin(frequency):
    return struck(frequency, 0.25, [(1, 0.6, 18), (1.5, 0.3, 24), (2.76, 0.12, 40)])


def engine(seconds, start, end):
    revolutions = np.linspace(start, end, int(seconds * RATE))
    chug = 0.7 + 0.3 * oscillate(revolutions / 4)
    hum = oscillate(revolutions, (0.5, 0.5, 0.35, 0.25, 0.15, 0.1)) + 0.3 * noise(seconds, 120, 700)
    return shaped(hum * chug, 0.2, 0.4)
