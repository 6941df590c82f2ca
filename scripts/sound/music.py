"""The music: loops of sixteen bars in C major.

A tune is written in eighth notes, eight to the bar: a note starts a tone, "-" holds it, and "." is a rest.
"""

from dataclasses import dataclass

from library import route, save
from synth import *

# Root and fifth for the bass, then the notes to strum.
CHORDS = {
    "C": ("C3", "G2", "G3 C4 E4 G4"),
    "Dm": ("D3", "A2", "A3 D4 F4 A4"),
    "Em": ("E2", "B2", "G3 B3 E4 G4"),
    "F": ("F2", "C3", "A3 C4 F4 A4"),
    "G": ("G2", "D3", "G3 B3 D4 G4"),
    "Am": ("A2", "E2", "A3 C4 E4 A4"),
}
EIGHTHS = 8


@dataclass
class Song:
    chords: str
    tune: str


@dataclass
class Band:
    """The patterns give one bar: "x" strikes, and for the bass "1" and "5" are the root and the fifth."""
    tempo: int
    lead: callable
    strum: str
    bass: str
    kick: str
    clap: str
    shaker: str
    swing: float = 0
    lead_level: float = 0.55


THEME = Song("C G Am F C G F C F G Em Am F G C G", """
    E5 - G5 - C6 - G5 E5 | D5 - G5 - B5 - - . | C5 - E5 - A5 - G5 E5 | F5 - A5 G5 F5 - - . |
    E5 - G5 - C6 - D6 E6 | D6 - B5 - G5 - - . | A5 - C6 A5 F5 - D5 - | C5 - - - . . E5 G5 |
    A5 - - C6 - A5 F5 - | G5 - - B5 - G5 D5 - | E5 G5 B5 - G5 - E5 - | A5 - - - . . G5 A5 |
    C6 - A5 - F5 - A5 C6 | D6 - B5 - G5 - A5 B5 | C6 - - - G5 - E5 - | D5 - - - . . C5 D5""")

HOME = Song("C Em F C Dm Am F G C Em F C Dm G C C", """
    G4 - C5 - E5 - - D5 | E5 - - - B4 - - . | A4 - C5 - F5 - E5 D5 | E5 - - - - - . . |
    F5 - - E5 D5 - A4 - | C5 - - D5 E5 - - . | A5 - G5 - F5 - C5 - | D5 - - - - - . . |
    G4 - C5 - E5 - G5 - | B5 - - A5 G5 - - . | A5 - - G5 F5 - A5 - | G5 - - - E5 - - . |
    F5 - A5 - F5 - D5 - | B4 - D5 - G5 - - F5 | E5 - D5 - C5 - - - | - - - - . . . .""")

WAITING = Song("C Am Dm G C Am Dm G F F C C Dm G C G", """
    C5 . E5 G5 . E5 G5 . | A5 . E5 C5 . . . . | D5 . F5 A5 . F5 A5 . | G5 . D5 B4 . . . . |
    C5 . E5 G5 . E5 C6 . | A5 . C6 A5 . E5 . . | F5 . E5 D5 . F5 A5 . | G5 . . . . G5 A5 B5 |
    C6 . A5 . F5 . A5 C6 | . A5 . F5 . . . . | G5 . E5 . C5 . E5 G5 | . E5 . C5 . . . . |
    D5 E5 F5 . A5 . F5 . | D5 E5 G5 . B5 . G5 . | C6 . G5 E5 . C5 . . | D5 . . G4 . A4 B4 .""")

# It leaves gaps, since the caller speaks over it.
ROUND = Song("C F C G C F G C Am F C G Am F G G", """
    G4 C5 . E5 . . . . | A4 C5 . F5 . . . . | E5 . G5 . E5 C5 . . | D5 . . . . . . . |
    G4 C5 . E5 . . . . | A4 C5 . F5 . . A5 . | G5 . D5 . B4 D5 . . | C5 . . . . . . . |
    E5 . . A5 . . E5 . | F5 . . C5 . . . . | E5 . . G5 . . E5 . | D5 . . B4 . . . . |
    C5 E5 . A5 . . . . | C5 F5 . A5 . . . . | B5 . G5 . D5 . G5 . | . . . . D5 B4 A4 .""")

# The opening film's: it rises from a quiet start to the clubhouse's lights, and ends on the tonic.
INTRO = Song("Am F C G Am F G G C C", """
    A4 - - - C5 - - - | F4 - - - A4 - C5 - | E5 - - - G5 - E5 - | D5 - - - B4 - - . |
    C5 - E5 - A5 - G5 - | F5 - A5 - C6 - A5 - | B5 - - - D6 - - - | G5 - B5 - D6 - G6 - |
    E6 - - - - - G5 - | C6 - - - - - - - """)

TRACKS = {
    "Game/Music/sfx_music_main":
        (THEME, Band(108, steel_pan, "x.xx.xxx", "1..5..1.", "x...x...", "..x...x.", "xxxxxxxx", swing=0.12)),
    "Clubhouse/Music/sfx_music_clubhouse":
        (HOME, Band(84, flute, "x..x..x.", "1...5...", "x.......", "........", "..x...x.", swing=0.2)),
    "Lobby/Music/sfx_music_lobby":
        (WAITING, Band(116, marimba, ".x.x.x.x", "1...5.1.", "x...x...", "..x...x.", "x.xxx.xx", swing=0.25)),
    "Game/Music/sfx_music_gameplay1":
        (ROUND, Band(104, marimba, "..x..x.x", "1..1..5.", "x...x...", "......x.", "xxxxxxxx", lead_level=0.42)),
    "Game/Music/sfx_music_gameplay2":
        (ROUND, Band(132, steel_pan, ".x.x.xxx", "1.15.15.", "x.x.x.x.", "..x...x.", "xxxxxxxx", lead_level=0.42)),
}


def tones(tune):
    """The start, the note and the length of each tone, in eighths."""
    bars = [bar.split() for bar in tune.split("|")]
    assert all(len(bar) == EIGHTHS for bar in bars)
    found = []
    for position, step in enumerate(step for bar in bars for step in bar):
        if step == "-":
            found[-1][2] += 1
        elif step != ".":
            found.append([position, step, 1])
    return found


class Loop:
    """A stereo recording whose end runs into its start."""

    def __init__(self, bars, band):
        self.eighth = 30 / band.tempo
        self.swing = band.swing
        self.length = int(bars * EIGHTHS * self.eighth * RATE)
        self.sides = [[], []]

    def add(self, position, sound, level, pan=0):
        start = (position + self.swing * (position % 2)) * self.eighth
        for side, share in zip(self.sides, (1 - pan, 1 + pan)):
            side.append((start, level * share * sound))

    def render(self):
        return np.stack([self._wrapped(reverb(mix(*side), 0.22, 1.3, seed)) for seed, side in enumerate(self.sides)], 1)

    def _wrapped(self, sound):
        return np.pad(sound, (0, -len(sound) % self.length)).reshape(-1, self.length).sum(axis=0)


def accompany(loop, start, chord, band):
    root, fifth, notes = CHORDS[chord]
    loop.add(start, run(pad, notes, 0, (EIGHTHS + 1) * loop.eighth), 0.09, 0.2)
    for step in range(EIGHTHS):
        position = start + step
        accent = 0.7 if step % 2 else 1
        if band.strum[step] == "x":
            loop.add(position, run(ukulele, notes, 0.011, 1.8 * loop.eighth), 0.14 * accent, -0.4)
        if band.bass[step] != ".":
            loop.add(position, bass(hertz(root if band.bass[step] == "1" else fifth), 1.9 * loop.eighth), 0.3)
        if band.kick[step] == "x":
            loop.add(position, thump(0.14), 0.25)
        if band.clap[step] == "x":
            loop.add(position, tap(0.08, 900, 3500, position), 0.2, 0.2)
        if band.shaker[step] == "x":
            loop.add(position, tap(0.07, 5000, 10000, position), 0.1 * accent, 0.45)


def perform(song, band):
    chords = song.chords.split()
    loop = Loop(len(chords), band)
    for bar, chord in enumerate(chords):
        accompany(loop, bar * EIGHTHS, chord, band)
    for position, note, length in tones(song.tune):
        loop.add(position, band.lead(hertz(note), length * loop.eighth), band.lead_level, 0.1)
        # Bells join in for the second half.
        if position >= len(chords) * EIGHTHS // 2:
            loop.add(position, bell(2 * hertz(note)), 0.07, -0.25)
    return loop.render()


def main():
    for name, (song, band) in TRACKS.items():
        save(name, perform(song, band), AudioMixerGroup=route("Music"), AudioType="Music", Loop=True,
             Interrupted=False, Priority=10, FadeIn=0.8, FadeOut=0.8)
    # The film plays it once, from its own player.
    film = perform(INTRO, Band(96, flute, "x...x...", "1...5...", "x.......", "....x...", "..x...x.", swing=0.1))
    save("Intro/Music/sfx_music_intro", film, AudioMixerGroup=route("Music"), AudioType="Music", Loop=False,
         Interrupted=False, Priority=10)


if __name__ == "__main__":
    main()
